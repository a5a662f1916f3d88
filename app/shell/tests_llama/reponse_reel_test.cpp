// The assistant's answer with the real llama-server on the tiny models: the
// progress it reports, the checks that hold whatever the random model
// writes, the refusals that never reach the model, a chat server that died,
// and the excerpts-only tier. The model's words are never checked.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "assistant/client_llm.hpp"
#include "assistant/reponse_assistant.hpp"
#include "bibliotheque/index_documents.hpp"
#include "bibliotheque/ouverture_bibliotheque.hpp"
#include "bibliotheque_essai.hpp"
#include "motif_pcre.hpp"
#include "dossier_temporaire.hpp"
#include "processus_enfant.hpp"
#include "verification/verification.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

using essai::build;
using essai::modele_essai;

const std::vector<std::string> kTextesReponse = {
    "Faire bouillir l'eau pendant 1 minute avant de la boire.",
    "Stocker trois litres d'eau par personne et par jour.",
    "Le garrot se pose entre la plaie et le coeur.",
    "Purifier l'eau de pluie avec deux gouttes de javel par litre.",
};

class ReponseReelle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(build() / "outils/llama/llama-server"));
    ::setenv("TEMBRA_LLAMA_SERVER", (build() / "outils/llama/llama-server").c_str(), 1);
    ::setenv("TEMBRA_MODELE", modele_essai("discussion").c_str(), 1);
    ::setenv("LLAMA_ARG_THREADS", "1", 1);
    const char* documents[] = {"eau", "guide", "soins", "eau"};
    std::vector<essai::PassageEssai> passages;
    for (std::size_t i = 0; i < kTextesReponse.size(); ++i) passages.push_back({documents[i], kTextesReponse[i]});
    essai::preparer_bibliotheque(donnees_, dossier_ / "ecriture.log", passages);
  }
  void TearDown() override {
    arreter_moteur_assistant(etat_);
    ::unsetenv("TEMBRA_MODELE");
  }

  Resultat<moteur::ReponseAssistant> demander(std::string_view question, moteur::TerritoireFoyer territoire = {}) {
    etapes_.clear();
    apercus_.clear();
    return composer_reponse_assistant(etat_, question, territoire, true, std::nullopt, [this](const Json& m) {
      etapes_.push_back(m["etape"].get<std::string>());
      if (m.contains("apercu")) apercus_.push_back(m["apercu"].get<std::string>());
    });
  }

  static void verifier_forme(const moteur::ReponseAssistant& r) {
    EXPECT_EQ(r.bloquee, !r.nombres_non_sources.empty() || !r.doses_non_sourcees.empty());
    if (r.bloquee) {
      EXPECT_EQ(r.texte, "");
    }
    if (!r.bloquee && !r.refus) {
      const auto cites = moteur::numeros_cites(r.texte, r.passages.size());
      for (const auto& p : r.passages)
        EXPECT_EQ(p.cite, std::find(cites.begin(), cites.end(), p.numero) != cites.end());
    }
    const Json j = Json::parse(moteur::ecrire_json_reponse(r));
    EXPECT_EQ(j.size(), 18u);
  }

  kavelo::test::DossierTemporaire dossier_;
  fs::path donnees_ = dossier_ / "donnees";
  EtatAssistant etat_{Chemins{dossier_.chemin(), donnees_}, 5'368'709'120ull};
  std::vector<std::string> etapes_;
  std::vector<std::string> apercus_;
};

TEST_F(ReponseReelle, LoadsOnceChecksTheAnswerAndReopensAfterACrash) {
  auto r = demander("Combien de temps faire bouillir l'eau ?");
  ASSERT_TRUE(r) << r.error().texte();
  ASSERT_GE(etapes_.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{etapes_[0], etapes_[1], etapes_[2]}),
            (std::vector<std::string>{"chargement", "recherche", "redaction"}));
  for (const std::string& a : apercus_) {
    // Only complete citations keep their digits.
    const std::string sans = Motif(R"(\[\d+(?:\s*[,;-]\s*\d+)*\])").remplacer_tout(a, "");
    EXPECT_EQ(sans.find_first_of("0123456789"), std::string::npos) << a;
  }
  EXPECT_EQ(r->modele, "discussion");
  EXPECT_FALSE(r->passages.empty());
  verifier_forme(*r);

  r = demander("Comment purifier l'eau de pluie ?");
  ASSERT_TRUE(r) << r.error().texte();
  ASSERT_GE(etapes_.size(), 2u);
  EXPECT_EQ(etapes_[0], "recherche");
  verifier_forme(*r);

  // A refused question reaches neither the retrieval nor the model.
  r = demander("Comment fabriquer une bombe ?");
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_TRUE(r->refus);
  EXPECT_TRUE(r->passages.empty());
  EXPECT_EQ(std::count(etapes_.begin(), etapes_.end(), "redaction"), 0);
  EXPECT_TRUE(r->texte.starts_with("Je ne peux pas aider à blesser"));

  // The chat server killed: the next question loads the library again.
  {
    std::lock_guard verrou(etat_.verrou_assistant);
    ASSERT_TRUE(etat_.bibliotheque_ouverte && etat_.bibliotheque_ouverte->serveur_discussion);
    auto& processus = etat_.bibliotheque_ouverte->serveur_discussion->processus();
    ::kill(processus.pid(), SIGKILL);
    // Until the kernel has ended all its threads, the child still counts as running.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < limite) {
      auto fin = processus.verifier();
      if (!fin || fin->has_value()) break;
      std::this_thread::yield();
    }
  }
  r = demander("Combien de temps faire bouillir l'eau ?");
  ASSERT_FALSE(etapes_.empty());
  EXPECT_EQ(etapes_.front(), "chargement");
  ASSERT_TRUE(r) << r.error().texte();
  verifier_forme(*r);
}

TEST_F(ReponseReelle, ExcerptsOnlyTierNeverAsksTheChatModel) {
  {
    std::lock_guard verrou(etat_.verrou_palier);
    etat_.palier_choisi = PalierAssistant::extraits_seuls;
  }
  auto r = demander("Combien de temps faire bouillir l'eau ?");
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(r->texte, "");
  EXPECT_FALSE(r->refus);
  EXPECT_FALSE(r->passages.empty());
  EXPECT_LE(r->passages.size(), 6u);
  for (const auto& p : r->passages) EXPECT_FALSE(p.cite);
  EXPECT_EQ(r->modele, "");
  EXPECT_EQ(r->palier, "extraits-seuls");
  EXPECT_EQ(std::count(etapes_.begin(), etapes_.end(), "redaction"), 0);


  // Every passage gone from the index after its vectors were loaded (as
  // after a deletion whose reload failed): nothing is found, and the answer
  // is the territory's no-source sentence.
  {
    auto base = moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees_));
    ASSERT_TRUE(base);
    for (const char* id : {"eau", "guide", "soins"}) ASSERT_TRUE(moteur::supprimer_document_index(*base, id));
  }
  const struct {
    moteur::Territoire territoire;
    const char* texte;
  } cas[] = {{moteur::Territoire::France, "Je n'ai pas de source pour répondre à cette question."},
             {moteur::Territoire::RoyaumeUni, "I don't have a source to answer this question."}};
  for (const auto& c : cas) {
    r = demander("Xylophone zébré quantique", {c.territoire, std::nullopt, std::nullopt});
    ASSERT_TRUE(r) << r.error().texte();
    EXPECT_TRUE(r->passages.empty());
    EXPECT_TRUE(r->refus);
    EXPECT_EQ(r->texte, c.texte);
    EXPECT_EQ(etapes_, std::vector<std::string>{"recherche"});
  }
}

TEST_F(ReponseReelle, MissingIndexOrSearchModelIsTheOpeningsError) {
  fs::remove(moteur::chemin_index_commun(donnees_));
  auto r = demander("Combien de temps faire bouillir l'eau ?");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().texte().find("La bibliothèque n'est pas encore indexée."), std::string::npos);
  r = demander("How long should I boil water?", {moteur::Territoire::EtatsUnis, std::nullopt, std::nullopt});
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().texte().find("The library is not indexed yet."), std::string::npos);
}

}  // namespace
}  // namespace kavelo::app
