#include "objets/catalogue_genres.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {
namespace {

TEST(CatalogueGenres, HoldsTheGenresInCatalogueOrderWithTheirFamilies) {
  const auto catalogue = catalogue_genres();
  ASSERT_EQ(catalogue.size(), 364u);
  EXPECT_EQ(catalogue.front().genre, "station");
  EXPECT_EQ(catalogue.back().genre, "carburant");

  std::set<std::string_view> genres;
  std::map<std::string_view, int> familles;
  int perissables = 0;
  for (const EntreeCatalogue& e : catalogue) {
    EXPECT_TRUE(genres.insert(e.genre).second) << e.genre << " twice";
    EXPECT_NE(std::find(kFamilles.begin(), kFamilles.end(), e.famille), kFamilles.end()) << e.genre;
    ++familles[e.famille];
    perissables += e.perissable;
  }
  EXPECT_FALSE(genres.contains("libre"));
  const std::map<std::string_view, int> attendues = {
      {"energie", 30},  {"eclairage", 15},   {"eau", 13},     {"vivres", 19},  {"conservation", 9},
      {"cuisine", 14},  {"chauffage", 7},    {"chaleur", 16}, {"sante", 39},   {"hygiene", 18},
      {"securite", 57}, {"information", 30}, {"outils", 44},  {"papiers", 10}, {"bebes", 10},
      {"animaux", 7},   {"cave", 2},         {"maison", 24}};
  EXPECT_EQ(familles, attendues);
  EXPECT_EQ(perissables, 67);
}

TEST(CatalogueGenres, LooksAGenreUpByItsExactKey) {
  const EntreeCatalogue* torche = entree_catalogue("lampe-torche");
  ASSERT_NE(torche, nullptr);
  EXPECT_EQ(torche->famille, "eclairage");
  EXPECT_EQ(torche->fiche, 6);
  EXPECT_FALSE(torche->perissable);
  EXPECT_EQ(torche->pieces.en_vecteur(),
            (std::vector<std::string>{"entree", "cuisine", "chambre"}));
  EXPECT_EQ(torche->mots.en_vecteur(),
            (std::vector<std::string>{"lampe de poche", "lampe torche", "flashlight", "torch"}));

  const EntreeCatalogue* semences = entree_catalogue("semences");
  ASSERT_NE(semences, nullptr);
  EXPECT_EQ(semences->fiche, 25);
  EXPECT_TRUE(semences->perissable);
  EXPECT_EQ(entree_catalogue("piles")->pieces.size(), 4u);
  EXPECT_EQ(entree_catalogue("voiture")->fiche, std::nullopt);

  for (const std::string_view autre : {"", "libre", " eau", "eau ", "Eau", "lampe torche"}) {
    EXPECT_EQ(entree_catalogue(autre), nullptr) << "'" << autre << "'";
  }
}

// The usual rooms and the keywords are written content: rooms from the 16
// room uses, never empty; keywords in lower case, each starting with a letter
// or a digit (a keyword only counts at a word start), and none in two genres.
TEST(CatalogueGenres, RoomsAndKeywordsAreWellFormed) {
  std::map<std::string, std::string_view> mots_vus;
  for (const EntreeCatalogue& e : catalogue_genres()) {
    ASSERT_FALSE(e.pieces.empty()) << e.genre;
    std::set<std::string_view> pieces;
    for (const std::string_view p : e.pieces) {
      EXPECT_NE(std::find(kUsagesPieces.begin(), kUsagesPieces.end(), p), kUsagesPieces.end())
          << e.genre << ": " << p;
      EXPECT_TRUE(pieces.insert(p).second) << e.genre << ": " << p << " twice";
    }
    for (const std::string_view m : e.mots) {
      EXPECT_FALSE(m.empty()) << e.genre;
      EXPECT_EQ(minuscules_unicode(m), m) << e.genre;
      EXPECT_EQ(rogner_blancs(m), m) << e.genre;
      const auto premier = caractere_a(m, 0);
      EXPECT_TRUE(premier && est_lettre_ou_chiffre(premier->point)) << e.genre << ": " << m;
      const auto [it, nouveau] = mots_vus.emplace(std::string(m), e.genre);
      EXPECT_TRUE(nouveau) << m << " in " << it->second << " and " << e.genre;
    }
  }
}

TEST(CatalogueGenres, RecognisesTheGenreThatAFreeTextNames) {
  struct Cas {
    std::string_view texte;
    std::optional<std::string_view> genre;
  };
  const Cas cas[] = {
      {"Lampe frontale", "lampe-frontale"},
      {"Lampe torche", "lampe-torche"},           // the 12-character keyword beats "lampe"
      {"Piles AA pour lampe", "lampe-frontale"},  // equal lengths: piles ranks below any genre
      {"Piles AA", "piles"},
      {"Chargeur de piles", "chargeur-piles"},
      {"lampe radio", "radio"},        // equal ranks: the later genre wins
      {"Bidon d'eau", "bidon-eau"},    // "eau" matches after the apostrophe, "bidon" is longer
      {"Gâteau", std::nullopt},        // "eau" preceded by a letter
      {"LYOPHILISÉS", "lyophilises"},  // a word start, and Unicode lower case
      {"Plats lyophilisés (1 jour)", "lyophilises"},
      {"Riz basmati", "aliments-secs"},
      {"Bougies chauffe-plat", "bougies"},  // a keyword may end inside a word
      {"", std::nullopt},
      {"…", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(genre_reconnu(c.texte, false), c.genre) << c.texte;

  for (const std::string_view texte : {"", "Sifflet", "Gâteau"}) {
    EXPECT_EQ(genre_reconnu(texte, true), "eau") << texte;
  }
}

TEST(CatalogueGenres, AWordStartFollowsNoLetterOrDigitOfAnyScript) {
  // A keyword preceded by a letter or digit of any script, or by a
  // superscript or a fraction (numbers too), is inside a word.
  for (const std::string_view texte :
       {"xradio", "3radio", "éradio", "ßradio", "²radio", "½radio", "ⅣRadio", "٣radio"}) {
    EXPECT_EQ(genre_reconnu(texte, false), std::nullopt) << texte;
  }
  for (const std::string_view texte : {"(radio)", "-radio", "’radio", "«radio»", "\xC2\xA0radio"}) {
    EXPECT_EQ(genre_reconnu(texte, false), "radio") << texte;
  }
  // A long text, with more words than the quick path lists, reads the same.
  std::string long_texte;
  for (int i = 0; i < 100; ++i) long_texte += "mot ";
  EXPECT_EQ(genre_reconnu(long_texte + "xradio lampe", false), "lampe-frontale");
  EXPECT_EQ(genre_reconnu(long_texte + "xradio", false), std::nullopt);
  EXPECT_EQ(genre_reconnu(long_texte + "radio", false), "radio");
}

// The go-bags match an object to an article by the genre of the article's
// name: the names of the recommended lists must land on their kinds.
TEST(CatalogueGenres, RecognisesTheNamesOfTheRecommendedGoBagLists) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"Lampe frontale et piles de rechange", "lampe-frontale"},
      {"Torch and spare batteries", "lampe-torche"},
      {"Hand-crank flashlight", "lampe-dynamo"},
      {"Radio à piles ou à dynamo", "radio"},
      {"Batterie externe chargée et câble", "batterie-externe"},
      {"Couteau multifonctions avec ouvre-boîte", "couteau"},
      {"Couverture de survie", "couverture-survie"},
      {"Trousse de premiers secours", "trousse-secours"},
      {"Médicaments du quotidien (traitement habituel et médicaments de secours)", "medicaments"},
      {"Rations en barres ou aliments sans cuisson (1 jour)", "barres-rations"},
      {"Aliments sans cuisson (fruits secs, compotes, biscuits)", "fruits-secs"},
      {"Pastilles de désinfection de l'eau (dernier recours)", "pastilles-eau"},
      {"Water purification tablets", "pastilles-eau"},
      {"Two-way radios and batteries", "talkie-walkie"},
      {"Manual can opener", "ouvre-boite"},
      {"Nappies and wipes", "couches"},
      {"Pet food (3 days)", "nourriture-animaux"},
      {"Montre à aiguilles", "montre-aiguilles"},
      {"Double des clés de maison et de voiture", "double-cles"},
      {"Bidon souple pliable (vide)", "bidon-eau"},
  };
  for (const auto& [nom, genre] : cas) EXPECT_EQ(genre_reconnu(nom, false), genre) << nom;
}

TEST(CatalogueGenres, AddsOnlyPositiveAmountsOfAGenre) {
  TotauxParGenre totaux;
  cumuler_par_genre(totaux, "eau", 0);
  cumuler_par_genre(totaux, "eau", -3);
  cumuler_par_genre(totaux, std::nullopt, 4);
  EXPECT_TRUE(totaux.empty());

  cumuler_par_genre(totaux, "eau", 2);
  cumuler_par_genre(totaux, "eau", 3);
  cumuler_par_genre(totaux, "piles", 0.5);
  EXPECT_EQ(totaux, (TotauxParGenre{{"eau", 5}, {"piles", 0.5}}));
}

}  // namespace
}  // namespace kavelo::moteur::objets
