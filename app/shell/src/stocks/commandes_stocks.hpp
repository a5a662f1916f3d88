#pragma once
// Commands on the household's stock: the articles, using and putting back,
// the expiry report and the CSV export.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "noyau/chemins.hpp"

namespace kavelo::app {

void stocks(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_article_stock(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_article_stock(RequetePage requete, moteur::EtatFoyer& foyer);
void consommer(RequetePage requete, moteur::EtatFoyer& foyer);
void remettre(RequetePage requete, moteur::EtatFoyer& foyer);
void peremptions(RequetePage requete, moteur::EtatFoyer& foyer);

// Writes the stock inventory under the data root of `Chemins`; the household
// lock is held only while the articles are read.
void exporter_inventaire_csv(RequetePage requete, moteur::EtatFoyer& foyer, const Chemins& chemins);
// The dispatcher's form: finds the household and the paths.
void exporter_inventaire_csv(RequetePage requete);

}  // namespace kavelo::app
