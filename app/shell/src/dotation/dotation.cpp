#include "dotation/dotation.hpp"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "assistant/etat_assistant.hpp"
#include "base/etat_foyer.hpp"
#include "canal_prive/commandes_canal_prive.hpp"
#include "coquille.hpp"
#include "itineraires/etat_itineraires.hpp"
#include "packs/etat_packs.hpp"
#include "packs/etats_packs.hpp"
#include "packs/telechargement_pack.hpp"
#include "parametres/parametres.hpp"
#include "secret.hpp"
#include "support/fils_service.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
namespace cp = moteur::canal_prive;
namespace mp = moteur::packs;

namespace {

constexpr const char* kModeDedie = "non activé : Le mode dédié n'existe que sur les terminaux Android.";

// Its failure is silent: the result file is only a report.
void ecrire(const fs::path& donnees, const ResultatDotation& r) { (void)ecrire_resultat_dotation(donnees, r); }

Resultat<std::string> rejoindre_canal_dotation(const plateforme::RegistreEtats& etats, plateforme::Coquille* application,
                                               const std::string& lien) {
  cp::CanalPrive adopte;
  KAVELO_LIRE(adopte, adopter_lien_canal(lien, cp::RegionVoulue::Toutes, etats.etat<cp::EtatCanalPrive>(),
                                         etats.etat<EtatParametres>()));
  // A page open meanwhile shows the new channel.
  if (application != nullptr) application->evenements().emettre("radio-maj", Json(nullptr));
  return adopte.nom + " (" + cp::empreinte_cle(adopte.cle.octets()) + ")";
}

bool pack_installe_dotation(const plateforme::RegistreEtats& etats, const std::string& id) {
  const EtatPacks& packs = etats.etat<EtatPacks>();
  auto pack = mp::trouver_pack(packs.catalogue.packs, id);
  return pack && mp::pack_installe(packs.catalogue, **pack, packs.chemins.donnees);
}

std::optional<std::string> installer_pack_dotation(const plateforme::RegistreEtats& etats,
                                                   plateforme::Coquille* application, const std::string& id,
                                                   const std::string& serveur) {
  EtatPacks& packs = etats.etat<EtatPacks>();
  const std::string territoire(code_territoire_packs(etats.etat<moteur::EtatFoyer>()));
  auto installation = telecharger_pack_bloquant(application, id, packs, etats.etat<EtatAssistant>(),
                                                etats.etat<EtatItineraires>(), serveur, territoire);
  if (!installation) {
    // Cut by the program's stop: left "en cours", as a cut start leaves it.
    if (packs.arret.load()) return std::nullopt;
    return "échec : " + installation.error().texte();
  }
  return "installé : " + std::to_string(installation->fichiers) + " fichier(s), " +
         std::to_string(installation->octets) + " octets";
}

}  // namespace

EtapesDotation etapes_dotation(plateforme::RegistreEtats& etats, plateforme::Coquille* application) {
  const plateforme::RegistreEtats* registre = &etats;
  return EtapesDotation{
      .canal_prive = [registre, application](const std::string& lien) {
        return rejoindre_canal_dotation(*registre, application, lien);
      },
      .pack_installe = [registre](const std::string& pack) { return pack_installe_dotation(*registre, pack); },
      .installer_pack = [registre, application](const std::string& pack, const std::string& serveur) {
        return installer_pack_dotation(*registre, application, pack, serveur);
      },
  };
}

void appliquer_dotation(EtatParametres& parametres, const Dotation& dotation, const fs::path& donnees,
                        const EtapesDotation& etapes, std::stop_token arret) {
  ResultatDotation r;
  r.titulaire = dotation.titulaire;
  if (!dotation.canal.empty()) {
    auto canal = etapes.canal_prive(dotation.canal);
    if (canal)
      r.canal = std::move(*canal);
    else
      r.erreurs.push_back("canal privé : " + canal.error().texte());
  }
  if (!dotation.indicatif.empty()) {
    Parametres p = copier_parametres(parametres);
    p.messagerie.indicatif = dotation.indicatif;
    if (auto sauve = sauver_parametres(parametres, std::move(p)); sauve)
      r.indicatif = dotation.indicatif;
    else
      r.erreurs.push_back("indicatif : " + sauve.error().texte());
  }
  if (dotation.mode_dedie) r.mode_dedie = kModeDedie;
  ecrire(donnees, r);
  for (const std::string& pack : dotation.packs) {
    if (arret.stop_requested()) return;  // left "not finished", as a cut start leaves it
    if (etapes.pack_installe && etapes.pack_installe(pack)) {
      r.telechargements.push_back({pack, "déjà installé"});
      ecrire(donnees, r);
      continue;
    }
    r.telechargements.push_back({pack, "en cours"});
    ecrire(donnees, r);
    auto etat = etapes.installer_pack(pack, dotation.serveur_packs);
    if (!etat) return;
    r.telechargements.back().etat = std::move(*etat);
    ecrire(donnees, r);
  }
  r.termine = true;
  ecrire(donnees, r);
}

void lire_dotation(EtatParametres& parametres, const fs::path& donnees, const EtapesDotation& etapes,
                   std::stop_token arret) {
  const fs::path fichier = donnees / kFichierDotation;
  auto octets = lire_octets_dotation(fichier);
  // Consumed once, even when it cannot be read.
  (void)::unlink(fichier.c_str());
  Resultat<Dotation> dotation = octets ? lire_texte_dotation(*octets) : Resultat<Dotation>(echec(octets.error()));
  // The channel link holds the group's key: its copies go once read.
  if (octets) effacer_memoire(octets->data(), octets->size());
  if (!dotation) {
    ResultatDotation r;
    r.erreurs.push_back(dotation.error().texte());
    r.termine = true;
    ecrire(donnees, r);
    return;
  }
  appliquer_dotation(parametres, *dotation, donnees, etapes, arret);
  effacer_memoire(dotation->canal.data(), dotation->canal.size());
}

void lancer_dotation(FilsService& fils, std::shared_ptr<EtatParametres> parametres, const fs::path& donnees,
                     EtapesDotation etapes) {
  switch (presence_dotation(donnees / kFichierDotation)) {
    case PresenceDotation::absente:
      return;
    case PresenceDotation::autre:
      std::fprintf(stderr, "dotation : dotation.json n'est pas un fichier ordinaire ; il est laissé tel quel.\n");
      return;
    case PresenceDotation::fichier:
      break;
  }
  fils.lancer([parametres = std::move(parametres), donnees, etapes = std::move(etapes)](std::stop_token arret) {
    lire_dotation(*parametres, donnees, etapes, arret);
  });
}

}  // namespace kavelo::app
