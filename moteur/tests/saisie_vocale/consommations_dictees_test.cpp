#include "saisie_vocale/consommations_dictees.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::saisie_vocale {
namespace {

TEST(ScoreCorrespondance, PointsPerWordSynonymAndUnit) {
  struct Cas {
    std::vector<std::string> mots;
    std::optional<std::string> unite;
    EntreeInventaire entree;
    int score;
  };
  const Cas cas[] = {
      {{"bouteille", "eau"}, "bouteille", {"eau", "Bouteille d'eau", "bouteille", ""}, 7},
      {{"water"}, std::nullopt, {"eau", "Réserve cave", "bidon", ""}, 1},
      {{"water"}, "bidon", {"eau", "Réserve cave", "bidon", ""}, 2},
      {{"lent"}, std::nullopt, {"nourriture", "Lentilles vertes", "kg", ""}, 3},
      {{"riz"}, std::nullopt, {"nourriture", "Rizotto", "kg", ""}, 0},
      {{"sachet"}, std::nullopt, {"outillage", "Clous", "sachet", ""}, 1},
      {{"sachet"}, std::nullopt, {"outillage", "Clous", "boîte", ""}, 0},
      {{"xyz"}, "boîte", {"nourriture", "Thon", "boîte", ""}, 0},
      {{"lampe"}, std::nullopt, {"outillage", "", "unité", "Lampe frontale"}, 3},
      {{"conserve"}, std::nullopt, {"nourriture", "Thon", "boîte", ""}, 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(score_correspondance(c.mots, c.unite, c.entree), c.score) << c.entree.nom;
}

TEST(ScoreCorrespondance, SignificantWords) {
  EXPECT_EQ(mots_significatifs("J'ai pris 2 boîtes de thon ce matin."),
            (std::vector<std::string>{"2", "boite", "thon"}));
  EXPECT_TRUE(mots_significatifs("j'ai bu ce matin").empty());
}

std::vector<CandidatConsommation> stock() {
  return {
      {1, std::nullopt, {"eau", "Bouteille d'eau", "bouteille", ""}, 10, std::nullopt, 1.5},
      {2, std::nullopt, {"nourriture", "Riz", "kg", ""}, 2, std::nullopt, std::nullopt},
  };
}

TEST(ConsommationsDictees, SegmentsAreMatchedAndConverted) {
  const auto r = lire_consommations_dictees("j'ai bu 3 litres d'eau et mangé un kilo de riz", "2025-08-31", stock());
  ASSERT_EQ(r.reconnues.size(), 2u);
  EXPECT_EQ(r.reconnues[0].article_id, 1);
  EXPECT_DOUBLE_EQ(r.reconnues[0].quantite, 2);
  EXPECT_EQ(r.reconnues[0].extrait, "j'ai bu 3 litres d'eau");
  EXPECT_DOUBLE_EQ(r.reconnues[0].disponible, 10);
  EXPECT_EQ(r.reconnues[1].article_id, 2);
  EXPECT_DOUBLE_EQ(r.reconnues[1].quantite, 1);
  EXPECT_EQ(r.reconnues[1].unite, "kg");
  EXPECT_TRUE(r.incomprises.empty());
}

TEST(ConsommationsDictees, QuantitiesPerSentence) {
  struct Cas {
    std::string_view phrase;
    std::vector<double> quantites;
    std::vector<std::string> incomprises;
  };
  const Cas cas[] = {
      {"I drank two bottles of water", {2}, {}},
      {"un pack d'eau", {6}, {}},
      {"deux lampes", {}, {"deux lampes"}},
      {"j'ai ouvert", {}, {}},
      {"", {}, {}},
      {"un et demi litre d'eau", {1}, {}},
      {"1 gallon d'eau", {2.52}, {}},
      {"j'ai bu deux bouteilles et mangé une boîte de riz", {2, 1}, {}},
      {"de l'eau puis du riz, et des lampes.", {1, 1}, {"des lampes"}},
  };
  for (const Cas& c : cas) {
    const auto r = lire_consommations_dictees(c.phrase, "2025-08-31", stock());
    std::vector<double> q;
    for (const auto& l : r.reconnues) q.push_back(l.quantite);
    EXPECT_EQ(q, c.quantites) << c.phrase;
    EXPECT_EQ(r.incomprises, c.incomprises) << c.phrase;
  }
}

TEST(ConsommationsDictees, EqualScoresPreferHeldThenFreshThenEarliest) {
  auto eau = [](std::optional<std::int64_t> id, double q, std::optional<std::string> date) {
    return CandidatConsommation{id, std::nullopt, {"eau", "Eau", "bouteille", ""}, q, date, 1.5};
  };
  struct Cas {
    std::vector<CandidatConsommation> candidats;
    std::int64_t gagnant;
  };
  const Cas cas[] = {
      {{eau(1, 0, std::nullopt), eau(2, 4, std::nullopt)}, 2},
      {{eau(1, 4, "2025-01-01"), eau(2, 4, "2026-01-01")}, 2},
      {{eau(1, 4, "2026-06-01"), eau(2, 4, "2026-01-01")}, 2},
      {{eau(1, 4, std::nullopt), eau(2, 4, "2026-01-01")}, 2},
      {{eau(2, 4, std::nullopt), eau(1, 4, std::nullopt)}, 1},
  };
  for (const Cas& c : cas) {
    const auto r = lire_consommations_dictees("une bouteille d'eau", "2025-08-31", c.candidats);
    ASSERT_EQ(r.reconnues.size(), 1u);
    EXPECT_EQ(r.reconnues[0].article_id, c.gagnant);
  }
  // Stock articles rank before object lines.
  std::vector<CandidatConsommation> mixte{
      {std::nullopt, LigneObjets{7, "eau-bouteille", "1-5-l"}, {"eau", "Eau", "bouteille", "Eau 1 5 l"}, 4, {}, 1.5},
      eau(3, 4, std::nullopt)};
  mixte[0].entree.designation = "";
  const auto r = lire_consommations_dictees("une bouteille d'eau", "2025-08-31", mixte);
  ASSERT_EQ(r.reconnues.size(), 1u);
  EXPECT_EQ(r.reconnues[0].article_id, 3);
}

TEST(ConsommationsDictees, JsonOfAnObjectLine) {
  std::vector<CandidatConsommation> lignes{
      {std::nullopt, LigneObjets{7, "lampe", "frontale"}, {"outillage", "", "unité", "Lampe frontale"}, 2, {}, {}}};
  const auto r = lire_consommations_dictees("une lampe", "2025-08-31", lignes);
  EXPECT_EQ(json_compact(Json(r)),
            R"({"reconnues":[{"article_id":null,"inventaire":{"habitation_id":7,"genre":"lampe","format":"frontale"},)"
            R"("nom":"","designation":"Lampe frontale","categorie":"outillage","quantite":1.0,"unite":"unité",)"
            R"("disponible":2.0,"peremption":null,"extrait":"une lampe"}],"incomprises":[]})");
}

}  // namespace
}  // namespace kavelo::moteur::saisie_vocale
