#include "doses/quantites.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

using Liste = std::vector<std::string>;

TEST(UniteCanonique, MapsWrittenUnits) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"Gouttes", "goutte"}, {"drops", "goutte"}, {"UI", "ui"}, {"IU", "ui"}, {"unités", "ui"},
      {"mcg", "µg"}, {"μg", "µg"}, {"µg", "µg"}, {"cc", "ml"}, {"cuillerées", "cuillere"},
      {"cuillère", "cuillere"}, {"tablespoonfuls", "cuillere-a-soupe"}, {"tsp", "cuillere-a-cafe"},
      {"cups", "cup"}, {"ss", "prise"}, {"comprimés", "prise"}, {"suppositories", "prise"},
      {"g", "g"}, {"grammes", "g"}, {"MG", "mg"}, {"cl", "cl"},
  };
  for (const auto& [ecrit, attendu] : cas) EXPECT_EQ(unite_canonique(ecrit), attendu) << ecrit;
}

TEST(LireParKgParJour, ReadsTheWordsAfterADose) {
  const std::tuple<std::string_view, bool, bool> cas[] = {
      {"/kg/jour", true, true},  {" par jour", false, true}, {" maximum par jour", false, true},
      {"/kg", true, false},      {"/j", false, true},        {" par 24 h", false, true},
      {" à jour", false, false}, {" per kilogram daily", true, true}, {" toutes les 6 heures", false, false},
  };
  for (const auto& [suite, kg, jour] : cas) {
    const auto r = lire_par_kg_par_jour(suite);
    EXPECT_EQ(r.par_kg, kg) << suite;
    EXPECT_EQ(r.par_jour, jour) << suite;
  }
}

TEST(LecturesNombre, GivesEveryReading) {
  const std::pair<std::string_view, Liste> cas[] = {
      {"Deux", {"2"}},           {"½", {"1/2"}},           {"0,5", {"0.5"}},
      {"1\u202f000", {"1000"}},  {"1,500", {"1.500", "1500"}}, {"2/0", {"2/0"}},
      {"1/2", {"1/2"}},          {"2 1/2", {"5/2"}},       {"4/2", {"2"}},
      {"1½", {"3/2"}},           {"1 ½", {"3/2"}},         {"une", {"1"}},
      {"1.234,5", {"1.2345"}},   {"1,2345", {"1.2345"}},   {"1,000,000", {"1000000"}},
      {"007", {"7"}},            {"000", {"0"}},           {"12,25", {"12.25"}},
      {"1 000,5", {"1000.5"}},   {"1.500", {"1.500"}},
  };
  for (const auto& [ecrit, attendu] : cas) EXPECT_EQ(lectures_nombre(ecrit), attendu) << ecrit;
}

TEST(AjouterFractions, AppendsFractionForms) {
  EXPECT_EQ(ajouter_fractions({"0.5"}), (Liste{"0.5", "1/2"}));
  EXPECT_EQ(ajouter_fractions({"2.50"}), (Liste{"2.50", "5/2"}));
  EXPECT_EQ(ajouter_fractions({"1.500", "1500"}), (Liste{"1.500", "1500", "3/2"}));
  EXPECT_EQ(ajouter_fractions({"2.0"}), (Liste{"2.0", "2"}));
  EXPECT_EQ(ajouter_fractions({"1.2345678"}), (Liste{"1.2345678"}));
  EXPECT_EQ(texte_fraction(6, 4), "3/2");
}

TEST(QuantiteDeVehicule, LooksPastFillerWords) {
  const std::pair<std::string_view, bool> cas[] = {
      {" de sel", true},    {" rase de sel", true}, {" à soupe rase de sel", false},
      {" d'eau", true},     {" à café de sucre", true}, {" of water", true},
      {" de paracétamol", false}, {"", false},
  };
  for (const auto& [suite, attendu] : cas) EXPECT_EQ(quantite_de_vehicule(suite), attendu) << suite;
}

TEST(SubstancesDeLaDose, SentenceThenNearestBeforeThenJustAfter) {
  AnalyseTexte a;
  for (std::size_t i = 0; i < 400; ++i) a.debuts_mots.push_back(i * 10);
  a.fins_phrases = {1000, 2000};  // sentences 0: words 0..99, 1: 100..199, 2: the rest
  // Two substances in the dose's sentence: both.
  a.mentions = {{0, 102, 1, false}, {1, 150, 1, false}};
  EXPECT_EQ(substances_de_la_dose(a, 1200), (std::vector<std::size_t>{0, 1}));
  // After an overdose word a mention does not count.
  a.mentions = {{0, 102, 1, true}, {1, 150, 1, false}};
  EXPECT_EQ(substances_de_la_dose(a, 1200), (std::vector<std::size_t>{1}));
  // None in the sentence: the last one before, at most 150 words back.
  a.mentions = {{2, 50, 0, false}};
  EXPECT_EQ(substances_de_la_dose(a, 2000), (std::vector<std::size_t>{2}));
  a.mentions = {{2, 49, 0, false}};
  EXPECT_EQ(substances_de_la_dose(a, 2000), (std::vector<std::size_t>{}));
  // None before: the first one 1 to 30 words after.
  a.mentions = {{3, 230, 5, false}};
  EXPECT_EQ(substances_de_la_dose(a, 2000), (std::vector<std::size_t>{3}));
  a.mentions = {{3, 231, 5, false}};
  EXPECT_EQ(substances_de_la_dose(a, 2000), (std::vector<std::size_t>{}));
}

}  // namespace
}  // namespace kavelo::moteur
