#include "reactions/commandes_reactions.hpp"

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "inventaire_objets/chargement.hpp"
#include "lecture_json.hpp"
#include "reactions/fiche_reactions.hpp"
#include "reactions/inventaire_fiche.hpp"

namespace kavelo::moteur {

// The page sends the decision as its word, or as an object with that word as
// its one member.
void from_json(const Json& j, Depart& depart) {
  static constexpr lecture::Mot<Depart> kMots[] = {
      {"rester", Depart::Rester},
      {"partir-vite", Depart::PartirVite},
      {"partir-trois-jours", Depart::PartirTroisJours}};
  Depart lu = Depart::Rester;
  auto resultat = lecture::lire_enumeration(j, lu, kMots);
  if (!resultat) throw Json::type_error::create(302, resultat.error().texte(), &j);
  depart = lu;
}

}  // namespace kavelo::moteur

namespace kavelo::app {

using moteur::Base;

Resultat<ArgumentsReactions> lire_arguments_reactions(const RequetePage& requete) {
  ArgumentsReactions a;
  KAVELO_LIRE(a.habitation_id, lire_argument_strict<std::int64_t>(requete, "habitationId"));
  KAVELO_LIRE(a.scenario, lire_argument_strict<std::string>(requete, "scenario"));
  KAVELO_LIRE(a.depart, lire_argument<moteur::Depart>(requete, "depart"));
  KAVELO_LIRE(a.situation, lire_argument_strict<std::string>(requete, "situation"));
  return a;
}

Resultat<moteur::FicheReactions> lire_fiche_reactions(moteur::EtatFoyer& foyer, const ArgumentsReactions& a) {
  return foyer.lire([&](Base& b) -> Resultat<moteur::FicheReactions> {
    // Read under the same lock as the sheet, so bags and rooms agree with it; the
    // place's objects are listed once for both, with what the inventory, the
    // useful items and the reserves read of them.
    std::shared_ptr<const moteur::ObjetsEtInventaire> lieu;
    KAVELO_LIRE(lieu, moteur::objets_et_inventaire_du_lieu(b, a.habitation_id));
    return moteur::rediger_fiche_reactions(b, a.habitation_id, a.scenario, a.depart, a.situation,
                                           lieu->inventaire, lieu->objets);
  });
}

void preparer_reactions(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto arguments = lire_arguments_reactions(requete);
  if (!arguments) return rejeter(requete, arguments.error());
  repondre(requete, lire_fiche_reactions(foyer, *arguments));
}

}  // namespace kavelo::app
