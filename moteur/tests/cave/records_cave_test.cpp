#include "cave/records_cave.hpp"

#include <gtest/gtest.h>

#include "lecture_record.hpp"

namespace kavelo::moteur {
namespace {

template <class T>
std::string erreur(const char* json) {
  auto r = lire_record<T>(Json::parse(json));
  return r ? "" : r.error().texte();
}

TEST(RecordsCave, MissingFieldsTakeTheirDefaults) {
  const Vin v = lire_record<Vin>(Json::object()).value();
  EXPECT_FALSE(v.id);
  EXPECT_EQ(v.domaine, "");
  EXPECT_FALSE(v.millesime);
  EXPECT_EQ(v.contenance_cl, 0);
  const LotCave l = lire_record<LotCave>(Json::object()).value();
  EXPECT_FALSE(l.id);
  EXPECT_FALSE(l.vin_id);
  EXPECT_EQ(l.habitation_id, 0);
  EXPECT_EQ(l.entrees, 0);
  EXPECT_FALSE(l.entre_le);
  EXPECT_FALSE(l.prix);
  EXPECT_FALSE(l.boire_de || l.boire_a || l.apogee);

  // The listing's own fields are never read from the page.
  const LotCave rendu =
      lire_record<LotCave>(Json::parse(R"({"restantes":4,"statut":"passe","prix":12})")).value();
  EXPECT_EQ(rendu.restantes, 0);
  EXPECT_EQ(rendu.statut, "");
  EXPECT_EQ(rendu.prix, 12.0);

  const EntreeCave e = lire_record<EntreeCave>(Json::parse(R"({"vin":{"domaine":"X"}})")).value();
  EXPECT_EQ(e.vin.domaine, "X");
  EXPECT_EQ(e.lot.entrees, 0);

  const Vin court = lire_record<Vin>(Json::parse(R"([7,"Domaine"])")).value();
  EXPECT_EQ(court.id, 7);
  EXPECT_EQ(court.domaine, "Domaine");
  EXPECT_EQ(court.cuvee, "");

  const NouvelleSortie s = lire_record<NouvelleSortie>(Json::parse(R"({"le":null})")).value();
  EXPECT_EQ(s.motif, "");
  EXPECT_FALSE(s.le);
}

TEST(RecordsCave, EachFieldTakesOnlyItsType) {
  struct Cas {
    std::string erreur, attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {erreur<Vin>(R"({"millesime":2015.0})"),
            "invalid type: floating point `2015.0`, expected i64"},
           {erreur<Vin>(R"({"millesime":null,"domaine":null})"),
            "invalid type: null, expected a string"},
           {erreur<LotCave>(R"({"habitation_id":null})"), "invalid type: null, expected i64"},
           {erreur<LotCave>(R"({"entrees":9223372036854775808})"),
            "invalid value: integer `9223372036854775808`, expected i64"},
           {erreur<LotCave>(R"({"boire_de":null,"prix":null,"entre_le":null})"), ""},
           {erreur<NouvelleSortie>(R"({"motif":null})"), "invalid type: null, expected a string"},
           {erreur<EntreeCave>(R"({"vin":null})"), "invalid type: null, expected struct Vin"},
           {erreur<EntreeCave>(R"(3)"), "invalid type: integer `3`, expected struct EntreeCave"},
           {erreur<NouvelleSortie>(R"("x")"),
            "invalid type: string \"x\", expected struct NouvelleSortie"},
           {erreur<Vin>(R"([1,"a","b","c","d","rouge",2015,75,"",0])"),
            "invalid length 10, expected fewer elements in array"},
           {erreur<LotCave>(R"([1,2,3,"","",6,null,"",null,null,null,null,"",6])"),
            "invalid length 14, expected fewer elements in array"},
       }) {
    EXPECT_EQ(c.erreur, c.attendu);
  }
}

}  // namespace
}  // namespace kavelo::moteur
