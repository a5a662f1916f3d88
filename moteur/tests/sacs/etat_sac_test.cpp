#include "sacs/etat_sac.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <tuple>
#include <vector>

#include "calendrier/dates.hpp"
#include "objets/genres_objets.hpp"
#include "sacs/etat_sac_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

TEST_F(EtatSacFoyer, WaterFiguresAndRulesOfAFrenchHousehold) {
  const std::int64_t aline = ajouter_membre("Aline");
  ajouter_membre("Bruno");
  const std::int64_t leo = membre_age("Léo", 7, "enfant");
  const std::int64_t rex = ajouter_membre("Rex", "animal");
  article(aline, "Eau (6 litres en bouteille)", "quantite, litres", "4, 1.5");
  article(leo, "Eau (1 litre en gourde)", "quantite, litres", "1, 1");
  article(rex, "Eau et gamelle", "quantite, litres", "2, 3");  // litres kept: its nature is water
  article(aline, "Sifflet", "quantite", "1");
  article(leo, "Sifflet", "quantite", "1");

  const EtatSac sac_aline = etat(aline);
  const ChiffresFoyer eau = le(sac_aline, "Eau (6 litres en bouteille)").foyer.value();
  EXPECT_EQ(eau.recommande, 18);  // 6 litres for each of the three people
  EXPECT_EQ(eau.attribue, 7);     // 4 × 1.5 + 1; the pet's water is not the household's
  EXPECT_EQ(eau.unite, "L");
  EXPECT_EQ(eau.regle, "6 L par personne pour 72 heures, fiche 3");
  EXPECT_TRUE(eau.porteurs.empty());

  const ChiffresFoyer sifflet = le(sac_aline, "Sifflet").foyer.value();
  EXPECT_EQ(sifflet.recommande, 3);
  EXPECT_EQ(sifflet.attribue, 2);
  EXPECT_EQ(sifflet.unite, "");
  EXPECT_EQ(sifflet.porteurs, (std::vector<std::string>{"adulte", "enfant"}));
  EXPECT_EQ(sifflet.regle, "1 par adulte et par enfant");

  const ChiffresFoyer gamelle = le(etat(rex), "Eau et gamelle").foyer.value();
  EXPECT_EQ(gamelle.recommande, 1);
  EXPECT_EQ(gamelle.attribue, 2);
  EXPECT_EQ(gamelle.unite, "");
  EXPECT_EQ(gamelle.regle, "1 par animal");

  sql("INSERT INTO reglages (cle, valeur) VALUES ('territoire', 'uk')");
  article(aline, "Whistle");
  const ChiffresFoyer whistle = le(etat(aline), "Whistle").foyer.value();
  EXPECT_EQ(whistle.regle, "1 per adult and per child");
  EXPECT_EQ(le(etat(aline), "Eau (6 litres en bouteille)").foyer->recommande, 27);
}

TEST_F(EtatSacFoyer, EquivalentNamesAndFreeItems) {
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t bruno = ajouter_membre("Bruno");
  article(aline, "Lampe frontale et piles de rechange", "quantite", "1");
  article(bruno, "Lampe frontale", "quantite, leger", "2, 1");
  article(aline, "Corde à linge", "quantite", "3");
  article(bruno, "Corde à linge", "quantite", "1");
  article(aline, "Scie pliante", "quantite", "1");  // a catalogue name in no list

  const EtatSac e = etat(aline);
  const ChiffresFoyer lampe = le(e, "Lampe frontale et piles de rechange").foyer.value();
  EXPECT_EQ(lampe.attribue, 3);
  EXPECT_EQ(lampe.recommande, 2);
  const ChiffresFoyer corde = le(e, "Corde à linge").foyer.value();
  EXPECT_EQ(corde.attribue, 4);
  EXPECT_EQ(corde.recommande, std::nullopt);
  EXPECT_EQ(corde.regle, std::nullopt);
  EXPECT_TRUE(corde.porteurs.empty());
  EXPECT_EQ(le(e, "Scie pliante").foyer->recommande, std::nullopt);
}

TEST_F(EtatSacFoyer, CheckOfTheBagIsDueAfter182Days) {
  const std::int64_t id = ajouter_membre("Aline");
  EXPECT_TRUE(etat(id).verification_due);
  for (const auto& [jours, due] :
       std::vector<std::pair<int, bool>>{{0, false}, {182, false}, {183, true}}) {
    sql("UPDATE membres SET sac_verifie_le = date('now', '-" + std::to_string(jours) + " days')");
    EXPECT_EQ(etat(id).verification_due, due) << jours;
  }
  sql("UPDATE membres SET sac_verifie_le = 'hier'");
  EXPECT_FALSE(etat_sacs_foyer(base, id, false));
}

TEST_F(EtatSacFoyer, EnergyIsDueAfter182Days) {
  const std::int64_t id = ajouter_membre("Aline");
  const auto il_y_a = [](int jours) {
    return "date('now', '-" + std::to_string(jours) + " days')";
  };
  article(id, "Lampe frontale", "energie_le", il_y_a(182));
  article(id, "Radio à piles ou à dynamo", "energie_le", il_y_a(181));
  article(id, "Lampe torche et piles de rechange", "energie_le, pile_format, piles_par_jeu",
          il_y_a(400) + ", 'dynamo', 0");
  article(id, "Sifflet", "energie_le", il_y_a(400));
  article(id, "Talkie-walkie et piles", "energie_le", "'pas une date'");

  const EtatSac e = etat(id);
  const std::string aujourdhui = date_depuis_jours(aujourdhui_en_jours());
  EXPECT_EQ(le(e, "Lampe frontale").energie_echeance, aujourdhui);
  EXPECT_TRUE(le(e, "Lampe frontale").energie_due);
  EXPECT_EQ(le(e, "Lampe frontale").jours_avant_energie, 0);
  EXPECT_FALSE(le(e, "Radio à piles ou à dynamo").energie_due);
  EXPECT_EQ(le(e, "Radio à piles ou à dynamo").jours_avant_energie, 1);
  EXPECT_EQ(le(e, "Lampe torche et piles de rechange").energie_echeance, std::nullopt);
  EXPECT_FALSE(le(e, "Lampe torche et piles de rechange").energie_due);
  EXPECT_EQ(le(e, "Sifflet").energie_le, std::nullopt);
  EXPECT_EQ(le(e, "Talkie-walkie et piles").energie_echeance, std::nullopt);
  EXPECT_EQ(e.energies_dues, 1u);
}

TEST_F(EtatSacFoyer, SmallMembersThingsGoToTheirCarrier) {
  const std::int64_t leo = membre_age("Léo", 8, "enfant");
  const std::int64_t aline = ajouter_membre("Aline", "adulte", std::nullopt, 50);
  const std::int64_t bruno = ajouter_membre("Bruno");
  const std::int64_t zoe = membre_age("Zoé", 1, "bebe");
  const std::int64_t tom = membre_age("Tom", 4, "enfant");

  article(zoe, "Couches et lingettes", "quantite, poids_g, confie, present", "2, 800, 0, 1");
  article(zoe, "Eau en bouteille adaptée aux nourrissons", "quantite, poids_g, litres",
          "1, 1000, 1");
  article(tom, "Doudou", "quantite, poids_g, confie, present", "1, 120, 1, 1");
  article(tom, "Petit jeu léger (jeu de cartes, 200 g au plus)",
          "quantite, poids_g, confie, present", "1, 90, 0, 1");
  article(aline, "Sifflet", "quantite, poids_g, confie, present", "1, 15, 1, 1");
  article(aline, "Couverture de survie", "quantite, poids_g", "2, 60");

  const EtatSac bebe = etat(zoe);
  EXPECT_EQ(bebe.poids_total_g, 0);
  EXPECT_EQ(bebe.litres_eau, 0);
  EXPECT_EQ(bebe.poids_confie_g, 2600);
  for (const auto& a : bebe.articles) EXPECT_TRUE(a.confie) << a.nom;
  ASSERT_TRUE(bebe.porteur);
  EXPECT_EQ(bebe.porteur->id, aline);  // the first adult, in member order
  EXPECT_FALSE(bebe.porteur_choisi);
  ASSERT_EQ(bebe.porteurs_possibles.size(), 2u);

  // Tom's carrier named as Léo, a child: the default applies.
  sql("UPDATE membres SET porte_par = " + std::to_string(leo) +
      " WHERE id = " + std::to_string(tom));
  EXPECT_EQ(etat(tom).porteur->id, aline);
  sql("UPDATE membres SET porte_par = " + std::to_string(bruno) +
      " WHERE id = " + std::to_string(tom));
  const EtatSac petit = etat(tom);
  EXPECT_EQ(petit.porteur->id, bruno);
  EXPECT_TRUE(petit.porteur_choisi);
  EXPECT_EQ(petit.poids_confie_g, 120);
  EXPECT_EQ(petit.poids_total_g, 90);

  const EtatSac adulte = etat(aline);
  EXPECT_FALSE(le(adulte, "Sifflet").confie);
  EXPECT_TRUE(adulte.porteurs_possibles.empty());
  ASSERT_EQ(adulte.affaires_portees.size(), 1u);
  EXPECT_EQ(adulte.affaires_portees[0].membre_id, zoe);
  EXPECT_EQ(adulte.affaires_portees[0].tranche, Tranche::Bebe);
  EXPECT_EQ(adulte.affaires_portees[0].poids_g, 2600);
  EXPECT_EQ(adulte.affaires_portees[0].litres_eau, 1);
  // In the bag: her whistle and the baby's nappies; the blankets and the
  // baby's water are still to get.
  EXPECT_EQ(adulte.poids_total_g, 15 + 1600);
  EXPECT_EQ(adulte.litres_eau, 1);
  EXPECT_DOUBLE_EQ(adulte.part_du_poids.value(), 1615.0 / 50000);
  EXPECT_EQ(etat(bruno).part_du_poids, std::nullopt);
  EXPECT_EQ(etat(bruno).affaires_portees.size(), 1u);  // Tom
  EXPECT_TRUE(etat(aline, true).affaires_portees.empty());
}

// Storing an object reads one member's bag alone: the same articles, in the
// same order, entrusted or not as the household's bags show them.
TEST_F(EtatSacFoyer, OneMembersBagReadsAsTheHouseholdsBags) {
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t zoe = membre_age("Zoé", 1, "bebe");
  const std::int64_t tom = membre_age("Tom", 4, "enfant");
  const std::int64_t leo = membre_age("Léo", 8, "enfant");
  for (const std::int64_t m : {aline, zoe, tom, leo}) {
    article(m, "Sifflet", "quantite, poids_g, confie, present", "1, 15, 1, 1");
    article(m, "Doudou", "quantite, confie", "2, 0");
    article(m, "Eau (1 litre en gourde)", "quantite, litres, present", "1, 1, 1");
    article(m, "Conserve de légumes", "peremption, present", "'2031-05-01', 1");
    article(m, "Lampe frontale", "leger, confie", "1, 1");
  }
  const auto vu = [](const ArticleSacLu& a) {
    return std::tuple(a.id, a.membre_id, a.nom, a.quantite, a.present, a.confie, a.leger,
                      a.litres, a.peremption, a.poids_g);
  };
  for (const std::int64_t m : {aline, zoe, tom, leo}) {
    for (const bool leger : {false, true}) {
      const auto sac = valeur(sac_du_membre(base, m, leger));
      ASSERT_TRUE(sac.has_value()) << m;
      const auto etat_foyer = valeur(etat_sacs_foyer(base, m, leger));
      if (!etat_foyer) {
        EXPECT_TRUE(leger) << m;
        continue;
      }
      EXPECT_EQ(sac->tranche, etat_foyer->tranche) << m;
      ASSERT_EQ(sac->articles.size(), etat_foyer->articles.size()) << m << leger;
      for (std::size_t i = 0; i < sac->articles.size(); ++i)
        EXPECT_EQ(vu(sac->articles[i]), vu(etat_foyer->articles[i])) << m << " " << i;
    }
  }
  EXPECT_TRUE(valeur(sac_du_membre(base, zoe, false))->articles.front().confie);
  EXPECT_FALSE(valeur(sac_du_membre(base, leo, false))->articles.front().confie);
  EXPECT_FALSE(valeur(sac_du_membre(base, leo + 100, false)).has_value());
}

// One weight per bag, whichever screen or sheet shows it: what is in the
// bag, by its own weight or else the catalogue's estimate, times its quantity.
TEST_F(EtatSacFoyer, TheBagWeighsWhatIsInIt) {
  struct Cas {
    const char* cas;
    const char* colonnes;
    const char* valeurs;
    double grammes;
  };
  const Cas cas[] = {
      {"weighed and in the bag", "quantite, poids_g, present", "2, 60, 1", 120},
      {"the estimate when no weight was typed", "quantite, present", "2, 1", 30},  // Sifflet: 15 g
      {"a starter list's missing article", "quantite, poids_g, present", "1, 7760, 0", 0},
      {"a weight typed over the estimate", "quantite, poids_g, present", "1, 40, 1", 40},
  };
  for (const Cas& c : cas) {
    sql("DELETE FROM membres");
    const std::int64_t id = ajouter_membre("Aline", "adulte", std::nullopt, 60);
    article(id, "Sifflet", c.colonnes, c.valeurs);
    const EtatSac e = etat(id);
    EXPECT_EQ(e.poids_total_g, c.grammes) << c.cas;
    EXPECT_DOUBLE_EQ(e.part_du_poids.value(), c.grammes / 60000) << c.cas;
  }

  // An article with neither weight nor estimate counts nothing.
  sql("DELETE FROM membres");
  const std::int64_t id = ajouter_membre("Aline");
  article(id, "Boîte à souvenirs de famille", "quantite, present", "1, 1");
  EXPECT_EQ(le(etat(id), "Boîte à souvenirs de famille").poids_previsionnel_g, std::nullopt);
  EXPECT_EQ(etat(id).poids_total_g, 0);
}

TEST_F(EtatSacFoyer, CarrierFallsBackOnATeenagerOrNobody) {
  const std::int64_t tom = membre_age("Tom", 4, "enfant");
  const std::int64_t ado = membre_age("Inès", 14, "enfant");
  EXPECT_EQ(etat(tom).porteur->id, ado);
  sql("DELETE FROM membres WHERE id = " + std::to_string(ado));
  EXPECT_EQ(etat(tom).porteur, std::nullopt);
  EXPECT_TRUE(etat(tom).porteurs_possibles.empty());
}

TEST_F(EtatSacFoyer, LightBagOnlyForAdultsAndNothingForUnknownMembers) {
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t ado = membre_age("Inès", 14, "enfant");
  const std::int64_t tom = membre_age("Tom", 4, "enfant");
  article(aline, "Sifflet", "leger", "1");
  article(aline, "Boussole", "leger", "0");
  sql("UPDATE membres SET sac_litres = 40, sac_leger_litres = 20 WHERE id = " +
      std::to_string(aline));

  EXPECT_EQ(valeur(etat_sacs_foyer(base, 999, false)), std::nullopt);
  EXPECT_EQ(valeur(etat_sacs_foyer(base, ado, true)), std::nullopt);
  EXPECT_EQ(valeur(etat_sacs_foyer(base, tom, true)), std::nullopt);
  const EtatSac leger = etat(aline, true);
  EXPECT_TRUE(leger.leger);
  ASSERT_EQ(leger.articles.size(), 1u);
  EXPECT_EQ(leger.articles[0].nom, "Sifflet");
  EXPECT_EQ(leger.volume_l, 20);
  EXPECT_EQ(etat(aline).volume_l, 40);
  EXPECT_EQ(etat(ado).volume_l, std::nullopt);
}

TEST_F(EtatSacFoyer, CellsOfTheHousehold) {
  const std::int64_t id = ajouter_membre("Aline");
  article(id, "Lampe frontale", "quantite, pile_format, pile_chimie, piles_par_jeu, piles_rechange",
          "2, 'AA', 'alcaline', 4, 4");
  article(id, "Flashlight", "quantite, pile_format, pile_chimie, piles_par_jeu, piles_rechange",
          "0.4, 'AA', 'alcaline', 4, 0");
  article(id, "Small torch", "pile_format, pile_chimie, piles_par_jeu", "'AAA', 'lithium', 0");
  article(id, "Torch and spare batteries", "pile_format, piles_par_jeu", "'dynamo', 2");
  article(id, "Sifflet", "pile_format, piles_par_jeu", "'AA', 2");  // no cells for a whistle
  const EtatSac e = etat(id);
  ASSERT_EQ(e.piles_du_foyer.size(), 1u);
  EXPECT_EQ(
      json_compact(Json(e.piles_du_foyer[0])),
      R"({"format":"AA","chimie":"alcaline","appareils":3,"dans_appareils":12,"rechange":4})");
}

TEST(AutonomiePiles, FromHoursOrFromTheCellsCapacity) {
  struct Cas {
    PilesAppareil piles;
    std::string json;  // "null" when none
  };
  const std::vector<Cas> cas = {
      {{"AA", "alcaline", 4, 8, std::nullopt, 250.0},
       R"({"heures_par_jeu":10.0,"jeux":3,"heures":30.0,"capacite_mah":2500.0})"},
      {{"AA", "alcaline", 4, 7, std::nullopt, 250.0},
       R"({"heures_par_jeu":10.0,"jeux":2,"heures":20.0,"capacite_mah":2500.0})"},
      {{"AA", "alcaline", 4, 8, 5.0, 250.0},
       R"({"heures_par_jeu":5.0,"jeux":3,"heures":15.0,"capacite_mah":null})"},
      {{"AA", "carbone", 4, 8, std::nullopt, 250.0}, "null"},
      {{"AA", "carbone", 4, -3, 2.0, std::nullopt},
       R"({"heures_par_jeu":2.0,"jeux":1,"heures":2.0,"capacite_mah":null})"},
      {{"dynamo", "", 1, 0, 5.0, std::nullopt}, "null"},
      {{"AA", "alcaline", 0, 8, 5.0, std::nullopt}, "null"},
  };
  for (const auto& c : cas) {
    const auto a = autonomie_piles(c.piles);
    EXPECT_EQ(a ? json_compact(Json(*a)) : "null", c.json)
        << c.piles.chimie << " " << c.piles.rechange;
  }
}

TEST(ArticleACompleter, MatchesFreeObjectsByTrimmedLowerCaseName) {
  auto article = [](std::string nom, bool present, bool confie) {
    ArticleSacLu a;
    a.nom = std::move(nom);
    a.present = present;
    a.confie = confie;
    return a;
  };
  std::vector<ArticleSacLu> articles = {article("corde", true, true), article("CORDE", true, false),
                                        article("corde", false, false),
                                        article("Sifflet", false, false)};
  EXPECT_FALSE(article_correspond(articles[0], "libre", " Corde "));
  EXPECT_TRUE(article_correspond(articles[1], "libre", " Corde\xC2\xA0"));
  EXPECT_EQ(article_a_completer(articles, "libre", " Corde "), 2u);
  articles[2].present = true;
  EXPECT_EQ(article_a_completer(articles, "libre", " Corde "), 1u);
  EXPECT_EQ(article_a_completer(articles, "libre", "Gourde"), std::nullopt);

  ArticleSacLu eau = article("Bidon", false, false);
  eau.litres = 5;
  EXPECT_TRUE(article_correspond(eau, "eau", "Jerrican"));

  EXPECT_EQ(peremption_ou_objet("2030-01-01", "2031-01-01", "Sifflet"), "2030-01-01");
  EXPECT_EQ(peremption_ou_objet(std::nullopt, "2031-01-01", "Sifflet"), std::nullopt);
  EXPECT_EQ(peremption_ou_objet(std::nullopt, "2031-01-01", "Masques"), "2031-01-01");
  EXPECT_EQ(poids_ou_defaut(std::nullopt, "Sifflet"), 15);
  EXPECT_EQ(poids_ou_defaut(3.0, "Sifflet"), 3);
}

// A stand-in for the object catalogue: rations are food kept twelve months.
class CatalogueEssai : public CatalogueGenres {
 public:
  std::optional<std::string> genre_reconnu(std::string_view texte) const override {
    if (texte.find("Rations") != std::string_view::npos) return "rations";
    if (texte.find("Couteau") != std::string_view::npos) return "couteau";
    return std::nullopt;
  }
  std::optional<std::string> categorie_du_genre(std::string_view genre) const override {
    if (genre == "rations") return "nourriture";
    if (genre == "eau") return "eau";
    return std::nullopt;
  }
  std::optional<std::string> peremption_estimee(std::string_view genre, std::string_view,
                                                std::string_view date) const override {
    if (genre == "rations") return ajouter_mois_a_date(date, 12);
    if (genre == "eau") return ajouter_mois_a_date(date, 24);
    return std::nullopt;
  }
  const std::vector<std::string>& genres() const override { return cles; }

  std::vector<std::string> cles = {"rations", "couteau"};
};

TEST_F(EtatSacFoyer, EstimatedExpiryOfPresentFoodWithoutADate) {
  const CatalogueEssai catalogue;
  brancher_catalogue_genres(&catalogue);
  const std::int64_t id = ajouter_membre("Aline");
  article(id, "Rations en barres ou aliments sans cuisson (1 jour)", "present, ajoute_le",
          "1, '2024-01-31'");
  article(id, "Rations en barres ou plats lyophilisés (3 jours)", "present, ajoute_le",
          "0, '2024-01-31'");
  article(id, "Rations à la date connue", "present, ajoute_le, peremption",
          "1, '2024-01-31', date('now', '+10 days')");
  article(id, "Eau (1 litre en gourde)", "present, ajoute_le, litres", "1, '2024-02-29', 1");
  const EtatSac e = etat(id);
  brancher_catalogue_genres(nullptr);

  const auto& rations = le(e, "Rations en barres ou aliments sans cuisson (1 jour)");
  EXPECT_EQ(rations.peremption_estimee, "2025-01-31");
  EXPECT_EQ(rations.jours_avant_peremption,
            *jours_depuis_date("2025-01-31") - aujourdhui_en_jours());
  EXPECT_EQ(le(e, "Rations en barres ou plats lyophilisés (3 jours)").peremption_estimee,
            std::nullopt);
  EXPECT_EQ(le(e, "Rations à la date connue").peremption_estimee, std::nullopt);
  EXPECT_EQ(le(e, "Rations à la date connue").jours_avant_peremption, 10);
  EXPECT_EQ(le(e, "Eau (1 litre en gourde)").peremption_estimee, "2026-02-28");

  // Without the object catalogue nothing is estimated.
  EXPECT_EQ(le(etat(id), "Rations en barres ou aliments sans cuisson (1 jour)").peremption_estimee,
            std::nullopt);
}

TEST_F(EtatSacFoyer, WritesTheStateAsCompactJsonInTheRecordsOrder) {
  const std::int64_t id = ajouter_membre("Aline");
  article(id, "Sifflet", "quantite, poids_g, present", "1, 15, 1");
  Json json = etat(id);
  std::vector<std::string> cles;
  for (const auto& [cle, _] : json.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{
                      "membre", "tranche", "articles", "poids_total_g", "part_du_poids",
                      "verification_due", "litres_eau", "energies_dues", "piles_du_foyer",
                      "porteur", "porteur_choisi", "porteurs_possibles", "poids_confie_g",
                      "affaires_portees", "volume_l", "leger"}));
  Json article = json["articles"][0];
  article.erase("id");
  article.erase("membre_id");
  EXPECT_EQ(
      json_compact(article),
      R"({"nom":"Sifflet","quantite":1.0,"poids_g":15.0,"poids_previsionnel_g":15.0,"peremption":null,)"
      R"("present":true,"litres":null,"energie_le":null,"piles":null,"batterie_modele":null,"confie":false,)"
      R"("leger":false,"nature":{"perissable":false,"eau":false,"energie":null,"conseil":null,)"
      R"("conseil_cle":null},"peremption_estimee":null,"energie_echeance":null,"energie_due":false,)"
      R"("autonomie":null,"foyer":{"recommande":1.0,"attribue":1.0,"unite":"","regle":"1 par adulte",)"
      R"("porteurs":["adulte"]}})");
}

}  // namespace
}  // namespace kavelo::moteur

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

// Every field of the bag records in its forms: absent and present options,
// reals the library lays out in its own way, values JSON has no form for,
// escapes and bytes that are not UTF-8.
std::vector<EtatSac> sacs_de_toutes_formes() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  ArticleSacLu nu;
  nu.membre_id = 2;
  nu.nom = "Sifflet";
  ArticleSacLu plein;
  plein.id = 7;
  plein.membre_id = 1;
  plein.nom = "Lampe \"frontale\"\n\\ \x01 \xff\xfe étoile";
  plein.quantite = 1e-05;
  plein.poids_g = 1e16;
  plein.poids_previsionnel_g = 0.1 + 0.2;
  plein.peremption = "2027-01-31";
  plein.present = true;
  plein.litres = nan;
  plein.energie_le = "2026-06-01";
  plein.piles = PilesAppareil{"AA", "alcaline", 3, -1, 4.5, std::nullopt};
  plein.batterie_modele = "BL-5C";
  plein.confie = true;
  plein.leger = true;
  plein.nature = {true, true, std::string("piles"), std::string("Conseil \t"), std::nullopt};
  plein.peremption_estimee = "2028-02-29";
  plein.energie_echeance = "2026-12-01";
  plein.energie_due = true;
  plein.autonomie = Autonomie{inf, 2, 12.0, 2400.0};
  plein.foyer = ChiffresFoyer{std::nullopt, -0.0, "L", std::string("règle"), {"adulte", "bebe"}};
  ArticleSacLu sans_heures = plein;
  sans_heures.autonomie = Autonomie{1.5, 1, 1.5, std::nullopt};
  sans_heures.foyer = ChiffresFoyer{18.0, 123456789.125, "", std::nullopt, {}};
  sans_heures.piles = PilesAppareil{"", "", 0, 0, std::nullopt, -inf};

  EtatSac vide;
  vide.membre.prenom = "";
  EtatSac complet;
  complet.membre = {3, "Zoé \xc3", "enfant", 2019, 21.5, "", "pollen", "a\"b", "2026-01-01", true};
  complet.tranche = Tranche::PetitEnfant;
  complet.articles = {nu, plein, sans_heures};
  complet.poids_total_g = 1234.5;
  complet.part_du_poids = nan;
  complet.verification_due = true;
  complet.litres_eau = 3.0;
  complet.energies_dues = std::numeric_limits<std::uint64_t>::max();
  complet.piles_du_foyer = {{"AA", "alcaline", 4, 3, 12}, {"CR2032", "lithium", 0, 0, 0}};
  complet.porteur = ReferenceMembre{1, "Aline"};
  complet.porteur_choisi = true;
  complet.porteurs_possibles = {{1, "Aline"}, {2, "Bruno"}};
  complet.poids_confie_g = 1e-7;
  complet.affaires_portees = {{4, "Léo", Tranche::Bebe, {plein}, 250.0, 0.5},
                              {5, "", Tranche::Adulte, {}, inf, 0}};
  complet.volume_l = 25.0;
  complet.leger = true;
  return {vide, complet};
}

TEST(EcrireSacs, GivesTheTextOfTheRecordsDump) {
  const std::vector<EtatSac> sacs = sacs_de_toutes_formes();
  for (std::size_t n = 0; n <= sacs.size(); ++n) {
    const std::span<const EtatSac> partie(sacs.data(), n);
    const std::vector<EtatSac> copie(partie.begin(), partie.end());
    EXPECT_EQ(ecrire_sacs_json(partie), json_compact(Json(copie))) << n << " bags";
  }
}

TEST_F(EtatSacFoyer, TheWrittenBagsAreTheirRecordsDump) {
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t leo = membre_age("Léo", 1, "bebe");
  article(aline, "Eau (6 litres en bouteille)", "quantite, litres", "4, 1.5");
  article(leo, "Lait infantile", "quantite", "2");
  article(aline, "Lampe frontale", "quantite, pile_format, pile_chimie, piles_par_jeu", "1, 'AAA', 'alcaline', 3");
  std::vector<DemandeSac> demandes = {{aline, false}, {aline, true}, {leo, false}};
  const auto etats = valeur(etats_sacs_foyer(base, demandes));
  std::vector<EtatSac> sacs;
  for (const auto& e : etats)
    if (e) sacs.push_back(*e);
  ASSERT_FALSE(sacs.empty());
  EXPECT_EQ(ecrire_sacs_json(sacs), json_compact(Json(sacs)));
}

}  // namespace
}  // namespace kavelo::moteur
