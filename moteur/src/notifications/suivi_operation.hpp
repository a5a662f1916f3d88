#pragma once
// What the operations rules read of a running crisis besides the resources at
// the observed pace: the articles about to run out and the logbook's timing;
// and the small pickers with which the preparedness rules describe dated
// objects and upkeep gestures.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "entretien/entretien_prevu.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"
#include "json.hpp"
#include "stocks/autonomie.hpp"

namespace kavelo::moteur {

// The names of the first lines, at most `limite`, lasting under two days at
// their observed pace with some quantity left; a nameless reserve by the
// label of its kind in the territory's wording.
std::vector<std::string> articles_critiques(const std::vector<LigneRessource>& lignes,
                                            std::size_t limite, Territoire territoire);

// The time of the latest logbook entry of the event started at `debut`.
Resultat<std::optional<std::string>> derniere_entree_evenement(Base& base,
                                                                std::string_view debut);

// Whole minutes from `le` to now, rounded; a text SQLite cannot read fails.
Resultat<std::int64_t> minutes_depuis(Base& base, std::string_view le);

// The list builders.
void inserer_constat_unique(std::set<std::pair<std::int64_t, std::string>>& constats,
                            std::pair<std::int64_t, std::string> constat);
std::vector<std::string> identifiants_en_textes(const std::vector<const objets::Objet*>& objets);
Json objets_exemples(const std::vector<const objets::Objet*>& objets);
// An object's gesture (not its expiry) due within 30 days, or late.
bool entretien_a_30_jours(const EntretienPrevu& geste);
std::vector<EntretienPrevu> entretiens_a_30_jours(const std::vector<EntretienPrevu>& gestes);
std::pair<std::vector<EntretienPrevu>, std::vector<EntretienPrevu>> separer_retards(
    const std::vector<EntretienPrevu>& gestes);
using GarantieProche = std::pair<std::int64_t, const objets::Objet*>;
std::vector<GarantieProche> garanties_a_30_jours(std::span<const objets::Objet* const> objets,
                                                 std::int64_t aujourdhui);
void trier_par_jours(std::vector<GarantieProche>& paires);
std::vector<std::string> empreintes_garanties(const std::vector<GarantieProche>& paires);
Json objets_exemples_limites(const std::vector<GarantieProche>& paires, std::size_t limite);

}  // namespace kavelo::moteur
