// The speech-to-text runner over a stand-in tool (a shell script that logs
// its arguments and prints what the test chose), the WAV file it reads, and
// the cleaning of the tool's output.
#include "saisie_vocale/transcription.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "dossier_temporaire.hpp"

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

class Transcription : public ::testing::Test {
 protected:
  void SetUp() override {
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
                          "KAVELO_ESSAI_PLEINE", "KAVELO_ESSAI_ERREURS", "KAVELO_ESSAI_CODE"})
      ::unsetenv(v);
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
  test::DossierTemporaire dossier_;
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

TEST(SortieWhisper, TheWavIsPrivateAndNeverWrittenThroughALink) {
  const auto dossier = dossier_sons_prives();
  ASSERT_TRUE(dossier) << dossier.error().texte();
  struct stat st {};
  ASSERT_EQ(::stat(dossier->c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  test::DossierTemporaire ailleurs;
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
