#include "carnet/commandes_carnet.hpp"

#include "carnet/carnet.hpp"
#include "carnet/export_carnet.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "fichier_atomique.hpp"
#include "langue.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void entrees_carnet(RequetePage requete, EtatFoyer& foyer) {
  auto filtre = lire_argument<moteur::FiltreCarnet>(requete, "filtre");
  if (!filtre) return rejeter(requete, filtre.error());
  auto entrees = foyer.lire([&](Base& b) { return moteur::ecrire_entrees_carnet(b, *filtre); });
  if (!entrees) return rejeter(requete, entrees.error());
  requete.canal.succes_json(**entrees);
}

void evenements_carnet(RequetePage requete, EtatFoyer& foyer) {
  repondre(requete, foyer.lire([](Base& b) { return moteur::lister_evenements_carnet(b); }));
}

void enregistrer_entree_carnet(RequetePage requete, EtatFoyer& foyer) {
  auto entree = lire_argument<moteur::EntreeCarnet>(requete, "entree");
  if (!entree) return rejeter(requete, entree.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) {
    return moteur::enregistrer_entree_carnet(b, *entree);
  }));
}

void supprimer_entree_carnet(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::supprimer_entree_carnet(b, *id); }));
}

void exporter_carnet(RequetePage requete, EtatFoyer& foyer, const Chemins& chemins) {
  auto filtre = lire_argument<moteur::FiltreCarnet>(requete, "filtre");
  if (!filtre) return rejeter(requete, filtre.error());
  auto chemin = foyer.lire(
      [&](Base& b) { return moteur::exporter_carnet(b, *filtre, anglais(), chemins.racine); });
  if (!chemin) return rejeter(requete, chemin.error());
  repondre_json(requete, Json(texte_chemin(*chemin)));
}

void exporter_carnet(RequetePage requete) {
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* chemins = etat_commande<Chemins>(requete, "chemins");
  if (chemins == nullptr) return;
  exporter_carnet(std::move(requete), *foyer, *chemins);
}

}  // namespace kavelo::app
