#include "partage_radio/commandes_carte_radio.hpp"

#include "cartes/commandes_cartes.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/etats.hpp"
#include "partage_radio/carte_radio.hpp"
#include "partage_radio/objets_poste.hpp"
#include "bibliotheque/index_documents.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/chemins.hpp"
#include "partage_radio/questions_radio.hpp"
#include "cartes/spots.hpp"
#include "taches.hpp"
#include "poste_radio/journal_poste.hpp"

namespace kavelo::app {

namespace {

namespace pr = moteur::poste_radio;
namespace pa = moteur::partage_radio;

std::uint64_t maintenant_partage_ms() { return pr::heure_poste_ms(); }

Resultat<std::uint64_t> cle_argument(const RequetePage& requete, std::string_view nom) {
  auto texte = lire_argument_strict<std::string>(requete, nom);
  if (!texte) return echec(std::move(texte.error()));
  auto cle = moteur::lire_cle_objet_radio(*texte);
  if (!cle) return echec(std::move(cle.error()));
  return **cle;
}

// `remplace`: absent or null is none; anything else must read as a key.
Resultat<std::optional<std::uint64_t>> remplace_argument(const RequetePage& requete) {
  auto texte = lire_argument_optionnel<std::string>(requete, "remplace");
  if (!texte) return echec(std::move(texte.error()));
  if (!*texte) return std::optional<std::uint64_t>{};
  return moteur::lire_cle_objet_radio(*texte);
}

// An argument read by `lire` (which answers its own refusal); absent or
// null is none, or refused when required.
template <class T, class F>
Resultat<std::optional<T>> argument_lu(const RequetePage& requete, std::string_view cle, bool requis, F lire) {
  auto valeur = detail::valeur_argument(requete, cle);
  if (!valeur) return echec(std::move(valeur.error()));
  if (*valeur == nullptr || (*valeur)->is_null()) {
    if (requis) return echec(Erreur("command " + requete.nom + " missing required key " + std::string(cle)));
    return std::optional<T>{};
  }
  Resultat<T> lu = lire(**valeur);
  if (!lu) return echec(std::move(lu.error().contexte("argument " + std::string(cle))));
  return std::optional<T>(std::move(*lu));
}

Resultat<std::vector<std::pair<double, double>>> lire_sommets(const Json& j) {
  if (!j.is_array()) return echec(Erreur("liste de paires [latitude, longitude] attendue"));
  std::vector<std::pair<double, double>> s;
  for (const auto& p : j) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      return echec(Erreur("paire [latitude, longitude] attendue : " + p.dump()));
    }
    s.emplace_back(p[0].get<double>(), p[1].get<double>());
  }
  return s;
}

void repondre_cle(RequetePage& requete, const Resultat<std::uint64_t>& cle) {
  if (!cle) return rejeter(requete, cle.error());
  repondre_json(requete, Json(std::to_string(*cle)));
}

std::string cle_spot_radio(std::uint64_t cle) { return "radio:" + std::to_string(cle); }
std::string cle_spot_local(std::int64_t id) { return "local:" + std::to_string(id); }

}  // namespace

void objets_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  // Megabytes: handed over, not copied once more.
  requete.canal.succes_json(pa::lister_objets_radio_json(*radio));
}

void retirer_objet_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto cle = cle_argument(requete, "id");
  if (!cle) return rejeter(requete, cle.error());
  repondre_vide(requete, pa::retirer_objet_poste(*radio, *cle, maintenant_partage_ms()));
}

void confirmer_objet_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto cle = cle_argument(requete, "id");
  if (!cle) return rejeter(requete, cle.error());
  repondre_vide(requete, pa::confirmer_objet_poste(*radio, *cle, maintenant_partage_ms()));
}

void contribuer_objet_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto cle = cle_argument(requete, "id");
  if (!cle) return rejeter(requete, cle.error());
  auto genre = lire_argument_strict<std::string>(requete, "genre");
  if (!genre) return rejeter(requete, genre.error());
  auto etat = lire_argument_optionnel<std::string>(requete, "etat");
  if (!etat) return rejeter(requete, etat.error());
  auto gravite = lire_argument_optionnel<std::string>(requete, "gravite");
  if (!gravite) return rejeter(requete, gravite.error());
  auto texte = lire_argument_strict<std::string>(requete, "texte");
  if (!texte) return rejeter(requete, texte.error());
  const std::uint64_t maintenant = maintenant_partage_ms();
  auto contribution = pa::lire_contribution(*cle, *genre, *etat, *gravite, *texte, maintenant);
  if (!contribution) return rejeter(requete, contribution.error());
  repondre_cle(requete, pa::contribuer_objet_poste(*radio, std::move(*contribution), maintenant));
}

void partager_point_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto nom = lire_argument_strict<std::string>(requete, "nom");
  if (!nom) return rejeter(requete, nom.error());
  auto note = lire_argument_strict<std::string>(requete, "note");
  if (!note) return rejeter(requete, note.error());
  auto categorie = lire_argument_strict<std::string>(requete, "categorie");
  if (!categorie) return rejeter(requete, categorie.error());
  auto latitude = lire_argument_strict<double>(requete, "latitude");
  if (!latitude) return rejeter(requete, latitude.error());
  auto longitude = lire_argument_strict<double>(requete, "longitude");
  if (!longitude) return rejeter(requete, longitude.error());
  auto infos = argument_lu<pa::InfosSpotSaisie>(requete, "infos", false, pa::lire_infos_spot);
  if (!infos) return rejeter(requete, infos.error());
  auto remplace = remplace_argument(requete);
  if (!remplace) return rejeter(requete, remplace.error());
  const std::uint64_t maintenant = maintenant_partage_ms();
  auto point = pa::corps_point_radio(*nom, *note, *categorie, *latitude, *longitude, *infos, maintenant);
  if (!point) return rejeter(requete, point.error());
  repondre_cle(requete, pa::publier_objet_radio(*radio, std::move(*point), *remplace, maintenant));
}

void partager_zone_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto nom = lire_argument_strict<std::string>(requete, "nom");
  if (!nom) return rejeter(requete, nom.error());
  auto categorie = lire_argument_strict<std::string>(requete, "categorie");
  if (!categorie) return rejeter(requete, categorie.error());
  auto sommets = argument_lu<std::vector<std::pair<double, double>>>(requete, "sommets", true, lire_sommets);
  if (!sommets) return rejeter(requete, sommets.error());
  auto remplace = remplace_argument(requete);
  if (!remplace) return rejeter(requete, remplace.error());
  auto zone = pa::corps_zone_radio(*nom, *categorie, **sommets);
  if (!zone) return rejeter(requete, zone.error());
  repondre_cle(requete, pa::publier_objet_radio(*radio, std::move(*zone), *remplace, maintenant_partage_ms()));
}

void partager_element_carte(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_cle(requete, foyer.ecrire([&](moteur::Base& b) -> Resultat<std::uint64_t> {
    moteur::ElementCarte element;
    KAVELO_LIRE(element, moteur::charger_element_carte(b, *id));
    const std::uint64_t maintenant = maintenant_partage_ms();
    pa::ElementConverti converti;
    KAVELO_LIRE(converti, pa::convertir_element_carte(element, maintenant));
    std::uint64_t cle = 0;
    KAVELO_LIRE(cle, pa::publier_objet_radio(*radio, std::move(converti.corps), converti.remplace, maintenant));
    KAVELO_ESSAYER(moteur::lier_objet_radio_element(b, *id, std::to_string(cle)));
    (void)moteur::renommer_spot(b, cle_spot_local(*id), cle_spot_radio(cle));
    return cle;
  }));
}

void retirer_partage_element_carte(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete, foyer.ecrire([&](moteur::Base& b) -> Resultat<void> {
    moteur::ElementCarte element;
    KAVELO_LIRE(element, moteur::charger_element_carte(b, *id));
    std::optional<std::uint64_t> cle;
    KAVELO_LIRE(cle, moteur::lire_cle_objet_radio(element.objet_radio));
    if (cle) {
      KAVELO_ESSAYER(pa::retirer_objet_poste(*radio, *cle, maintenant_partage_ms()));
      (void)moteur::renommer_spot(b, cle_spot_radio(*cle), cle_spot_local(*id));
    }
    return moteur::lier_objet_radio_element(b, *id, std::nullopt);
  }));
}

void lancer_passages_radio(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto ids = lire_argument<std::vector<std::uint32_t>>(requete, "passages");
    if (!ids) return rejeter(requete, ids.error());
    auto empreinte = lire_argument<std::uint32_t>(requete, "empreinte");
    if (!empreinte) return rejeter(requete, empreinte.error());
    const Chemins* chemins = registre_etats().trouver<Chemins>();
    if (chemins == nullptr) return rejeter(requete, Erreur("state `chemins` of command `passages_radio` is not registered"));
    const std::filesystem::path chemin = moteur::chemin_index_commun(chemins->donnees);
    plateforme::executer_bloquant(
        [chemin, ids = std::move(*ids), empreinte = *empreinte]() -> Resultat<std::string> {
          std::error_code code;
          (void)std::filesystem::status(chemin, code);
          if (code || !std::filesystem::exists(chemin, code)) {
            return echec(Erreur(Refus{
                "La bibliothèque de ce poste n'est pas indexée : les passages cités ne peuvent pas être affichés.",
                "This station's library is not indexed: the passages cited cannot be shown."}));
          }
          auto index = moteur::ouvrir_index_commun(chemin);
          if (!index) return echec(std::move(index.error()));
          return pa::passages_radio_json(*index, ids, empreinte);
        },
        [requete = std::move(requete)](Resultat<std::string> r) mutable { repondre_texte_json(requete, r); });
  });
}

void brancher_partage_radio_carte(std::shared_ptr<pr::EtatRadio> radio) {
  PartageRadioCarte& partage = partage_radio_carte();
  partage.partager = [radio](const moteur::ElementCarte& element) -> Resultat<std::uint64_t> {
    const std::uint64_t maintenant = maintenant_partage_ms();
    pa::ElementConverti converti;
    KAVELO_LIRE(converti, pa::convertir_element_carte(element, maintenant));
    return pa::publier_objet_radio(*radio, std::move(converti.corps), converti.remplace, maintenant);
  };
  partage.retirer = [radio](std::uint64_t cle) -> Resultat<void> {
    return pa::retirer_objet_poste(*radio, cle, maintenant_partage_ms());
  };
}

}  // namespace kavelo::app
