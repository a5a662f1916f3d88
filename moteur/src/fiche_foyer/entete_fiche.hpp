#pragma once
// The heading lines of the household sheet, written whatever the question:
// the territory, the people, the main place, the other places, a running
// crisis operation and how long the water and food would last.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "besoins/besoins_foyer.hpp"
#include "erreur.hpp"
#include "fiche_foyer/formulation_fiche.hpp"
#include "lieux/habitation.hpp"
#include "lieux/operation.hpp"
#include "membres/membres.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "stocks/articles_stock.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::moteur::fiche_foyer {

// "Territoire : France, département 2A (Corse-du-Sud)." and its United States
// and United Kingdom forms.
std::string ligne_territoire_fiche(const TerritoireFoyer& territoire);

// Appends the household line ("Foyer : 3 personnes, 1 animal.") and one line
// per member; weights and treatments only for a question about health.
void lignes_membres_fiche(const ContexteFiche& contexte, std::span<const Membre> membres,
                          bool sujet_sante, std::vector<std::string>& lignes);

// "lieu principal", "lieu secondaire", else "lieu de repli" (English "main
// home", "second home", "fallback place").
std::string_view libelle_role_lieu(bool anglais, std::string_view role);

// "chaudière au gaz" / "gas boiler" … for the four known boilers; empty
// for any other value.
std::string_view libelle_chaudiere_fiche(bool anglais, std::string_view chaudiere);

// The street, then the postcode and commune: "12 rue Haute, 19100 Brive";
// empty when none of the three is given.
std::string adresse_postale_lieu(const Habitation& lieu);

// "- « Maison » (lieu principal) : Brive ; maison ; jardin …." with the
// declared exposures by their catalogue label and the chosen scenarios by
// their title; the postal address in place of the commune when asked for.
std::string ligne_lieu_fiche(Territoire territoire, bool anglais, const Habitation& lieu,
                             std::span<const Exposition> expositions,
                             std::span<const std::string> scenarios, bool avec_adresse);

// "« Chalet » (lieu secondaire, Ax)".
std::string texte_autre_lieu(bool anglais, const Habitation& lieu);

// "Autres lieux : …." over every place but the main one; none when there is
// no other place.
std::optional<std::string> ligne_autres_lieux(bool anglais, std::span<const Habitation> lieux,
                                              const Habitation* principal);

// " (lieu : Maison)" when the operation names a place that still exists.
std::string precision_lieu_operation(bool anglais, const OperationEnCours& operation);

// "Situation en cours : Inondation, depuis le … UTC (lieu : Maison)."
std::string ligne_situation_fiche(bool anglais, const OperationEnCours& operation);

// How long the water and food last, from the needs of the members for one
// day against `ressources`; "Aucun stock saisi dans Kavelo." when there are
// none. The needs computation's error when it fails.
Resultat<std::string> ligne_autonomie_fiche(Territoire territoire, bool anglais,
                                            std::span<const Membre> membres,
                                            std::span<const ArticleStock> ressources,
                                            std::int64_t aujourdhui);

// The autonomy line from the needs of one day: the days rounded down to a
// tenth, the amounts to the nearest tenth, gallons beside litres in the
// United States.
std::string texte_autonomie_fiche(Territoire territoire, bool anglais, const BesoinsFoyer& besoins);

}  // namespace kavelo::moteur::fiche_foyer
