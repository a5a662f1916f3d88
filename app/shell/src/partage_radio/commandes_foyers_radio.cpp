#include "partage_radio/commandes_foyers_radio.hpp"

#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "localisation/positions.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "partage_radio/foyers_radio.hpp"
#include "partage_radio/objets_poste.hpp"
#include "poste_radio/etat_radio.hpp"
#include "poste_radio/journal_poste.hpp"

namespace kavelo::app {

namespace {

namespace pr = moteur::poste_radio;
namespace pa = moteur::partage_radio;

// True with no module connected (the local Wi-Fi group is sealed with the
// channel key), else only while the module reports the group's channel as
// its primary one.
bool module_sur_canal(pr::EtatRadio& radio, const kavelo::radio::CanalMaillage& voulu) {
  std::lock_guard verrou(radio.poste->verrou);
  const pr::Poste& p = radio.poste->poste;
  if (!p.connecte) return true;
  return p.canal_module && p.canal_module->nom == voulu.nom && p.canal_module->cle == voulu.cle;
}

}  // namespace

void partager_foyer_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto brut = detail::valeur_argument(requete, "partage");
  if (!brut) return rejeter(requete, brut.error());
  if (*brut == nullptr) {
    return rejeter(requete, Erreur("command " + requete.nom + " missing required key partage"));
  }
  auto partage = pa::lire_partage_foyer(**brut);
  if (!partage) return rejeter(requete, partage.error());
  const Messagerie messagerie = copier_parametres(*parametres).messagerie;
  pr::FournisseurCanalVoulu groupe;
  {
    std::lock_guard verrou(radio->verrou_operations);
    groupe = radio->operations.canal_voulu;
  }
  const std::optional<kavelo::radio::CanalMaillage> voulu = groupe ? groupe() : std::nullopt;
  if (!voulu) {
    return rejeter(requete,
                   Erreur(Refus{"Ce poste n'a pas de groupe : créez-en un ou rejoignez-en un dans Paramètres, Messagerie.",
                                "This station has no group: create one or join one in Settings, Messages."}));
  }
  // Members' names and the home position must never go out on a public channel.
  if (!module_sur_canal(*radio, *voulu)) {
    return rejeter(requete, Erreur(Refus{
                                "Le module radio n'est pas encore sur le canal privé du foyer : appliquez-le dans "
                                "Paramètres, Messagerie, puis partagez la fiche.",
                                "The radio module is not on the household's private channel yet: apply it in Settings, "
                                "Messages, then share the card."}));
  }
  const std::uint64_t maintenant = pr::heure_poste_ms();
  auto fiche = pa::fiche_foyer(
      *partage, messagerie.indicatif,
      [&]() -> std::optional<std::pair<double, double>> {
        if (!radio->positions) return std::nullopt;
        auto p = moteur::localisation::position_courante(*radio->positions, {messagerie.latitude, messagerie.longitude},
                                                         maintenant);
        if (!p) return std::nullopt;
        return std::pair{p->latitude, p->longitude};
      },
      maintenant);
  if (!fiche) return rejeter(requete, fiche.error());
  std::optional<std::uint64_t> propre;
  {
    std::lock_guard verrou(radio->poste->verrou);
    propre = pa::fiche_propre(radio->poste->poste);
  }
  auto cle = pa::publier_objet_radio(*radio, std::move(*fiche), propre, maintenant);
  if (!cle) return rejeter(requete, cle.error());
  repondre_json(requete, Json(std::to_string(*cle)));
}

void foyers_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  std::string json;
  {
    std::lock_guard verrou(radio->poste->verrou);
    json = pa::ecrire_foyers_radio_json(radio->poste->poste);
  }
  repondre_texte_json(requete, json);
}

}  // namespace kavelo::app
