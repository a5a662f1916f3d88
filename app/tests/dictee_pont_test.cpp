// Dictation through the bridge, the microphone being a source of a private
// sound server fed with speech that espeak-ng says and sox converts, the
// speech-to-text tool a stand-in that keeps its arguments, what it saw of
// the WAV file and a copy of it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "flux_evenements.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"
#include "serveur_son.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::OptionsPont;
using test::PontFoyer;
using test::ServeurSonEssai;
using test::SourceEssai;

// The bridge's `niveau-dictee` events.
class Niveaux {
 public:
  explicit Niveaux(const PontFoyer& pont) : flux_(pont.port(), pont.jeton()) {}
  std::vector<Json> lus() { return flux_.donnees("niveau-dictee"); }
  // Waits (at most 20 s) until the levels received satisfy `condition`.
  template <class C>
  bool attendre(C condition) {
    return test::FluxEvenements::attendre([&] { return condition(lus()); }, std::chrono::seconds(20));
  }

 private:
  test::FluxEvenements flux_;
};

std::string lire_fichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> l;
  std::istringstream s(texte);
  for (std::string ligne; std::getline(s, ligne);) l.push_back(ligne);
  return l;
}

bool niveau_de_marque(const Json& n) { return n.is_number() && test::niveau_de_marque(n.get<double>()); }

// The last three levels after `avant` at the marker's. The source hands
// over what it is fed faster than it would be spoken, so the speech's own
// levels may fall between two events.
template <class N>
bool attendre_marque(N& niveaux, std::size_t avant) {
  return niveaux.attendre([avant](const std::vector<Json>& l) {
    return l.size() >= avant + 3 && std::all_of(l.end() - 3, l.end(), [](const Json& n) { return niveau_de_marque(n); });
  });
}

std::string soxi(const std::string& option, const fs::path& wav) {
  std::string sortie = test::executer_programme({"soxi", option, wav.string()}).sortie;
  while (!sortie.empty() && (sortie.back() == '\n' || sortie.back() == ' ')) sortie.pop_back();
  return sortie;
}

std::vector<std::int16_t> echantillons_wav(const fs::path& wav) {
  const std::string octets = lire_fichier(wav);
  return octets.size() < 44 ? std::vector<std::int16_t>{} : test::echantillons_s16(std::string_view(octets).substr(44));
}

double rms(const std::vector<std::int16_t>& e, std::size_t n) {
  n = std::min(n, e.size());
  double somme = 0;
  for (std::size_t i = 0; i < n; ++i) somme += static_cast<double>(e[i]) * e[i];
  return n == 0 ? 0 : std::sqrt(somme / static_cast<double>(n));
}

// The normalised correlation of two signals over the reference's length, at
// the best shift of at most 4 samples (filters of different delays).
double meilleure_correlation(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
  double meilleure = -1;
  for (int decalage = -4; decalage <= 4; ++decalage) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 4; i + 4 < b.size(); ++i) {
      const std::size_t j = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + decalage);
      if (j >= a.size()) break;
      ab += static_cast<double>(a[j]) * b[i];
      aa += static_cast<double>(a[j]) * a[j];
      bb += static_cast<double>(b[i]) * b[i];
    }
    if (aa > 0 && bb > 0) meilleure = std::max(meilleure, ab / std::sqrt(aa * bb));
  }
  return meilleure;
}

constexpr const char* kPhraseDictee = "Deux bouteilles d'eau et une boîte de raviolis.";
constexpr const char* kPhraseAnglaise = "Two bottles of water and a can of ravioli.";

// A bridge whose microphone is `serveur` and whose speech-to-text tool is a
// stand-in answering " Bonjour à tous.".
class Dictee : public ::testing::Test {
 protected:
  void demarrer(const ServeurSonEssai* serveur) {
    fs::create_directories(racine_ / "donnees" / "modeles");
    std::ofstream(racine_ / "donnees" / "modeles" / "ggml-base.bin") << "modele";
    outil_ = racine_ / "faux-whisper";
    std::ofstream(outil_) << "#!/bin/sh\n"
                             "printf '%s\\n' \"$@\" > \"$KAVELO_ESSAI_ARGS\"\n"
                             "while [ $# -gt 0 ]; do [ \"$1\" = -f ] && w=\"$2\"; shift; done\n"
                             "stat -c '%a %s' \"$w\" > \"$KAVELO_ESSAI_WAV\"\n"
                             "stat -c '%a' \"$(dirname \"$w\")\" >> \"$KAVELO_ESSAI_WAV\"\n"
                             "cp \"$w\" \"$KAVELO_ESSAI_COPIE\"\n"
                             "printf ' Bonjour à tous.\\n'\n";
    fs::permissions(outil_, fs::perms::owner_all);
    fs::create_directories(runtime_.chemin());
    OptionsPont options;
    options.environnement = {
        {"TEMBRA_WHISPER", outil_.string()},
        {"KAVELO_ESSAI_ARGS", (racine_ / "args.txt").string()},
        {"KAVELO_ESSAI_WAV", (racine_ / "wav.txt").string()},
        {"KAVELO_ESSAI_COPIE", (racine_ / "copie.wav").string()},
        {"XDG_RUNTIME_DIR", runtime_.chemin().string()},
        {"PULSE_SERVER", serveur != nullptr ? serveur->adresse() : "unix:" + (runtime_ / "sans-serveur").string()},
    };
    pont_ = std::make_unique<PontFoyer>(racine_.chemin(), options);
    ASSERT_TRUE(pont_->pret());
  }
  // The refusal's text, or the answer when there was none.
  std::string refus(const std::string& nom) {
    const auto [statut, corps] = pont_->essayer(nom, "{}");
    EXPECT_EQ(statut, 400) << nom << ": " << corps;
    return statut == 400 ? Json::parse(corps).get<std::string>() : corps;
  }
  std::vector<fs::path> sons_restants() { return test::sons_sous(runtime_.chemin()); }

  test::DossierTemporaire racine_;
  test::DossierTemporaire runtime_;
  fs::path outil_;
  std::unique_ptr<PontFoyer> pont_;
};

TEST_F(Dictee, SpeechIsCapturedMixedResampledAndTranscribedFromAPrivateFile) {
  // A French sentence as a 48 kHz stereo microphone gives it.
  const std::string parole = test::parole_s16("fr", kPhraseDictee, 48000, 2);
  ASSERT_GT(parole.size(), 4u * 48000u) << "espeak-ng or sox failed";
  ServeurSonEssai serveur({{"micro", "Micro", "s16le", 48000, 2}});
  ASSERT_TRUE(serveur.pret()) << serveur.journal();
  demarrer(&serveur);
  Niveaux niveaux(*pont_);

  EXPECT_EQ(pont_->appeler("commencer_dictee", "{}"), "null");
  EXPECT_EQ(refus("commencer_dictee"), "Une dictée est déjà en cours.");
  // The levels come before any sound, at 0.
  ASSERT_TRUE(niveaux.attendre([](const std::vector<Json>& l) { return l.size() >= 2; }));
  EXPECT_EQ(niveaux.lus().front(), 0);

  const std::string marque = test::marque_s16(48000, 2);
  ASSERT_TRUE(serveur.nourrir("micro", parole));
  ASSERT_TRUE(serveur.nourrir("micro", marque));
  ASSERT_TRUE(attendre_marque(niveaux, 0)) << Json(niveaux.lus()).dump();

  EXPECT_EQ(pont_->appeler("terminer_dictee", "{}"), R"("Bonjour à tous.")");
  const std::vector<std::string> args = lignes(lire_fichier(racine_ / "args.txt"));
  ASSERT_GE(args.size(), 14u);
  EXPECT_EQ(args[4], "-l");
  EXPECT_EQ(args[5], "fr");
  EXPECT_EQ(args.back(),
            "Question de survie en français : eau potable, premiers secours, hypothermie, abri, feu, povidone iodée.");
  // The WAV file was mode 0600 in a 0700 folder, and is gone.
  const std::vector<std::string> wav = lignes(lire_fichier(racine_ / "wav.txt"));
  ASSERT_EQ(wav.size(), 2u);
  std::istringstream fichier(wav[0]);
  std::string mode;
  std::size_t taille = 0;
  fichier >> mode >> taille;
  EXPECT_EQ(mode, "600");
  EXPECT_EQ(wav[1], "700");
  EXPECT_TRUE(sons_restants().empty());

  // sox reads it as 16 kHz mono 16-bit, one sample for every three frames fed.
  const std::size_t trames = (parole.size() + marque.size()) / 4;
  const fs::path copie = racine_ / "copie.wav";
  EXPECT_EQ(taille, 44u + 2u * (trames / 3));
  EXPECT_EQ(soxi("-r", copie), "16000");
  EXPECT_EQ(soxi("-c", copie), "1");
  EXPECT_EQ(soxi("-b", copie), "16");
  EXPECT_EQ(soxi("-s", copie), std::to_string(trames / 3));
  // And it holds the sentence: the same signal as sox's own conversion of
  // the speech to 16 kHz mono, at the same loudness.
  const std::vector<std::int16_t> entendu = echantillons_wav(copie);
  const std::vector<std::int16_t> reference = test::echantillons_s16(test::parole_s16("fr", kPhraseDictee, 16000, 1));
  ASSERT_FALSE(reference.empty());
  EXPECT_GT(meilleure_correlation(entendu, reference), 0.9);
  const double rapport = rms(entendu, reference.size()) / rms(reference, reference.size());
  EXPECT_GT(rapport, 0.8);
  EXPECT_LT(rapport, 1.25);

  EXPECT_EQ(refus("terminer_dictee"), "Aucune dictée en cours.");
  EXPECT_EQ(pont_->appeler("annuler_dictee", "{}"), "null");
}

TEST_F(Dictee, ShortSilentAndCancelledRecordingsAreNotTranscribed) {
  ServeurSonEssai serveur({SourceEssai{"micro", "Micro"}});
  ASSERT_TRUE(serveur.pret()) << serveur.journal();
  demarrer(&serveur);
  Niveaux niveaux(*pont_);
  struct Cas {
    std::string son;
    std::string attendu;
  };
  const Cas cas[] = {
      {test::sinus_s16(0.5, 16000, 1, 0.5), "Dictée trop courte : parlez au moins une seconde."},
      {std::string(2 * 16000 * 2, '\0'), "Le micro n'a capté aucun son. Vérifiez qu'il est branché et autorisé."},
  };
  for (const Cas& c : cas) {
    const std::size_t avant = niveaux.lus().size();
    ASSERT_EQ(pont_->appeler("commencer_dictee", "{}"), "null");
    ASSERT_TRUE(serveur.nourrir("micro", c.son));
    // A marker block of a known level tells that the sound has arrived.
    ASSERT_TRUE(serveur.nourrir("micro", test::sinus_s16(0.05, 16000, 1, 0.001)));
    ASSERT_TRUE(niveaux.attendre([avant](const std::vector<Json>& l) {
      for (std::size_t i = avant; i < l.size(); ++i)
        if (l[i].is_number() && l[i].get<double>() > 0 && l[i].get<double>() < 0.001) return true;
      return false;
    }));
    EXPECT_EQ(refus("terminer_dictee"), c.attendu);
    EXPECT_FALSE(fs::exists(racine_ / "args.txt")) << "the tool ran";
  }
  ASSERT_EQ(pont_->appeler("commencer_dictee", "{}"), "null");
  EXPECT_EQ(pont_->appeler("annuler_dictee", "{}"), "null");
  EXPECT_EQ(refus("terminer_dictee"), "Aucune dictée en cours.");
  EXPECT_EQ(pont_->appeler("annuler_dictee", "{}"), "null");
}

TEST_F(Dictee, AHouseholdOfTheUnitedStatesIsHeardInEnglish) {
  // An English sentence from a 16 kHz mono microphone: nothing to convert.
  const std::string parole = test::parole_s16("en", kPhraseAnglaise, 16000, 1);
  ASSERT_GT(parole.size(), 2u * 16000u) << "espeak-ng or sox failed";
  ServeurSonEssai serveur({SourceEssai{"micro", "Micro"}});
  ASSERT_TRUE(serveur.pret()) << serveur.journal();
  demarrer(&serveur);
  pont_->appeler("choisir_territoire", R"({"id":"us","etat":"CA"})");
  Niveaux niveaux(*pont_);
  ASSERT_EQ(pont_->appeler("commencer_dictee", "{}"), "null");
  const std::string marque = test::marque_s16(16000, 1);
  ASSERT_TRUE(serveur.nourrir("micro", parole));
  ASSERT_TRUE(serveur.nourrir("micro", marque));
  ASSERT_TRUE(attendre_marque(niveaux, 0)) << Json(niveaux.lus()).dump();
  EXPECT_EQ(pont_->appeler("terminer_dictee", "{}"), R"("Bonjour à tous.")");
  const std::vector<std::string> args = lignes(lire_fichier(racine_ / "args.txt"));
  ASSERT_GE(args.size(), 6u);
  EXPECT_EQ(args[5], "en");
  EXPECT_EQ(args.back(),
            "Survival question in English: drinking water, first aid, hypothermia, shelter, fire, povidone-iodine.");
  // The tool read the samples fed, every one, to within the last bit of the
  // 16-bit scale the WAV file is written at.
  const std::vector<std::int16_t> entendu = echantillons_wav(racine_ / "copie.wav");
  const std::vector<std::int16_t> nourri = test::echantillons_s16(parole + marque);
  ASSERT_EQ(entendu.size(), nourri.size());
  std::size_t ecarts = 0;
  for (std::size_t i = 0; i < nourri.size(); ++i) ecarts += std::abs(entendu[i] - nourri[i]) > 1;
  EXPECT_EQ(ecarts, 0u);
}

TEST_F(Dictee, TheInputsAndTheMicrophonesRefusals) {
  {
    ServeurSonEssai serveur({{"usb", "Carte USB"}, {"a", "Micro"}, {"b", "Micro"}});
    ASSERT_TRUE(serveur.pret()) << serveur.journal();
    demarrer(&serveur);
    EXPECT_EQ(pont_->appeler("entrees_audio", "{}"), R"(["Carte USB","Micro","Micro"])");
    const Json statut = Json::parse(pont_->appeler("statut", "{}"));
    EXPECT_TRUE(statut["dictee"].get<bool>());
    EXPECT_TRUE(statut["micro"].get<bool>());
    pont_.reset();
  }
  {
    ServeurSonEssai serveur({{"micro24", "Micro", "s24le", 16000, 1}});
    ASSERT_TRUE(serveur.pret()) << serveur.journal();
    demarrer(&serveur);
    EXPECT_EQ(refus("commencer_dictee"), "Format de micro non pris en charge : i24");
    // The failed start left no dictation behind.
    EXPECT_EQ(refus("terminer_dictee"), "Aucune dictée en cours.");
    pont_.reset();
  }
  demarrer(nullptr);
  EXPECT_EQ(pont_->appeler("entrees_audio", "{}"), "[]");
  EXPECT_EQ(refus("commencer_dictee"), "Aucun micro détecté.");
  // Dictation stays installed: only the microphone is missing, and said so.
  const Json statut = Json::parse(pont_->appeler("statut", "{}"));
  EXPECT_TRUE(statut["dictee"].get<bool>());
  EXPECT_FALSE(statut["micro"].get<bool>());
}


TEST_F(Dictee, AtStartUpTheRecordingsOfEndedRunsGoAndThoseOfLiveOnesStay) {
  const fs::path prive = runtime_ / ("tembra-sons-" + std::to_string(::getuid()));
  fs::create_directories(prive);
  fs::permissions(prive, fs::perms::owner_all, fs::perm_options::replace);
  // A run that ended (a child reaped) and one still running (this test).
  const pid_t enfant = ::fork();
  if (enfant == 0) ::_exit(0);
  ::waitpid(enfant, nullptr, 0);
  const fs::path fini = prive / ("tembra-radio-" + std::to_string(enfant) + "-1000.wav");
  const fs::path vivant = prive / ("tembra-dictee-" + std::to_string(::getpid()) + ".wav");
  std::ofstream(fini) << "RIFF voix du foyer";
  std::ofstream(vivant) << "RIFF voix du foyer";
  demarrer(nullptr);
  EXPECT_FALSE(fs::exists(fini));
  EXPECT_EQ(lire_fichier(vivant), "RIFF voix du foyer");
}

TEST_F(Dictee, TheWipeStopsADictationAndRemovesLeftRecordingsAndTheExitStopsOne) {
  ServeurSonEssai serveur({SourceEssai{"micro", "Micro"}});
  ASSERT_TRUE(serveur.pret()) << serveur.journal();
  demarrer(&serveur);
  // A recording left by a process that ended before deleting it.
  const fs::path prive = runtime_ / ("tembra-sons-" + std::to_string(::getuid()));
  fs::create_directories(prive);
  fs::permissions(prive, fs::perms::owner_all, fs::perm_options::replace);
  std::ofstream(prive / "tembra-dictee-999999.wav") << "RIFF voix du foyer";
  ASSERT_EQ(pont_->appeler("commencer_dictee", "{}"), "null");
  (void)pont_->appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})");
  EXPECT_EQ(refus("terminer_dictee"), "Aucune dictée en cours.");
  EXPECT_TRUE(sons_restants().empty());

  ASSERT_EQ(pont_->appeler("commencer_dictee", "{}"), "null");
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(pont_->arreter(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 15s);
}

}  // namespace
}  // namespace kavelo
