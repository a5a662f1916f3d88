#include "cave/commandes_cave.hpp"

#include "cave/ecriture_cave.hpp"
#include "cave/liste_cave.hpp"
#include "cave/sorties_cave.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void cave(RequetePage requete, EtatFoyer& foyer) {
  auto lieu = lire_argument_strict_optionnel<std::int64_t>(requete, "habitationId");
  if (!lieu) return rejeter(requete, lieu.error());
  auto vides = lire_argument_strict<bool>(requete, "vides");
  if (!vides) return rejeter(requete, vides.error());
  repondre(requete, foyer.lire([&](Base& b) { return moteur::lister_cave(b, *lieu, *vides); }));
}

void entrer_en_cave(RequetePage requete, EtatFoyer& foyer) {
  auto entree = lire_argument<moteur::EntreeCave>(requete, "entree");
  if (!entree) return rejeter(requete, entree.error());
  repondre_entier(requete,
                  foyer.ecrire([&](Base& b) { return moteur::entrer_en_cave(b, *entree); }));
}

void enregistrer_vin(RequetePage requete, EtatFoyer& foyer) {
  auto vin = lire_argument<moteur::Vin>(requete, "vin");
  if (!vin) return rejeter(requete, vin.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) { return moteur::ecrire_vin(b, *vin); }));
}

void enregistrer_lot_cave(RequetePage requete, EtatFoyer& foyer) {
  auto lot = lire_argument<moteur::LotCave>(requete, "lot");
  if (!lot) return rejeter(requete, lot.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) { return moteur::ecrire_lot_cave(b, *lot); }));
}

void sortir_de_cave(RequetePage requete, EtatFoyer& foyer) {
  auto sortie = lire_argument<moteur::NouvelleSortie>(requete, "sortie");
  if (!sortie) return rejeter(requete, sortie.error());
  repondre_entier(requete,
                  foyer.ecrire([&](Base& b) { return moteur::sortir_de_cave(b, *sortie); }));
}

void sorties_cave(RequetePage requete, EtatFoyer& foyer) {
  auto lot = lire_argument_strict<std::int64_t>(requete, "lotId");
  if (!lot) return rejeter(requete, lot.error());
  repondre(requete, foyer.lire([&](Base& b) { return moteur::sorties_cave(b, *lot); }));
}

void supprimer_lot_cave(RequetePage requete, EtatFoyer& foyer) {
  auto lot = lire_argument_strict<std::int64_t>(requete, "lotId");
  if (!lot) return rejeter(requete, lot.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::supprimer_lot_cave(b, *lot); }));
}

}  // namespace kavelo::app
