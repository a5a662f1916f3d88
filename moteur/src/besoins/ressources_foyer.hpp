#pragma once
// What the household has, in the one form the needs work on: stock
// articles whose `peremption` holds the date to use.

#include <cstdint>
#include <span>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/besoins.hpp"

namespace kavelo::moteur {

// The stock articles in list order, each dated by its entered date, else its
// estimated one.
Resultat<std::vector<ArticleStock>> articles_stock_utiles(Base& base);

// The household's resources. The objects of the main place join them once
// the objects' lister is there; until then the stock articles alone.
Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base);

// The place with that id, or the refusal "Lieu introuvable." / "Place not
// found.".
Resultat<Habitation> trouver_habitation(Base& base, std::int64_t habitation_id);

// The needs engine behind the stocks' autonomy and resources.
class BesoinsFoyerReels : public CalculsBesoins {
 public:
  Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base) const override;
  Resultat<BesoinsDuJour> calculer_besoins_membres(Territoire territoire,
                                                   std::span<const Membre> membres,
                                                   std::span<const ArticleStock> ressources,
                                                   double jours,
                                                   std::int64_t aujourdhui) const override;
};

// The main place's inventory reserves with their recent use come with the
// objects' consumption log; until it is there, the resources at the recent
// pace count the stock articles alone.
class ReservesSansInventaire : public ReservesRecentes {
 public:
  Resultat<std::vector<ReserveRecente>> consommations_recentes(Base& base,
                                                               std::int64_t fenetre) const override;
};

}  // namespace kavelo::moteur
