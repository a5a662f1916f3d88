#include "ecarts/ecarts.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

Passage passage_ecart(std::string document, std::string texte, std::optional<std::int32_t> annee = std::nullopt) {
  Passage p;
  p.document_id = document;
  p.titre = "Titre " + document;
  p.texte = std::move(texte);
  p.annee = annee;
  return p;
}

std::vector<std::uint64_t> tous(std::size_t n) {
  std::vector<std::uint64_t> v;
  for (std::uint64_t i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

std::vector<Ecart> ecarts(Territoire t, std::string_view question, const std::vector<Passage>& p) {
  return relever_ecarts(t, question, p, tous(p.size()));
}

TEST(LireValeursExtraits, ReadsDosesOfTheQuestionsSubstances) {
  const std::vector<Passage> p = {
      passage_ecart("a", "Paracétamol : 1 g. Paracétamol : 250 µg. Paracétamol : 5 cl. Paracétamol : 2 cc."),
      passage_ecart("b", "Paracétamol : 500 mg à 1 g. Paracétamol : 1 à 2 g. Paracétamol 2 500 mg."),
      passage_ecart("c", "Paracétamol : 10 mg/kg par jour. Paracétamol : trois comprimés, une gélule, 1/2 comprimé."),
  };
  const auto v = lire_valeurs_extraits(Territoire::France, "Dose de paracétamol ?", p, tous(3));
  std::vector<std::tuple<std::string, std::string, double, double>> lu;
  for (const ValeurLue& x : v) lu.emplace_back(x.sujet, x.extrait, x.minimum, x.maximum);
  const std::vector<std::tuple<std::string, std::string, double, double>> attendu = {
      {"Paracétamol, mg", "1 g", 1000, 1000},
      {"Paracétamol, mg", "250 µg", 0.25, 0.25},
      {"Paracétamol, mL", "5 cl", 50, 50},
      {"Paracétamol, mg", "500 mg", 500, 500},
      {"Paracétamol, mg", "1 g", 1000, 1000},
      {"Paracétamol, mg", "1 à 2 g", 1000, 2000},
      {"Paracétamol, mg", "2 500 mg", 2500, 2500},
      {"Paracétamol, mg par kg par jour", "10 mg/kg", 10, 10},
      {"Paracétamol, comprimés", "trois comprimés", 3, 3},
      {"Paracétamol, gélules", "une gélule", 1, 1},
  };
  EXPECT_EQ(lu, attendu);
  EXPECT_TRUE(lire_valeurs_extraits(Territoire::France, "Combien de temps ?", p, tous(3)).empty());
  // "2 cc" has a value in English-speaking territories only.
  const auto us = lire_valeurs_extraits(Territoire::EtatsUnis, "acetaminophen dose", {p.data(), 1}, tous(1));
  ASSERT_EQ(us.size(), 4u);
  EXPECT_EQ(us[3].sujet, "Acetaminophen, mL");
}

TEST(LireValeursExtraits, ReadsBoilingTimesOfDrinkingWater) {
  const std::vector<Passage> p = {
      passage_ecart("a", "Faire bouillir l'eau pendant 1 à 3 minutes. Boil the needle in water for 10 minutes."),
      passage_ecart("b", "At altitudes above 2000 m, boil water for 3 minutes; boil water for one minute."),
  };
  const auto v = lire_valeurs_extraits(Territoire::France, "Combien de temps faire bouillir l'eau ?", p, tous(2));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].sujet, "Durée d'ébullition de l'eau à boire, minutes");
  EXPECT_EQ(v[0].extrait, "1 à 3 minutes");
  EXPECT_EQ(v[0].minimum, 1);
  EXPECT_EQ(v[0].maximum, 3);
  EXPECT_EQ(v[1].extrait, "one minute");
  EXPECT_EQ(lire_valeurs_extraits(Territoire::France, "Peut-on boire l'eau du puits ?", p, tous(2)).size(), 2u);
  EXPECT_TRUE(lire_valeurs_extraits(Territoire::France, "Comment faire bouillir du lait ?", p, tous(2)).empty());
}

TEST(ReleverEcarts, ComparesDocumentsByInterval) {
  const std::string q = "Quelle dose de paracétamol ?";
  const auto un = ecarts(Territoire::France, q, {passage_ecart("a", "Paracétamol : 500 mg."), passage_ecart("b", "Paracétamol : 1000 mg.")});
  ASSERT_EQ(un.size(), 1u);
  EXPECT_EQ(un[0].sujet, "Paracétamol, mg");
  ASSERT_EQ(un[0].versions.size(), 2u);
  EXPECT_EQ(un[0].versions[0].valeurs, std::vector<std::string>{"500 mg"});

  const std::vector<std::pair<std::vector<Passage>, std::size_t>> cas = {
      {{passage_ecart("a", "Paracétamol : 500 à 1000 mg."), passage_ecart("b", "Paracétamol : 1000 mg.")}, 0},
      {{passage_ecart("a", "Paracétamol : 1000 mg."), passage_ecart("b", "Paracétamol : 1000.0005 mg.")}, 0},
      {{passage_ecart("a", "Paracétamol : 1000 mg."), passage_ecart("b", "Paracétamol : 1000.002 mg.")}, 1},
      {{passage_ecart("a", "Paracétamol : 0.5 mg."), passage_ecart("b", "Paracétamol : 0.5000001 mg.")}, 0},
      {{passage_ecart("a", "Paracétamol : 500 mg, 1 g ou 2 g."), passage_ecart("b", "Paracétamol : 3 g.")}, 0},
      {{passage_ecart("a", "Paracétamol : 500 mg."), passage_ecart("a", "Paracétamol : 1 g.")}, 0},
      {{passage_ecart("a", "Paracétamol : 4 g par jour."), passage_ecart("b", "Paracétamol : 1 g.")}, 0},
      {{}, 0},
  };
  for (const auto& [p, n] : cas) EXPECT_EQ(ecarts(Territoire::France, q, p).size(), n);
}

TEST(ReleverEcarts, OrdersVersionsByYearThenId) {
  const auto e = ecarts(Territoire::France, "paracétamol",
                        {passage_ecart("z", "Paracétamol : 1 g."), passage_ecart("b", "Paracétamol : 2 g.", 2010),
                         passage_ecart("c", "Paracétamol : 3 g.", 2020), passage_ecart("c", "Paracétamol : 3 g.", 2020),
                         passage_ecart("a", "Paracétamol : 4 g.")});
  ASSERT_EQ(e.size(), 1u);
  std::vector<std::string> ids;
  for (const auto& v : e[0].versions) ids.push_back(v.document_id);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "b", "a", "z"}));
  EXPECT_EQ(e[0].versions[0].passages, (std::vector<std::uint64_t>{3, 4}));
  EXPECT_TRUE(ecart_json(e[0]).dump().starts_with(R"({"sujet":"Paracétamol, mg","versions":[{"document_id":"c",)"));
}

}  // namespace
}  // namespace kavelo::moteur
