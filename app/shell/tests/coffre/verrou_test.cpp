#include "coffre/verrou.hpp"

#include <gtest/gtest.h>

#include "appel.hpp"
#include "coffre/codes_verrou.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;
using kavelo::test::ecrire;
using kavelo::test::lire;

using test::Appel;

std::string repondre_etat(Verrou& verrou) {
  Appel a;
  repondre_etat_verrou(a.requete("etat_verrou"), verrou);
  EXPECT_TRUE(a.reponse && a.reponse->succes);
  return a.texte();
}

TEST(EnregistrementVerrou, ReadsAnySubsetOfItsKeysAndRefusesInvalidFilesWhole) {
  struct Cas {
    std::string nom;
    std::string texte;
    std::optional<EnregistrementVerrou> attendu;
  };
  const std::vector<Cas> cas = {
      {"only erreurs", R"({"erreurs":5})",
       EnregistrementVerrou{std::nullopt, std::nullopt, 5, 0, 0}},
      {"everything",
       R"({"code":"$a","contrainte":"$b","erreurs":1,"prochain_essai_ms":18446744073709551615,"echecs_biometrie":4294967295})",
       EnregistrementVerrou{"$a", "$b", 1, UINT64_MAX, UINT32_MAX}},
      {"nulls and other keys", R"({"code":null,"contrainte":null,"autre":[1,2]})",
       EnregistrementVerrou{}},
      {"empty object", " {} \n", EnregistrementVerrou{}},
      {"code twice", R"({"code":"$a","code":"$b"})", std::nullopt},
      {"comma after the brace", R"({"erreurs":1},)", std::nullopt},
      {"erreurs over 32 bits", R"({"erreurs":4294967296})", std::nullopt},
      {"negative wait", R"({"prochain_essai_ms":-1})", std::nullopt},
      {"wait over 64 bits", R"({"prochain_essai_ms":18446744073709551616})", std::nullopt},
      {"code as number", R"({"code":12345678})", std::nullopt},
      {"erreurs as text", R"({"erreurs":"5"})", std::nullopt},
      {"erreurs as float", R"({"erreurs":5.0})", std::nullopt},
      {"an array", R"([1])", std::nullopt},
      {"not JSON", "verrou", std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(lire_texte_verrou(c.texte), c.attendu) << c.nom;
}

TEST(Verrou, AMissingOrDamagedFileGivesTheEmptyRecordAndIsLeftAlone) {
  DossierTemporaire d;
  auto sans = Verrou::charger(d.chemin());
  EXPECT_EQ(sans->chemin(), d / "verrou.json");
  EXPECT_EQ(repondre_etat(*sans), R"({"actif":false,"contrainte":false,"attente_s":0})");
  EXPECT_FALSE(fs::exists(d / "verrou.json"));

  ecrire(d / "verrou.json", R"({"code":"$argon2id$x","code":"$argon2id$y"})");
  auto abime = Verrou::charger(d.chemin());
  EXPECT_EQ(repondre_etat(*abime), R"({"actif":false,"contrainte":false,"attente_s":0})");
  EXPECT_EQ(lire(d / "verrou.json"), R"({"code":"$argon2id$x","code":"$argon2id$y"})");

  ecrire(d / "verrou.json", R"({"code":"$argon2id$x","erreurs":3})");
  EXPECT_EQ(repondre_etat(*Verrou::charger(d.chemin())),
            R"({"actif":true,"contrainte":false,"attente_s":0})");
}

TEST(Verrou, StatusCapsTheWaitAtOneHourAndRoundsUp) {
  DossierTemporaire d;
  Verrou verrou(d / "verrou.json", {});
  struct Cas {
    std::int64_t decalage_ms;
    std::uint64_t attente;
  };
  for (const Cas c : {Cas{2 * 3'600'000, 3600}, Cas{400, 1}, Cas{20'000, 20}, Cas{-1000, 0}}) {
    verrou.sous_verrou([&](EnregistrementVerrou& e) {
      e.prochain_essai_ms = static_cast<std::uint64_t>(
          static_cast<std::int64_t>(moteur::maintenant_ms()) + c.decalage_ms);
      e.contrainte = "$argon2id$y";
    });
    const StatutVerrou s = secondes_avant_essai(verrou);
    EXPECT_EQ(s.attente_s, c.attente) << c.decalage_ms;
    EXPECT_FALSE(s.code);
    EXPECT_TRUE(s.contrainte);
  }
}

TEST(EcrireVerrou, WritesCompactJsonInKeyOrderAndDeletesTheFileOfAnEmptyRecord) {
  DossierTemporaire d;
  const fs::path chemin = d / "donnees" / "verrou.json";
  EnregistrementVerrou e{"$argon2id$v=19$abc", std::nullopt, 2, 1700000000000, 1};
  ASSERT_TRUE(ecrire_verrou(chemin, e));
  EXPECT_EQ(
      lire(chemin),
      R"({"code":"$argon2id$v=19$abc","contrainte":null,"erreurs":2,"prochain_essai_ms":1700000000000,"echecs_biometrie":1})");
  EXPECT_EQ(lire_texte_verrou(lire(chemin)), e);
  EXPECT_FALSE(fs::exists(chemin.string() + ".provisoire"));

  // A wait alone does not make a record: it does not survive a restart.
  ASSERT_TRUE(
      ecrire_verrou(chemin, EnregistrementVerrou{std::nullopt, std::nullopt, 0, UINT64_MAX, 0}));
  EXPECT_FALSE(fs::exists(chemin));
  ASSERT_TRUE(ecrire_verrou(chemin, EnregistrementVerrou{}));  // nothing to delete
}

TEST(EcrireVerrou, WriteFailuresCarryTheirContextAndFolderFailuresComeBare) {
  DossierTemporaire d;
  fs::create_directories(d / "verrou.json.provisoire");
  auto r = ecrire_verrou(d / "verrou.json", EnregistrementVerrou{"$x", std::nullopt, 0, 0, 0});
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().texte().starts_with("écriture du verrou: ")) << r.error().texte();

  ecrire(d / "fichier", "x");
  auto dossier = ecrire_verrou(d / "fichier" / "verrou.json",
                               EnregistrementVerrou{"$x", std::nullopt, 0, 0, 0});
  ASSERT_FALSE(dossier);
  EXPECT_FALSE(dossier.error().texte().starts_with("écriture du verrou"))
      << dossier.error().texte();
}

TEST(MessageCodeIncorrect, NamesTheWaitOnlyWhenThereIsOne) {
  EXPECT_EQ(message_code_incorrect(0).texte(), "Code incorrect.");
  EXPECT_EQ(message_code_incorrect(30).texte(), "Code incorrect. Nouvel essai possible dans 30 s.");
  EXPECT_EQ(message_code_incorrect(3600).texte(),
            "Code incorrect. Nouvel essai possible dans 3600 s.");
}

}  // namespace
}  // namespace kavelo::app
