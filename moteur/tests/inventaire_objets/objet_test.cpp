#include "inventaire_objets/objet.hpp"

#include <gtest/gtest.h>

#include <iterator>

#include "lecture_record.hpp"

namespace kavelo::moteur::objets {
namespace {

std::string refus_lecture(std::string_view texte) {
  const Json json = Json::parse(texte);
  auto lu = lire_record<Objet>(json);
  return lu ? "(lu)" : lu.error().texte();
}

TEST(LectureObjet, RefusDansLOrdreDuLecteur) {
  // 33 valid fields and one more: refused once all 33 were read.
  const std::string trente_quatre =
      R"([null,3,"",null,"vmc","",1,null,null,[],"","","","",null,null,null,"",null,null,null,)"
      R"(null,null,null,"",null,null,"","",null,null,null,null,0])";
  const struct {
    std::string json;
    std::string refus;
  } cas[] = {
      {R"({"habitation_id":3.0,"genre":"vmc"})",
       "invalid type: floating point `3.0`, expected i64"},
      {R"({"habitation_id":9223372036854775808,"genre":"vmc"})",
       "invalid value: integer `9223372036854775808`, expected i64"},
      {R"({})", "missing field `habitation_id`"},
      {R"({"habitation_id":3})", "missing field `genre`"},
      // Values are converted before missing fields are looked for.
      {R"({"x":"1"})", "invalid type: string \"1\", expected f64"},
      {R"({"habitationId":3,"genre":"vmc"})", "missing field `habitation_id`"},
      {"null", "invalid type: null, expected struct Objet"},
      {R"({"habitation_id":3,"genre":"vmc","nom":null})", "invalid type: null, expected a string"},
      {R"({"habitation_id":3,"genre":"vmc","quantite":"2"})",
       "invalid type: string \"2\", expected f64"},
      {R"({"habitation_id":3,"genre":"vmc","etiquettes":null})",
       "invalid type: null, expected a sequence"},
      {R"({"habitation_id":3,"genre":"vmc","etiquettes":[1]})",
       "invalid type: integer `1`, expected a string"},
      {"[]", "invalid length 0, expected struct Objet with 33 elements"},
      {"[null]", "invalid length 1, expected struct Objet with 33 elements"},
      {"[null,3]", "invalid length 4, expected struct Objet with 33 elements"},
      {R"([null,3,"",null])", "invalid length 4, expected struct Objet with 33 elements"},
      {trente_quatre, "invalid length 34, expected fewer elements in array"},
  };
  for (const auto& c : cas) EXPECT_EQ(refus_lecture(c.json), c.refus) << c.json;
}

TEST(LectureObjet, ValeursParDefautEtClesIgnorees) {
  for (const char* texte :
       {R"({"habitation_id":3,"genre":"vmc","photo":true,"retire_le":"2024-01-01",
            "motif_retrait":"perdu","garantie_jusquau":"2030-01-01","habitationId":9})",
        R"([null,3,"",null,"vmc"])"}) {
    auto o = lire_record<Objet>(Json::parse(texte));
    ASSERT_TRUE(o) << o.error().texte();
    EXPECT_EQ(o->habitation_id, 3);
    EXPECT_EQ(o->genre, "vmc");
    EXPECT_FALSE(o->id);
    EXPECT_EQ(o->quantite, 1.0);
    EXPECT_FALSE(o->photo);
    EXPECT_FALSE(o->retire_le);
    EXPECT_EQ(o->motif_retrait, "");
    EXPECT_FALSE(o->garantie_jusquau);
    EXPECT_TRUE(o->etiquettes.empty());
  }
  auto vide = lire_record<Objet>(Json::parse(R"({"habitation_id":3,"genre":"a","acquis_le":""})"));
  ASSERT_TRUE(vide);
  EXPECT_EQ(vide->acquis_le, std::optional<std::string>(""));
}

TEST(EcritureObjet, QuaranteSixClesDansLOrdreEtRelectureIdentique) {
  Objet o;
  o.id = 7;
  o.habitation_id = 2;
  o.genre = "eau";
  o.etiquettes = {"Cave", "a\"b"};
  o.x = 0.25;
  o.y = 1;
  o.photo = true;
  o.garantie_jusquau = "2026-01-01";
  const std::string texte = ecrire_objet_json(o);
  const Json json = Json::parse(texte);
  ASSERT_EQ(json.size(), 46u);
  EXPECT_EQ(json.begin().key(), "id");
  EXPECT_EQ(std::prev(json.end()).key(), "a_remplacer_le");
  EXPECT_NE(texte.find(R"("quantite":1.0,"x":0.25,"y":1.0,)"), std::string::npos) << texte;
  EXPECT_NE(texte.find(R"("retire_le":null,"motif_retrait":"","photo":true,)"), std::string::npos);

  // What the listing answers saves back: the 33 fields read come back equal.
  auto relu = lire_record<Objet>(json);
  ASSERT_TRUE(relu) << relu.error().texte();
  EXPECT_EQ(relu->id, o.id);
  EXPECT_EQ(relu->etiquettes, o.etiquettes);
  EXPECT_EQ(relu->y, 1.0);
  EXPECT_FALSE(relu->photo);
  EXPECT_FALSE(relu->garantie_jusquau);
}

}  // namespace
}  // namespace kavelo::moteur::objets
