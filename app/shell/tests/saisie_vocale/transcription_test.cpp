// The speech-to-text runner over a stand-in tool (a shell script that logs
// its arguments and prints what the test chose), the WAV file it reads, and
// the cleaning of the tool's output.
#include "saisie_vocale/transcription.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "dossier_temporaire.hpp"
#include "processus.hpp"
#include "serveur_son.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void ecrire(const fs::path& p, std::string_view texte) {
  std::ofstream(p, std::ios::binary) << texte;
}

// The private sound folder is moved into a scratch runtime folder: a wipe
// run by another test process empties the shared one, tool outputs included.
class Transcription : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) ancien_runtime_ = v;
    ::setenv("XDG_RUNTIME_DIR", runtime_.chemin().c_str(), 1);
    fs::create_directories(dossier_.chemin() / "donnees" / "modeles");
    outils_ = {dossier_.chemin(), dossier_.chemin() / "donnees", std::nullopt};
    outil_ = dossier_.chemin() / "faux-whisper";
    ecrire(outil_,
           "#!/bin/sh\n"
           "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$KAVELO_ESSAI_ARGS\"; done\n"
           "echo -- >> \"$KAVELO_ESSAI_ARGS\"\n"
           "case \" $* \" in *' -ac 0 '*) printf '%s' \"$KAVELO_ESSAI_PLEINE\";; *) printf '%s' \"$KAVELO_ESSAI_SORTIE\";; esac\n"
           "printf '%s' \"$KAVELO_ESSAI_ERREURS\" >&2\n"
           "exit \"${KAVELO_ESSAI_CODE:-0}\"\n");
    fs::permissions(outil_, fs::perms::owner_all);
    ecrire(dossier_.chemin() / "donnees" / "modeles" / "ggml-base.bin", "modele");
    ::setenv("TEMBRA_WHISPER", outil_.c_str(), 1);
    ::setenv("KAVELO_ESSAI_ARGS", (dossier_.chemin() / "args.txt").c_str(), 1);
    ::setenv("KAVELO_ESSAI_SORTIE", "", 1);
    ::setenv("KAVELO_ESSAI_PLEINE", "", 1);
    ::setenv("KAVELO_ESSAI_ERREURS", "", 1);
    ::setenv("KAVELO_ESSAI_CODE", "0", 1);
    ::unsetenv("TEMBRA_MODELE_DICTEE");
  }
  void TearDown() override {
    for (const char* v : {"TEMBRA_WHISPER", "TEMBRA_MODELE_DICTEE", "KAVELO_ESSAI_ARGS", "KAVELO_ESSAI_SORTIE",
                          "KAVELO_ESSAI_PLEINE", "KAVELO_ESSAI_ERREURS", "KAVELO_ESSAI_CODE", "KAVELO_ESSAI_SIGNAUX"})
      ::unsetenv(v);
    if (ancien_runtime_)
      ::setenv("XDG_RUNTIME_DIR", ancien_runtime_->c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
  }
  fs::path wav(double secondes) {
    const fs::path p = dossier_.chemin() / "son.wav";
    std::vector<float> s(static_cast<std::size_t>(secondes * 16000), 0.1f);
    EXPECT_TRUE(ecrire_wav(p, s));
    return p;
  }
  // The arguments of each run, in order.
  std::vector<std::vector<std::string>> runs() {
    std::vector<std::vector<std::string>> r(1);
    std::istringstream s(lire(dossier_.chemin() / "args.txt"));
    for (std::string ligne; std::getline(s, ligne);) {
      if (ligne == "--")
        r.emplace_back();
      else
        r.back().push_back(ligne);
    }
    r.pop_back();
    return r;
  }
  kavelo::test::DossierTemporaire dossier_;
  kavelo::test::DossierTemporaire runtime_;
  std::optional<std::string> ancien_runtime_;
  OutilsDictee outils_;
  fs::path outil_;
};

TEST_F(Transcription, ArgumentsAndAudioContextFollowTheRecordingLength) {
  const std::string fils = std::to_string(std::min(std::max(std::thread::hardware_concurrency(), 1u), 8u));
  const std::pair<double, std::string> cas[] = {{5, "384"}, {10, "576"}, {28, "1472"}, {29, "0"}};
  for (const auto& [secondes, contexte] : cas) {
    fs::remove(dossier_.chemin() / "args.txt");
    ::setenv("KAVELO_ESSAI_SORTIE", " Bonjour.\n", 1);
    ::setenv("KAVELO_ESSAI_PLEINE", " Bonjour.\n", 1);
    const auto texte = transcrire_fichier(outils_, wav(secondes), kInviteDictee, LangueDictee::francais);
    ASSERT_TRUE(texte) << texte.error().texte();
    EXPECT_EQ(*texte, "Bonjour.");
    const auto r = runs();
    ASSERT_EQ(r.size(), 1u) << secondes;
    const std::vector<std::string> attendu = {
        "-m", (dossier_.chemin() / "donnees" / "modeles" / "ggml-base.bin").string(), "-f",
        (dossier_.chemin() / "son.wav").string(), "-l", "fr", "-nt", "-np", "-t", fils, "-ac", contexte,
        "--prompt", std::string(kInviteDictee)};
    EXPECT_EQ(r[0], attendu) << secondes;
  }
  EXPECT_EQ(kInviteDictee.size(), 105u);
  EXPECT_EQ(kInviteDicteeAnglais.size(), 101u);
}

TEST_F(Transcription, ALoopingFirstRunIsRunAgainWithTheFullContext) {
  ::setenv("KAVELO_ESSAI_SORTIE", "Merci. Merci. Merci. Merci.", 1);
  ::setenv("KAVELO_ESSAI_PLEINE", "Deux bouteilles d'eau.\n", 1);
  const auto texte = transcrire_fichier(outils_, wav(5), "", LangueDictee::anglais);
  ASSERT_TRUE(texte);
  EXPECT_EQ(*texte, "Deux bouteilles d'eau.");
  const auto r = runs();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0][5], "en");
  EXPECT_EQ(r[0][11], "384");
  EXPECT_EQ(r[1][11], "0");
  EXPECT_EQ(r[1].back(), "");

  // A long recording is run once; its loop is cleaned, not run again.
  fs::remove(dossier_.chemin() / "args.txt");
  ::setenv("KAVELO_ESSAI_PLEINE", "Bonjour à tous. Bonjour à tous. Bonjour à tous. Fin", 1);
  const auto long_ = transcrire_fichier(outils_, wav(29), "", LangueDictee::francais);
  ASSERT_TRUE(long_);
  EXPECT_EQ(*long_, "Bonjour à tous. Fin");
  EXPECT_EQ(runs().size(), 1u);
}

TEST_F(Transcription, Failures) {
  ::setenv("KAVELO_ESSAI_CODE", "3", 1);
  auto r = transcrire_fichier(outils_, wav(2), "", LangueDictee::francais);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "La transcription a échoué : ");

  ::setenv("KAVELO_ESSAI_ERREURS", "un\ndeux\r\ntrois\nerror: failed to initialize whisper context\n", 1);
  r = transcrire_fichier(outils_, wav(2), "", LangueDictee::francais);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "La transcription a échoué : deux trois error: failed to initialize whisper context");

  const fs::path absent = dossier_.chemin() / "pas-la" / "whisper-cli";
  ::setenv("TEMBRA_WHISPER", absent.c_str(), 1);
  r = transcrire_fichier(outils_, wav(2), "", LangueDictee::francais);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().texte().starts_with("impossible de lancer " + absent.string())) << r.error().texte();

  ::setenv("TEMBRA_WHISPER", outil_.c_str(), 1);
  ::setenv("TEMBRA_MODELE_DICTEE", "modeles/absent.bin", 1);
  r = transcrire_fichier(outils_, wav(2), "", LangueDictee::francais);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "Aucun modèle de dictée dans donnees/modeles.");
}

TEST_F(Transcription, AToolPastItsTimeLimitIsTerminatedThenKilled) {
  const std::pair<std::optional<std::uintmax_t>, long long> limites[] = {
      {std::nullopt, 300}, {10, 300}, {44, 300}, {44 + 2 * 800, 301}, {44 + 2 * 80000, 350}, {44 + 2 * 1920000, 1500}};
  for (const auto& [taille, secondes] : limites) EXPECT_EQ(limite_whisper(taille).count(), secondes);

  // One stand-in leaves when told to, the other only notes the request.
  const fs::path journal = dossier_.chemin() / "signaux.txt";
  ::setenv("KAVELO_ESSAI_SIGNAUX", journal.c_str(), 1);
  const std::pair<std::string_view, bool> outils[] = {
      {"trap 'echo TERM >> \"$KAVELO_ESSAI_SIGNAUX\"; exit 0' TERM\n", false},
      {"trap 'echo TERM >> \"$KAVELO_ESSAI_SIGNAUX\"' TERM\n", true},
  };
  for (const auto& [piege, sourd] : outils) {
    fs::remove(journal);
    const fs::path lent = dossier_.chemin() / "whisper-lent";
    ecrire(lent, "#!/bin/sh\necho $$ > \"$KAVELO_ESSAI_SIGNAUX.pid\"\n" + std::string(piege) +
                     "while :; do sleep 0.1; done\n");
    fs::permissions(lent, fs::perms::owner_all);
    ::setenv("TEMBRA_WHISPER", lent.c_str(), 1);
    const auto debut = std::chrono::steady_clock::now();
    const auto r = lancer_whisper(outils_, wav(2), "", 0, LangueDictee::francais, std::chrono::seconds(1));
    const auto duree = std::chrono::steady_clock::now() - debut;
    ASSERT_FALSE(r) << sourd;
    EXPECT_EQ(r.error().texte(), "La transcription a échoué : délai de 1 s dépassé");
    EXPECT_EQ(lire(journal), "TERM\n") << sourd;
    const pid_t pid = std::stoi(lire(journal.string() + ".pid"));
    const int signale = ::kill(pid, 0);
    const int code = errno;
    EXPECT_EQ(signale, -1) << sourd;
    EXPECT_EQ(code, ESRCH) << sourd;
    if (sourd)
      EXPECT_GE(duree, std::chrono::seconds(3));
    else
      EXPECT_LT(duree, std::chrono::seconds(3));
  }
}

// A pid that no process holds any more: a child that ended and was reaped.
pid_t pid_fini() {
  const pid_t enfant = ::fork();
  if (enfant == 0) ::_exit(0);
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  return enfant;
}

TEST(SonsPrives, TheNameCarriesTheProcess) {
  const std::pair<std::string_view, std::optional<pid_t>> noms[] = {
      {"tembra-dictee-4242.wav", 4242},
      {"tembra-radio-4242-1766140000123.wav", 4242},
      {"tembra-sortie-4242-0.txt", 4242},
      {"tembra-erreurs-4242-17.txt", 4242},
      {"tembra-dictee-4242-1.wav", std::nullopt},
      {"tembra-radio-4242.wav", std::nullopt},
      {"tembra-sortie-4242-.txt", std::nullopt},
      {"tembra-dictee-0.wav", std::nullopt},
      {"tembra-dictee--1.wav", std::nullopt},
      {"tembra-dictee-+7.wav", std::nullopt},
      {"tembra-dictee-99999999999999999999.wav", std::nullopt},
      {"tembra-dictee-.wav", std::nullopt},
      {"tembra-dictee-4242.txt", std::nullopt},
      {"tembra-essai-lien.wav", std::nullopt},
      {"son.wav", std::nullopt},
  };
  for (const auto& [nom, pid] : noms) EXPECT_EQ(processus_du_son(nom), pid) << nom;
}

// The private folder moved into a scratch runtime folder, and a second
// process that keeps running.
class SonsOrphelins : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) ancien_ = v;
    ::setenv("XDG_RUNTIME_DIR", runtime_.chemin().c_str(), 1);
    vivant_ = ::fork();
    if (vivant_ == 0) {
      ::pause();
      ::_exit(0);
    }
  }
  void TearDown() override {
    if (vivant_ > 0) {
      ::kill(vivant_, SIGKILL);
      ::waitpid(vivant_, nullptr, 0);
    }
    if (ancien_)
      ::setenv("XDG_RUNTIME_DIR", ancien_->c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
  }
  kavelo::test::DossierTemporaire runtime_;
  std::optional<std::string> ancien_;
  pid_t vivant_ = -1;
};

TEST_F(SonsOrphelins, OnlyTheLeftoversOfEndedProcessesGo) {
  const auto dossier = dossier_sons_prives();
  ASSERT_TRUE(dossier) << dossier.error().texte();
  ASSERT_TRUE(dossier->string().starts_with(runtime_.chemin().string()));
  const std::string mort = std::to_string(pid_fini());
  const std::string moi = std::to_string(::getpid());
  const std::vector<std::string> partent = {"tembra-dictee-" + mort + ".wav", "tembra-radio-" + mort + "-5000.wav",
                                            "tembra-sortie-" + mort + "-0.txt", "tembra-erreurs-" + mort + "-0.txt"};
  const std::vector<std::string> restent = {"tembra-dictee-" + moi + ".wav", "tembra-radio-" + moi + "-5000.wav",
                                            "tembra-dictee-" + std::to_string(vivant_) + ".wav",
                                            "tembra-essai-" + mort + ".wav", "notes.txt"};
  for (const auto& nom : partent) ecrire(*dossier / nom, "RIFF voix du foyer");
  for (const auto& nom : restent) ecrire(*dossier / nom, "RIFF voix du foyer");
  // A link under a leftover's name goes without its target being touched;
  // a folder under one stays.
  kavelo::test::DossierTemporaire ailleurs;
  const fs::path cible = ailleurs / "cible.wav";
  ecrire(cible, "intact");
  const fs::path lien = *dossier / ("tembra-radio-" + mort + "-6000.wav");
  fs::create_symlink(cible, lien);
  const fs::path sous_dossier = *dossier / ("tembra-dictee-" + std::to_string(pid_fini()) + ".wav");
  fs::create_directory(sous_dossier);

  effacer_sons_orphelins();

  for (const auto& nom : partent) EXPECT_FALSE(fs::exists(*dossier / nom)) << nom;
  for (const auto& nom : restent) EXPECT_EQ(lire(*dossier / nom), "RIFF voix du foyer") << nom;
  EXPECT_FALSE(fs::exists(fs::symlink_status(lien)));
  EXPECT_EQ(lire(cible), "intact");
  EXPECT_TRUE(fs::is_directory(sous_dossier));
}

TEST(SortieWhisper, LineCleaningAndRepetitions) {
  const std::pair<std::string_view, std::string_view> lignes[] = {
      {"[Musique]\n(rires)\n Sous-titrage ST' 501\nSous-titres réalisés par la communauté d'Amara.org\n", ""},
      {"(note\n  Bonjour  \r\n\n[fin", "(note Bonjour [fin"},
  };
  for (const auto& [sortie, attendu] : lignes) EXPECT_EQ(nettoyer_lignes(sortie), attendu) << sortie;
  const std::pair<std::string_view, std::string_view> repetitions[] = {
      {"Bonjour à tous. Bonjour à tous. Bonjour à tous. Fin", "Bonjour à tous. Fin"},
      {"Merci. Merci. Merci.", ""},
      {"oui oui", "oui oui"},
      {"a b c d a b c d fin", "a b c d fin"},
      {"un  deux\ttrois", "un deux trois"},
  };
  for (const auto& [texte, attendu] : repetitions) EXPECT_EQ(retirer_repetitions(texte), attendu) << texte;

  // Far past the window: a phrase said twice deep inside is still seen, and
  // one word said thousands of times is still nothing.
  std::string long_texte, attendu;
  for (int i = 0; i < 6000; ++i) {
    const std::string mot = "m" + std::to_string(i);
    long_texte += mot + " ";
    attendu += mot + " ";
    if (i == 5000) long_texte += "m4997 m4998 m4999 m5000 ";
  }
  attendu.pop_back();
  long_texte += "fin finale";
  EXPECT_EQ(retirer_repetitions(long_texte), attendu + " fin finale");
  std::string merci;
  for (int i = 0; i < 5000; ++i) merci += "Merci. ";
  EXPECT_EQ(retirer_repetitions(merci), "");
  EXPECT_EQ(retirer_repetitions(merci + "Au revoir."), "Merci. Au revoir.");
}

TEST(SortieWhisper, WavHeaderAndSamples) {
  const std::vector<float> s = {1.5f, -1.5f, 0.99999f, 0.0f, std::nanf("")};
  const std::string o = octets_wav(s);
  ASSERT_EQ(o.size(), 44u + 10u);
  EXPECT_EQ(o.substr(0, 4), "RIFF");
  EXPECT_EQ(o.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(o.substr(36, 4), "data");
  auto i16 = [&](std::size_t k) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(o[44 + 2 * k]) |
                                     (static_cast<unsigned char>(o[45 + 2 * k]) << 8));
  };
  EXPECT_EQ(i16(0), 32767);
  EXPECT_EQ(i16(1), -32767);
  EXPECT_EQ(i16(2), 32766);
  EXPECT_EQ(i16(4), 0);
  const std::pair<std::optional<std::uintmax_t>, std::uint32_t> contextes[] = {
      {10, 384}, {std::nullopt, 0}, {44 + 2 * 106880, 384}, {44 + 2 * 106881, 448}, {44 + 2 * 455040, 1472},
      {44 + 2 * 455041, 0}};
  for (const auto& [taille, attendu] : contextes) EXPECT_EQ(contexte_audio(taille), attendu);
}

// Speech said by espeak-ng and converted by sox, written by us, read back by
// sox: the header says 16 kHz mono 16-bit and the right length, and the
// samples come back as they were to within the last bit.
TEST(SortieWhisper, SoxReadsOurWavOfSpeechAsWritten) {
  const std::vector<std::int16_t> parole = kavelo::test::echantillons_s16(
      kavelo::test::parole_s16("fr", "Trois boîtes de thon dans le garage.", 16000, 1));
  ASSERT_GT(parole.size(), 16000u) << "espeak-ng or sox failed";
  std::vector<float> reels;
  for (const std::int16_t v : parole) reels.push_back(static_cast<float>(v) / 32768.0f);
  kavelo::test::DossierTemporaire dossier;
  const fs::path wav = dossier.chemin() / "parole.wav";
  ASSERT_TRUE(ecrire_wav(wav, reels));
  const auto soxi = [&](const std::string& option) {
    std::string s = kavelo::test::executer_programme({"soxi", option, wav.string()}).sortie;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  };
  EXPECT_EQ(soxi("-r"), "16000");
  EXPECT_EQ(soxi("-c"), "1");
  EXPECT_EQ(soxi("-b"), "16");
  EXPECT_EQ(soxi("-e"), "Signed Integer PCM");
  EXPECT_EQ(soxi("-s"), std::to_string(parole.size()));
  const kavelo::test::SortieProgramme brut = kavelo::test::executer_programme(
      {"sox", "-q", wav.string(), "-t", "raw", "-e", "signed-integer", "-b", "16", "-L", "-"});
  ASSERT_EQ(brut.statut, 0);
  const std::vector<std::int16_t> relu = kavelo::test::echantillons_s16(brut.sortie);
  ASSERT_EQ(relu.size(), parole.size());
  std::size_t ecarts = 0;
  for (std::size_t i = 0; i < parole.size(); ++i) ecarts += std::abs(relu[i] - parole[i]) > 1;
  EXPECT_EQ(ecarts, 0u);
}

TEST(SortieWhisper, TheWavIsPrivateAndNeverWrittenThroughALink) {
  const auto dossier = dossier_sons_prives();
  ASSERT_TRUE(dossier) << dossier.error().texte();
  struct stat st {};
  ASSERT_EQ(::stat(dossier->c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  kavelo::test::DossierTemporaire ailleurs;
  const fs::path cible = ailleurs.chemin() / "cible";
  ecrire(cible, "intact");
  const fs::path lien = *dossier / "tembra-essai-lien.wav";
  fs::remove(lien);
  fs::create_symlink(cible, lien);
  ASSERT_TRUE(ecrire_wav(lien, std::vector<float>{0.5f}));
  EXPECT_EQ(lire(cible), "intact");
  EXPECT_FALSE(fs::is_symlink(lien));
  ASSERT_EQ(::stat(lien.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  fs::remove(lien);
}

}  // namespace
}  // namespace kavelo::app
