#include "packs/etat_packs.hpp"

#include <cstdio>
#include <thread>

#include "base/etat_foyer.hpp"
#include "calendrier/territoire.hpp"
#include "packs/emplacements.hpp"
#include "packs/etats_packs.hpp"
#include "packs/installation_packs.hpp"
#include "packs/serveur_packs.hpp"

namespace kavelo::app {

Resultat<moteur::packs::Catalogue> lire_catalogue_integre() {
  auto catalogue = moteur::packs::lire_catalogue_packs(moteur::packs::texte_catalogue_integre())
                       .contexte("catalogue des packs (packs.json)");
  // The default server as the start-up chose it (a test build's variable).
  if (catalogue) catalogue->adresse = adresse_serveur_packs();
  return catalogue;
}

Json construire_etat_packs(const EtatPacks& etat, std::string_view territoire) {
  std::optional<std::string> en_cours;
  {
    std::lock_guard tenue(etat.verrou);
    en_cours = etat.telechargement_en_cours;
  }
  return moteur::packs::vue_catalogue(etat.catalogue, place_interne(etat.chemins), territoire, en_cours);
}

std::string_view code_territoire_packs(moteur::EtatFoyer& foyer) {
  const auto territoire = foyer.lire([](moteur::Base& base) { return moteur::territoire_du_foyer(base); });
  return moteur::code_territoire(territoire ? *territoire : moteur::Territoire::France);
}

void signaler_annulation_pack(EtatPacks& etat) { etat.annulation.store(true, std::memory_order_seq_cst); }

void arreter_telechargements_packs(EtatPacks& etat) {
  // In this order: a download that clears the cancel flag after it sees the stop.
  etat.arret.store(true, std::memory_order_seq_cst);
  signaler_annulation_pack(etat);
}

void lancer_tache_liens_carte(const Chemins& chemins) {
  std::thread([donnees = chemins.donnees] {
    const auto liens = moteur::packs::lier_fichiers_carte(donnees);
    if (!liens) std::fprintf(stderr, "carte microSD : %s\n", liens.error().texte().c_str());
  }).detach();
}

}  // namespace kavelo::app
