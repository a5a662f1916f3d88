#include "saisie_vocale/mots_dictes.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::saisie_vocale {
namespace {

std::vector<std::string> formes(std::string_view phrase) {
  std::vector<std::string> f;
  for (const MotDicte& m : decouper_mots_dictes(phrase)) f.push_back(m.forme);
  return f;
}

TEST(MotsDictes, CutsDatesNumbersWordsAndMarks) {
  const std::pair<std::string_view, std::vector<std::string>> cas[] = {
      {"J'ai bu 2 litres d'eau.", {"j", "ai", "bu", "2", "litres", "d", "eau", "."}},
      {"Périmé le 12/05/2026", {"perime", "le", "12/05/2026"}},
      {"fin 05/2026", {"fin", "05/2026"}},
      {"2026-05-12", {"2026-05-12"}},
      {"2026-05", {"2026-05"}},
      {"1,5L", {"1,5", "l"}},
      {"-3", {"3"}},
      {"petit-pois aujourd’hui", {"petit-pois", "aujourd", "hui"}},
      {"Œufs CÂBLE", {"oeufs", "cable"}},
      {"", {}},
      {"  « »  ", {}},
  };
  for (const auto& [phrase, attendu] : cas) EXPECT_EQ(formes(phrase), attendu) << phrase;
}

TEST(MotsDictes, OffsetsPointIntoTheSentenceAsReceived) {
  const std::string phrase = "J'ai bu 2 litres d'eau.";
  const auto mots = decouper_mots_dictes(phrase);
  ASSERT_EQ(mots.size(), 8u);
  EXPECT_EQ(mots[0].debut, 0u);
  EXPECT_EQ(mots[0].fin, 1u);
  EXPECT_EQ(phrase.substr(mots[1].debut, mots[1].fin - mots[1].debut), "ai");
  EXPECT_EQ(phrase.substr(mots[6].debut, mots[6].fin - mots[6].debut), "eau");
  const std::string accentue = "Périmé";
  const auto m = decouper_mots_dictes(accentue);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].fin, accentue.size());
}

TEST(MotsDictes, SingularForms) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"chevaux", "cheval"}, {"gateaux", "gateau"}, {"bocaux", "bocal"}, {"bus", "bus"},
      {"riz", "riz"},        {"pates", "pate"},     {"noix", "noi"},     {"eau", "eau"},
  };
  for (const auto& [mot, attendu] : cas) EXPECT_EQ(accorder_mot(mot), attendu) << mot;
}

TEST(MotsDictes, ValueOfOneWord) {
  const std::pair<std::string_view, std::optional<double>> cas[] = {
      {"1,5", 1.5},           {"12", 12},          {"une", 1},        {"demie", 0.5},
      {"douzaine", 12},       {"trente", 30},      {"cinquantaine", {}}, {"12/05/2026", {}},
      {"dix-sept", 17},       {"quatre-vingt-dix", 90}, {"twenty-one", 21}, {"sous-sol", {}},
      {"zero", 0},            {"six", 6},          {"", {}},          {"thousand", 1000},
  };
  for (const auto& [mot, attendu] : cas) EXPECT_EQ(valeur_mot_nombre(mot), attendu) << mot;
}

TEST(MotsDictes, NumbersOverSeveralWords) {
  struct Cas {
    std::string_view phrase;
    std::optional<double> valeur;
    std::size_t mots;
  };
  const Cas cas[] = {
      {"vingt et un", 21, 3},  {"deux et demi", 2.5, 3}, {"deux cents", 200, 2},
      {"trois mille", 3000, 2}, {"deux douzaines", 24, 2}, {"deux cent cinquante", 200, 2},
      {"une douzaine d'oeufs", 12, 2}, {"trois et une", 3, 1}, {"zero cent", 100, 2},
      {"deux et", 2, 1},       {"oeufs", {}, 0},
  };
  for (const Cas& c : cas) {
    const auto mots = decouper_mots_dictes(c.phrase);
    const auto lu = lire_nombre_en_mots(mots, 0);
    ASSERT_EQ(lu.has_value(), c.valeur.has_value()) << c.phrase;
    if (!lu) continue;
    EXPECT_DOUBLE_EQ(lu->valeur, *c.valeur) << c.phrase;
    EXPECT_EQ(lu->mots, c.mots) << c.phrase;
  }
  EXPECT_FALSE(lire_nombre_en_mots(decouper_mots_dictes("deux"), 1));
}

TEST(MotsDictes, YearsMonthsAndDates) {
  const std::pair<std::string_view, std::optional<int>> annees[] = {
      {"2026", 2026}, {"1999", {}}, {"2101", {}}, {"226", {}}, {"02026", {}}, {"2100", 2100}};
  for (const auto& [mot, attendu] : annees) EXPECT_EQ(annee_du_mot(mot), attendu) << mot;
  EXPECT_EQ(mois_du_mot("aout"), 8);
  EXPECT_EQ(mois_du_mot("december"), 12);
  EXPECT_EQ(mois_du_mot("maison"), std::nullopt);
  EXPECT_EQ(date_iso(2028, 2, 29), "2028-02-29");
  EXPECT_EQ(date_iso(2100, 2, 29), std::nullopt);
  EXPECT_EQ(date_iso(2000, 2, 29), "2000-02-29");
  EXPECT_EQ(date_iso(2026, 4, 31), std::nullopt);
  EXPECT_EQ(date_iso(1999, 12, 31), std::nullopt);
  EXPECT_EQ(fin_de_mois(2026, 4), "2026-04-30");
  EXPECT_EQ(fin_de_mois(2101, 1), std::nullopt);
  EXPECT_EQ(fin_de_mois(2026, 13), std::nullopt);
}

TEST(MotsDictes, UnitLookup) {
  const std::pair<std::string_view, std::optional<std::string_view>> cas[] = {
      {"conserves", "boîte"}, {"packs", "pack"}, {"bouteilles", "bouteille"}, {"bouteil", {}},
      {"l", "L"},             {"pieces", "unité"}, {"batteries", "pile"},      {"", {}},
  };
  for (const auto& [mot, attendu] : cas) EXPECT_EQ(unite_dictee(mot), attendu) << mot;
}

}  // namespace
}  // namespace kavelo::moteur::saisie_vocale
