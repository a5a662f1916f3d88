// The lock, the vault and the household database as a real tembra_pont sets
// them up on a data directory, spoken to over loopback sockets.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>

#include <sstream>

#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "base/sql.hpp"
#include "chiffrement/copie_chiffree.hpp"
#include "coffre/codes_verrou.hpp"
#include "coffre/scelle_coffre.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using moteur::EtatBase;

// What a household keeps that must never lie in the clear.
const std::vector<std::string> kSecretsDuFoyer = {"Maëlle Kerhervé", "Traitement Lévothyrox 75",
                                                  "Cache sous l'escalier", "F4KVL",
                                                  "Rendez-vous au lavoir"};

struct Pont {
  std::unique_ptr<test::ProcessusEnfant> processus;
  int port = 0;
  std::string jeton;

  explicit Pont(const fs::path& racine) {
    // Never the desktop's own keyring: the key then goes to coffre.cle.
    processus = std::make_unique<test::ProcessusEnfant>(
        test::dossier_build() + "/tembra_pont",
        std::vector<std::pair<std::string, std::string>>{
            {"TEMBRA_RACINE", racine.string()},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus"},
        });
    const auto ligne = processus->ligne(30s);
    if (!ligne) return;
    std::istringstream lecture(*ligne);
    std::string mot, adresse;
    lecture >> mot >> adresse >> jeton;
    port = std::stoi(adresse.substr(adresse.rfind(':') + 1));
  }
  ~Pont() { arreter(); }

  std::pair<int, std::string> ipc(const std::string& nom, const std::string& corps = "{}") const {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(30, 0);
    const auto r = c.Post(("/ipc/" + nom).c_str(), httplib::Headers{{"X-Jeton", jeton}}, corps,
                          "application/json");
    if (!r) return {0, ""};
    return {r->status, r->body};
  }

  void arreter() {
    if (!processus || processus->attendre(0ms)) return;
    processus->signaler(SIGTERM);
    EXPECT_EQ(processus->attendre(20s), 0);
  }
};

// Every file under the folder whose bytes hold one of the texts.
std::vector<std::string> fichiers_contenant(const fs::path& dossier,
                                            const std::vector<std::string>& textes) {
  std::vector<std::string> trouves;
  for (const auto& e : fs::recursive_directory_iterator(dossier)) {
    if (!e.is_regular_file()) continue;
    const std::string contenu = test::lire(e.path());
    for (const auto& t : textes) {
      if (contenu.find(t) != std::string::npos) trouves.push_back(e.path().string() + " : " + t);
    }
  }
  return trouves;
}

Cle32 cle_du_fichier(const fs::path& donnees) {
  const auto octets = test::lire_octets(donnees / "coffre.cle");
  EXPECT_EQ(octets.size(), 32u);
  Cle32 cle;
  std::copy_n(octets.begin(), std::min<std::size_t>(32, octets.size()), cle.data());
  return cle;
}

// A household left in clear by an earlier version: database and radio files.
void foyer_en_clair(const fs::path& donnees) {
  fs::create_directories(donnees / "foyer");
  auto base =
      moteur::preparer_base_foyer(moteur::Base::ouvrir(donnees / "foyer" / "foyer.sqlite").value());
  ASSERT_TRUE(base) << base.error().texte();
  auto membre = base->preparer(
      "INSERT INTO membres(prenom, categorie, traitements, notes) VALUES (?1, 'adulte', ?2, ?3)");
  ASSERT_TRUE(membre);
  membre->lier(1, kSecretsDuFoyer[0]).lier(2, kSecretsDuFoyer[1]).lier(3, kSecretsDuFoyer[2]);
  ASSERT_TRUE(membre->executer());
  test::ecrire(donnees / "radio" / "contacts.json",
               R"([{"indicatif":")" + kSecretsDuFoyer[3] + R"("}])");
  test::ecrire(donnees / "radio" / "messages.jsonl",
               R"({"texte":")" + kSecretsDuFoyer[4] + "\"}\n");
}

std::int64_t membres(const fs::path& donnees, const Cle32& cle) {
  auto base = moteur::ouvrir_base_chiffree(donnees / "foyer" / "foyer.sqlite", cle);
  EXPECT_TRUE(base) << base.error().texte();
  if (!base) return -1;
  return base->entier("SELECT count(*) FROM membres").value().value_or(-1);
}

TEST(PontCoffre, AnEmptyDataDirectoryGetsAVaultAndAnEncryptedDatabase) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  std::string identifiant;
  {
    Pont pont(racine.chemin());
    ASSERT_GT(pont.port, 0) << "the bridge did not start";
    EXPECT_EQ(pont.ipc("etat_verrou"),
              std::pair(200, std::string(R"({"actif":false,"contrainte":false,"attente_s":0})")));
    EXPECT_EQ(pont.ipc("deverrouiller", R"({"code":""})"),
              std::pair(200, std::string(R"({"issue":"ouvert"})")));
    EXPECT_EQ(pont.ipc("deverrouiller", "{}").first, 400);

    auto enregistre = moteur::lire_enregistre(donnees);
    ASSERT_TRUE(enregistre && *enregistre);
    identifiant = (*enregistre)->identifiant;
    EXPECT_EQ((*enregistre)->scelle.protection, moteur::NiveauProtection::Fichier);
    struct stat etat {};
    ASSERT_EQ(::stat((donnees / "coffre.cle").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_EQ(moteur::base_est_en_clair(donnees / "foyer" / "foyer.sqlite").value(),
              EtatBase::Chiffree);
    EXPECT_EQ(membres(donnees, cle_du_fichier(donnees)), 0);
    EXPECT_FALSE(fs::exists(donnees / "verrou.json"));
  }
  // The next start opens the same vault.
  Pont encore(racine.chemin());
  ASSERT_GT(encore.port, 0);
  EXPECT_EQ(moteur::lire_enregistre(donnees)->value().identifiant, identifiant);
}

TEST(PontCoffre, HouseholdDataLeftInClearAreEncryptedAtStartAndNothingPersonalStaysReadable) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  foyer_en_clair(donnees);
  ASSERT_FALSE(
      fichiers_contenant(racine.chemin(), kSecretsDuFoyer).empty());  // the scan does find them
  {
    Pont pont(racine.chemin());
    ASSERT_GT(pont.port, 0) << "the bridge did not start";
    EXPECT_EQ(fichiers_contenant(racine.chemin(), kSecretsDuFoyer), std::vector<std::string>{});
  }
  EXPECT_EQ(fichiers_contenant(racine.chemin(), kSecretsDuFoyer), std::vector<std::string>{});
  EXPECT_EQ(moteur::base_est_en_clair(donnees / "foyer" / "foyer.sqlite").value(),
            EtatBase::Chiffree);
  EXPECT_FALSE(fs::exists(donnees / "foyer" / "foyer.sqlite.clair"));
  EXPECT_EQ(membres(donnees, cle_du_fichier(donnees)), 1);
}

TEST(PontCoffre, WithALockCodeTheDataWaitForTheUnlockAndWrongCodesWaitLonger) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  foyer_en_clair(donnees);
  const std::string code = "Phare du Créac'h";
  test::ecrire(donnees / "verrou.json", R"({"code":")" + moteur::hacher_code(code).value() + "\"}");

  Pont pont(racine.chemin());
  ASSERT_GT(pont.port, 0) << "the bridge did not start";
  EXPECT_EQ(pont.ipc("etat_verrou"),
            std::pair(200, std::string(R"({"actif":true,"contrainte":false,"attente_s":0})")));
  EXPECT_FALSE(fs::exists(donnees / "coffre.json"));  // made at the first unlock, under the code

  EXPECT_EQ(pont.ipc("deverrouiller", R"({"code":"faux"})"),
            std::pair(200, std::string(R"({"issue":"refuse","attente_s":0})")));
  EXPECT_EQ(pont.ipc("deverrouiller", Json{{"code", " " + code + " "}}.dump()),
            std::pair(200, std::string(R"({"issue":"ouvert"})")));
  auto enregistre = moteur::lire_enregistre(donnees);
  ASSERT_TRUE(enregistre && *enregistre);
  EXPECT_EQ((*enregistre)->scelle.protection, moteur::NiveauProtection::Code);
  EXPECT_FALSE(fs::exists(donnees / "coffre.cle"));
  EXPECT_EQ(fichiers_contenant(racine.chemin(), kSecretsDuFoyer), std::vector<std::string>{});
  EXPECT_EQ(membres(donnees, moteur::desceller_par_code((*enregistre)->scelle, code).value()), 1);

  const std::vector<std::string> attendues = {R"({"issue":"refuse","attente_s":0})",
                                              R"({"issue":"refuse","attente_s":0})",
                                              R"({"issue":"refuse","attente_s":30})"};
  for (const auto& attendue : attendues)
    EXPECT_EQ(pont.ipc("deverrouiller", R"({"code":"faux"})").second, attendue);
  const auto [statut, etat] = pont.ipc("etat_verrou");
  EXPECT_TRUE(etat == R"({"actif":true,"contrainte":false,"attente_s":30})" ||
              etat == R"({"actif":true,"contrainte":false,"attente_s":29})")
      << etat;
}

}  // namespace
}  // namespace kavelo
