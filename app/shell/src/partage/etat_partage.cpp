#include "partage/etat_partage.hpp"

#include "coffre/dossiers_proteges.hpp"

#include <algorithm>

#include "partage/contenu_scelle.hpp"
#include "partage/noms_partage.hpp"

namespace kavelo::app {

namespace {

constexpr auto kAttenteFinTelechargement = std::chrono::seconds(15);

// A run killed mid-download saved its list before the bytes came: what a
// file transfer holds is what its partial file holds.
void fait_des_partiels(const EtatPartage& etat, std::vector<moteur::partage::Transfert>& liste) {
  for (auto& t : liste) {
    if (t.genre == "pack" || t.etat == moteur::partage::EtatTransfert::Termine) continue;
    const auto taille = moteur::partage::taille_contenu_scelle(
        etat.dossier_partage() / "en-cours" / moteur::partage::nom_de_fichier_sur(t.id) / "fichier");
    if (taille) t.fait = std::min(*taille, t.octets);
  }
}

}  // namespace

std::shared_ptr<EtatPartage> construire_etat_partage(const std::filesystem::path& racine,
                                                     const std::filesystem::path& donnees) {
  auto etat = std::make_shared<EtatPartage>(racine, donnees);
  etat->transferts = moteur::partage::lire_transferts(etat->dossier_partage());
  fait_des_partiels(*etat, etat->transferts);
  etat->reglages = moteur::partage::lire_reglages_partage(etat->dossier_partage());
  return etat;
}

void signaler_partage_maj(EtatPartage& etat) {
  if (etat.notifier) etat.notifier();
}

Resultat<void> enregistrer_transferts(EtatPartage& etat) {
  std::string texte;
  moteur::partage::ecrire_liste_transferts(etat.transferts, texte);
  return moteur::ecrire_fichier_personnel(etat.dossier_partage() / "transferts.json", texte);
}

void recharger_partage(EtatPartage& etat) {
  auto liste = moteur::partage::lire_transferts(etat.dossier_partage());
  fait_des_partiels(etat, liste);
  {
    std::lock_guard v(etat.interne);
    etat.transferts = std::move(liste);
  }
  signaler_partage_maj(etat);
}

void vider_partage(EtatPartage& etat) {
  std::unique_lock v(etat.interne);
  if (etat.en_cours) {
    etat.en_cours->annule->store(true);
    // A cancelled download stops at its next piece; one stuck on a silent
    // peer is left behind, and finds its transfer gone (nothing written).
    etat.fin_en_cours.wait_for(v, kAttenteFinTelechargement, [&] { return !etat.en_cours; });
  }
  etat.transferts.clear();
  etat.remises.clear();
  etat.catalogues.clear();
  std::lock_guard r(etat.verrou_reglages);
  etat.reglages = {};
}

moteur::partage::ReglagesPartage copier_reglages(EtatPartage& etat) {
  std::lock_guard v(etat.verrou_reglages);
  return etat.reglages;
}

}  // namespace kavelo::app
