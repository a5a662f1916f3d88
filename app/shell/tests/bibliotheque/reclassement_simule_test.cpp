// The reranking against a stand-in rerank server on loopback that keeps
// every request: one request per language group that has passages, the
// non-English group first with the question, the English one with the
// English query, and the scores written back in that order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "assistant/serveur_simule.hpp"
#include "bibliotheque/ouverture_bibliotheque.hpp"
#include "bibliotheque/recherche_passages.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

class ReclassementSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(essai::programme_simule().empty());
    ::setenv("TEMBRA_LLAMA_SERVER", essai::programme_simule().c_str(), 1);
    kavelo::test::ecrire(dossier_ / "reclassement.gguf", "pas un vrai modèle");
    // Every group gets the same answer: the first document 0.25, the second
    // 0.75, any other none (so the lowest finite float).
    const Json s = {
        {"reponse", Json::parse(R"({"results":[{"index":1,"relevance_score":0.75},{"index":0,"relevance_score":0.25}]})")},
        {"journal", (dossier_ / "requetes.jsonl").string()}};
    kavelo::test::ecrire(dossier_ / "scenario.json", s.dump());
    ::setenv("SIMULE_SCENARIO", (dossier_ / "scenario.json").c_str(), 1);
    auto s2 = lancer_llama_server(dossier_ / "reclassement.gguf", essai::port_libre(), ModeServeur::Reclassement,
                                  reglages_palier(PalierAssistant::complet), dossier_ / "serveur.log");
    ASSERT_TRUE(s2) << s2.error().texte();
    serveur_.emplace(std::move(*s2));
  }
  void TearDown() override {
    if (serveur_) arreter_serveur_llama(*serveur_);
    ::unsetenv("SIMULE_SCENARIO");
  }

  std::vector<Json> requetes() const {
    std::vector<Json> liste;
    std::ifstream f(dossier_ / "requetes.jsonl");
    for (std::string ligne; std::getline(f, ligne);) liste.push_back(Json::parse(ligne));
    return liste;
  }

  kavelo::test::DossierTemporaire dossier_;
  std::optional<ServeurLlama> serveur_;
};

moteur::Passage passage(std::int64_t id, std::string langue) {
  moteur::Passage p;
  p.id = id;
  p.document_id = "doc-" + std::to_string(id);
  p.titre = "Titre " + std::to_string(id);
  p.langue = std::move(langue);
  p.texte = "Texte " + std::to_string(id);
  return p;
}

TEST_F(ReclassementSimule, OneRequestPerLanguageGroupNonEnglishFirst) {
  constexpr float kAucun = std::numeric_limits<float>::lowest();
  struct Requete {
    std::string requete;
    std::vector<std::int64_t> ids;
  };
  const struct {
    const char* nom;
    std::vector<std::string> langues;  // passage i + 1 has langues[i]
    std::vector<Requete> attendues;
    std::vector<std::int64_t> ordre;
    std::vector<float> scores;
  } cas[] = {
      {"French only", {"fr", "fr", "fr"}, {{"Comment purifier l'eau ?", {1, 2, 3}}}, {1, 2, 3}, {0.25F, 0.75F, kAucun}},
      // "EN" and "" are not English: only the exact code is.
      {"no exact \"en\"", {"", "EN"}, {{"Comment purifier l'eau ?", {1, 2}}}, {1, 2}, {0.25F, 0.75F}},
      {"mixed",
       {"en", "fr", "en", ""},
       {{"Comment purifier l'eau ?", {2, 4}}, {"How to purify water?", {1, 3}}},
       {2, 4, 1, 3},
       {0.25F, 0.75F, 0.25F, 0.75F}},
      {"English only", {"en", "en"}, {{"How to purify water?", {1, 2}}}, {1, 2}, {0.25F, 0.75F}},
      {"nothing", {}, {}, {}, {}},
  };
  std::size_t deja = 0;
  for (const auto& c : cas) {
    std::vector<moteur::Passage> passages;
    for (std::size_t i = 0; i < c.langues.size(); ++i)
      passages.push_back(passage(static_cast<std::int64_t>(i + 1), c.langues[i]));
    auto r = reclasser_passages(*serveur_, "Comment purifier l'eau ?", "How to purify water?", passages);
    ASSERT_TRUE(r) << c.nom << ": " << r.error().texte();

    const auto toutes = requetes();
    ASSERT_EQ(toutes.size(), deja + c.attendues.size()) << c.nom;
    for (std::size_t i = 0; i < c.attendues.size(); ++i) {
      const Json& envoi = toutes[deja + i];
      EXPECT_EQ(envoi["chemin"], "/v1/rerank") << c.nom;
      Json documents = Json::array();
      for (std::int64_t id : c.attendues[i].ids)
        documents.push_back("Titre " + std::to_string(id) + "\nTexte " + std::to_string(id));
      EXPECT_EQ(envoi["corps"], (Json{{"query", c.attendues[i].requete}, {"documents", documents}, {"model", "tembra"}}))
          << c.nom << ", request " << i;
    }
    deja = toutes.size();

    std::vector<std::int64_t> ordre;
    std::vector<float> scores;
    for (const moteur::Passage& p : *r) {
      ordre.push_back(p.id);
      scores.push_back(p.score);
    }
    EXPECT_EQ(ordre, c.ordre) << c.nom;
    EXPECT_EQ(scores, c.scores) << c.nom;
  }
}

// An answer without "results" fails the call at the first group; the
// second is not asked and no half-scored list comes back.
TEST_F(ReclassementSimule, AFailingGroupFailsTheCall) {
  const Json s = {{"reponse", Json::parse(R"({"resultats":[]})")}, {"journal", (dossier_ / "requetes.jsonl").string()}};
  kavelo::test::ecrire(dossier_ / "scenario.json", s.dump());
  auto r = reclasser_passages(*serveur_, "Comment purifier l'eau ?", "How to purify water?",
                              {passage(1, "fr"), passage(2, "en")});
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().texte().find("réponse de reclassement inattendue"), std::string::npos) << r.error().texte();
  EXPECT_EQ(requetes().size(), 1u);  // the first group's failure ends it
}

}  // namespace
}  // namespace kavelo::app
