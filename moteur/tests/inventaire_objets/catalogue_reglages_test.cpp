#include "inventaire_objets/catalogue_reglages.hpp"

#include <gtest/gtest.h>

#include "inventaire_objets/verification.hpp"
#include "objets/catalogue_genres.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

TEST(CatalogueObjets, TousLesGenresDansLOrdreUneSeuleRallonge) {
  const Json catalogue = Json::parse(ecrire_catalogue_objets());
  ASSERT_EQ(catalogue.size(), 364u);
  EXPECT_EQ(catalogue[0]["genre"], catalogue_genres()[0].genre);
  int rallonges = 0;
  for (const Json& g : catalogue) {
    if (g["rallonge"].get<bool>()) {
      ++rallonges;
      EXPECT_EQ(g["genre"], "rallonge");
    }
  }
  EXPECT_EQ(rallonges, 1);
  const Json& premier = catalogue[0];
  std::vector<std::string> cles;
  for (auto it = premier.begin(); it != premier.end(); ++it) cles.push_back(it.key());
  EXPECT_EQ(cles, (std::vector<std::string>{"genre", "famille", "fiche", "pieces", "perissable",
                                            "poids_g", "kcal", "volume_l", "utilite", "entretien",
                                            "formats", "vrac", "materiel", "achete", "electrique",
                                            "rallonge", "pese", "mots_cles"}));
  // The keywords are the recognition words of the genre catalogue.
  const auto bougies = std::find_if(catalogue.begin(), catalogue.end(),
                                    [](const Json& g) { return g["genre"] == "bougies"; });
  ASSERT_NE(bougies, catalogue.end());
  EXPECT_EQ((*bougies)["mots_cles"].get<std::vector<std::string>>(),
            entree_catalogue("bougies")->mots.en_vecteur());
  EXPECT_FALSE((*bougies)["mots_cles"].empty());
}

TEST(CatalogueObjets, ElectricalAndExtensionFlagsLookOnlyAtTheExactKey) {
  const Json catalogue = Json::parse(ecrire_catalogue_objets());
  const auto ligne = [&](std::string_view genre) -> const Json* {
    for (const Json& g : catalogue)
      if (g["genre"] == genre) return &g;
    return nullptr;
  };
  const struct {
    const char* genre;
    bool electrique, rallonge;
  } cas[] = {{"rallonge", true, true}, {"multiprise", true, false}, {"station", true, false}};
  for (const auto& c : cas) {
    const Json* g = ligne(c.genre);
    ASSERT_NE(g, nullptr) << c.genre;
    EXPECT_EQ((*g)["electrique"], c.electrique) << c.genre;
    EXPECT_EQ((*g)["rallonge"], c.rallonge) << c.genre;
  }
  // "libre" is electrical though no catalogue line carries it; the rule is case-sensitive.
  EXPECT_TRUE(genre_electrique("libre"));
  EXPECT_FALSE(genre_electrique("Station"));
  EXPECT_FALSE(genre_electrique("bougies"));
}

class ReglagesParGenre : public FoyerObjets {
 protected:
  std::string refus(ReglageObjet r) {
    auto resultat = regler_objet(base, r);
    return resultat ? "" : message_erreur_commande(resultat.error(), false);
  }
  std::int64_t changements() {
    return test_foyer::compter(base,
                               "SELECT count(*) FROM journal WHERE sujet = 'objets_reglages'");
  }
};

TEST_F(ReglagesParGenre, EnregistreNormaliseEtSupprime) {
  EXPECT_EQ(refus({"libre", "", 10, {}, {}, ""}), "genre inconnu : libre");
  EXPECT_EQ(refus({"piles", "AA", 10, {}, {}, ""}), "format inconnu pour piles : AA");
  EXPECT_EQ(refus({"piles", "", 0, {}, {}, ""}), "Poids unitaire invalide.");
  EXPECT_EQ(refus({"piles", "", {}, -1, {}, ""}), "Calories invalides.");
  EXPECT_EQ(refus({"piles", "", {}, {}, 0, ""}), "Contenance invalide.");
  EXPECT_EQ(refus({"piles", "", {}, {}, {}, std::string(2001, 'n')}),
            "Notes : 2000 caractères au plus.");
  EXPECT_EQ(refus({"piles", "", 24, 0, {}, " pile neuve "}), "");
  const auto apres_un = changements();
  EXPECT_EQ(refus({"piles", "aa", 24, 0, {}, "pile neuve"}), "");
  EXPECT_EQ(changements(), apres_un);
  auto liste = valeur(lister_reglages_objets(base));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].format, "aa");
  EXPECT_EQ(liste[0].notes, "pile neuve");
  EXPECT_EQ(refus({"piles", "aa", {}, {}, {}, "   "}), "");
  EXPECT_TRUE(valeur(lister_reglages_objets(base)).empty());
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
