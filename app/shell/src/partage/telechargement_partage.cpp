#include "partage/telechargement_partage.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>

#include "coffre/dossiers_proteges.hpp"
#include "partage/contenu_scelle.hpp"
#include "partage/noms_partage.hpp"
#include "fichier_atomique.hpp"
#include "langue.hpp"
#include "packs/emplacements.hpp"
#include "packs/fichiers_paquet.hpp"
#include "packs/refus_paquet.hpp"
#include "packs/refus_telechargement.hpp"
#include "packs/installation.hpp"
#include "packs/installation_packs.hpp"
#include "packs/signataires.hpp"
#include "chiffrement/chiffrement.hpp"
#include "partage/packs_partage.hpp"
#include "partage/telechargement.hpp"
#include "reseau_local/session_transfert.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
namespace rl = moteur::reseau_local;
using moteur::partage::EtatTransfert;
using moteur::partage::Transfert;
using namespace std::chrono_literals;

namespace {

constexpr auto kAvisMin = 400ms;
constexpr auto kDebitApres = 200ms;
constexpr auto kAttenteCoupure = 10s;
constexpr std::uint64_t kManifesteMax = 64ull * 1024 * 1024;
constexpr std::uint64_t kSignatureMax = 1024;

// What ended the download: success with the received file's path, or a
// failure that is a cut of the connection (tried again) or is not. `jeter`:
// what was received is refused (another size, a surplus, a wrong digest,
// signature or path, a pack the installer refuses) and is not kept to
// resume from.
struct Issue {
  std::optional<std::string> chemin;
  std::optional<Erreur> erreur;
  bool coupure = false;
  bool jeter = false;
};

Issue reussite(std::string chemin) { return {std::move(chemin), std::nullopt, false}; }
Issue echec_de(Erreur e, bool coupure) { return {std::nullopt, std::move(e), coupure}; }
Issue refus_recu(Erreur e) { return {std::nullopt, std::move(e), false, true}; }
// A transfer's failure: a cut is tried again, any other refuses what came.
Issue echec_reception(Erreur e, bool coupure) { return coupure ? echec_de(std::move(e), true) : refus_recu(std::move(e)); }

std::optional<Transfert> copier_transfert(EtatPartage& etat, const std::string& id) {
  std::lock_guard v(etat.interne);
  for (const auto& t : etat.transferts) {
    if (t.id == id) return t;
  }
  return std::nullopt;
}

// The progress of the running download: `fait` and `debit` of the transfer
// under the lock, the page told at once and then at most every 0.4 s.
class SuiviTelechargement {
 public:
  SuiviTelechargement(std::shared_ptr<EtatPartage> etat, std::string id, std::uint64_t base, std::uint64_t deja,
                      std::shared_ptr<std::atomic<bool>> annule)
      : etat_(std::move(etat)), id_(std::move(id)), base_(base), deja_(deja), annule_(std::move(annule)) {}
  // A new file of a pack: its rate measured from now.
  void fichier(std::uint64_t base) {
    base_ = base;
    debut_ = std::chrono::steady_clock::now();
  }
  moteur::partage::ProgressionTelechargement progression() {
    return [this](std::uint64_t position) {
      const auto maintenant = std::chrono::steady_clock::now();
      const std::chrono::duration<double> ecoule = maintenant - debut_;
      {
        std::lock_guard v(etat_->interne);
        for (auto& x : etat_->transferts) {
          if (x.id != id_) continue;
          x.fait = base_ + position;
          if (ecoule > kDebitApres) {
            x.debit = static_cast<double>(x.fait > deja_ ? x.fait - deja_ : 0) / ecoule.count();
          }
          break;
        }
      }
      if (maintenant - dernier_avis_ >= kAvisMin) {
        dernier_avis_ = maintenant;
        signaler_partage_maj(*etat_);
      }
      return !annule_->load();
    };
  }

 private:
  std::shared_ptr<EtatPartage> etat_;
  std::string id_;
  std::uint64_t base_;
  std::uint64_t deja_;
  std::shared_ptr<std::atomic<bool>> annule_;
  std::chrono::steady_clock::time_point debut_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point dernier_avis_ = debut_ - kAvisMin;
};

// The file of one offer, into its sealed partial file, then filed.
Issue recevoir_fichier(const std::shared_ptr<EtatPartage>& etat, rl::SessionTransfert& session, const Transfert& t,
                       const Cle32& cle, const std::shared_ptr<std::atomic<bool>>& annule) {
  const fs::path dossier = dossier_partiel(*etat, t.id);
  std::error_code code;
  fs::create_directories(dossier, code);
  if (code) return echec_de(Erreur::systeme(code), false);
  fs::create_directories(etat->dossier_recus(), code);
  if (code) return echec_de(Erreur::systeme(code), false);
  const fs::path chemin = dossier / "fichier";
  // A partial longer than the offer, or one that no longer opens, starts again from 0.
  const auto ouvrir_partiel = [&]() -> Resultat<moteur::partage::ContenuScelle> {
    if (fs::exists(chemin, code)) {
      auto existant = moteur::partage::ContenuScelle::ouvrir(chemin, cle);
      if (existant && existant->taille() <= t.octets) return existant;
    }
    return moteur::partage::ContenuScelle::creer(chemin, cle);
  };
  auto partiel = ouvrir_partiel();
  if (!partiel) return echec_de(std::move(partiel.error()), false);
  const std::uint64_t deja = std::min(partiel->taille(), t.octets);
  {
    std::lock_guard v(etat->interne);
    for (auto& x : etat->transferts) {
      if (x.id == t.id) x.fait = deja;
    }
  }
  SuiviTelechargement suivi(etat, t.id, 0, deja, annule);
  const auto progression = suivi.progression();
  auto recu = moteur::partage::telecharger_avec_reprise(session, t.offre, "", t.nom, *partiel, t.octets, progression);
  if (!recu) return echec_reception(std::move(recu.error()), session.coupure);
  auto classe = moteur::partage::classer_fichier_recu(*partiel, t.sha256, t.nom, etat->dossier_recus(), cle);
  // An altered file is fetched again from nothing, never kept.
  if (!classe) return refus_recu(std::move(classe.error()));
  return reussite(classe->string());
}

// A pack, file by file with resume into its download folder, checked
// against its signed manifest and installed; "<name> <version>".
Issue recevoir_pack(const std::shared_ptr<EtatPartage>& etat, rl::SessionTransfert& session, const Transfert& t,
                    const std::shared_ptr<std::atomic<bool>>& annule) {
  namespace mp = moteur::packs;
  const auto echec_session = [&session](Erreur e) { return echec_de(std::move(e), session.coupure); };
  auto place = mp::trouver_dossier_pack({etat->racine, etat->donnees}, packs_du_catalogue(), t.offre);
  if (!place) return echec_de(std::move(place.error()), false);
  // Reached from its data folder without following a link, wherever it writes.
  const mp::CheminSous dossier =
      mp::dossier_telechargement_sous(place->donnees, moteur::partage::nom_de_fichier_sur(t.offre) + ".reseau");
  const auto dans_dossier = [&dossier](std::string_view nom) { return dossier.sous(std::array{std::string(nom)}); };
  auto manifeste = rl::recuperer_fichier_court(session, t.offre, "manifeste-tembra.json", kManifesteMax);
  if (!manifeste) return echec_session(std::move(manifeste.error()));
  std::optional<std::vector<std::uint8_t>> signature;
  if (auto sig = rl::recuperer_fichier_court(session, t.offre, "manifeste-tembra.sig", kSignatureMax)) {
    signature = std::move(*sig);
  } else if (session.coupure) {
    return echec_de(std::move(sig.error()), true);
  }
  // A pack changed at its source starts again from nothing; an unchanged one resumes.
  if (auto ancien = mp::lire_fichier_sous(dans_dossier("manifeste-tembra.json"), kManifesteMax);
      ancien && *ancien != *manifeste) {
    if (auto e = mp::supprimer_arborescence_sous(dossier); !e) return echec_de(e.error(), false);
  }
  if (auto e = mp::ecrire_fichier_sous(dans_dossier("manifeste-tembra.json"), *manifeste); !e) {
    return echec_de(e.error(), false);
  }
  if (signature) {
    if (auto e = mp::ecrire_fichier_sous(dans_dossier("manifeste-tembra.sig"), *signature); !e) {
      return echec_de(e.error(), false);
    }
  } else {
    mp::supprimer_sous(dans_dossier("manifeste-tembra.sig"));
  }
  const auto signe = mp::verifier_signature_octets(signature, *manifeste, signataires_de_confiance());
  if (!signe || !*signe) {
    return refus_recu(
        Erreur(signe ? mp::refus_pack_offert_non_signe(t.indicatif) : mp::refus_signature_pack_offert(t.indicatif)));
  }
  auto lu = mp::lire_manifeste_pack(*manifeste);
  if (!lu) return refus_recu(std::move(lu.error()));
  // Every path, where it will be installed and where it is received, before any file.
  std::vector<mp::CheminSous> cibles;
  for (const auto& f : lu->fichiers) {
    if (auto v = mp::verifier_chemin_paquet(*place, f.chemin); !v) return refus_recu(std::move(v.error()));
    auto cible = mp::placer_part_telechargement(dossier, f.chemin);
    if (!cible) return refus_recu(std::move(cible.error()));
    cibles.push_back(std::move(*cible));
  }
  std::uint64_t total = 0;
  for (const auto& f : lu->fichiers) total += f.octets;
  const std::uint64_t deja = mp::compter_octets_presents(lu->fichiers, dossier.chemin());
  {
    std::lock_guard v(etat->interne);
    for (auto& x : etat->transferts) {
      if (x.id == t.id) {
        x.octets = total;
        x.version = lu->version;
      }
    }
  }
  SuiviTelechargement suivi(etat, t.id, 0, deja, annule);
  std::uint64_t base = 0;
  for (std::size_t i = 0; i < lu->fichiers.size(); ++i) {
    const auto& f = lu->fichiers[i];
    // A file longer than announced is fetched again from its start.
    if (mp::taille_reguliere_sous(cibles[i]) > f.octets) mp::supprimer_sous(cibles[i]);
    auto fichier = moteur::partage::FichierReprise::ouvrir(cibles[i]);
    if (!fichier) {
      return echec_de(std::move(fichier.error()).contexte(mp::contexte_ecriture(texte_chemin(cibles[i].chemin()))),
                      false);
    }
    suivi.fichier(base);
    auto recu = moteur::partage::telecharger_avec_reprise(session, t.offre, f.chemin, f.chemin, **fichier, f.octets,
                                                          suivi.progression());
    if (!recu) return echec_reception(std::move(recu.error()), session.coupure);
    base += f.octets;
  }
  if (etat->arreter_avant_installation) etat->arreter_avant_installation();
  auto installe = mp::installer_paquet(*place, dossier.chemin(),
                                       [](const std::string&, std::uint64_t, std::uint64_t) {},
                                       signataires_de_confiance(), false, true);
  if (!installe) return refus_recu(std::move(installe.error()));
  rafraichir_lecteurs_packs();
  if (auto e = mp::lier_fichiers_paquet(etat->donnees, *place, lu->fichiers); !e) return echec_de(e.error(), false);
  (void)mp::supprimer_arborescence_sous(dossier);
  {
    std::lock_guard v(etat->interne);
    oublier_packs_offerts(*etat);
  }
  return reussite(installe->nom + " " + installe->version);
}

Issue executer(const std::shared_ptr<EtatPartage>& etat, radio::ReseauLocal& reseau, const DepartTelechargement& d) {
  const auto t = copier_transfert(*etat, d.id);
  if (!t) return echec_de(Erreur(refus_transfert_inconnu()), false);
  const auto terminal = std::find_if(d.terminaux.begin(), d.terminaux.end(),
                                     [&](const TerminalPartage& x) { return x.noeud == t->source; });
  if (terminal == d.terminaux.end())
    return echec_de(Erreur(Refus{"Le terminal n'est plus sur le Wi-Fi local.",
                                 "The terminal is no longer on the local Wi-Fi."}),
                    false);
  // Nothing is fetched that could not be kept encrypted: a locked vault
  // waits like a cut and the download resumes after the unlock.
  auto acces = moteur::chercher_cle_dossier(etat->donnees);
  if (acces.genre != moteur::AccesDossier::Genre::Ouvert || !acces.cle) {
    return echec_de(Erreur(moteur::refus_dossier_verrouille()), true);
  }
  const Cle32 cle = *acces.cle;
  acces.cle.reset();
  bool coupure = false;
  auto session = rl::connecter_transfert(reseau, terminal->adresse(), d.cle, d.noeud, &coupure);
  if (!session) return echec_de(std::move(session.error()), coupure);
  Issue issue;
  if (session->noeud_serveur != t->source) {
    issue =
        echec_de(Erreur(Refus{"Un autre terminal répond à l'adresse de " + t->indicatif + ".",
                              "Another terminal answers at the address of " + t->indicatif + "."}),
                 false);
  } else if (t->genre == "pack") {
    issue = recevoir_pack(etat, *session, *t, d.annule);
  } else {
    issue = recevoir_fichier(etat, *session, *t, cle, d.annule);
  }
  session->scellee.flux->couper();
  return issue;
}

// In the interface language of the moment, as the page reads it.
std::string chaine_causes(const Erreur& e) { return message_erreur_commande(e, anglais()); }

}  // namespace

fs::path dossier_partiel(const EtatPartage& etat, const std::string& id) {
  return etat.dossier_partage() / "en-cours" / moteur::partage::nom_de_fichier_sur(id);
}

std::optional<moteur::packs::CheminSous> dossier_de_travail(const EtatPartage& etat, const Transfert& t) {
  if (t.genre != "pack") {
    return moteur::packs::CheminSous{etat.dossier_partage(), {"en-cours", moteur::partage::nom_de_fichier_sur(t.id)}};
  }
  auto place = moteur::packs::trouver_dossier_pack({etat.racine, etat.donnees}, packs_du_catalogue(), t.offre);
  if (!place) return std::nullopt;
  return moteur::packs::dossier_telechargement_sous(place->donnees,
                                                    moteur::partage::nom_de_fichier_sur(t.offre) + ".reseau");
}

void telecharger_transfert(const std::shared_ptr<EtatPartage>& etat, radio::ReseauLocal& reseau,
                           DepartTelechargement depart) {
  Issue issue = executer(etat, reseau, depart);
  std::fill(depart.cle.begin(), depart.cle.end(), 0);
  // Refused bytes go before the list says "erreur": the transfer is still
  // the running one, so no download of it begins meanwhile, and the lock is
  // not held while a pack's folder is deleted.
  if (issue.jeter && !depart.annule->load()) {
    if (const auto t = copier_transfert(*etat, depart.id)) {
      if (const auto travail = dossier_de_travail(*etat, *t)) (void)moteur::packs::supprimer_arborescence_sous(*travail);
    }
  }
  bool classe = false;
  bool connu = false;
  {
    std::lock_guard v(etat->interne);
    etat->en_cours.reset();
    etat->fin_en_cours.notify_all();
    for (auto& t : etat->transferts) {
      if (t.id != depart.id) continue;
      connu = true;
      t.debit = 0;
      if (issue.chemin) {
        t.etat = EtatTransfert::Termine;
        t.fait = t.octets;
        t.chemin = *issue.chemin;
        t.erreur.reset();
        classe = true;
      } else if (depart.annule->load() && etat->arret.load()) {
        // Stopped by the program's exit, not by the user: it resumes at the next run.
        t.etat = EtatTransfert::EnAttente;
        t.erreur.reset();
      } else if (depart.annule->load()) {
        t.etat = EtatTransfert::Interrompu;
        t.erreur.reset();
      } else if (issue.coupure) {
        t.etat = EtatTransfert::EnAttente;
        t.pas_avant = std::chrono::steady_clock::now() + kAttenteCoupure;
        t.erreur = std::string(anglais() ? kCoupureRepriseAnglais : kCoupureReprise) + chaine_causes(*issue.erreur);
      } else {
        t.etat = EtatTransfert::Erreur;
        t.erreur = chaine_causes(*issue.erreur);
        // Any other failure keeps its partial to resume from.
        if (issue.jeter) t.fait = 0;
      }
      break;
    }
    // Gone from the list: a wipe emptied it and its folder is not written again.
    if (connu) (void)enregistrer_transferts(*etat);
  }
  // The list says `termine` before the partial folder goes.
  if (classe) {
    std::error_code code;
    fs::remove_all(dossier_partiel(*etat, depart.id), code);
  }
  signaler_partage_maj(*etat);
}

}  // namespace kavelo::app
