#include "cartes/commandes_cartes.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/corps_brut.hpp"
#include "commandes/reponses.hpp"
#include "fichier_atomique.hpp"
#include "gpx/ecriture_gpx.hpp"
#include "gpx/import_gpx.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "cartes/spots.hpp"
#include "texte_unicode.hpp"
#include "taches.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::ElementCarte;
using moteur::EtatFoyer;
namespace fs = std::filesystem;

PartageRadioCarte& partage_radio_carte() {
  static PartageRadioCarte partage;
  return partage;
}

void elements_carte(RequetePage requete, EtatFoyer& foyer) {
  repondre(requete, foyer.lire([](Base& b) { return moteur::lister_elements_carte(b); }));
}

void enregistrer_element_carte(RequetePage requete, EtatFoyer& foyer) {
  auto element = lire_argument<ElementCarte>(requete, "element");
  if (!element) return rejeter(requete, element.error());
  auto id = foyer.ecrire([&](Base& b) -> Resultat<std::int64_t> {
    if (element->id) {
      // An id that names no row saves nothing.
      KAVELO_ESSAYER(moteur::charger_element_carte(b, *element->id));
    }
    return moteur::ecrire_element_carte(b, *element);
  });
  if (!id) return rejeter(requete, id.error());
  const PartageRadioCarte& partage = partage_radio_carte();
  if (element->objet_radio && partage.partager) {
    // Re-shared once the row is saved: a refusal of the station leaves the
    // row as written.
    element->id = *id;
    auto lie = foyer.ecrire([&](Base& b) -> Resultat<void> {
      auto cle = partage.partager(*element);
      if (!cle) return echec(std::move(cle.error()));
      return moteur::lier_objet_radio_element(b, *id, std::to_string(*cle));
    });
    if (!lie) return rejeter(requete, lie.error());
  }
  repondre_json(requete, Json(*id));
}

void supprimer_element_carte(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) -> Resultat<void> {
    ElementCarte element;
    KAVELO_LIRE(element, moteur::charger_element_carte(b, *id));
    // A radio key that does not read has nothing to withdraw: the element
    // must stay deletable.
    auto cle = moteur::lire_cle_objet_radio(element.objet_radio);
    if (cle && *cle) {
      const PartageRadioCarte& partage = partage_radio_carte();
      if (partage.retirer) {
        auto retire = partage.retirer(**cle);
        if (!retire && !(std::holds_alternative<std::string>(retire.error().source()) &&
                         std::get<std::string>(retire.error().source()) == kObjetPosteIntrouvable)) {
          return echec(std::move(retire.error()));
        }
      }
      (void)moteur::supprimer_spot(b, "radio:" + std::to_string(**cle));
    }
    (void)moteur::supprimer_spot(b, "local:" + std::to_string(*id));
    return moteur::effacer_ligne_element_carte(b, *id);
  }));
}

namespace {

// The body of an import: a little-endian length, the file's name, the file.
struct EnvoiGpx {
  std::string nom;
  std::string_view gpx;
};

Resultat<EnvoiGpx> lire_envoi(std::string_view corps) {
  if (corps.size() <= 3) return echec(Erreur("envoi du fichier incomplet"));
  std::uint64_t longueur = 0;
  for (int i = 0; i < 4; ++i)
    longueur |= static_cast<std::uint64_t>(static_cast<unsigned char>(corps[i])) << (8 * i);
  if (corps.size() < 4 + longueur) return echec(Erreur("envoi du fichier incomplet"));
  return EnvoiGpx{utf8_avec_remplacement(corps.substr(4, longueur)), corps.substr(4 + longueur)};
}

// The body read whole: the import reads the file in one pass. The GPX part's
// size is checked first, so that an oversized upload is never loaded.
Resultat<std::string> lire_corps_gpx(const plateforme::LecteurCorps& corps) {
  std::array<std::uint8_t, 4> entete{};
  if (corps.lire(0, entete)) {
    std::uint64_t longueur = 0;
    for (int i = 0; i < 4; ++i) longueur |= static_cast<std::uint64_t>(entete[i]) << (8 * i);
    if (corps.taille() >= 4 + longueur) {
      if (auto refus = moteur::gpx::refus_taille_gpx(corps.taille() - 4 - longueur, moteur::gpx::kLimitesGpx))
        return echec(std::move(*refus));
    }
  }
  std::string contenu(static_cast<std::size_t>(corps.taille()), '\0');
  if (!corps.lire(0, std::span(reinterpret_cast<std::uint8_t*>(contenu.data()), contenu.size())))
    return echec(Erreur("envoi du fichier incomplet"));
  return contenu;
}

Resultat<Json> importer(const RequetePage& requete) {
  auto* foyer = registre_etats().trouver<EtatFoyer>();
  if (foyer == nullptr) return echec(Erreur("état du foyer absent"));
  const auto lecteur = lecteur_corps(requete);
  if (!lecteur) return echec(Erreur("Le fichier GPX doit être envoyé en binaire."));
  std::string corps;
  KAVELO_LIRE(corps, lire_corps_gpx(*lecteur));
  EnvoiGpx envoi;
  KAVELO_LIRE(envoi, lire_envoi(corps));
  std::vector<ElementCarte> elements;
  KAVELO_LIRE(elements, moteur::gpx::lire_fichier_gpx(envoi.gpx, envoi.nom, moteur::gpx::kLimitesGpx));
  std::vector<std::int64_t> ids;
  KAVELO_LIRE(ids, foyer->ecrire([&](Base& b) { return moteur::ecrire_elements_carte(b, elements); }));
  const auto points = std::count_if(elements.begin(), elements.end(),
                                    [](const ElementCarte& e) { return e.genre == "point"; });
  Json reponse = Json::object();
  reponse["ids"] = ids;
  reponse["points"] = points;
  reponse["traces"] = static_cast<std::int64_t>(elements.size()) - points;
  return reponse;
}

Resultat<std::string> exporter(const RequetePage& requete) {
  auto lus = detail::lire_argument_par<std::vector<std::int64_t>>(
      requete, "ids", true, [](const Json& v) {
        if (!v.is_array()) refuser_type_json(v, "a sequence");
        std::vector<std::int64_t> ids;
        for (const Json& id : v) ids.push_back(lire_i64(id));
        return ids;
      });
  if (!lus) return echec(std::move(lus.error()));
  const std::vector<std::int64_t>* ids = &**lus;
  auto* foyer = registre_etats().trouver<EtatFoyer>();
  auto* chemins = registre_etats().trouver<Chemins>();
  if (foyer == nullptr || chemins == nullptr) return echec(Erreur("état du foyer absent"));
  std::vector<ElementCarte> elements;
  KAVELO_LIRE(elements, foyer->lire([](Base& b) { return moteur::lister_elements_carte(b); }));
  if (!ids->empty()) {
    const std::unordered_set<std::int64_t> voulus(ids->begin(), ids->end());
    std::erase_if(elements, [&](const ElementCarte& e) { return !e.id || !voulus.contains(*e.id); });
  }
  if (elements.empty()) return echec(Erreur(Refus{"Aucun élément à exporter.", "Nothing to export."}));
  std::string document;
  KAVELO_LIRE(document, moteur::gpx::document_gpx(elements));
  const fs::path chemin = chemins->racine / "exports" / (moteur::gpx::nom_export_gpx(elements) + ".gpx");
  KAVELO_ESSAYER(ecrire_fichier_atomique(chemin, document));
  return chemin.string();
}

}  // namespace

void lancer_importer_gpx(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    if (!std::holds_alternative<Octets>(requete.corps)) {
      return rejeter(requete, Erreur("Le fichier GPX doit être envoyé en binaire."));
    }
    auto reponse = importer(requete);
    if (!reponse) return rejeter(requete, reponse.error());
    repondre_json(requete, *reponse);
  });
}

void lancer_exporter_gpx(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto chemin = exporter(requete);
    if (!chemin) return rejeter(requete, chemin.error());
    repondre_json(requete, Json(*chemin));
  });
}

}  // namespace kavelo::app
