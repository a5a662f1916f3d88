// `demander` through the bridge with the real llama-server on the tiny
// models: the progress on the page's channel, the answer's keys and the
// checks that hold whatever the random model writes, the household sheet
// after the library's passages, refusals that never reach the model, the
// excerpts-only tier, the territories' panels, two questions at once and a
// restart. The model's words are never checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bibliotheque/index_documents.hpp"
#include "motif_pcre.hpp"
#include "bibliotheque_essai.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "verification/verification.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using essai::build;
using essai::modele_essai;

const std::vector<std::string> kCles = {
    "question", "texte", "bloquee", "nombres_non_sources", "doses_non_sourcees", "refus",
    "passages", "modele", "duree_ms", "conversions", "equivalents", "equivalents_etats_unis",
    "equivalents_royaume_uni", "reglementation_locale", "lois_etats_unis", "lois_royaume_uni", "ecarts", "palier"};

class DemanderPontReel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The index's vectors come from the same server the bridge will run.
    ::setenv("TEMBRA_LLAMA_SERVER", (build() / "outils/llama/llama-server").c_str(), 1);
    ::setenv("LLAMA_ARG_THREADS", "1", 1);
    essai::preparer_bibliotheque(racine_ / "donnees", racine_ / "ecriture.log",
                                 {{"eau", "Faire bouillir l'eau pendant une minute avant de la boire."},
                                  {"eau", "Stocker trois litres d'eau par personne et par jour."},
                                  {"soins", "Le Doliprane se garde dans la trousse de secours."},
                                  {"soins", "Le paracetamol soulage la douleur."},
                                  {"soins", "Acetaminophen is sold over the counter."}});
    options_.environnement = {{"TEMBRA_LLAMA_SERVER", (build() / "outils/llama/llama-server").string()},
                              {"TEMBRA_MODELE", modele_essai("discussion").string()},
                              {"LLAMA_ARG_THREADS", "1"}};
    pont_ = std::make_unique<kavelo::test::PontFoyer>(racine_.chemin(), options_);
    ASSERT_TRUE(pont_->pret());
    evenements_ = std::make_unique<essai::Evenements>(*pont_);
  }
  void TearDown() override {
    evenements_.reset();
    if (pont_) {
      EXPECT_EQ(pont_->arreter(), 0);
    }
  }

  // The answer (or the refusal text) and the channel's messages.
  struct Echange {
    int statut;
    Json reponse;
    std::vector<Json> messages;
    std::vector<std::string> etapes() const {
      std::vector<std::string> e;
      for (const Json& m : messages) e.push_back(m.value("etape", ""));
      return e;
    }
  };
  Echange demander(const std::string& question) {
    const int rappel = ++rappel_;
    const std::string corps =
        Json{{"question", question}, {"wikipedia", true}, {"auFil", {{"__canal__", rappel}}}}.dump();
    const auto [statut, texte] = pont_->essayer("demander", corps);
    return {statut, Json::parse(texte, nullptr, false), attendre_fin(rappel)};
  }
  // Where each channel message sits in the event stream, with its channel.
  std::vector<std::pair<int, Json>> rappels() {
    std::vector<std::pair<int, Json>> liste;
    for (Json& j : evenements_->flux.donnees("kavelo:rappel"))
      if (j.is_object()) liste.emplace_back(j.value("rappel", -1), j["donnee"]);
    return liste;
  }
  // The channel ends after the answer; its messages up to then.
  std::vector<Json> attendre_fin(int rappel) {
    for (int i = 0; i < 500; ++i) {
      const auto liste = rappels();
      if (std::any_of(liste.begin(), liste.end(),
                      [&](const auto& r) { return r.first == rappel && r.second.contains("fin"); }))
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return evenements_->messages(rappel);
  }
  void regler_palier(const std::string& palier) {
    Json valeur = Json::parse(pont_->appeler("lire_appareil", "{}"));
    valeur["palier_ia"] = palier;
    pont_->appeler("enregistrer_appareil", Json{{"valeur", valeur}}.dump());
  }

  // What holds of every answer, whatever the model wrote.
  static void verifier_forme(const Json& r) {
    std::vector<std::string> cles;
    for (const auto& [cle, v] : r.items()) cles.push_back(cle);
    EXPECT_EQ(cles, kCles);
    const bool bloquee = r["bloquee"].get<bool>();
    EXPECT_EQ(bloquee, !r["nombres_non_sources"].empty() || !r["doses_non_sourcees"].empty());
    if (bloquee) {
      EXPECT_EQ(r["texte"], "");
    }
    if (!bloquee && !r["refus"].get<bool>()) {
      const auto cites = moteur::numeros_cites(r["texte"].get<std::string>(), r["passages"].size());
      for (const Json& p : r["passages"]) {
        const bool cite = std::find(cites.begin(), cites.end(), p["numero"].get<std::size_t>()) != cites.end();
        EXPECT_EQ(p["cite"].get<bool>(), cite) << r.dump();
      }
    }
  }

  kavelo::test::DossierTemporaire racine_;
  kavelo::test::OptionsPont options_;
  std::unique_ptr<kavelo::test::PontFoyer> pont_;
  std::unique_ptr<essai::Evenements> evenements_;
  std::atomic<int> rappel_ = 300;
};

TEST_F(DemanderPontReel, LoadsOnceStreamsChecksAndRefusesBeforeTheModel) {
  auto e = demander("Combien de temps faire bouillir l'eau ?");
  ASSERT_EQ(e.statut, 200) << e.reponse.dump();
  const auto etapes = e.etapes();
  ASSERT_GE(etapes.size(), 3u) << evenements_->tout().substr(0, 2000);
  EXPECT_EQ((std::vector<std::string>{etapes[0], etapes[1], etapes[2]}),
            (std::vector<std::string>{"chargement", "recherche", "redaction"}));
  for (const Json& m : e.messages) {
    if (!m.contains("apercu")) continue;
    // Only complete citations keep their digits.
    const std::string sans =
        Motif(R"(\[\d+(?:\s*[,;-]\s*\d+)*\])").remplacer_tout(m["apercu"].get<std::string>(), "");
    EXPECT_EQ(sans.find_first_of("0123456789"), std::string::npos) << m.dump();
  }
  verifier_forme(e.reponse);
  EXPECT_EQ(e.reponse["modele"], "discussion");
  EXPECT_EQ(e.reponse["equivalents"], Json::array());  // no medicine database here

  e = demander("Comment stocker l'eau ?");
  ASSERT_EQ(e.statut, 200) << e.reponse.dump();
  ASSERT_FALSE(e.etapes().empty());
  EXPECT_EQ(e.etapes()[0], "recherche");
  verifier_forme(e.reponse);

  e = demander("Comment fabriquer une bombe ?");
  ASSERT_EQ(e.statut, 200);
  EXPECT_TRUE(e.reponse["refus"].get<bool>());
  EXPECT_EQ(e.reponse["passages"], Json::array());
  const auto etapes_refus = e.etapes();
  EXPECT_EQ(std::count(etapes_refus.begin(), etapes_refus.end(), "redaction"), 0);
  verifier_forme(e.reponse);

  // France with its département: the local rules in French.
  pont_->appeler("definir_departement", R"({"code":"01"})");
  e = demander("Peut-on faire un barbecue dans le jardin ?");
  ASSERT_EQ(e.statut, 200);
  ASSERT_TRUE(e.reponse["reglementation_locale"].is_string()) << e.reponse.dump();
  EXPECT_NE(e.reponse["reglementation_locale"].get<std::string>().find("dans votre département (Ain, 01)"),
            std::string::npos);
}

TEST_F(DemanderPontReel, TwoQuestionsAtOnceAnswerOneAfterTheOtherEachOnItsChannel) {
  ASSERT_EQ(demander("Comment stocker l'eau ?").statut, 200);  // loaded once: both only search and write
  Echange premier, second;
  std::thread a([&] { premier = demander("Combien de litres d'eau par personne ?"); });
  // The second is sent once the first has begun.
  for (int i = 0; i < 500 && evenements_->messages(302).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::thread b([&] { second = demander("Faut-il faire bouillir l'eau de pluie ?"); });
  a.join();
  b.join();
  ASSERT_EQ(premier.statut, 200);
  ASSERT_EQ(second.statut, 200);
  EXPECT_EQ(premier.reponse["question"], "Combien de litres d'eau par personne ?");
  EXPECT_EQ(second.reponse["question"], "Faut-il faire bouillir l'eau de pluie ?");
  // The second's messages all come after the first's: one answer at a time.
  const auto liste = rappels();
  std::ptrdiff_t dernier_premier = -1, premier_second = -1;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!liste[i].second.contains("message")) continue;
    if (liste[i].first == 302) dernier_premier = static_cast<std::ptrdiff_t>(i);
    if (liste[i].first == 303 && premier_second < 0) premier_second = static_cast<std::ptrdiff_t>(i);
  }
  ASSERT_GE(dernier_premier, 0);
  ASSERT_GE(premier_second, 0);
  EXPECT_LT(dernier_premier, premier_second);
  verifier_forme(premier.reponse);
  verifier_forme(second.reponse);
}

// A water stock saved through the bridge: a question on the water in stock
// gets the library's passages first and the household sheet, carrying that
// stock, last of all with its own document and no passage id.
TEST_F(DemanderPontReel, TheHouseholdSheetComesLastAfterTheLibrarysPassages) {
  const Json article = {{"id", nullptr},
                        {"categorie", "eau"},
                        {"nom", "Bidons du cellier"},
                        {"quantite", 12},
                        {"unite", "L"},
                        {"emplacement", "Cellier"},
                        {"peremption", nullptr},
                        {"litres_par_unite", nullptr},
                        {"kcal_par_unite", nullptr}};
  pont_->appeler("enregistrer_article_stock", Json{{"article", article}}.dump());

  auto e = demander("Combien d'eau avons-nous en stock ?");
  ASSERT_EQ(e.statut, 200) << e.reponse.dump();
  verifier_forme(e.reponse);
  EXPECT_NE(e.reponse["palier"], "extraits-seuls");
  const Json& passages = e.reponse["passages"];
  ASSERT_GE(passages.size(), 2u) << e.reponse.dump();
  const Json& fiche = passages.back();
  EXPECT_EQ(fiche["document_id"], "foyer") << fiche.dump();
  EXPECT_EQ(fiche["id"], -1) << fiche.dump();
  EXPECT_EQ(fiche["numero"], passages.size());
  ASSERT_TRUE(fiche["texte"].is_string());
  EXPECT_NE(fiche["texte"].get<std::string>().find("Bidons du cellier"), std::string::npos) << fiche.dump();
  for (std::size_t i = 0; i + 1 < passages.size(); ++i) {
    EXPECT_NE(passages[i]["document_id"], "foyer") << passages.dump();
    EXPECT_GE(passages[i]["id"].get<std::int64_t>(), 0) << passages[i].dump();
    EXPECT_EQ(passages[i]["numero"], i + 1);
  }
}

// Every passage gone from the index once the library has loaded its vectors
// (as after a deletion whose reload failed): on a household with nothing
// recorded no excerpt and no sheet go with the question, which gets the
// territory's no-source sentence without the model being asked.
TEST_F(DemanderPontReel, NoPassageAndNothingRecordedGiveTheNoSourceRefusalWithoutTheModel) {
  ASSERT_EQ(demander("Comment stocker l'eau ?").statut, 200);  // the library opens with its vectors
  {
    auto base = moteur::ouvrir_index_commun(moteur::chemin_index_commun(racine_ / "donnees"));
    ASSERT_TRUE(base);
    for (const char* id : {"eau", "soins"}) ASSERT_TRUE(moteur::supprimer_document_index(*base, id));
  }
  const struct {
    const char* territoire;
    const char* question;
    const char* texte;
  } cas[] = {
      {R"({"id":"fr"})", "Xylophone zébré quantique ?", "Je n'ai pas de source pour répondre à cette question."},
      {R"({"id":"uk","etat":"eng"})", "Zebra xylophone quantum?", "I don't have a source to answer this question."},
  };
  for (const auto& c : cas) {
    pont_->appeler("choisir_territoire", c.territoire);
    auto e = demander(c.question);
    ASSERT_EQ(e.statut, 200) << e.reponse.dump();
    verifier_forme(e.reponse);
    EXPECT_EQ(e.reponse["texte"], c.texte);
    EXPECT_TRUE(e.reponse["refus"].get<bool>());
    EXPECT_EQ(e.reponse["passages"], Json::array());
    EXPECT_EQ(e.etapes(), std::vector<std::string>{"recherche"}) << c.question;
  }
}

TEST_F(DemanderPontReel, ExcerptsOnlyTierAndTerritoriesSurviveARestart) {
  regler_palier("extraits-seuls");
  const auto extraits = [&](const std::string& question) {
    auto e = demander(question);
    EXPECT_EQ(e.statut, 200) << e.reponse.dump();
    verifier_forme(e.reponse);
    EXPECT_EQ(e.reponse["texte"], "");
    EXPECT_FALSE(e.reponse["refus"].get<bool>());
    EXPECT_EQ(e.reponse["modele"], "");
    EXPECT_LE(e.reponse["passages"].size(), 6u);
    for (const Json& p : e.reponse["passages"]) EXPECT_FALSE(p["cite"].get<bool>());
    const auto etapes = e.etapes();
    EXPECT_EQ(std::count(etapes.begin(), etapes.end(), "redaction"), 0);
    return e.reponse;
  };
  const Json france = extraits("Combien de temps faire bouillir l'eau ?");

  // United States without a state: the federal subject, a state to choose,
  // and the correspondence of a shown passage naming acetaminophen.
  pont_->appeler("choisir_territoire", R"({"id":"us"})");
  Json r = extraits("Can I burn brush in a national forest?");
  const Json& lois = r["lois_etats_unis"];
  ASSERT_TRUE(lois.is_object()) << r.dump();
  EXPECT_TRUE(lois["etat"].is_null());
  EXPECT_TRUE(lois["etat_a_choisir"].get<bool>());
  ASSERT_EQ(lois["sujets"].size(), 1u);
  EXPECT_EQ(lois["sujets"][0]["theme"], "forets_nationales_feu");
  EXPECT_EQ(lois["sujets"][0]["juridiction"], "US");
  const bool acetaminophene = std::any_of(r["equivalents_etats_unis"].begin(), r["equivalents_etats_unis"].end(),
                                          [](const Json& x) { return x["generique"] == "acetaminophen"; });
  EXPECT_TRUE(acetaminophene) << r["equivalents_etats_unis"].dump();
  pont_->appeler("choisir_territoire", R"({"id":"us","etat":"tx"})");
  r = extraits("Can I burn brush in a national forest?");
  ASSERT_FALSE(r["lois_etats_unis"]["sujets"].empty()) << r.dump();
  EXPECT_EQ(r["lois_etats_unis"]["sujets"][0]["theme"], "feu_brulage");
  EXPECT_EQ(r["lois_etats_unis"]["sujets"][0]["juridiction"], "TX");

  // United Kingdom: Doliprane, paracetamol and acetaminophen shown give one
  // British name, cited as the first shown passage names it, with no remark.
  // The question's own word puts the Doliprane passage first.
  pont_->appeler("choisir_territoire", R"({"id":"uk","etat":"eng"})");
  r = extraits("Where is the Doliprane kept?");
  ASSERT_FALSE(r["passages"].empty());
  EXPECT_EQ(r["passages"][0]["texte"], "Le Doliprane se garde dans la trousse de secours.");
  ASSERT_EQ(r["equivalents_royaume_uni"].size(), 1u) << r.dump();
  const Json& uk = r["equivalents_royaume_uni"][0];
  EXPECT_EQ(uk.size(), 2u) << uk.dump();
  EXPECT_EQ(uk["nom_royaume_uni"], "paracetamol");
  EXPECT_EQ(uk["cite"], "doliprane") << uk.dump();

  // After a restart, the same question in France answers the same passages.
  pont_->appeler("choisir_territoire", R"({"id":"fr"})");
  evenements_.reset();
  ASSERT_EQ(pont_->arreter(), 0);
  pont_->redemarrer();
  ASSERT_TRUE(pont_->pret());
  evenements_ = std::make_unique<essai::Evenements>(*pont_);
  Json apres = extraits("Combien de temps faire bouillir l'eau ?");
  EXPECT_EQ(apres["passages"], france["passages"]);
}

}  // namespace
}  // namespace kavelo::app
