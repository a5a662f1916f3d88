// Reading aloud through the bridge's `systeme` plug-in with the real espeak-ng,
// writing each passage to a WAV file of TEMBRA_VOIX_SORTIE: the answers, the
// events of the event stream in order, a reading replaced or silenced, the
// chapter stop, the argument errors, a missing tool, and a machine with no
// audio output to play on.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "flux_evenements.hpp"
#include "pont_foyer.hpp"
#include "serveur_son.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::PontFoyer;

// The voice events of the bridge's event stream.
class FluxVoix {
 public:
  explicit FluxVoix(const PontFoyer& pont) : flux_(pont.port(), pont.jeton()) {}

  // The voice events received so far, as {"nom", ...payload}.
  std::vector<Json> voix() {
    std::vector<Json> liste;
    for (auto& [nom, e] : flux_.evenements("kavelo-voix-")) {
      e["nom"] = nom;
      liste.push_back(std::move(e));
    }
    return liste;
  }

  std::vector<Json> de(std::uint32_t lecture) {
    std::vector<Json> r;
    for (auto& e : voix())
      if (e["lecture"] == lecture) r.push_back(e);
    return r;
  }

  // Waits until the reading has its end, pause or error event; false after 30 s.
  bool attendre_fin(std::uint32_t lecture) {
    return test::FluxEvenements::attendre([&] {
      for (const auto& e : de(lecture))
        if (e["nom"] != "passage") return true;
      return false;
    });
  }

 private:
  test::FluxEvenements flux_;
};

std::string parler(PontFoyer& pont, const Json& args) {
  return pont.appeler("plugin:systeme%7Cparler", args.dump());
}

// A WAV file holding sound: RIFF header and samples that are not all silence.
bool wav_parle(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (octets.size() < 44 + 2000 || octets.compare(0, 4, "RIFF") != 0 || octets.compare(8, 4, "WAVE") != 0) return false;
  int non_nuls = 0;
  for (std::size_t i = 44; i + 1 < octets.size(); i += 2) {
    const auto echantillon = static_cast<std::int16_t>(static_cast<unsigned char>(octets[i]) |
                                                       (static_cast<unsigned char>(octets[i + 1]) << 8));
    if (echantillon > 500 || echantillon < -500) ++non_nuls;
  }
  return non_nuls > 100;
}

std::size_t fichiers_de(const fs::path& dossier, std::uint32_t lecture) {
  std::size_t n = 0;
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().filename().string().starts_with(std::to_string(lecture) + "-")) ++n;
  return n;
}

Json longs_passages(int n) {
  Json m = Json::array();
  for (int i = 0; i < n; ++i)
    m.push_back("Passage numéro " + std::to_string(i) + " : une phrase assez longue pour que la voix prenne un peu de temps.");
  return m;
}

class PontSysteme : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(sortie_);
    test::OptionsPont options;
    options.environnement.emplace_back("TEMBRA_VOIX_SORTIE", sortie_.string());
    pont_ = std::make_unique<PontFoyer>(racine_.chemin(), options);
    ASSERT_TRUE(pont_->pret());
  }
  test::DossierTemporaire racine_;
  fs::path sortie_ = racine_.chemin() / "voix";
  std::unique_ptr<PontFoyer> pont_;
};

TEST_F(PontSysteme, TwoPassagesGiveTheirEventsInOrderAndTwoWavFilesOfSpeech) {
  FluxVoix flux(*pont_);
  EXPECT_EQ(parler(*pont_, {{"texte", ""}, {"morceaux", {"Bonjour, voici la fiche trois.", "Gardez six litres d'eau par personne."}},
                            {"langue", "fr-FR"}, {"lecture", 7}}),
            R"({"manque":null})");
  ASSERT_TRUE(flux.attendre_fin(7));
  const auto evenements = flux.de(7);
  ASSERT_EQ(evenements.size(), 3u) << Json(evenements).dump();
  EXPECT_EQ(evenements[0]["nom"], "passage");
  EXPECT_EQ(evenements[0]["index"], 0);
  EXPECT_EQ(evenements[1]["nom"], "passage");
  EXPECT_EQ(evenements[1]["index"], 1);
  EXPECT_EQ(evenements[2]["nom"], "fin");
  EXPECT_TRUE(wav_parle(sortie_ / "7-0.wav"));
  EXPECT_TRUE(wav_parle(sortie_ / "7-1.wav"));
  EXPECT_EQ(fichiers_de(sortie_, 7), 2u);
}

TEST_F(PontSysteme, VoicesFollowTheLocaleAndAnEmptyTextOnlyProbes) {
  FluxVoix flux(*pont_);
  struct Cas {
    const char* langue;
    const char* reponse;
  };
  for (const Cas& c : {Cas{"xx", R"({"manque":"voix"})"}, Cas{"../fr", R"({"manque":"voix"})"},
                       Cas{"fr-FR", R"({"manque":null})"}, Cas{"en-GB", R"({"manque":null})"},
                       Cas{"en", R"({"manque":null})"}, Cas{"en-US", R"({"manque":null})"}}) {
    EXPECT_EQ(parler(*pont_, {{"texte", ""}, {"langue", c.langue}, {"lecture", 3}}), c.reponse) << c.langue;
  }
  // An English passage with the British voice is spoken as well.
  EXPECT_EQ(parler(*pont_, {{"texte", "Keep a torch by the door."}, {"langue", "en-GB"}, {"lecture", 4}}), R"({"manque":null})");
  ASSERT_TRUE(flux.attendre_fin(4));
  EXPECT_TRUE(wav_parle(sortie_ / "4-0.wav"));
  EXPECT_TRUE(flux.de(3).empty());
  EXPECT_EQ(fichiers_de(sortie_, 3), 0u);
}

TEST_F(PontSysteme, ASecondReadingReplacesTheFirstAndSilenceStopsWithoutEvent) {
  FluxVoix flux(*pont_);
  ASSERT_EQ(parler(*pont_, {{"texte", ""}, {"morceaux", longs_passages(60)}, {"lecture", 1}}), R"({"manque":null})");
  ASSERT_EQ(parler(*pont_, {{"texte", "Seconde lecture."}, {"lecture", 2}}), R"({"manque":null})");
  ASSERT_TRUE(flux.attendre_fin(2));
  EXPECT_EQ(flux.de(2).back()["nom"], "fin");
  for (const auto& e : flux.de(1)) EXPECT_EQ(e["nom"], "passage") << e.dump();
  EXPECT_LT(fichiers_de(sortie_, 1), 60u);

  ASSERT_EQ(parler(*pont_, {{"texte", ""}, {"morceaux", longs_passages(60)}, {"lecture", 5}}), R"({"manque":null})");
  EXPECT_EQ(pont_->appeler("plugin:systeme%7Ctaire", "{}"), "null");
  const auto ecrits = fichiers_de(sortie_, 5);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(fichiers_de(sortie_, 5), ecrits);
  EXPECT_LT(ecrits, 60u);
  for (const auto& e : flux.de(5)) EXPECT_EQ(e["nom"], "passage") << e.dump();
  // `oublier` is read and changes nothing here.
  EXPECT_EQ(pont_->appeler("plugin:systeme%7Ctaire", R"({"oublier":true})"), "null");
}

TEST_F(PontSysteme, StopTimersPauseAtTheNextChapterOrWhenTheTimeIsUp) {
  FluxVoix flux(*pont_);
  const Json quatre = {"Un.", "Deux.", "Trois.", "Quatre."};
  ASSERT_EQ(parler(*pont_, {{"texte", ""}, {"morceaux", quatre}, {"debut", 0}, {"arretFinChapitre", true},
                            {"media", {{"chapitres", {0, 2}}, {"titres", {"A", "B"}}}}, {"lecture", 11}}),
            R"({"manque":null})");
  ASSERT_TRUE(flux.attendre_fin(11));
  auto e = flux.de(11);
  ASSERT_EQ(e.size(), 3u) << Json(e).dump();
  EXPECT_EQ(e[1]["index"], 1);
  EXPECT_EQ(e[2]["nom"], "pause");
  EXPECT_EQ(e[2]["index"], 2);
  EXPECT_EQ(e[2]["minuteur"], true);

  // Started inside the second chapter, it runs to the end.
  ASSERT_EQ(parler(*pont_, {{"texte", ""}, {"morceaux", quatre}, {"debut", 2}, {"arretFinChapitre", true},
                            {"media", {{"chapitres", {0, 2}}}}, {"lecture", 12}}),
            R"({"manque":null})");
  ASSERT_TRUE(flux.attendre_fin(12));
  e = flux.de(12);
  ASSERT_EQ(e.size(), 3u) << Json(e).dump();
  EXPECT_EQ(e[0]["index"], 2);
  EXPECT_EQ(e[2]["nom"], "fin");

  // A delay of 0 ms pauses before the first passage.
  ASSERT_EQ(parler(*pont_, {{"texte", ""}, {"morceaux", quatre}, {"arretDansMs", 0}, {"lecture", 13}}), R"({"manque":null})");
  ASSERT_TRUE(flux.attendre_fin(13));
  e = flux.de(13);
  ASSERT_EQ(e.size(), 1u) << Json(e).dump();
  EXPECT_EQ(e[0]["nom"], "pause");
  EXPECT_EQ(e[0]["index"], 0);
}

TEST_F(PontSysteme, ArgumentsOfTheWrongTypeAreRefusedBeforeAnything) {
  struct Cas {
    const char* corps;
    const char* attendu;  // a piece of the refusal
  };
  for (const Cas& c : {
           Cas{R"({})", "missing required key texte"},
           Cas{R"({"texte":"a","debut":-1})", "`debut`"},
           Cas{R"({"texte":"a","debut":1.5})", "`debut`"},
           Cas{R"({"texte":"a","debut":4294967296})", "expected u32"},
           Cas{R"({"texte":"a","arretDansMs":1.5})", "`arretDansMs`"},
           Cas{R"({"texte":"a","morceaux":["a",1]})", "`morceaux`"},
           Cas{R"({"texte":"a","vitesse":"vite"})", "`vitesse`"},
           Cas{R"({"texte":"a","lecture":-2})", "`lecture`"},
       }) {
    const auto [statut, corps] = pont_->essayer("plugin:systeme%7Cparler", c.corps);
    EXPECT_EQ(statut, 400) << c.corps;
    EXPECT_NE(corps.find(c.attendu), std::string::npos) << c.corps << " → " << corps;
  }
  EXPECT_EQ(pont_->essayer("plugin:systeme%7Ctaire", R"({"oublier":"oui"})").first, 400);
  // The largest start is accepted: past the last passage it only ends.
  EXPECT_EQ(parler(*pont_, {{"texte", "a"}, {"debut", 4294967295u}, {"lecture", 0}}), R"({"manque":null})");
  // A name of the nine changed in case is the shell's, not the plug-in's.
  const auto [statut, corps] = pont_->essayer("plugin:systeme%7CParler", R"({"texte":"a"})");
  EXPECT_EQ(statut, 400);
  EXPECT_EQ(corps, "\"Command plugin:systeme|Parler not allowed by ACL\"");
}

TEST(PontSystemeSansOutil, AMissingToolAnswersThatTheEngineIsMissing) {
  test::DossierTemporaire racine;
  test::OptionsPont options;
  options.environnement.emplace_back("TEMBRA_ESPEAK", (racine.chemin() / "absent" / "espeak-ng").string());
  PontFoyer pont(racine.chemin(), options);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(parler(pont, {{"texte", ""}, {"langue", "fr"}}), R"({"manque":"moteur"})");
  EXPECT_EQ(parler(pont, {{"texte", "Bonjour."}, {"langue", "fr"}}), R"({"manque":"moteur"})");
}

// Played through the sound server, not into files: with nowhere to play the
// reading is refused, in the interface language, and the probe still finds
// the voice; with an output it is spoken to its end.
TEST(PontSystemeSansFichiers, WithNoAudioOutputAReadingSaysItCannotPlay) {
  struct Cas {
    std::vector<std::string> sorties;
    bool joue;
  };
  for (const Cas& c : {Cas{{}, false}, Cas{{"auto_null"}, false}, Cas{{"haut-parleurs"}, true}}) {
    auto serveur = test::ServeurSonEssai::avec_sorties(c.sorties);
    ASSERT_TRUE(serveur->pret()) << serveur->journal();
    test::DossierTemporaire racine;
    test::OptionsPont options;
    options.environnement.emplace_back("PULSE_SERVER", serveur->adresse());
    PontFoyer pont(racine.chemin(), options);
    ASSERT_TRUE(pont.pret());
    FluxVoix flux(pont);
    EXPECT_EQ(parler(pont, {{"texte", ""}, {"langue", "fr-FR"}}), R"({"manque":null})");
    const Json lecture = {{"texte", "Gardez six litres d'eau par personne."}, {"langue", "fr-FR"}, {"lecture", 5}};
    if (c.joue) {
      EXPECT_EQ(parler(pont, lecture), R"({"manque":null})");
      ASSERT_TRUE(flux.attendre_fin(5));
      EXPECT_EQ(flux.de(5).back()["nom"], "fin");
      continue;
    }
    pont.appeler("definir_langue", R"({"langue":"fr"})");
    auto [statut, corps] = pont.essayer("plugin:systeme%7Cparler", lecture.dump());
    EXPECT_EQ(statut, 400);
    EXPECT_EQ(Json::parse(corps),
              "Lecture impossible : aucune sortie audio trouvée sur cet ordinateur. Branchez des haut-parleurs ou "
              "un casque, puis réessayez.");
    pont.appeler("definir_langue", R"({"langue":"en"})");
    std::tie(statut, corps) = pont.essayer("plugin:systeme%7Cparler", lecture.dump());
    EXPECT_EQ(Json::parse(corps),
              "Could not play: no audio output found on this computer. Plug in speakers or headphones, then try "
              "again.");
    EXPECT_TRUE(flux.de(5).empty());
  }
}

}  // namespace
}  // namespace kavelo
