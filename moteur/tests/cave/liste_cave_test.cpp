#include "cave/liste_cave.hpp"

#include <gtest/gtest.h>

#include "cave/cave_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

TEST(StatutGarde, TheFirstRuleThatAppliesWins) {
  struct Cas {
    PeriodeGarde periode;
    std::int64_t annee;
    std::string_view statut;
  };
  const std::optional<std::int64_t> rien;
  for (const Cas& c : std::vector<Cas>{
           {{rien, 2030, 2030}, 2030, "apogee"},  // peak and last year: the peak wins
           {{2025, 2035, 2028}, 2024, "trop-jeune"},
           {{2025, 2035, 2028}, 2036, "passe"},
           {{2025, 2035, 2028}, 2030, "a-boire"},
           {{2025, 2035, 2028}, 2035, "a-finir"},
           {{2030, rien, rien}, 2029, "trop-jeune"},
           {{2030, rien, rien}, 2030, "a-boire"},
           {{2030, rien, rien}, 2090, "a-boire"},
           {{rien, 2030, rien}, 2029, "a-boire"},
           {{rien, 2030, rien}, 2030, "a-finir"},
           {{rien, 2030, rien}, 2031, "passe"},
           {{rien, rien, 2030}, 2029, "trop-jeune"},
           {{rien, rien, 2030}, 2030, "apogee"},
           {{rien, rien, 2030}, 2080, "a-boire"},
           {{rien, rien, rien}, 2030, "sans-periode"},
       }) {
    EXPECT_EQ(statut_garde(c.periode, c.annee), c.statut)
        << c.periode.boire_de.value_or(0) << "/" << c.periode.boire_a.value_or(0) << "/"
        << c.periode.apogee.value_or(0) << " in " << c.annee;
  }
}

TEST_F(CaveFoyer, AnEmptyCellarListsNothingForTheCurrentYear) {
  const ListeCave l = liste_cave();
  EXPECT_TRUE(l.vins.empty());
  EXPECT_TRUE(l.lots.empty());
  EXPECT_EQ(l.annee, annee());
  EXPECT_EQ(Json(l).dump(), R"({"vins":[],"lots":[],"indicateurs":{"bouteilles":0,"references":0,)"
                            R"("a_boire":0,"apogee":0,"a_finir":0,"trop_jeunes":0,"passees":0,)"
                            R"("sans_periode":0,"valeur":0.0},"annee":)" +
                                std::to_string(annee()) + "}");
}

TEST_F(CaveFoyer, BottlesLeftStatusesCountersAndValue) {
  const std::int64_t y = annee();
  const std::int64_t maison = lieu("Maison");
  const std::int64_t chalet = lieu("Chalet");
  LotCave fini = lot(maison, 6);
  fini.entre_le = "2020-01-01";
  fini.boire_de = y - 5;
  fini.boire_a = y + 5;
  fini.apogee = y;
  const std::int64_t lot_fini = entrer(vin("Bu"), fini);
  sortir(lot_fini, 2);
  sortir(lot_fini, 4);

  LotCave jeune = lot(maison, 4);
  jeune.prix = 12.5;
  jeune.boire_de = y + 2;
  const std::int64_t lot_jeune = entrer(vin("Jeune"), jeune);

  LotCave libre = lot(maison, 3);
  libre.entre_le = "2021-06-01";
  const std::int64_t lot_libre = entrer(vin("Libre"), libre);
  sortir(lot_libre, 1);

  LotCave fin = lot(chalet, 5);
  fin.boire_a = y;
  fin.prix = 8;
  entrer(vin("Jeune"), fin);  // the same wine in another place

  const ListeCave tout = liste_cave(std::nullopt, true);
  ASSERT_EQ(tout.lots.size(), 4u);
  EXPECT_EQ(tout.lots[0].id, lot_fini);  // by entry date, then id
  EXPECT_EQ(tout.lots[1].id, lot_libre);
  EXPECT_EQ(tout.lots[0].restantes, 0);
  EXPECT_EQ(tout.lots[0].statut, "apogee");
  EXPECT_EQ(tout.lots[1].statut, "sans-periode");
  const IndicateursCave& c = tout.indicateurs;
  EXPECT_EQ(c.bouteilles, 4 + 2 + 5);
  EXPECT_EQ(c.trop_jeunes, 4);
  EXPECT_EQ(c.sans_periode, 2);
  EXPECT_EQ(c.a_finir, 5);
  EXPECT_EQ(c.apogee, 0);  // the finished lot counts nowhere
  EXPECT_EQ(c.a_boire + c.apogee + c.a_finir + c.trop_jeunes + c.passees + c.sans_periode,
            c.bouteilles);
  EXPECT_EQ(c.valeur, 12.5 * 4 + 8 * 5);
  EXPECT_EQ(c.references, 2);  // "Bu" has nothing left
  ASSERT_EQ(tout.vins.size(), 3u);
  EXPECT_EQ(tout.vins[0].vin.domaine, "Bu");
  EXPECT_EQ(tout.vins[0].restantes, 0);
  EXPECT_EQ(tout.vins[1].restantes, 9);

  // Without the finished lots: the lot goes, its wine stays.
  const ListeCave maison_seule = liste_cave(maison, false);
  ASSERT_EQ(maison_seule.lots.size(), 2u);
  EXPECT_EQ(maison_seule.lots[0].id, lot_libre);
  EXPECT_EQ(maison_seule.lots[1].id, lot_jeune);
  EXPECT_EQ(maison_seule.vins.size(), 3u);
  EXPECT_EQ(maison_seule.vins[1].restantes, 4);
  EXPECT_EQ(maison_seule.indicateurs.references, 2);
  // The wine's window is its latest lot's, in whatever place.
  EXPECT_EQ(maison_seule.vins[1].periode.boire_a, y);
  EXPECT_FALSE(maison_seule.vins[1].periode.boire_de);
  EXPECT_TRUE(liste_cave(chalet + 7, true).lots.empty());

  const Json lot_json = Json(maison_seule.lots[1]);
  std::vector<std::string> cles;
  for (const auto& [cle, v] : lot_json.items()) cles.push_back(cle);
  EXPECT_EQ(cles,
            (std::vector<std::string>{"id", "vin_id", "habitation_id", "piece_uid", "emplacement",
                                      "entrees", "entre_le", "provenance", "prix", "boire_de",
                                      "boire_a", "apogee", "notes", "restantes", "statut"}));
  EXPECT_EQ(
      Json(maison_seule.vins[2]).dump(),
      R"({"id":3,"domaine":"Libre","cuvee":"","appellation":"","region":"","couleur":"rouge",)"
      R"("millesime":2015,"contenance_cl":75,"notes":"","restantes":2,"boire_de":null,)"
      R"("boire_a":null,"apogee":null})");
}

TEST_F(CaveFoyer, LotsAndTheirExitsGoWithTheirPlaceOrTheirWine) {
  const std::int64_t maison = lieu("Maison");
  const std::int64_t lot_id = entrer(vin("Domaine"), lot(maison));
  sortir(lot_id, 1);
  sql("DELETE FROM habitations");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_lots"), 0);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_sorties"), 0);
  const std::int64_t autre = lieu("Autre");
  sortir(entrer(vin("Domaine"), lot(autre)), 1);
  sql("DELETE FROM cave_vins");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_sorties"), 0);
  EXPECT_FALSE(
      base.executer("INSERT INTO cave_sorties (lot_id, le, bouteilles, motif) "
                    "VALUES (1, '2024-01-01', 0, 'bue')"));
}

}  // namespace
}  // namespace kavelo::moteur
