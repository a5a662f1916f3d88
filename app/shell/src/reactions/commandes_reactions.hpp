#pragma once
// The reaction sheet of a place for a hazard and the household's decision,
// as the guidance screen reads it.

#include <cstdint>
#include <string>

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "reactions/fiche_reactions.hpp"

namespace kavelo::app {

struct ArgumentsReactions {
  std::int64_t habitation_id = 0;
  std::string scenario;
  moteur::Depart depart = moteur::Depart::Rester;
  std::string situation;
};
// `habitationId`, `scenario`, `depart`, `situation`, in that order.
Resultat<ArgumentsReactions> lire_arguments_reactions(const RequetePage& requete);

// The sheet, read under the household lock.
Resultat<moteur::FicheReactions> lire_fiche_reactions(moteur::EtatFoyer& foyer, const ArgumentsReactions& arguments);

void preparer_reactions(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
