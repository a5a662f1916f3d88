#include "saisie_vocale/article_dicte.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::saisie_vocale {
namespace {

using O = std::optional<std::string>;
using R = std::optional<double>;

struct Cas {
  std::string_view phrase;
  std::vector<std::string> lieux;
  ArticleDicte attendu;
};

TEST(ArticleDicte, ReadsTheFieldsTheSentenceSays) {
  const Cas cas[] = {
      {"Deux packs d'eau", {}, {"eau", "Eau", 12, "bouteille", {}, {}, {}}},
      {"3 boîtes de thon périmées le 12/05/2026 dans le garage",
       {"Garage", "Cave"},
       {"nourriture", "Thon", 3, "boîte", {}, "Garage", "2026-05-12"}},
      {"6 litres d'eau", {}, {"eau", "Eau", 6, "L", {}, {}, {}}},
      {"2 bouteilles d'eau de 1,5 litre", {}, {"eau", "Eau", 2, "bouteille", 1.5, {}, {}}},
      {"2 bouteilles de 1,5 L d'eau", {}, {"eau", {}, 2, "bouteille", 1.5, {}, {}}},
      {"ajoute du riz dans la cave", {}, {"nourriture", "Riz", {}, {}, {}, "Cave", {}}},
      {"une boîte de sardines à la cave", {}, {"nourriture", "Sardines", 1, "boîte", {}, "Cave", {}}},
      {"une boîte de sardines à la maison", {}, {"nourriture", "Sardines à la maison", 1, "boîte", {}, {}, {}}},
      {"riz 2", {}, {"nourriture", {}, 2, {}, {}, {}, {}}},
      {"2 kg de riz dans 6 mois", {}, {"nourriture", "Riz", 2, "kg", {}, {}, "2026-02-28"}},
      {"dans la cave à vin", {"Cave", "Cave à vin"}, {{}, {}, {}, {}, {}, "Cave", {}}},
      {"dans la cave à vin", {"Cave à vin", "Cave"}, {{}, {}, {}, {}, {}, "Cave à vin", {}}},
      {"two packs of water in the cellar", {"Garage", "Cave"}, {"eau", "Water", 12, "bouteille", {}, "Cellar", {}}},
      {"10 piles AA", {}, {"energie", "Piles AA", 10, "pile", {}, {}, {}}},
      {"3 bidons de 20 l", {}, {"eau", {}, 3, "bidon", 20, {}, {}}},
      {"4 bouteilles de 75 cl de vin", {}, {"eau", {}, 4, "bouteille", 0.75, {}, {}}},
      {"une bouteille de jus au cellier", {" Cellier "}, {"eau", "Jus", 1, "bouteille", {}, "Cellier", {}}},
      {"", {"Garage"}, {}},
      {"bonjour", {";", ""}, {{}, "Bonjour", {}, {}, {}, {}, {}}},
  };
  for (const Cas& c : cas) EXPECT_EQ(lire_article_dicte(c.phrase, c.lieux, "2025-08-31"), c.attendu) << c.phrase;
}

TEST(ArticleDicte, LongNamesAreCutToSixtyCharacters) {
  const std::string phrase = "des " + std::string(30, 'a') + " " + std::string(20, 'e') + " éééééééééééééééééééé";
  const auto article = lire_article_dicte(phrase, {}, "2025-08-31");
  ASSERT_TRUE(article.nom);
  EXPECT_EQ(*article.nom, "A" + std::string(29, 'a') + " " + std::string(20, 'e') + " éééééééé");
}

TEST(ArticleDicte, JsonHasTheSevenKeysInOrder) {
  EXPECT_EQ(json_compact(Json(ArticleDicte{})),
            R"({"categorie":null,"nom":null,"quantite":null,"unite":null,"litres_par_unite":null,)"
            R"("emplacement":null,"peremption":null})");
  const ArticleDicte a{"eau", "Eau", 2, "bouteille", 1.5, "Cave", "2026-01-31"};
  EXPECT_EQ(json_compact(Json(a)),
            R"({"categorie":"eau","nom":"Eau","quantite":2.0,"unite":"bouteille","litres_par_unite":1.5,)"
            R"("emplacement":"Cave","peremption":"2026-01-31"})");
}

}  // namespace
}  // namespace kavelo::moteur::saisie_vocale
