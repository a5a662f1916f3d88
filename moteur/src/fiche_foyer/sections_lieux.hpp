#pragma once
// The household sheet's sections on where things are: the places, the map
// points nearest first, and the family emergency plan.

#include <optional>
#include <span>
#include <string>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "fiche_foyer/formulation_fiche.hpp"
#include "lieux/habitation.hpp"
#include "plan_familial/plan_familial.hpp"

namespace kavelo::moteur::fiche_foyer {

// One map line waiting to be ordered.
struct LigneCarteFiche {
  std::optional<double> distance_km;
  std::string texte;
};

// Nearest first, a line without distance last; equal ones keep their order.
void trier_lignes_par_distance(std::vector<LigneCarteFiche>& lignes);

std::string ligne_rendez_vous_fiche(const RendezVousVue& rendez_vous, bool anglais);
std::string ligne_etablissement_fiche(const EtablissementVue& etablissement, bool anglais);

// "Lieux du foyer :": the main place's postal address, the other places, the
// map's points, zones and tracks by distance from the main place, the
// meeting places and establishments of the family plan.
Resultat<SectionFiche> section_lieux(Base& base, Territoire territoire, bool anglais,
                                     std::span<const Habitation> lieux,
                                     const Habitation* principal);

// "Plan familial de crise :": contacts, roles, meeting places,
// establishments and communication rules.
Resultat<SectionFiche> section_plan_familial(Base& base, bool anglais);

}  // namespace kavelo::moteur::fiche_foyer
