#include "stocks/commandes_stocks.hpp"

#include "calendrier/dates.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "fichier_atomique.hpp"
#include "noyau/etats.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/consommations_stock.hpp"
#include "stocks/echeances_stock.hpp"
#include "stocks/export_stocks.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void stocks(RequetePage requete, EtatFoyer& foyer) {
  repondre(requete, foyer.lire([](Base& b) { return moteur::lister_articles_stock(b); }));
}

void enregistrer_article_stock(RequetePage requete, EtatFoyer& foyer) {
  auto article = lire_argument<moteur::ArticleStock>(requete, "article");
  if (!article) return rejeter(requete, article.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) {
    return moteur::enregistrer_article_stock(b, *article);
  }));
}

void supprimer_article_stock(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::supprimer_article_stock(b, *id); }));
}

void consommer(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto quantite = lire_argument_strict<double>(requete, "quantite");
  if (!quantite) return rejeter(requete, quantite.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::consommer(b, *id, *quantite); }));
}

void remettre(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto quantite = lire_argument_strict<double>(requete, "quantite");
  if (!quantite) return rejeter(requete, quantite.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::remettre(b, *id, *quantite); }));
}

void peremptions(RequetePage requete, EtatFoyer& foyer) {
  auto jours = lire_argument_strict<std::int64_t>(requete, "jours");
  if (!jours) return rejeter(requete, jours.error());
  auto echeances = foyer.lire([&](Base& b) {
    return moteur::ecrire_echeances_stock(b, *jours, moteur::aujourdhui_en_jours());
  });
  if (!echeances) return rejeter(requete, echeances.error());
  requete.canal.succes_json(**echeances);
}

void exporter_inventaire_csv(RequetePage requete, EtatFoyer& foyer, const Chemins& chemins) {
  auto articles = foyer.lire([](Base& b) { return moteur::lister_articles_stock(b); });
  if (!articles) return rejeter(requete, articles.error());
  auto chemin = moteur::exporter_inventaire_stocks(*articles, chemins.racine);
  if (!chemin) return rejeter(requete, chemin.error());
  repondre_json(requete, Json(texte_chemin(*chemin)));
}

void exporter_inventaire_csv(RequetePage requete) {
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* chemins = etat_commande<Chemins>(requete, "chemins");
  if (chemins == nullptr) return;
  exporter_inventaire_csv(std::move(requete), *foyer, *chemins);
}

}  // namespace kavelo::app
