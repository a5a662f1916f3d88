#include "bibliotheque/selection.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kavelo::moteur {
namespace {

Passage passage(std::int64_t id, std::string doc, std::string texte, float score,
                std::optional<std::int32_t> annee = {}) {
  Passage p;
  p.id = id;
  p.document_id = std::move(doc);
  p.titre = "T";
  p.texte = std::move(texte);
  p.score = score;
  p.annee = annee;
  return p;
}

TEST(Reclassement, RequestAndAnswer) {
  const std::vector<Passage> p = {passage(1, "a", "eau", 0), passage(2, "b", "pluie", 0)};
  EXPECT_EQ(corps_reclassement("q", p).dump(), R"({"query":"q","documents":["T\neau","T\npluie"],"model":"tembra"})");

  const float bas = std::numeric_limits<float>::lowest();
  const float moins_infini = -std::numeric_limits<float>::infinity();
  auto lu = lire_reponse_reclassement(
      Json::parse(R"({"results":[{"index":2,"relevance_score":0.5},{"index":0},{"index":99,"relevance_score":9},
                                 {"index":2,"relevance_score":3}]})"),
      5);
  ASSERT_TRUE(lu);
  EXPECT_EQ(*lu, (std::vector<float>{moins_infini, bas, 3.0f, bas, bas}));
  struct Cas {
    const char* reponse;
    const char* erreur;
  };
  const Cas refus[] = {
      {R"({"results":[{"index":1.0,"relevance_score":1}]})", "index manquant"},
      {R"({"results":[{"index":-1,"relevance_score":1}]})", "index manquant"},
      {R"({"results":[3]})", "index manquant"},
      {R"({"resultats":[]})", "réponse de reclassement inattendue"},
      {R"({"results":{}})", "réponse de reclassement inattendue"},
  };
  for (const Cas& c : refus) {
    auto r = lire_reponse_reclassement(Json::parse(c.reponse), 5);
    ASSERT_FALSE(r) << c.reponse;
    EXPECT_EQ(r.error().texte(), c.erreur) << c.reponse;
  }
}

TEST(Selection, EncyclopediaPassages) {
  std::vector<Passage> p = {
      passage(1, "guide", "a", 0.2f),
      passage(0, "wikipedia:2025-01:fr.zim#A/Eau", "b", 0.5f),
      passage(-1, "wikipedia:2025-01:fr.zim#A/Puits", "c", -0.1f),
      passage(-2, "wikipedia:2025-01:fr.zim#A/Pluie", "d", 5.0f),
      passage(-3, "wikipedia:2025-01:fr.zim#A/Neige", "e", 4.0f),
      passage(-4, "wikipedia:x", "f", std::nanf("")),
  };
  filtrer_passages_encyclopedie(p);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].id, -2);  // 3.0
  EXPECT_EQ(p[1].id, -3);  // 2.0
  EXPECT_EQ(p[2].id, 1);   // the 0.5 one (now -1.5) is the third encyclopedia passage and goes
  EXPECT_FLOAT_EQ(p[0].score, 3.0f);

  std::vector<Passage> seul = {passage(1, "guide", "a", 0.2f), passage(0, "wikipedia:x", "b", 0.5f)};
  filtrer_passages_encyclopedie(seul);
  ASSERT_EQ(seul.size(), 2u);
  EXPECT_FLOAT_EQ(seul[1].score, -1.5f);
}

std::string mots(int debut, int n) {
  std::string t;
  for (int i = debut; i < debut + n; ++i) t += "motlong" + std::to_string(i) + " ";
  return t;
}

TEST(Selection, NearDuplicatesKeepTheLaterEditionAtTheBetterPlace) {
  // Ten words shared of ten: duplicates.
  std::vector<Passage> p = {
      passage(10, "guide-2015", mots(0, 10), 0.9f, 2015),
      passage(50, "autre", mots(100, 12), 0.8f),
      passage(20, "guide-2021", mots(0, 10) + "ajout", 0.7f, 2021),
      passage(30, "court-1", "eau eau", 0.6f),
      passage(31, "court-2", "eau eau", 0.5f),
  };
  auto s = selectionner_passages(p, 6);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].document_id, "guide-2021");
  EXPECT_FLOAT_EQ(s[0].score, 0.9f);
  EXPECT_EQ(s[1].document_id, "autre");
  // Short passages are never compared.
  EXPECT_EQ(s[2].document_id, "court-1");
  EXPECT_EQ(s[3].document_id, "court-2");

  // Equal years: the better-ranked stays as it is. 7 of 10 shared is enough.
  std::vector<Passage> q = {passage(1, "x", mots(0, 10), 0.9f, 2020), passage(5, "y", mots(3, 10), 0.8f, 2020),
                            passage(9, "z", mots(2, 10), 0.7f, 2024)};
  auto t = selectionner_passages(q, 6);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].document_id, "z");
  EXPECT_FLOAT_EQ(t[0].score, 0.9f);
}

TEST(Selection, JoiningAndLimits) {
  const std::string chevauchement = "quarante octets de texte partagé ici!!!";  // 40 bytes with the é
  ASSERT_EQ(chevauchement.size(), 40u);
  const std::string a = "Début du passage " + chevauchement;
  const std::string b = chevauchement + " suite du passage";
  EXPECT_EQ(joindre_textes_voisins(a, b), "Début du passage " + chevauchement + " suite du passage");
  const std::string court = chevauchement.substr(1);  // 39 bytes
  const std::string a39 = "Début du passage " + court;
  const std::string b39 = court + " suite";
  EXPECT_EQ(joindre_textes_voisins(a39, b39), a39 + " " + b39);
  EXPECT_FALSE(texte_se_chevauche("ab cd", "cdx", 2));
  EXPECT_TRUE(texte_se_chevauche("ab cd", "cd x", 2));

  // Six distinct passages of six documents, a seventh, and a neighbour of the first.
  std::vector<Passage> p;
  for (int i = 0; i < 7; ++i) p.push_back(passage(100 * (i + 1), "doc" + std::to_string(i), mots(i * 20, 10), 1.0f - 0.1f * i));
  p.push_back(passage(101, "doc0", "voisin", 0.01f));
  auto s = selectionner_passages(p, 6);
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].id, 100);
  EXPECT_EQ(s[0].texte, mots(0, 10) + " voisin");
  EXPECT_EQ(s[5].document_id, "doc5");

  // One document gives at most four.
  std::vector<Passage> m;
  for (int i = 0; i < 6; ++i) m.push_back(passage(10 * i, "seul", mots(i * 20, 10), 1.0f - 0.1f * i));
  EXPECT_EQ(selectionner_passages(m, 6).size(), 4u);
}

TEST(Selection, EncyclopediaLast) {
  std::vector<Passage> p = {passage(0, "wikipedia:a", "x", 3), passage(1, "g", "y", 1), passage(-1, "wikipedia:b", "z", 2),
                            passage(2, "h", "w", 0)};
  placer_encyclopedie_en_dernier(p);
  EXPECT_EQ(p[0].id, 1);
  EXPECT_EQ(p[1].id, 2);
  EXPECT_EQ(p[2].id, 0);
  EXPECT_EQ(p[3].id, -1);
}

}  // namespace
}  // namespace kavelo::moteur
