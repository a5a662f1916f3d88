#pragma once
// A household database with stock articles saved through the engine, for
// the tests of the stock and of what reads it.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/dates.hpp"
#include "foyer_essai.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur::test_foyer {

class StocksFoyer : public FoyerEssai {
 protected:
  // An article saved through the engine; its id.
  std::int64_t article(std::string categorie, std::string nom, double quantite = 1,
                       std::string unite = "unité",
                       std::optional<std::string> peremption = std::nullopt) {
    ArticleStock a;
    a.categorie = std::move(categorie);
    a.nom = std::move(nom);
    a.quantite = quantite;
    a.unite = std::move(unite);
    a.peremption = std::move(peremption);
    return valeur(enregistrer_article_stock(base, a));
  }

  std::vector<ArticleStock> articles() { return valeur(lister_articles_stock(base)); }

  ArticleStock lu(std::int64_t id) {
    for (auto& a : articles()) {
      if (a.id == id) return a;
    }
    ADD_FAILURE() << "no article " << id;
    return {};
  }

  // The date `jours` days from today (negative: in the past).
  static std::string dans(std::int64_t jours) {
    return date_depuis_jours(aujourdhui_en_jours() + jours);
  }
  std::string aujourdhui() { return dans(0); }
};

}  // namespace kavelo::moteur::test_foyer
