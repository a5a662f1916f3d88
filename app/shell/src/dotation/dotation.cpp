#include "dotation/dotation.hpp"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "parametres/parametres.hpp"
#include "support/fils_service.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kModeDedie = "non activé : Le mode dédié n'existe que sur les terminaux Android.";

// Its failure is silent: the result file is only a report.
void ecrire(const fs::path& donnees, const ResultatDotation& r) { (void)ecrire_resultat_dotation(donnees, r); }

}  // namespace

EtapesDotation etapes_dotation_de_base() {
  return EtapesDotation{
      .canal_prive = [](const std::string&) -> Resultat<std::string> {
        return echec(Erreur("le canal privé n'est pas encore pris en charge par cette version"));
      },
      .installer_pack = [](const std::string& pack, const std::string&) { return "échec : pack inconnu : " + pack; },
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
    r.telechargements.push_back({pack, "en cours"});
    ecrire(donnees, r);
    r.telechargements.back().etat = etapes.installer_pack(pack, dotation.serveur_packs);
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
  if (!dotation) {
    ResultatDotation r;
    r.erreurs.push_back(dotation.error().texte());
    r.termine = true;
    ecrire(donnees, r);
    return;
  }
  appliquer_dotation(parametres, *dotation, donnees, etapes, arret);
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
