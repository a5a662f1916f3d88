#include "preparation/commandes_tableau.hpp"

#include <utility>

#include "base/etat_foyer.hpp"
#include "besoins/ressources_foyer.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "inventaire_objets/peremptions_lieux.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "plan_crise/avancement_plan.hpp"
#include "plan_familial/plan_familial.hpp"
#include "preparation/analyse_habitation.hpp"
#include "preparation/cartes_revue.hpp"
#include "preparation/etat_general.hpp"
#include "preparation/evaluation_habitation.hpp"
#include "preparation/sources_etat_general.hpp"
#include "stocks/echeances_stock.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void lancer_etat_general(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;
    auto* chemins = etat_commande<Chemins>(requete, "chemins");
    if (chemins == nullptr) return;
    Resultat<moteur::EtatGeneral> etat = [&] {
      const moteur::CartesRevue cartes = moteur::preparer_cartes_revue(chemins->donnees);
      auto calcul = [&](Base& b) { return moteur::etat_general(b, cartes); };
      // The reviews seed the check-lists, so the figures are read inside a
      // write. While the vault is locked there is no place to seed and the
      // empty household is answered from the stand-in.
      auto resultat = foyer->ecrire(calcul);
      if (!resultat && foyer->en_memoire()) resultat = foyer->lire(calcul);
      return resultat;
    }();
    if (!etat) return rejeter(requete, etat.error());
    requete.canal.succes_json(moteur::ecrire_json_etat_general(*etat));
  });
}

void lancer_analyser_habitation(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto id = lire_argument_strict<std::int64_t>(requete, "habitationId");
    if (!id) return rejeter(requete, id.error());
    auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;
    auto* chemins = etat_commande<Chemins>(requete, "chemins");
    if (chemins == nullptr) return;
    Resultat<moteur::RevueHabitation> revue = [&] {
      const moteur::CartesRevue cartes = moteur::preparer_cartes_revue(chemins->donnees);
      // While the vault is locked the write is refused; the stand-in holds
      // no place, so the answer is the review's own "not found".
      auto calcul = [&](Base& b) {
        return moteur::evaluer_habitation(b, *id, cartes.sites, cartes.zones_inondables,
                                          cartes.aleas_us);
      };
      auto resultat = foyer->ecrire(calcul);
      if (!resultat && foyer->en_memoire()) resultat = foyer->lire(calcul);
      return resultat;
    }();
    if (!revue) return rejeter(requete, revue.error());
    requete.canal.succes_json(moteur::ecrire_json_analyse_habitation(*revue));
  });
}

void brancher_sources_etat_general() {
  static const moteur::BesoinsFoyerReels besoins;
  moteur::brancher_echeances_stock(&moteur::lister_echeances_stock);
  moteur::brancher_peremptions_lieux(&moteur::objets::lister_peremptions_lieux);
  moteur::brancher_besoins_foyer(&besoins);
  moteur::brancher_plan_familial(&moteur::compter_plan_familial);
  moteur::brancher_avancement_plans_crise(&moteur::avancement_plan_crise);
}

}  // namespace kavelo::app
