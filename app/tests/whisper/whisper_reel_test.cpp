// The runner over the real whisper-cli and the build's tiny model, whose
// decoder answers "bonjour" for any sound: the arguments, the WAV file and
// the exit conventions of the pinned tool.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "dossier_temporaire.hpp"
#include "saisie_vocale/transcription.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

class WhisperReel : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* outil = std::getenv("KAVELO_WHISPER_OUTIL");
    const char* modele = std::getenv("KAVELO_WHISPER_MODELE");
    ASSERT_TRUE(outil && modele) << "run through ctest";
    fs::create_directories(dossier_.chemin() / "donnees" / "modeles");
    modele_ = dossier_.chemin() / "donnees" / "modeles" / "ggml-base.bin";
    fs::copy_file(modele, modele_);
    ::setenv("TEMBRA_WHISPER", outil, 1);
    ::unsetenv("TEMBRA_MODELE_DICTEE");
    outils_ = {dossier_.chemin(), dossier_.chemin() / "donnees", std::nullopt};
    // Two seconds of a voice-like tone at 16 kHz.
    std::vector<float> son(32000);
    for (std::size_t i = 0; i < son.size(); ++i)
      son[i] = 0.3f * std::sin(2 * 3.14159265f * 220.0f * static_cast<float>(i) / 16000.0f);
    wav_ = dossier_.chemin() / "son.wav";
    ASSERT_TRUE(ecrire_wav(wav_, son));
  }
  void TearDown() override { ::unsetenv("TEMBRA_WHISPER"); }
  test::DossierTemporaire dossier_;
  fs::path modele_, wav_;
  OutilsDictee outils_;
};

TEST_F(WhisperReel, TheToolTranscribesTheRecordingInBothLanguages) {
  for (auto langue : {LangueDictee::francais, LangueDictee::anglais}) {
    const auto texte =
        transcrire_fichier(outils_, wav_, langue == LangueDictee::francais ? kInviteDictee : kInviteDicteeAnglais, langue);
    ASSERT_TRUE(texte) << texte.error().texte();
    EXPECT_EQ(*texte, "bonjour");
  }
}

TEST_F(WhisperReel, AFileThatIsNoModelFailsWithTheToolsLastLines) {
  std::ofstream(modele_, std::ios::binary | std::ios::trunc) << "ceci n'est pas un modèle";
  const auto texte = transcrire_fichier(outils_, wav_, kInviteDictee, LangueDictee::francais);
  ASSERT_FALSE(texte);
  const std::string message = texte.error().texte();
  EXPECT_TRUE(message.starts_with("La transcription a échoué : ")) << message;
  EXPECT_NE(message.find("failed to initialize whisper context"), std::string::npos) << message;
}

}  // namespace
}  // namespace kavelo::app
