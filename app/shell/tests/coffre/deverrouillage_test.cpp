#include <gtest/gtest.h>
#include <stdlib.h>

#include "coffre/codes_verrou.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "coffre/verrou.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using Genre = IssueDeverrouillage::Genre;
using test::DossierTemporaire;
using test::ecrire;
using test::lire;

const std::string kCode = "phare-de-sein-29";
const std::string kContrainte = "tempete";

// A data directory with a lock, a vault state and counters of what the
// unlock set going.
class Deverrouillage : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus", 1);
    suites.rouvrir_donnees = [this] { ++reouvertures; };
  }

  void poser_codes(bool contrainte) {
    ASSERT_TRUE(ecrire_verrou(
        d / "verrou.json",
        EnregistrementVerrou{
            moteur::hacher_code(kCode).value(),
            contrainte ? std::optional(moteur::hacher_code(kContrainte).value()) : std::nullopt, 0,
            0, 0}));
    verrou = Verrou::charger(d.chemin());
  }

  Resultat<IssueDeverrouillage> essayer(std::string_view code) {
    return traiter_deverrouillage(code, *verrou, coffre, suites);
  }

  EnregistrementVerrou enregistrement() {
    return verrou->sous_verrou([](const EnregistrementVerrou& e) { return e; });
  }

  // Lets the running wait pass without waiting.
  void laisser_passer_attente() {
    verrou->sous_verrou([](EnregistrementVerrou& e) { e.prochain_essai_ms = 0; });
  }

  DossierTemporaire d;
  std::shared_ptr<Verrou> verrou = Verrou::charger(d.chemin());
  Coffre coffre{d.chemin()};
  SuitesDeverrouillage suites;
  int reouvertures = 0;
};

TEST_F(Deverrouillage, WithoutLockCodeAnyCodeOpensAndNothingChanges) {
  for (const std::string& code : std::vector<std::string>{"", "n'importe", kCode}) {
    auto r = essayer(code);
    ASSERT_TRUE(r) << r.error().texte();
    EXPECT_EQ(json_compact(json_issue(*r)), R"({"issue":"ouvert"})");
  }
  EXPECT_FALSE(fs::exists(d / "verrou.json"));
  EXPECT_FALSE(fs::exists(d / "coffre.json"));
  EXPECT_EQ(reouvertures, 0);
}

TEST_F(Deverrouillage, WrongCodesWaitLongerAndLongerAndAWaitStopsEveryExamination) {
  poser_codes(false);
  const std::vector<std::uint64_t> attendues = {0,   0,   30,   60,   120,  240,
                                                480, 960, 1920, 3600, 3600, 3600};
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    laisser_passer_attente();
    auto r = essayer("mauvais code");
    ASSERT_TRUE(r) << r.error().texte();
    EXPECT_EQ(*r, (IssueDeverrouillage{Genre::Refuse, attendues[i]})) << "failure " << i + 1;
    EXPECT_EQ(enregistrement().erreurs, i + 1);
    // Saved at once: a restart keeps the count and the wait.
    EXPECT_EQ(lire_texte_verrou(lire(d / "verrou.json"))->erreurs, i + 1);
  }
  EXPECT_EQ(json_compact(json_issue(IssueDeverrouillage{Genre::Refuse, 30})),
            R"({"issue":"refuse","attente_s":30})");

  // Three failures, then a code typed 10 s into the 30 s wait: not examined,
  // and the wait neither grows nor restarts. The answer is the time left when
  // the code came in, bracketed by the clock around the call: a loaded
  // machine may take seconds to save the record.
  const std::uint64_t prochain = moteur::maintenant_ms() + 20'000;
  verrou->sous_verrou([prochain](EnregistrementVerrou& e) {
    e.erreurs = 3;
    e.prochain_essai_ms = prochain;
  });
  for (const std::string& code : std::vector<std::string>{"mauvais code", kCode}) {
    const std::uint64_t avant = moteur::maintenant_ms();
    auto r = essayer(code);
    const std::uint64_t apres = moteur::maintenant_ms();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->genre, Genre::Refuse) << code;
    EXPECT_LE(r->attente_s, moteur::secondes_avant(prochain, avant)) << code;
    EXPECT_GE(r->attente_s, moteur::secondes_avant(prochain, apres)) << code;
    EXPECT_GE(r->attente_s, 1u) << code;
    EXPECT_EQ(enregistrement().erreurs, 3u);
    EXPECT_EQ(enregistrement().prochain_essai_ms, prochain);
  }
  EXPECT_FALSE(coffre.ouvert());
  EXPECT_EQ(reouvertures, 0);
}

TEST_F(Deverrouillage, TheRightCodeResetsTheCountersAndCreatesTheVaultUnderTheCode) {
  poser_codes(false);
  ASSERT_TRUE(essayer("faux"));
  verrou->sous_verrou([](EnregistrementVerrou& e) { e.echecs_biometrie = 2; });
  auto r = essayer("  " + kCode + "\t");  // typed with white space around it
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(*r, (IssueDeverrouillage{Genre::Ouvert, 0}));
  EXPECT_EQ(enregistrement().erreurs, 0u);
  EXPECT_EQ(enregistrement().echecs_biometrie, 0u);
  EXPECT_EQ(enregistrement().prochain_essai_ms, 0u);

  ASSERT_TRUE(coffre.ouvert());
  EXPECT_EQ(reouvertures, 1);
  EXPECT_EQ(coffre.protection(), static_cast<std::uint8_t>(NiveauProtection::Code));
  auto enregistre = moteur::lire_enregistre(d.chemin());
  ASSERT_TRUE(enregistre && *enregistre);
  EXPECT_EQ((*enregistre)->scelle.protection, NiveauProtection::Code);
  EXPECT_FALSE(fs::exists(d / "coffre.cle"));
  auto cle = moteur::desceller_par_code((*enregistre)->scelle, kCode);
  ASSERT_TRUE(cle);
  EXPECT_TRUE(*cle == *coffre.copie_cle());
  EXPECT_EQ(moteur::chercher_cle_dossier(d / "x").genre, moteur::AccesDossier::Genre::Ouvert);

  // Once open, the right code opens nothing more.
  ASSERT_TRUE(essayer(kCode));
  EXPECT_EQ(reouvertures, 1);
}

TEST_F(Deverrouillage, AKeyProtectedWithoutCodeMovesUnderTheCodeAtTheFirstUnlock) {
  // The vault was made before any lock code: its key lies in coffre.cle.
  Coffre premier(d.chemin());
  ouvrir_coffre_au_demarrage(premier, false);
  ASSERT_TRUE(fs::exists(d / "coffre.cle"));
  const Cle32 cle = *premier.copie_cle();
  poser_codes(false);
  Coffre redemarre(d.chemin());
  ouvrir_coffre_au_demarrage(redemarre, true);
  ASSERT_TRUE(redemarre.ouvert());  // a key file needs no code

  // Locked again (as after a start where the key could not be read): the code opens it.
  fermer_coffre(coffre, std::nullopt);
  auto r = essayer(kCode);
  ASSERT_TRUE(r) << r.error().texte();
  ASSERT_TRUE(coffre.ouvert());
  EXPECT_TRUE(*coffre.copie_cle() == cle);
  EXPECT_EQ(coffre.protection(), static_cast<std::uint8_t>(NiveauProtection::Code));
  EXPECT_FALSE(fs::exists(d / "coffre.cle"));
  auto enregistre = moteur::lire_enregistre(d.chemin());
  EXPECT_EQ((*enregistre)->scelle.protection, NiveauProtection::Code);
  EXPECT_FALSE((*enregistre)->precedent);
  EXPECT_EQ(reouvertures, 1);
}

TEST_F(Deverrouillage, AVaultTheRightCodeCannotOpenIsAFailureNotAnOpening) {
  poser_codes(false);
  // A vault sealed under another code (a record from elsewhere).
  moteur::Enregistre autre;
  autre.identifiant = "0011223344556677";
  Cle32 k;
  k.data()[0] = 1;
  autre.scelle = moteur::sceller_par_code(k, "un autre code").value();
  ASSERT_TRUE(moteur::ecrire_enregistre(d.chemin(), autre));

  auto r = essayer(kCode);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "Ce code n'ouvre pas la clé du stockage.");
  EXPECT_EQ(coffre.probleme(), "Ce code n'ouvre pas la clé du stockage.");
  EXPECT_FALSE(coffre.ouvert());
  EXPECT_EQ(reouvertures, 0);
  EXPECT_EQ(enregistrement().erreurs, 0u);  // the lock code itself was right
  EXPECT_EQ(moteur::lire_enregistre(d.chemin())->value().scelle.enveloppe, autre.scelle.enveloppe);
}

TEST_F(Deverrouillage, TheDuressCodeComesFirstEvenDuringAWaitAndCountsNothing) {
  poser_codes(true);
  verrou->sous_verrou([](EnregistrementVerrou& e) {
    e.erreurs = 4;
    e.prochain_essai_ms = moteur::maintenant_ms() + 60'000;
  });
  const std::string avant = lire(d / "verrou.json");
  int effacements = 0;

  // Without a wipe to run, say so, never pretend.
  auto sans = essayer(" " + kContrainte + " ");
  ASSERT_FALSE(sans);
  EXPECT_EQ(effacements, 0);

  suites.effacer_donnees = [&](const Coffre::Reservation& tenue) {
    EXPECT_TRUE(tenue.owns_lock());
    ++effacements;
  };
  auto r = essayer(" " + kContrainte + " ");
  ASSERT_TRUE(r);
  EXPECT_EQ(json_compact(json_issue(*r)), R"({"issue":"efface"})");
  EXPECT_EQ(effacements, 1);
  EXPECT_EQ(enregistrement().erreurs, 4u);
  EXPECT_EQ(lire(d / "verrou.json"), avant);
  EXPECT_FALSE(coffre.ouvert());
}

TEST_F(Deverrouillage, AWrongCodeCostsAsMuchWithADuressCodeAsWithout) {
  const auto calculs_d_un_essai = [&] {
    laisser_passer_attente();
    const std::uint64_t avant = moteur::calculs_argon2();
    EXPECT_EQ(essayer("faux")->genre, Genre::Refuse);
    return moteur::calculs_argon2() - avant;
  };
  poser_codes(false);
  const std::uint64_t sans_contrainte = calculs_d_un_essai();
  poser_codes(true);
  EXPECT_EQ(calculs_d_un_essai(), sans_contrainte);
  EXPECT_EQ(sans_contrainte, 2u);
  // A duress hash that does not parse costs the same too.
  verrou->sous_verrou([](EnregistrementVerrou& e) { e.contrainte = "$argon2id$abîmé"; });
  EXPECT_EQ(calculs_d_un_essai(), sans_contrainte);
}

TEST_F(Deverrouillage, AWaitLeftByAClockSetBackIsBroughtWithinAnHour) {
  poser_codes(false);
  const std::uint64_t an = 365ull * 24 * 3'600'000;
  verrou->sous_verrou([&](EnregistrementVerrou& e) {
    e.erreurs = 3;
    e.prochain_essai_ms = moteur::maintenant_ms() + an;
  });
  auto r = essayer(kCode);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->genre, Genre::Refuse);
  EXPECT_LE(r->attente_s, 3600u);
  EXPECT_GE(r->attente_s, 3599u);
  // Saved brought back, so that a restart keeps the hour, not the year.
  const auto lu = lire_texte_verrou(lire(d / "verrou.json"));
  EXPECT_LE(lu->prochain_essai_ms, moteur::maintenant_ms() + 3'600'000);
  EXPECT_EQ(lu->erreurs, 3u);
}

TEST_F(Deverrouillage, ALockFileThatCannotBeWrittenFailsTheAttemptButStillCounts) {
  poser_codes(false);
  fs::create_directories(d / "verrou.json.provisoire");
  auto faux = essayer("faux");
  ASSERT_FALSE(faux);
  EXPECT_TRUE(faux.error().texte().starts_with("écriture du verrou")) << faux.error().texte();
  EXPECT_EQ(enregistrement().erreurs, 1u);

  auto juste = essayer(kCode);
  ASSERT_FALSE(juste);
  EXPECT_EQ(enregistrement().erreurs, 0u);
  EXPECT_FALSE(coffre.ouvert());
}

}  // namespace
}  // namespace kavelo::app
