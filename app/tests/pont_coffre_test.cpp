// The lock, the vault and the household database as a real tembra_pont sets
// them up on a data directory, spoken to over loopback sockets.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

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

struct PontCoffre {
  std::unique_ptr<test::ProcessusEnfant> processus;
  int port = 0;
  std::string jeton;

  explicit PontCoffre(const fs::path& racine) {
    // Never the desktop's own keyring: the key then goes to coffre.cle.
    processus = std::make_unique<test::ProcessusEnfant>(
        test::pont_des_essais(),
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
  ~PontCoffre() { arreter(); }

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
    PontCoffre pont(racine.chemin());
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
  PontCoffre encore(racine.chemin());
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
    PontCoffre pont(racine.chemin());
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

  PontCoffre pont(racine.chemin());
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

// A member as the page records one.
const std::string kMembre =
    R"({"membre":{"prenom":"Maëlle Kerhervé","categorie":"adulte","annee_naissance":1984,"poids_kg":58,)"
    R"("traitements":"Traitement Lévothyrox 75","allergies":"arachide","notes":"Cache sous l'escalier"}})";

std::string corps_code(const std::optional<std::string>& actuel, const std::string& nouveau) {
  return Json{{"actuel", actuel ? Json(*actuel) : Json(nullptr)}, {"nouveau", nouveau}}.dump();
}

std::string refus(const std::string& texte) {
  return Json(texte).dump();
}

ino_t inode(const fs::path& chemin) {
  struct stat s {};
  return ::stat(chemin.c_str(), &s) == 0 ? s.st_ino : 0;
}

// Rewrites the next-attempt instant of verrou.json, as a clock change would leave it.
void regler_prochain_essai(const fs::path& donnees, std::uint64_t prochain) {
  Json e = Json::parse(test::lire(donnees / "verrou.json"));
  e["prochain_essai_ms"] = prochain;
  test::ecrire(donnees / "verrou.json", e.dump());
}

const std::string kCode = "phare-de-sein-29";

// A household set up through the bridge, then stopped: a member when
// `membre`, the lock code, and the duress code "7391" when `contrainte`.
void preparer_foyer(const fs::path& racine, bool membre, bool contrainte) {
  fs::create_directories(racine / "donnees");
  PontCoffre pont(racine);
  ASSERT_GT(pont.port, 0) << "the bridge did not start";
  if (membre) {
    ASSERT_EQ(pont.ipc("enregistrer_membre", kMembre).first, 200);
  }
  ASSERT_EQ(pont.ipc("definir_code_verrou", corps_code(std::nullopt, kCode)).first, 200);
  if (contrainte) {
    ASSERT_EQ(
        pont.ipc("definir_code_contrainte", Json{{"actuel", kCode}, {"contrainte", "7391"}}.dump())
            .first,
        200);
  }
}

TEST(PontCoffre, TheLockCodeChosenThroughTheBridgeSealsTheVaultAndOpensItAfterARestart) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  const std::string code = "éèêëàâîï";  // 8 characters, 16 bytes
  {
    PontCoffre pont(racine.chemin());
    ASSERT_GT(pont.port, 0) << "the bridge did not start";
    EXPECT_EQ(pont.ipc("enregistrer_membre", kMembre).first, 200);
    const std::string avant = test::lire(donnees / "coffre.json");
    EXPECT_EQ(pont.ipc("definir_code_verrou", R"({"nouveau":"  abcdefg  "})"),
              std::pair(400, refus("Sur ordinateur, le code doit compter au moins 8 caractères.")));
    EXPECT_EQ(pont.ipc("definir_code_verrou", corps_code(std::nullopt, std::string(65, 'x'))),
              std::pair(400, refus("Le code ne doit pas dépasser 64 caractères.")));
    EXPECT_FALSE(fs::exists(donnees / "verrou.json"));
    EXPECT_EQ(test::lire(donnees / "coffre.json"), avant);

    EXPECT_EQ(pont.ipc("definir_code_verrou", corps_code(std::nullopt, code)),
              std::pair(200, std::string("null")));
    const auto enregistre = moteur::lire_enregistre(donnees).value().value();
    EXPECT_EQ(enregistre.scelle.protection, moteur::NiveauProtection::Code);
    EXPECT_FALSE(enregistre.precedent);
    EXPECT_FALSE(fs::exists(donnees / "coffre.cle"));
    EXPECT_EQ(pont.ipc("etat_verrou"),
              std::pair(200, std::string(R"({"actif":true,"contrainte":false,"attente_s":0})")));
  }
  PontCoffre pont(racine.chemin());
  ASSERT_GT(pont.port, 0);
  EXPECT_EQ(pont.ipc("membres").second, "[]");  // locked
  EXPECT_EQ(pont.ipc("deverrouiller", Json{{"code", "  " + code + " "}}.dump()),
            std::pair(200, std::string(R"({"issue":"ouvert"})")));
  EXPECT_NE(pont.ipc("membres").second.find("Maëlle Kerhervé"), std::string::npos);
  EXPECT_EQ(fichiers_contenant(racine.chemin(), kSecretsDuFoyer), std::vector<std::string>{});
}

TEST(PontCoffre, OneCounterForEveryCodeCheckKeptAcrossRestartsAndNeverAYearLong) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  const std::string& code = kCode;
  preparer_foyer(racine.chemin(), false, false);
  {
    PontCoffre pont(racine.chemin());
    ASSERT_GT(pont.port, 0);
    const std::string octets = test::lire(donnees / "coffre.json");
    const ino_t numero = inode(donnees / "coffre.json");
    const std::vector<std::string> attendus = {"Code incorrect.", "Code incorrect.",
                                               "Code incorrect. Nouvel essai possible dans 30 s."};
    for (const auto& attendu : attendus) {
      EXPECT_EQ(pont.ipc("definir_code_verrou", corps_code("faux", "nouveau-code-1")),
                std::pair(400, refus(attendu)));
    }
    // During the wait even the right code is refused, and nothing more counts.
    const auto [statut, texte] =
        pont.ipc("definir_code_verrou", corps_code(code, "nouveau-code-1"));
    EXPECT_EQ(statut, 400);
    EXPECT_TRUE(texte.find("Nouvel essai possible dans") != std::string::npos) << texte;
    EXPECT_EQ(Json::parse(test::lire(donnees / "verrou.json"))["erreurs"], 3);
    EXPECT_EQ(test::lire(donnees / "coffre.json"), octets);
    EXPECT_EQ(inode(donnees / "coffre.json"), numero);
  }
  {
    PontCoffre pont(racine.chemin());
    ASSERT_GT(pont.port, 0);
    const Json etat = Json::parse(pont.ipc("etat_verrou").second);
    EXPECT_GT(etat["attente_s"].get<int>(), 20);
  }
  // Once the wait is over, the next failure waits 60 s.
  regler_prochain_essai(donnees, 0);
  {
    PontCoffre pont(racine.chemin());
    ASSERT_GT(pont.port, 0);
    EXPECT_EQ(pont.ipc("deverrouiller", R"({"code":"faux"})"),
              std::pair(200, std::string(R"({"issue":"refuse","attente_s":60})")));
  }
  // A clock set back a year: the wait shown and kept is at most an hour.
  const std::uint64_t dans_un_an =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count()) +
      365ull * 24 * 3'600'000;
  regler_prochain_essai(donnees, dans_un_an);
  PontCoffre pont(racine.chemin());
  ASSERT_GT(pont.port, 0);
  EXPECT_EQ(Json::parse(pont.ipc("etat_verrou").second)["attente_s"], 3600);
  const Json refuse = Json::parse(pont.ipc("deverrouiller", Json{{"code", code}}.dump()).second);
  EXPECT_EQ(refuse["issue"], "refuse");
  EXPECT_LE(refuse["attente_s"].get<int>(), 3600);
  EXPECT_LT(
      Json::parse(test::lire(donnees / "verrou.json"))["prochain_essai_ms"].get<std::uint64_t>(),
      dans_un_an - 360ull * 24 * 3'600'000);
}

TEST(PontCoffre, TheDuressCodeWipesTheHouseholdAndTheNextStartOpensEmptyWithoutCode) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  preparer_foyer(racine.chemin(), true, true);
  const std::string identifiant = moteur::lire_enregistre(donnees).value()->identifiant;
  {
    PontCoffre pont(racine.chemin());
    ASSERT_GT(pont.port, 0);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(pont.ipc("deverrouiller", R"({"code":"faux"})").first, 200);
    EXPECT_EQ(pont.ipc("deverrouiller", R"({"code":"7391"})"),
              std::pair(200, std::string(R"({"issue":"efface"})")));
    EXPECT_EQ(pont.ipc("etat_verrou"),
              std::pair(200, std::string(R"({"actif":false,"contrainte":false,"attente_s":0})")));
  }
  PontCoffre pont(racine.chemin());
  ASSERT_GT(pont.port, 0);
  EXPECT_EQ(pont.ipc("etat_verrou").second, R"({"actif":false,"contrainte":false,"attente_s":0})");
  EXPECT_EQ(pont.ipc("membres"), std::pair(200, std::string("[]")));
  EXPECT_NE(moteur::lire_enregistre(donnees).value()->identifiant, identifiant);
  EXPECT_EQ(fichiers_contenant(racine.chemin(), kSecretsDuFoyer), std::vector<std::string>{});
  // It opens with no code: a member can be recorded at once.
  EXPECT_EQ(pont.ipc("enregistrer_membre", kMembre).first, 200);
}

TEST(PontCoffre, AWipeKilledMidwayEndsWipedAtTheNextStart) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  for (int i = 0; i < 6; ++i)
    test::remplir(racine / "exports" / ("export-" + std::to_string(i) + ".bin"), 32u << 20, 'e');
  preparer_foyer(racine.chemin(), true, false);
  const std::string identifiant = moteur::lire_enregistre(donnees).value()->identifiant;
  {
    PontCoffre pont(racine.chemin());
    ASSERT_GT(pont.port, 0);
    std::thread demande(
        [&] { (void)pont.ipc("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})"); });
    // Killed once the wipe has begun: its mark is on disk.
    for (int i = 0; i < 2000 && !fs::exists(donnees / "effacement-en-cours"); ++i)
      std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(fs::exists(donnees / "effacement-en-cours"));
    pont.processus->signaler(SIGKILL);
    EXPECT_EQ(pont.processus->attendre(10s), 128 + SIGKILL);
    demande.join();
  }
  PontCoffre pont(racine.chemin());
  ASSERT_GT(pont.port, 0);
  EXPECT_FALSE(fs::exists(donnees / "effacement-en-cours"));
  EXPECT_FALSE(fs::exists(donnees / "verrou.json"));
  EXPECT_EQ(pont.ipc("etat_verrou").second, R"({"actif":false,"contrainte":false,"attente_s":0})");
  EXPECT_EQ(pont.ipc("membres"), std::pair(200, std::string("[]")));
  EXPECT_NE(moteur::lire_enregistre(donnees).value()->identifiant, identifiant);
  EXPECT_TRUE(fs::is_empty(racine / "exports"));
  EXPECT_EQ(fichiers_contenant(racine.chemin(), kSecretsDuFoyer), std::vector<std::string>{});
}

}  // namespace
}  // namespace kavelo
