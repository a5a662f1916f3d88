#include "entretien/commandes_entretien.hpp"

#include "calendrier/dates.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "entretien/entretiens_faits.hpp"
#include "entretien/plan_entretien.hpp"
#include "entretien/suivi_voiture.hpp"
#include "images/images.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void plan_entretien(RequetePage requete, EtatFoyer& foyer) {
  auto lieu = lire_argument_strict_optionnel<std::int64_t>(requete, "habitationId");
  if (!lieu) return rejeter(requete, lieu.error());
  repondre_texte_json(requete, foyer.lire([&](Base& b) -> Resultat<std::string> {
    std::vector<moteur::EntretienPrevu> plan;
    KAVELO_LIRE(plan, moteur::plan_entretien_lieu(b, *lieu));
    EcrivainJson sortie;
    moteur::ecrire_entretien_prevu(plan, sortie);
    return sortie.prendre();
  }));
}

void noter_entretien(RequetePage requete, EtatFoyer& foyer) {
  auto nouvel = lire_argument<moteur::NouvelEntretien>(requete, "entretien");
  if (!nouvel) return rejeter(requete, nouvel.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) {
    return moteur::noter_entretien(b, *nouvel, moteur::aujourdhui_en_jours());
  }));
}

void entretiens_faits(RequetePage requete, EtatFoyer& foyer) {
  auto lieu = lire_argument_strict<std::int64_t>(requete, "habitationId");
  if (!lieu) return rejeter(requete, lieu.error());
  auto objet = lire_argument_strict_optionnel<std::int64_t>(requete, "objetId");
  if (!objet) return rejeter(requete, objet.error());
  repondre(requete,
           foyer.lire([&](Base& b) { return moteur::lister_entretiens_faits(b, *lieu, *objet); }));
}

void joindre_attestation(RequetePage requete, EtatFoyer& foyer) {
  const Octets* image = std::get_if<Octets>(&requete.corps);
  if (image == nullptr) {
    return rejeter(requete, Erreur("L'attestation doit être envoyée en binaire."));
  }
  const auto id = entier_d_entete(requete, "entretien-id");
  if (!id) return rejeter(requete, Erreur("Entretien de l'attestation non précisé."));
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::joindre_attestation(b, *id, *image); }));
}

void attestation_entretien(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "entretienId");
  if (!id) return rejeter(requete, id.error());
  auto image = foyer.lire([&](Base& b) { return moteur::lire_attestation(b, *id); });
  if (!image) return rejeter(requete, image.error());
  // Stored as received: answered only as an image type its bytes prove, never
  // as anything a page would run.
  const std::string type(moteur::type_image(*image).value_or("application/octet-stream"));
  requete.canal.succes_octets(std::move(*image), type);
}

void suivi_voiture(RequetePage requete, EtatFoyer& foyer) {
  auto objet = lire_argument_strict<std::int64_t>(requete, "objetId");
  if (!objet) return rejeter(requete, objet.error());
  repondre_texte_json(requete, foyer.lire([&](Base& b) -> Resultat<std::string> {
    moteur::SuiviVoiture suivi;
    KAVELO_LIRE(suivi, moteur::suivi_voiture(b, *objet, moteur::aujourdhui_en_jours()));
    return moteur::ecrire_suivi_voiture(suivi);
  }));
}

void noter_releve_km(RequetePage requete, EtatFoyer& foyer) {
  auto objet = lire_argument_strict<std::int64_t>(requete, "objetId");
  if (!objet) return rejeter(requete, objet.error());
  auto le = lire_argument_strict_optionnel<std::string>(requete, "le");
  if (!le) return rejeter(requete, le.error());
  auto km = lire_argument_strict<std::int64_t>(requete, "km");
  if (!km) return rejeter(requete, km.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) {
    return moteur::noter_releve_km(b, *objet, *le, *km, moteur::aujourdhui_en_jours());
  }));
}

void supprimer_releve_km(RequetePage requete, EtatFoyer& foyer) {
  auto releve = lire_argument_strict<std::int64_t>(requete, "releveId");
  if (!releve) return rejeter(requete, releve.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::supprimer_releve_km(b, *releve); }));
}

void regler_vidange_km(RequetePage requete, EtatFoyer& foyer) {
  auto objet = lire_argument_strict<std::int64_t>(requete, "objetId");
  if (!objet) return rejeter(requete, objet.error());
  auto km = lire_argument_strict_optionnel<std::int64_t>(requete, "km");
  if (!km) return rejeter(requete, km.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::regler_vidange_km(b, *objet, *km); }));
}

}  // namespace kavelo::app
