#include "objets/catalogue_objets.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "objets/catalogue_genres.hpp"
#include "sacs/etat_sac_essai.hpp"

namespace kavelo::moteur::objets {
namespace {

using namespace test_foyer;

// Plugs the real catalogue in for one test, and unplugs it after.
struct CatalogueBranche {
  CatalogueBranche() { brancher_catalogue_objets(); }
  ~CatalogueBranche() { brancher_catalogue_genres(nullptr); }
};

TEST(CatalogueObjets, AnswersThroughThePlugPoint) {
  const CatalogueBranche branche;
  const std::vector<std::string> genres = genres_du_catalogue();
  ASSERT_EQ(genres.size(), 364u);
  EXPECT_EQ(genres.front(), "station");
  EXPECT_EQ(genres[24], "lampe-torche");
  EXPECT_EQ(genres.back(), "carburant");
  EXPECT_TRUE(genre_du_catalogue("cuve-fioul"));
  EXPECT_FALSE(genre_du_catalogue("libre"));
  EXPECT_FALSE(genre_du_catalogue("abri"));

  EXPECT_EQ(famille_du_genre("Lampe torche et piles de rechange", false), "lampe-torche");
  EXPECT_EQ(famille_du_genre("Gâteau", true), "eau");
  EXPECT_EQ(moteur::categorie_du_genre("cafe"), "nourriture");
  EXPECT_EQ(moteur::peremption_estimee("aliments-secs", "", "2024-02-29"), "2026-02-28");
  EXPECT_EQ(moteur::peremption_estimee("aliments-secs", "", std::nullopt), std::nullopt);
}

class SacsAvecCatalogue : public EtatSacFoyer {
 protected:
  const CatalogueBranche branche;
};

// Food and water packed in a bag without a date of their own get the
// expiry that their kind's keeping time gives; other kinds get none.
TEST_F(SacsAvecCatalogue, GoBagsEstimateTheExpiryOfFoodAndWater) {
  const std::int64_t aline = ajouter_membre("Aline");
  article(aline, "Riz basmati", "present, ajoute_le", "1, '2024-02-29'");
  article(aline, "Eau minérale", "present, ajoute_le, litres", "1, '2024-01-31', 1.5");
  article(aline, "Plats lyophilisés (1 jour)", "present, ajoute_le", "1, '2024-01-31'");
  article(aline, "Boîte de thon", "present, ajoute_le", "1, '2023-11-30'");
  article(aline, "Lampe torche", "present, ajoute_le", "1, '2024-01-31'");
  article(aline, "Gâteau maison", "present, ajoute_le", "1, '2024-01-31'");
  article(aline, "Riz au lait", "present, ajoute_le", "0, '2024-01-31'");

  const EtatSac e = etat(aline);
  EXPECT_EQ(le(e, "Riz basmati").peremption_estimee, "2026-02-28");
  EXPECT_EQ(le(e, "Riz basmati").jours_avant_peremption,
            *jours_depuis_date("2026-02-28") - aujourdhui_en_jours());
  EXPECT_EQ(le(e, "Eau minérale").peremption_estimee, "2026-01-31");
  EXPECT_EQ(le(e, "Plats lyophilisés (1 jour)").peremption_estimee, "2029-01-31");
  EXPECT_EQ(le(e, "Boîte de thon").peremption_estimee, "2026-11-30");
  EXPECT_EQ(le(e, "Lampe torche").peremption_estimee, std::nullopt);   // not food
  EXPECT_EQ(le(e, "Gâteau maison").peremption_estimee, std::nullopt);  // no kind
  EXPECT_EQ(le(e, "Riz au lait").peremption_estimee, std::nullopt);    // not packed
}

// An object of a kind completes the first missing bag article whose name
// the catalogue recognises as that kind.
TEST_F(SacsAvecCatalogue, BagArticlesMatchObjectsByKind) {
  const std::int64_t aline = ajouter_membre("Aline");
  article(aline, "Sifflet", "present", "1");
  article(aline, "Lampe frontale et piles de rechange", "present", "1");
  article(aline, "Headlamp", "present", "0");
  article(aline, "Piles AA", "present", "0");
  const EtatSac e = etat(aline);

  EXPECT_EQ(article_a_completer(e.articles, "lampe-frontale", ""), 2u);
  EXPECT_EQ(article_a_completer(e.articles, "piles", ""), 3u);
  EXPECT_EQ(article_a_completer(e.articles, "sifflet", ""), 0u);
  EXPECT_EQ(article_a_completer(e.articles, "lampe-torche", ""), std::nullopt);
  EXPECT_TRUE(article_correspond(le(e, "Headlamp"), "lampe-frontale", ""));
  EXPECT_FALSE(article_correspond(le(e, "Headlamp"), "lampe-torche", ""));
}

}  // namespace
}  // namespace kavelo::moteur::objets
