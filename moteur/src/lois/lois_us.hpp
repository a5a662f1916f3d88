#pragma once
// The law of the United States: the federal text and one per state, checked
// against their theme lists and the state table, and the lookups the
// assistant's answers use.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lois/textes_loi.hpp"

namespace kavelo::moteur {

// Jurisdiction code ("US", "CA", …) → its text; only texts that passed.
using LoisUs = std::map<std::string, Juridiction>;

std::span<const ThemeLoi> themes_federaux_us();
std::span<const ThemeLoi> themes_etats_us();
bool est_theme_federal(std::string_view theme);

// Reads and checks one text; inserts it into `lois` when it passes.
Resultat<void> verifier_texte_loi_us(LoisUs& lois, std::string_view stem, std::string_view texte);
// The 52 built-in texts, read once per process; a refused text is left out
// with one line on the error stream.
const LoisUs& charger_lois_us();
// The same loading over given texts (tests, benchmarks).
LoisUs construire_lois_us(std::span<const TexteLoi> textes);

// Trimmed, ASCII upper-cased, "FEDERAL" read as "US".
std::string normaliser_code_juridiction(std::string_view code);
const Juridiction* chercher_par_cle_texte(const LoisUs& lois, std::string_view code);
// The agency that this jurisdiction alone declares for the domain.
std::optional<Agence> agence_domaine_us(const LoisUs& lois, std::string_view code,
                                        DomaineAgence domaine);

}  // namespace kavelo::moteur
