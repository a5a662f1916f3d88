#include "objets/articles.hpp"

#include <gtest/gtest.h>

#include <set>

#include "objets/libelles.hpp"
#include "objets/regles_genres.hpp"
#include "objets/sources_locales.hpp"

namespace kavelo::moteur::objets {
namespace {

TEST(Articles, FoldingKeepsEverySpaceItMakes) {
  EXPECT_EQ(replier_texte("l'eau"), "l eau");
  EXPECT_EQ(replier_texte(" Œuf-Été "), " oeuf ete ");
  EXPECT_EQ(replier_texte("ÀÂÄÆÇÈÉÊËÎÏÔÖÙÛÜŒ"), "aaaaeceeeeiioouuuoe");
  // The one fold of every search (repli.hpp); other letters and digits of
  // any script stay as they are.
  EXPECT_EQ(replier_texte("Ñandú straße ÿ á ½ ł"), "nandu strasse y a ½ ł");
  EXPECT_EQ(replier_texte("a/b,(c)"), "a b  c ");
  EXPECT_EQ(replier_texte(""), "");
}

TEST(Articles, SearchKeyJoinsTheFoldedWords) {
  EXPECT_EQ(cle_de_recherche("Boîte de thon (1/5, 160 g)"), "boite de thon 1 5 160 g");
  EXPECT_EQ(cle_de_recherche("Réserve d'eau"), "reserve d eau");
  EXPECT_EQ(cle_de_recherche("  BOÎTE\tDE  THON "), "boite de thon");
  EXPECT_EQ(cle_de_recherche("« — »"), "");
}

TEST(Articles, RecognisesAnArticleByItsNameInAnyLanguage) {
  struct Cas {
    std::string_view nom;
    std::optional<ArticleReconnu> article;
  };
  const Cas cas[] = {
      {"  BOÎTE DE THON (1/5, 160 G) ", ArticleReconnu{"conserves", "thon"}},
      {"Boîte   de thon 1/5 160 g", ArticleReconnu{"conserves", "thon"}},
      {"Tuna can (160 g)", ArticleReconnu{"conserves", "thon"}},
      {"Tuna tin (160 g)", ArticleReconnu{"conserves", "thon"}},
      {"Conserves", ArticleReconnu{"conserves", ""}},
      {"Canned food", ArticleReconnu{"conserves", ""}},
      {"tinned FOOD", ArticleReconnu{"conserves", ""}},
      {"Réserve d'eau", ArticleReconnu{"eau", ""}},
      {"Bidon d'eau (5 L)", ArticleReconnu{"eau", "bidon-5l"}},
      {"Riz (1 kg)", ArticleReconnu{"aliments-secs", "riz"}},
      {"Brique de lait UHT 1 L", ArticleReconnu{"lait-longue-conservation", "uht"}},
      // The weight written as one word, or another word order: no match.
      {"Boîte de thon (1/5, 160g)", std::nullopt},
      {"Thon boîte de (1/5, 160 g)", std::nullopt},
      // Genres that are neither food nor water never enter.
      {"Cartouche de gaz 230 g", std::nullopt},
      {"Piles d'appareil auditif (zinc-air)", std::nullopt},
      {"Lampe de poche", std::nullopt},
      {"", std::nullopt},
      {" ... !? ", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(reconnaitre_article(c.nom), c.article) << c.nom;
}

// Every food and water label of the page's dictionaries is recognised as
// its own key, whatever the language; the first source wins a shared name.
TEST(Articles, EveryFoodOrWaterLabelLeadsBackToItsKey) {
  auto verifier = [](const CarteLibelles& carte) {
    std::size_t vus = 0;
    for (const auto& [cle, libelle] : carte) {
      const std::size_t deux_points = cle.find(':');
      const std::string_view genre = cle.substr(0, deux_points);
      const auto categorie = categorie_du_genre(genre);
      if (categorie != "nourriture" && categorie != "eau") continue;
      const auto article = reconnaitre_article(libelle);
      ASSERT_TRUE(article) << libelle;
      EXPECT_EQ(article->genre, genre) << libelle;
      EXPECT_EQ(article->format,
                deux_points == std::string_view::npos ? "" : cle.substr(deux_points + 1))
          << libelle;
      ++vus;
    }
    EXPECT_GT(vus, 0u);  // every source names some food or water
  };
  for (const std::string_view m : {"fr/gestionStocks.ts", "en/gestionStocks.ts"}) {
    verifier(extraire_libelles(source_locale(m), "noms"));
  }
  for (const std::string_view m : {"fr/objets.ts", "en/objets.ts", "en-GB/objets.ts"}) {
    verifier(extraire_libelles(source_locale(m), "formats"));
  }
  for (const Territoire t : {Territoire::France, Territoire::EtatsUnis, Territoire::RoyaumeUni}) {
    verifier(libelles_du_territoire(t).equipements);
  }
}

TEST(Articles, EstimatedExpiryFromTheKeepingTime) {
  struct Cas {
    std::string_view genre, format;
    std::optional<std::string_view> date;
    std::optional<std::string> attendue;
  };
  const Cas cas[] = {
      {"eau", "bidon-5l", "2024-01-31", "2026-01-31"},
      {"eau", "", "2024-02-29", "2026-02-28"},
      {"aliments-secs", "puree", "2024-01-31", "2025-01-31"},
      {"aliments-secs", "riz", "2024-01-31", "2026-01-31"},
      {"lyophilises", "boite", "2024-01-15", "2049-01-15"},
      {"conserves", "thon", "2023-11-30", "2026-11-30"},
      {"lait-longue-conservation", "uht", "2024-08-31", "2025-02-28"},
      {"aliments-secs", "puree", "2024-02-30", std::nullopt},  // no such day
      {"aliments-secs", "puree", "31/01/2024", std::nullopt},
      {"aliments-secs", "puree", std::nullopt, std::nullopt},
      {"piles", "18650", "2024-01-31", "2034-01-31"},  // the genre's keeping time
      {"station", "", "2024-01-31", std::nullopt},     // no keeping time
      {"inconnu", "", "2024-01-31", std::nullopt},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(peremption_estimee(c.genre, c.format, c.date), c.attendue)
        << c.genre << " / " << c.format;
  }
}

}  // namespace
}  // namespace kavelo::moteur::objets
