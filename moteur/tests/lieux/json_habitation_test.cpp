#include "lieux/json_habitation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kavelo::moteur {
namespace {

// The required keys only, with `ajouts` merged over them.
Json lieu(const Json& ajouts = Json::object()) {
  Json h = Json::parse(
      R"({"nom":"Maison","role":"principal","commune":"Brive","logement":"maison","etage":0,
          "espace_refuge":false,"chauffage_combustion":false,"groupe_electrogene":false,
          "expositions":[],"notes":""})");
  for (auto it = ajouts.begin(); it != ajouts.end(); ++it) h[it.key()] = it.value();
  return h;
}

std::string erreur(const Json& valeur) {
  auto lu = lire_json_habitation(valeur);
  return lu ? "(lu)" : lu.error().texte();
}

TEST(LireJsonHabitation, RequiredKeysAloneGiveANewPlaceWithNothingElse) {
  auto lu = lire_json_habitation(lieu());
  ASSERT_TRUE(lu) << lu.error().texte();
  Habitation attendu;
  attendu.nom = "Maison";
  attendu.role = "principal";
  attendu.commune = "Brive";
  attendu.logement = "maison";
  EXPECT_EQ(*lu, attendu);
}

TEST(LireJsonHabitation, RefusesEachFaultWithTheReadersText) {
  struct Cas {
    Json valeur;
    std::string attendu;
  };
  Json sans_role_ni_commune = lieu();
  sans_role_ni_commune.erase("role");
  sans_role_ni_commune.erase("commune");
  Json piece_sans_usage = lieu({{"pieces", Json::parse(R"([{"niveau":0}])")}});
  const std::vector<Cas> cas = {
      {Json::array(), "invalid type: sequence, expected struct Habitation"},
      {lieu({{"etage", "2"}}), "invalid type: string \"2\", expected i64"},
      {lieu({{"etage", 1.0}}), "invalid type: floating point `1.0`, expected i64"},
      {lieu({{"etage", Json::parse("2e0")}}), "invalid type: floating point `2.0`, expected i64"},
      {lieu({{"etage", Json::parse("9223372036854775808")}}),
       "invalid value: integer `9223372036854775808`, expected i64"},
      {lieu({{"sous_sol", 1}}), "invalid type: integer `1`, expected a boolean"},
      {lieu({{"expositions", nullptr}}), "invalid type: null, expected a sequence"},
      {lieu({{"pieces", nullptr}}), "invalid type: null, expected a sequence"},
      {lieu({{"pieces", Json::parse("[0]")}}), "invalid type: integer `0`, expected struct Piece"},
      {lieu({{"pieces", Json::parse("[[0]]")}}),
       "invalid length 1, expected struct Piece with 12 elements"},
      {lieu({{"pieces", Json::parse(R"([[0,"x",false,[],[],{},null,false,"","",false,"",1]])")}}),
       "invalid length 13, expected 12 elements in sequence"},
      {lieu({{"structures", Json::parse(R"([["s1","dependance"]])")}}),
       "invalid length 2, expected struct Structure with 7 elements"},
      {lieu({{"toit", Json::parse(R"([["eolienne",0.5]])")}}),
       "invalid length 2, expected struct PositionEquipement with 3 elements"},
      {lieu({{"pieces", Json::parse(R"([{"niveau":0,"usage":"wc","quantites":[]}])")}}),
       "invalid type: sequence, expected a map"},
      {lieu({{"pieces", Json::parse(R"([{"niveau":0,"usage":"wc","quantites":{"b":"1"}}])")}}),
       "invalid type: string \"1\", expected f64"},
      {sans_role_ni_commune, "missing field `role`"},
      {piece_sans_usage, "missing field `usage`"},
      {lieu({{"lat", "45"}}), "invalid type: string \"45\", expected f64"},
      // Keys are visited in byte order: "chauffage_combustion" before "etage".
      {lieu({{"etage", "2"}, {"chauffage_combustion", 0}}),
       "invalid type: integer `0`, expected a boolean"},
      // The place's own fields come before its features and lists…
      {lieu({{"etage", "2"}, {"cellier", 0}}), "invalid type: string \"2\", expected i64"},
      // …and a missing one of them before a fault in the features.
      {[] {
         Json h = lieu({{"cellier", 0}});
         h.erase("role");
         return h;
       }(),
       "missing field `role`"},
  };
  for (const auto& c : cas) EXPECT_EQ(erreur(c.valeur), c.attendu) << c.valeur.dump();
}

TEST(LireJsonHabitation, ReadsIntegersAsRealsArraysByPositionAndIgnoresUnknownKeys) {
  auto lu = lire_json_habitation(
      lieu({{"id", nullptr},
            {"lat", 45},
            {"celier", true},
            {"pieces",
             Json::parse(R"([[1,"chambre"],{"niveau":0,"usage":"wc","inconnu":3,"largeur":2}])")},
            {"structures", Json::parse(R"([["s1","dependance","garage",1]])")},
            {"toit", Json::parse(R"([["eolienne",0.5,0]])")}}));
  ASSERT_TRUE(lu) << lu.error().texte();
  EXPECT_FALSE(lu->id);
  EXPECT_EQ(lu->lat, 45.0);
  EXPECT_FALSE(lu->cellier);
  ASSERT_EQ(lu->pieces.size(), 2u);
  EXPECT_EQ(lu->pieces[0].niveau, 1);
  EXPECT_EQ(lu->pieces[0].usage, "chambre");
  EXPECT_TRUE(lu->pieces[0].uid.empty());
  EXPECT_EQ(lu->pieces[1].largeur, 2.0);
  ASSERT_EQ(lu->structures.size(), 1u);
  EXPECT_EQ(lu->structures[0].etages, 1);
  EXPECT_EQ(lu->toit, (std::vector<PositionEquipement>{{"eolienne", 0.5, 0}}));
}

TEST(EcrirePiecesJson, WritesOnlyWhatARoomHoldsInTheRecordsOrder) {
  Piece cuisine;
  cuisine.usage = "cuisine";
  EXPECT_EQ(ecrire_pieces_json({}), "[]");
  EXPECT_EQ(ecrire_pieces_json({cuisine}),
            R"([{"niveau":0,"usage":"cuisine","dependance":false,"equipements":[]}])");
  Piece p;
  p.niveau = -1;
  p.usage = "cave";
  p.equipements = {"a", "b"};
  p.positions = {{"a", 0.25, 1}};
  p.quantites = {{"b", 2}, {"a", 1}};
  p.largeur = std::nan("");
  p.combles = true;
  p.nom = "La \"cave\"";
  p.uid = "u1";
  p.demi = true;
  p.structure = "s1";
  EXPECT_EQ(
      ecrire_pieces_json({p}),
      R"([{"niveau":-1,"usage":"cave","dependance":false,"equipements":["a","b"],)"
      R"("positions":[{"equipement":"a","x":0.25,"y":1.0}],"quantites":{"a":1.0,"b":2.0},)"
      R"("largeur":null,"combles":true,"nom":"La \"cave\"","uid":"u1","demi":true,"structure":"s1"}])");
  Structure s{"s1", "dependance", "garage", 1, false, "plat", ""};
  EXPECT_EQ(
      ecrire_structures_json({s}),
      R"([{"uid":"s1","genre":"dependance","nature":"garage","etages":1,"sous_sol":false,"toit":"plat"}])");
  s.nom = "Garage";
  EXPECT_TRUE(ecrire_structures_json({s}).ends_with(R"("toit":"plat","nom":"Garage"}])"));
}

TEST(EcrireJsonHabitation, WritesEveryKeyAndTheRoofOnlyWhenItHoldsSomething) {
  Habitation h;
  h.nom = "A";
  h.role = "repli";
  h.logement = "maison";
  h.lat = std::numeric_limits<double>::infinity();
  h.expositions = {"seisme"};
  EcrivainJson json;
  ecrire_json_habitation(json, h);
  EXPECT_EQ(
      json.sortie(),
      R"({"id":null,"nom":"A","role":"repli","adresse":"","code_postal":"","commune":"",)"
      R"("lat":null,"lon":null,"logement":"maison","etage":0,"espace_refuge":false,)"
      R"("chauffage_combustion":false,"groupe_electrogene":false,"sous_sol":false,"puits":false,)"
      R"("foyer_chauffage":"","ramonage_le":null,"expositions":["seisme"],"notes":"","duplex":false,)"
      R"("cellier":false,"annexe":false,"jardin":false,"panneaux_solaires":false,)"
      R"("batterie_solaire":false,"chaudiere":"","entretien_chaudiere_le":null,"sureleve":false,)"
      R"("protection_inondation":false,"toiture":"","pieces":[],"structures":[]})");
  h.toit = {{"eolienne", 0.5, 0}};
  EcrivainJson avec_toit;
  ecrire_json_habitation(avec_toit, h);
  EXPECT_TRUE(avec_toit.sortie().ends_with(
      R"("structures":[],"toit":[{"equipement":"eolienne","x":0.5,"y":0.0}]})"));
}

TEST(DecoderPieces, AnythingButOneArrayOfRoomsGivesNone) {
  struct Cas {
    std::string texte;
    bool decode;
  };
  const std::vector<Cas> cas = {
      {"[]", true},
      {" [ {\"niveau\":0,\"usage\":\"wc\"} ] \n", true},
      {"[[0,\"wc\"]]", true},
      {"", false},
      {"{}", false},
      {"[{\"niveau\":0}]", false},
      {"[{\"niveau\":0,\"usage\":\"wc\",\"usage\":\"cave\"}]", false},
      {"[] x", false},
      {"[{\"niveau\":\"0\",\"usage\":\"wc\"}]", false},
  };
  for (const auto& c : cas) EXPECT_EQ(decoder_pieces(c.texte).has_value(), c.decode) << c.texte;
  // A round trip keeps every field.
  Piece p;
  p.usage = "sejour";
  p.equipements = {"poele"};
  p.positions = {{"poele", 0.5, 0.9}};
  p.quantites = {{"poele", 2}};
  p.largeur = 2;
  p.nom = "Séjour";
  p.uid = "abc";
  EXPECT_EQ(decoder_pieces(ecrire_pieces_json({p})), (std::vector<Piece>{p}));
  EXPECT_FALSE(decoder_structures("[{\"uid\":\"s\",\"genre\":\"autre\"}]"));
}

}  // namespace
}  // namespace kavelo::moteur
