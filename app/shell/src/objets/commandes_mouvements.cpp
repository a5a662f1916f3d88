#include "objets/commandes_mouvements.hpp"

#include "calendrier/dates.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "fichier_atomique.hpp"
#include "inventaire_objets/alertes_sites.hpp"
#include "inventaire_objets/consommation.hpp"
#include "inventaire_objets/echeances_objets.hpp"
#include "inventaire_objets/export_assurance.hpp"
#include "inventaire_objets/inventaire_lieu.hpp"
#include "inventaire_objets/peremptions_lieux.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;
namespace o = moteur::objets;

namespace {

void repondre_consommations(RequetePage& requete,
                            const Resultat<std::vector<o::ConsommationObjet>>& lignes) {
  if (!lignes) return rejeter(requete, lignes.error());
  requete.canal.succes_json(o::ecrire_consommations_objets(*lignes));
}

}  // namespace

void consommer_objets(RequetePage requete, EtatFoyer& foyer) {
  auto habitation = lire_argument_strict<std::int64_t>(requete, "habitationId");
  if (!habitation) return rejeter(requete, habitation.error());
  auto genre = lire_argument_strict<std::string>(requete, "genre");
  if (!genre) return rejeter(requete, genre.error());
  auto nom = lire_argument_strict<std::string>(requete, "nom");
  if (!nom) return rejeter(requete, nom.error());
  auto quantite = lire_argument_strict<double>(requete, "quantite");
  if (!quantite) return rejeter(requete, quantite.error());
  repondre_consommations(requete, foyer.ecrire([&](Base& b) {
    return o::appliquer_consommations_objets(b, *habitation, *genre, *nom, *quantite);
  }));
}

void consommer_reserve(RequetePage requete, EtatFoyer& foyer) {
  auto case_ = lire_argument_strict<o::CaseInventaire>(requete, "case");
  if (!case_) return rejeter(requete, case_.error());
  auto quantite = lire_argument_strict<double>(requete, "quantite");
  if (!quantite) return rejeter(requete, quantite.error());
  repondre_consommations(
      requete, foyer.ecrire([&](Base& b) { return o::consommer_reserve(b, *case_, *quantite); }));
}

void remettre_reserve(RequetePage requete, EtatFoyer& foyer) {
  auto case_ = lire_argument_strict<o::CaseInventaire>(requete, "case");
  if (!case_) return rejeter(requete, case_.error());
  auto quantite = lire_argument_strict<double>(requete, "quantite");
  if (!quantite) return rejeter(requete, quantite.error());
  auto fait = foyer.ecrire([&](Base& b) { return o::remettre_reserve(b, *case_, *quantite); });
  if (!fait) return rejeter(requete, fait.error());
  repondre_null(requete);
}

void inventaire_lieu(RequetePage requete, EtatFoyer& foyer) {
  auto habitation = lire_argument_strict<std::int64_t>(requete, "habitationId");
  if (!habitation) return rejeter(requete, habitation.error());
  auto inventaire =
      foyer.lire([&](Base& b) { return o::ecrire_inventaire_du_lieu(b, *habitation); });
  if (!inventaire) return rejeter(requete, inventaire.error());
  requete.canal.succes_json(**inventaire);
}

void peremptions_lieux(RequetePage requete, EtatFoyer& foyer) {
  auto jours = lire_argument_strict<std::int64_t>(requete, "jours");
  if (!jours) return rejeter(requete, jours.error());
  // The entries of the whole listing, read from the few columns a date needs.
  auto liste = foyer.lire([&](Base& b) {
    return o::lister_echeances_objets(b, *jours, moteur::aujourdhui_en_jours());
  });
  if (!liste) return rejeter(requete, liste.error());
  requete.canal.succes_json(o::ecrire_peremptions_lieux_json(*liste));
}

void alertes_sites(RequetePage requete, EtatFoyer& foyer) {
  auto alertes = foyer.lire([](Base& b) { return o::ecrire_alertes_sites(b); });
  if (!alertes) return rejeter(requete, alertes.error());
  requete.canal.succes_json(**alertes);
}

void exporter_inventaire_assurance(RequetePage requete, const Chemins& chemins) {
  auto nom = lire_argument_strict<std::string>(requete, "nom");
  if (!nom) return rejeter(requete, nom.error());
  auto lignes = lire_argument_strict<std::vector<std::vector<std::string>>>(requete, "lignes");
  if (!lignes) return rejeter(requete, lignes.error());
  auto separateur = lire_argument_strict<std::string>(requete, "separateur");
  if (!separateur) return rejeter(requete, separateur.error());
  auto chemin = o::ecrire_inventaire_assurance_csv(*nom, *lignes, *separateur, chemins.racine);
  if (!chemin) return rejeter(requete, chemin.error());
  repondre_json(requete, Json(texte_chemin(*chemin)));
}

void exporter_inventaire_assurance(RequetePage requete) {
  auto* chemins = etat_commande<Chemins>(requete, "chemins");
  if (chemins == nullptr) return;
  exporter_inventaire_assurance(std::move(requete), *chemins);
}

}  // namespace kavelo::app
