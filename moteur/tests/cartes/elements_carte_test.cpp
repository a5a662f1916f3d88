#include "cartes/elements_carte.hpp"

#include <gtest/gtest.h>

#include "plan_familial/plan_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

TEST(CentreGeometrie, TheMiddleOfTheBoxAroundEveryPosition) {
  struct Cas {
    std::string geometrie;
    std::optional<Position> centre;
  };
  const std::vector<Cas> cas = {
      {R"({"type":"Point","coordinates":[2.35,48.85]})", Position{2.35, 48.85}},
      {R"({"type":"LineString","coordinates":[[0,0],[2,4]]})", Position{1.0, 2.0}},
      // A ring closed on its first point: the repeat does not move the centre.
      {R"({"type":"Polygon","coordinates":[[[0,0],[4,0],[4,2],[0,2],[0,0]]]})", Position{2, 1}},
      {R"({"type":"MultiLineString","coordinates":[[[-1,10],[1,12]],[[5,-2]]]})", Position{2, 5}},
      // An altitude is ignored; integers count as reals.
      {R"({"type":"Point","coordinates":[3,45,1200]})", Position{3.0, 45.0}},
      {R"(  {"coordinates":[[1,2],"x",[3],[[5,6]]]}  )", Position{3, 4}},
      {R"({"type":"Feature","geometry":{"type":"Point","coordinates":[1,2]}})", std::nullopt},
      {R"({"type":"Point"})", std::nullopt},
      {R"({"type":"Point","coordinates":[]})", std::nullopt},
      {R"({"type":"Point","coordinates":["1","2"]})", std::nullopt},
      {R"({"type":"Point","coordinates":[1,2]},)", std::nullopt},
      {R"({"type":"Point","coordinates":[1,2]} x)", std::nullopt},
      {R"([[1,2]])", std::nullopt},
      {"", std::nullopt},
      {"pas du JSON", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(centre_geometrie(c.geometrie), c.centre) << c.geometrie;
}

TEST(CentreGeometrie, DeepNestingNeitherCrashesNorFindsAPosition) {
  const std::string profond =
      R"({"coordinates":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  EXPECT_EQ(centre_geometrie(profond), std::nullopt);
  const std::string avec_point =
      R"({"coordinates":)" + std::string(50'000, '[') + "7,8" + std::string(50'000, ']') + "}";
  EXPECT_EQ(centre_geometrie(avec_point), (Position{7, 8}));
}

class ElementsCarte : public PlanEssai {};

TEST_F(ElementsCarte, ListsByIdAndLoadsOneOrRefusesInBothLanguages) {
  EXPECT_TRUE(valeur(lister_elements_carte(base)).empty());
  const Refus absent = refus_de(charger_element_carte(base, 7).error());
  EXPECT_EQ(absent.francais, "élément de carte 7 introuvable");
  EXPECT_EQ(absent.anglais, "map item 7 not found");
  EXPECT_EQ(refus_de(charger_element_carte(base, -3).error()).anglais, "map item -3 not found");

  const std::int64_t zone = element_carte("zone", "Crue 1910", R"({"type":"Polygon"})");
  const std::int64_t point =
      element_carte("point", "Gymnase", R"({"type":"Point","coordinates":[1,2]})", "rendez-vous");
  sql("UPDATE elements_carte SET trajet = '{\"points\":[]}', infos = '{}' WHERE id = " +
      std::to_string(point));

  const auto elements = valeur(lister_elements_carte(base));
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].id, zone);
  EXPECT_EQ(elements[0].couleur, "#d9480f");
  EXPECT_EQ(elements[0].trajet, std::nullopt);
  const ElementCarte e = valeur(charger_element_carte(base, point));
  EXPECT_EQ(e.nom, "Gymnase");
  EXPECT_EQ(e.genre, "point");
  EXPECT_EQ(e.categorie, "rendez-vous");
  EXPECT_EQ(e.trajet, "{\"points\":[]}");
  EXPECT_EQ(e.infos, "{}");
  EXPECT_EQ(e.objet_radio, std::nullopt);
}

TEST_F(ElementsCarte, WritesOneOrManyAndABatchIsAllOrNothing) {
  ElementCarte zone = record<ElementCarte>(
      R"({"genre":"zone","nom":"Zone A","notes":"","couleur":"#e03131","geometrie":"{}"})");
  EXPECT_EQ(zone.categorie, "");
  const std::int64_t id = valeur(ecrire_element_carte(base, zone));
  zone.id = id;
  zone.nom = "Zone B";
  zone.trajet = "{}";
  EXPECT_EQ(valeur(ecrire_element_carte(base, zone)), id);
  EXPECT_EQ(valeur(charger_element_carte(base, id)).nom, "Zone B");
  EXPECT_EQ(valeur(charger_element_carte(base, id)).trajet, "{}");

  ElementCarte point = zone;
  point.id.reset();
  point.genre = "point";
  ElementCarte cercle = point;
  cercle.genre = "cercle";
  // The second write breaks the table's check: the first is undone with it.
  EXPECT_FALSE(ecrire_elements_carte(base, {point, cercle}));
  EXPECT_EQ(valeur(lister_elements_carte(base)).size(), 1u);
  // Inside the household write's transaction, its rollback undoes the first.
  EXPECT_FALSE(base.transaction([&](Base& b) { return ecrire_elements_carte(b, {point, cercle}); }));
  EXPECT_EQ(valeur(lister_elements_carte(base)).size(), 1u);
  const auto ids = valeur(ecrire_elements_carte(base, {point, point}));
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[1], ids[0] + 1);
  EXPECT_TRUE(valeur(ecrire_elements_carte(base, {})).empty());
}

TEST(ElementCarteJson, ReadsTheRecordStrictlyAndWritesElevenKeys) {
  struct Cas {
    std::string json;
    bool lu;
  };
  const std::vector<Cas> cas = {
      {R"({"genre":"point","nom":"a","notes":"","couleur":"#000","geometrie":"x"})", true},
      {R"({"genre":"point","nom":"a","notes":"","couleur":"#000","geometrie":"x","trajet":null})",
       true},
      {R"({"genre":"point","nom":"a","notes":"","couleur":"#000","geometrie":"x","categorie":null})",
       false},
      {R"({"genre":"point","nom":"a","couleur":"#000","geometrie":"x"})", false},
      {R"({"genre":"point","nom":1,"notes":"","couleur":"#000","geometrie":"x"})", false},
      {R"([null,"point","a","","#000","x","eau",null,"12",null,null])", true},
  };
  for (const Cas& c : cas) EXPECT_EQ(lire_record<ElementCarte>(Json::parse(c.json)).has_value(), c.lu) << c.json;
  const auto e = lire_record<ElementCarte>(Json::parse(cas[5].json));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->objet_radio, "12");
  EXPECT_EQ(Json(*e).dump(),
            R"({"id":null,"genre":"point","nom":"a","notes":"","couleur":"#000","geometrie":"x",)"
            R"("categorie":"eau","trajet":null,"objet_radio":"12","lieu":null,"infos":null})");
}

TEST(CleObjetRadio, ReadsADecimalKeyWithinSixtyFourBits) {
  struct Cas {
    std::optional<std::string> texte;
    std::optional<std::uint64_t> cle;
    bool valide;
  };
  const std::vector<Cas> cas = {
      {std::nullopt, std::nullopt, true},
      {"42", 42, true},
      {"+42", 42, true},
      {"18446744073709551615", 18446744073709551615ull, true},
      {"18446744073709551616", std::nullopt, false},
      {"", std::nullopt, false},
      {"+", std::nullopt, false},
      {"-1", std::nullopt, false},
      {"42 ", std::nullopt, false},
      {"٤٢", std::nullopt, false},
  };
  for (const Cas& c : cas) {
    const auto r = lire_cle_objet_radio(c.texte);
    ASSERT_EQ(r.has_value(), c.valide) << c.texte.value_or("(none)");
    if (r) EXPECT_EQ(*r, c.cle);
    else EXPECT_EQ(r.error().texte(), "Identifiant invalide : " + *c.texte);
  }
}

}  // namespace
}  // namespace kavelo::moteur
