#include "canal_prive/commandes_canal_prive.hpp"

#include "base/etat_foyer.hpp"
#include "calendrier/territoire.hpp"
#include "canal_prive/application_canal.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "taches.hpp"

namespace kavelo::app {

namespace cp = moteur::canal_prive;
namespace pr = moteur::poste_radio;

namespace {

Resultat<bool> foyer_aux_etats_unis(moteur::EtatFoyer& foyer) {
  auto territoire = foyer.lire([](moteur::Base& base) { return moteur::territoire_du_foyer(base); });
  if (!territoire) return echec(std::move(territoire.error()));
  return *territoire == moteur::Territoire::EtatsUnis;
}

// The four states the channel's commands use; a missing one has answered.
struct EtatsCanal {
  cp::EtatCanalPrive* canal = nullptr;
  pr::EtatRadio* radio = nullptr;
};

std::optional<EtatsCanal> etats_canal(RequetePage& requete) {
  EtatsCanal e;
  e.canal = etat_commande<cp::EtatCanalPrive>(requete, "canal");
  if (e.canal == nullptr) return std::nullopt;
  e.radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (e.radio == nullptr) return std::nullopt;
  return e;
}

}  // namespace

Resultat<void> nom_prereglage(std::uint32_t code, EtatParametres& parametres) {
  if (code != radio::kLongFast && code != radio::kLongSlow && code != radio::kMediumFast) return {};
  Parametres p = copier_parametres(parametres);
  const std::string nom(cp::texte_prereglage(code));
  if (p.messagerie.prereglage == nom) return {};
  p.messagerie.prereglage = nom;
  return sauver_parametres(parametres, std::move(p));
}

Resultat<cp::CanalPrive> adopter_lien_canal(std::string_view lien, cp::RegionVoulue region,
                                            cp::EtatCanalPrive& canal, EtatParametres& parametres) {
  cp::CanalPrive adopte;
  KAVELO_LIRE(adopte, cp::verifier_lien_canal(canal, lien, region));
  KAVELO_ESSAYER(nom_prereglage(adopte.prereglage, parametres));
  return adopte;
}

Resultat<cp::VueCanalPrive> generer_canal_prive(std::string_view nom, std::string_view prereglage,
                                                cp::EtatCanalPrive& canal, pr::EtatRadio& radio,
                                                EtatParametres& parametres, moteur::EtatFoyer& foyer) {
  bool us = false;
  KAVELO_LIRE(us, foyer_aux_etats_unis(foyer));
  cp::CanalPrive nouveau;
  KAVELO_LIRE(nouveau, cp::tirer_canal_prive(nom, prereglage, us));
  KAVELO_ESSAYER(cp::enregistrer_canal_prive(canal, nouveau));
  KAVELO_ESSAYER(nom_prereglage(nouveau.prereglage, parametres));
  return cp::qr_lien_canal(canal, radio);
}

void vue_canal_prive(RequetePage& requete, const Resultat<cp::VueCanalPrive>& vue) {
  if (!vue) return rejeter(requete, vue.error());
  repondre_texte_json(requete, cp::ecrire_vue_canal_json(*vue));
}

void brancher_canal_prive_poste(pr::EtatRadio& radio, std::shared_ptr<cp::EtatCanalPrive> canal) {
  std::lock_guard verrou(radio.verrou_operations);
  radio.operations.canal_voulu = [canal]() -> std::optional<radio::CanalMaillage> {
    auto c = cp::lire_canal_prive(*canal);
    if (!c) return std::nullopt;
    return c->maillage();
  };
  radio.operations.cle_groupe_wifi = [canal]() -> std::optional<radio::Octets> {
    auto c = cp::lire_canal_prive(*canal);
    if (!c) return std::nullopt;
    return radio::Octets(c->cle.data(), c->cle.data() + c->cle.size());
  };
}

void canal_prive(RequetePage requete) {
  auto etats = etats_canal(requete);
  if (!etats) return;
  vue_canal_prive(requete, cp::qr_lien_canal(*etats->canal, *etats->radio));
}

void creer_canal_prive(RequetePage requete) {
  auto nom = lire_argument_strict<std::string>(requete, "nom");
  if (!nom) return rejeter(requete, nom.error());
  auto prereglage = lire_argument_strict<std::string>(requete, "prereglage");
  if (!prereglage) return rejeter(requete, prereglage.error());
  auto etats = etats_canal(requete);
  if (!etats) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  vue_canal_prive(requete, generer_canal_prive(*nom, *prereglage, *etats->canal, *etats->radio, *parametres, *foyer));
}

void importer_canal_prive(RequetePage requete) {
  auto lien = lire_argument_strict<std::string>(requete, "lien");
  if (!lien) return rejeter(requete, lien.error());
  const SecretVariable garde(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(lien->data()), lien->size()));
  effacer_memoire(lien->data(), lien->size());
  auto etats = etats_canal(requete);
  if (!etats) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto us = foyer_aux_etats_unis(*foyer);
  if (!us) return rejeter(requete, us.error());
  const std::string_view texte(reinterpret_cast<const char*>(garde.data()), garde.size());
  auto canal = adopter_lien_canal(texte, *us ? cp::RegionVoulue::Us : cp::RegionVoulue::Eu868,
                                  *etats->canal, *parametres);
  if (!canal) return rejeter(requete, canal.error());
  vue_canal_prive(requete, cp::qr_lien_canal(*etats->canal, *etats->radio));
}

void oublier_canal_prive(RequetePage requete) {
  auto* canal = etat_commande<cp::EtatCanalPrive>(requete, "canal");
  if (canal == nullptr) return;
  repondre_vide(requete, cp::enregistrer_canal_prive(*canal, std::nullopt));
}

void lancer_appliquer_canal_prive(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto* canal = etat_commande<cp::EtatCanalPrive>(requete, "canal");
    if (canal == nullptr) return;
    auto radio = registre_etats().partage<pr::EtatRadio>();
    if (!radio) return (void)etat_commande<pr::EtatRadio>(requete, "radio");
    auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;
    auto copie = cp::lire_canal_prive(*canal);
    if (!copie) return rejeter(requete, Erreur(cp::refus_aucun_canal_prive()));
    auto us = foyer_aux_etats_unis(*foyer);
    if (!us) return rejeter(requete, us.error());
    if (copie->region_us != *us) return rejeter(requete, cp::erreur_bande(copie->region_us, *us));
    auto partage = std::make_shared<cp::CanalPrive>(std::move(*copie));
    plateforme::executer_bloquant(
        [partage, radio]() mutable {
          auto fait = cp::appliquer_canal_au_poste(*partage, *radio);
          partage.reset();
          return fait;
        },
        [requete = std::move(requete)](Resultat<void> r) mutable { repondre_vide(requete, r); });
  });
}

}  // namespace kavelo::app
