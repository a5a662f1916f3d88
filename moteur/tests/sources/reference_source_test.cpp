#include "sources/reference_source.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

TEST(ReferenceSource, WritesAllFourKeysAndNullForWhatIsAbsent) {
  EcrivainJson json;
  json.debut_objet();
  json.champ("id", std::int64_t{1});
  ecrire_champ_json_source(
      json,
      ReferenceSource{"kavelo-preparation", "Kavelo, fiches de préparation", 27, std::nullopt});
  json.fin_objet();
  EXPECT_EQ(
      json.sortie(),
      R"({"id":1,"source":{"document":"kavelo-preparation","libelle":"Kavelo, fiches de préparation","page":27,"article":null}})");
  EcrivainJson seul;
  seul.debut_objet();
  ecrire_champ_json_source(seul, std::nullopt);
  seul.fin_objet();
  EXPECT_EQ(seul.sortie(), R"({"source":null})");
}

TEST(ReferenceSource, BothWritersGiveTheSameObject) {
  const ReferenceSource source{"code-forestier-feu-cueillette", "Code forestier", std::nullopt,
                               "L134-6"};
  EcrivainJson json;
  ecrire_json_reference_source(json, source);
  EXPECT_EQ(json.sortie(), json_compact(Json(source)));
}

}  // namespace
}  // namespace kavelo::moteur
