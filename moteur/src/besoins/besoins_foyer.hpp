#pragma once
// How long the household holds out: the members' daily needs over a number
// of days set against its water and food, reserves used in order of expiry.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "besoins/besoin_membre.hpp"
#include "erreur.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

struct ReserveDatee {
  double quantite = 0;
  // Days it can still be used, counting today; none without a readable date.
  std::optional<std::int64_t> jours_restants;
};

struct CouvertureBesoin {
  double par_jour = 0;
  double besoin = 0;
  double en_stock = 0;
  double utile = 0;
  double perdu = 0;
  double deja_perime = 0;
  double manque = 0;
  std::optional<double> jours_couverts;
  std::optional<double> autonomie_jours;
};

struct BesoinsFoyer {
  double jours = 0;
  std::string aujourd_hui;
  std::string echeance;
  std::vector<BesoinMembre> membres;
  CouvertureBesoin eau;
  CouvertureBesoin nourriture;
  std::uint64_t articles_sans_kcal = 0;
  std::vector<Hypothese> hypotheses;
};

// `articles` carry in `peremption` the date to use. Fails on a duration that
// is not a positive number of days, or whose end falls after the year 9999
// (a plain message in the territory's language), and on unreadable tables.
Resultat<BesoinsFoyer> calculer_besoins_membres(Territoire territoire,
                                                std::span<const Membre> membres,
                                                std::span<const ArticleStock> articles,
                                                double jours, std::int64_t aujourdhui);

std::optional<Hypothese> hypothese_par_cle(std::string_view cle, Territoire territoire);

CouvertureBesoin couverture_besoin(std::span<const ReserveDatee> reserves, double par_jour,
                                   double jours);

Json ecrire_besoins_foyer(const BesoinsFoyer& besoins);
void ecrire_couverture_besoin(Json& objet, const char* nom, const CouvertureBesoin& couverture);

}  // namespace kavelo::moteur
