#pragma once
// The law of the United Kingdom: its jurisdictions and their chains, the
// themes, the checks each built-in text passes before it is used, and the
// answer to a question drawn from fixed keyword topics (no language model).

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lois/textes_loi.hpp"

namespace kavelo::moteur {

// Jurisdiction code (as written in its text) → its text.
using LoisUk = std::map<std::string, Juridiction>;

// The official legislation site that every United Kingdom article cites.
inline constexpr std::string_view kBaseLegislationUk = "https://www.legislation.gov.uk/";

struct JuridictionUk {
  std::string_view code;
  std::string_view fichier;
  std::string_view nom;
};
std::span<const JuridictionUk> juridictions_uk();

// The chain of an area code, most specific first; empty for an unknown code.
std::vector<std::string_view> lister_juridictions_uk(std::string_view code);
// "" for a code that is not in the table.
std::string_view nom_juridiction_uk(std::string_view code);
const Juridiction* trouver_juridiction_uk(const LoisUk& lois, std::string_view code);
// The first jurisdiction of the chain with a sheet or an absence on the theme.
const Juridiction* trouver_juridiction_theme_uk(const LoisUk& lois, std::string_view code,
                                                std::string_view theme);
// "UK" gives the three radio themes, any other code the 17 nation themes.
std::span<const ThemeLoi> themes_loi_uk(std::string_view code);
std::span<const std::string_view> mots_legitime_defense();

// Reads and checks one text; inserts it into `lois` when it passes.
Resultat<void> charger_fiches_loi_uk(LoisUk& lois, std::string_view fichier,
                                     std::string_view texte);
// The six built-in texts, read once per process; a refused text is left out
// with one line on the error stream.
const LoisUk& charger_lois_uk();
// The same loading over given texts (tests, benchmarks).
LoisUk construire_lois_uk(std::span<const TexteLoi> textes);

// One answered theme.
struct SujetLoi {
  std::string juridiction;
  std::string nom;
  std::string theme;
  std::string pratique;
  std::optional<Fiche> fiche;
  std::optional<Absent> absence;
  bool a_reverifier = false;
  bool a_revoir = false;
  std::optional<Agence> agence;
};

struct ReponseLoiUk {
  std::vector<SujetLoi> sujets;
  std::optional<std::string> nation;
  std::string avertissement;
  bool nation_a_choisir = false;
};

const std::string& avertissement_loi_uk();

// None: a question about self-defence, or no theme found.
std::optional<ReponseLoiUk> repondre_loi_uk(const LoisUk& lois, std::string_view question,
                                            std::optional<std::string_view> nation,
                                            std::string_view aujourd_hui);

// The first agency of the chain for the domain.
std::optional<Agence> agence_domaine_uk(const LoisUk& lois, std::string_view code,
                                        DomaineAgence domaine);

}  // namespace kavelo::moteur
