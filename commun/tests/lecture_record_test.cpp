#include "lecture_record.hpp"

#include <gtest/gtest.h>

#include "casse_unicode.hpp"

namespace kavelo {
namespace {

struct Essai {
  std::optional<std::int64_t> id;
  std::string nom;
  double quantite = 0;
  bool actif = false;
};

void from_json(const Json& json, Essai& e) {
  LecteurRecord l(json, "Essai", 4, 3);
  e.id = l.optionnel<std::int64_t>("id");
  e.nom = l.requis<std::string>("nom");
  e.quantite = l.requis<double>("quantite");
  e.actif = l.par_defaut<bool>("actif", false);
}

TEST(LecteurRecord, ReadsObjectsAndArraysAndRefusesWithTheReadersWording) {
  struct Cas {
    std::string json;
    std::string erreur;  // empty: accepted
  };
  const std::vector<Cas> cas = {
      {R"({"nom":"a","quantite":2,"inconnu":[1]})", ""},
      {R"({"id":null,"nom":"a","quantite":2.5,"actif":true})", ""},
      {R"([7,"a",1])", ""},
      {R"([7,"a",1,false])", ""},
      {R"({"quantite":2})", "missing field `nom`"},
      {R"({"nom":"a"})", "missing field `quantite`"},
      {R"({"nom":"a","quantite":2,"actif":null})", "invalid type: null, expected a boolean"},
      {R"({"nom":"a","quantite":2,"actif":1})", "invalid type: integer `1`, expected a boolean"},
      {R"({"id":2.5,"nom":"a","quantite":2})", "invalid type: floating point `2.5`, expected i64"},
      {R"({"id":"3","nom":"a","quantite":2})", "invalid type: string \"3\", expected i64"},
      {R"({"id":9223372036854775808,"nom":"a","quantite":2})",
       "invalid value: integer `9223372036854775808`, expected i64"},
      {R"({"nom":5,"quantite":2})", "invalid type: integer `5`, expected a string"},
      {R"({"nom":"a","quantite":true})", "invalid type: boolean `true`, expected f64"},
      {R"([7,"a"])", "invalid length 2, expected struct Essai with 4 elements"},
      {R"([7,"a",1,true,0])", "invalid length 5, expected fewer elements in array"},
      {R"("texte")", "invalid type: string \"texte\", expected struct Essai"},
      {R"(null)", "invalid type: null, expected struct Essai"},
  };
  for (const auto& c : cas) {
    auto r = lire_record<Essai>(Json::parse(c.json));
    if (c.erreur.empty()) {
      EXPECT_TRUE(r) << c.json << ": " << (r ? "" : r.error().texte());
    } else {
      ASSERT_FALSE(r) << c.json;
      EXPECT_EQ(r.error().texte(), c.erreur) << c.json;
    }
  }
  auto e = lire_record<Essai>(Json::parse(R"([null,"b",3,true])"));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->id, std::nullopt);
  EXPECT_EQ(e->nom, "b");
  EXPECT_EQ(e->quantite, 3);
  EXPECT_TRUE(e->actif);
}

TEST(CasseUnicode, LowersCaseByUnicodesMappings) {
  EXPECT_EQ(minuscules_unicode("ÉTÉ Œuf ÀÇ"), "été œuf àç");
  EXPECT_EQ(minuscules_unicode("POWER BAN\xE2\x84\xAA"), "power bank");  // KELVIN SIGN
  EXPECT_EQ(minuscules_unicode("P\xC4\xB0LE"), "pi\xCC\x87le");          // dotted capital I
  EXPECT_EQ(minuscules_unicode("A\xFFZ"), "a\xFFz");
}

}  // namespace
}  // namespace kavelo
