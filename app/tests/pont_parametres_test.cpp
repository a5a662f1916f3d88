// The settings commands as outside checks see them: a real tembra_pont child
// over loopback, stopped and started again on the same data.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <sstream>

#include "chiffrement/chiffrement.hpp"
#include "coffre/codes_verrou.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One run of the bridge on a data root.
class PontParametres {
 public:
  // The child's first output line carries a word, its address and the token for this run. When no
  // line comes within 30 s the constructor returns with port_ still 0, so a test checks pret()
  // before it sends a command.
  explicit PontParametres(const fs::path& racine)
      : processus_(test::pont_des_essais(),
                   {{"TEMBRA_RACINE", racine.string()},
                    // No credential store: the vault key goes to its key file.
                    {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus"}}) {
    const auto ligne = processus_.ligne(30s);
    if (!ligne) return;
    std::istringstream lecture(*ligne);
    std::string mot, adresse;
    lecture >> mot >> adresse >> jeton_;
    // The port is what follows the last colon: an address ending in ":41234" gives 41234.
    port_ = std::stoi(adresse.substr(adresse.rfind(':') + 1));
  }
  // A failed ASSERT leaves its test before the arreter() at its end. The zero wait just asks
  // whether the child has ended; if not, it is stopped here, before the data root declared ahead
  // of the bridge is destroyed.
  ~PontParametres() {
    if (!processus_.attendre(0ms)) arreter();
  }

  bool pret() const { return port_ > 0; }

  // The status and the body of a command.
  std::pair<int, std::string> ipc(const std::string& nom, const std::string& corps = "{}") {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(30, 0);
    const auto r = client.Post(("/ipc/" + nom).c_str(), httplib::Headers{{"X-Jeton", jeton_}},
                               corps, "application/json");
    // Status 0 stands for no answer at all, so a comparison with 200 or 400 fails instead of an
    // empty result being read.
    if (!r) return {0, ""};
    return {r->status, r->body};
  }
  Json lire_parametres() {
    const auto [statut, corps] = ipc("lire_parametres");
    EXPECT_EQ(statut, 200) << corps;
    // A refused read gives a null Json: the failure is already recorded, and the error's body is
    // not taken for settings.
    return statut == 200 ? Json::parse(corps) : Json();
  }
  std::pair<int, std::string> enregistrer(const Json& valeur) {
    return ipc("enregistrer_parametres", json_compact(Json{{"valeur", valeur}}));
  }

  // Without an exit status within 20 s the result is -1, so a test that expects 0 also fails on a
  // bridge that hangs.
  int arreter() {
    processus_.signaler(SIGTERM);
    return processus_.attendre(20s).value_or(-1);
  }

 private:
  test::ProcessusEnfant processus_;
  int port_ = 0;
  std::string jeton_;
};

// The data folder exists before any bridge runs, so a test can put a file there for the first
// start to find, as the lock test does with verrou.json. `dossier` must stay declared before
// `donnees`, whose initialiser uses it.
struct Racine {
  test::DossierTemporaire dossier;
  fs::path donnees = dossier / "donnees";
  Racine() { fs::create_directories(donnees); }
  const fs::path& chemin() const { return dossier.chemin(); }
};

TEST(PontParametres, SavedSettingsAreReadBackAndSurviveARestart) {
  Racine racine;
  Json valeur;
  {
    PontParametres pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    valeur = pont.lire_parametres();
    // Compared as text: as numbers, -38 and -38.0 would be equal, and the decimal form would go
    // unchecked.
    EXPECT_EQ(valeur["transcription"]["seuil_db"].dump(), "-38.0");
    valeur["messagerie"]["indicatif"] = "F4KVL";
    valeur["messagerie"]["latitude"] = 47.2184;
    valeur["messagerie"]["messages_rapides"] = {"Tout va bien", "Rendez-vous au lavoir"};
    valeur["messagerie"]["port"] = "/dev/ttyUSB0";
    valeur["messagerie"]["prereglage"] = "medium-fast";
    valeur["transcription"]["seuil_db"] = -41.5;
    valeur["transcription"]["vocabulaire"] = "Kerhervé";
    valeur["securite"]["masquer_ecran"] = true;
    valeur["notifications"]["preparation"]["calme_debut"] = "21:30";
    // The page's text gives one key twice: the last value counts.
    std::string texte = json_compact(Json{{"valeur", valeur}});
    // Gives `"port":"premier","port":"/dev/ttyUSB0"`. The search relies on the compact form, with
    // no space after the colon.
    texte.insert(texte.find("\"port\":"), "\"port\":\"premier\",");
    const auto [statut, reponse] = pont.ipc("enregistrer_parametres", texte);
    ASSERT_EQ(statut, 200) << reponse;
    EXPECT_EQ(reponse, "null");
    EXPECT_EQ(pont.lire_parametres(), valeur);

    // Both numbers are out of range, yet the save answers 200: 5 is kept as 10 and 300 as 200,
    // which the file and the next run show below.
    const auto [statut_appareil, reponse_appareil] =
        pont.ipc("enregistrer_appareil",
                 R"({"valeur":{"intensite_nuit":5,"taille_texte":300,"nuit":true}})");
    EXPECT_EQ(statut_appareil, 200) << reponse_appareil;
    EXPECT_EQ(pont.arreter(), 0);
  }
  // On disk: the personal values only in the encrypted file.
  const std::string principal = test::lire(racine.donnees / "parametres.json");
  // The port stays readable in the main file, so the searches that follow run on a file that
  // really holds these settings.
  EXPECT_NE(principal.find("\"port\": \"/dev/ttyUSB0\""), std::string::npos) << principal;
  for (const std::string secret : {"F4KVL", "47.2184", "Kerhervé", "lavoir"}) {
    EXPECT_EQ(principal.find(secret), std::string::npos) << secret;
    EXPECT_EQ(test::lire(racine.donnees / "parametres-personnels.json").find(secret),
              std::string::npos);
  }
  // Finding none of the marks would not prove encryption by itself; this looks at the file's form.
  EXPECT_TRUE(moteur::fichier_est_chiffre(racine.donnees / "parametres-personnels.json"));
  const Json appareil_fichier = Json::parse(test::lire(racine.donnees / "appareil.json"));
  // "intensite_nuit" sorts before "nuit", so a first key "nuit" shows that the file's keys are not
  // in alphabetical order.
  EXPECT_EQ(appareil_fichier.begin().key(), "nuit");
  EXPECT_EQ(appareil_fichier["intensite_nuit"], 10);
  {
    PontParametres pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    EXPECT_EQ(pont.lire_parametres(), valeur);
    const Json appareil = Json::parse(pont.ipc("lire_appareil").second);
    EXPECT_EQ(appareil["intensite_nuit"], 10);
    EXPECT_EQ(appareil["taille_texte"], 200);
    EXPECT_EQ(appareil["nuit"], true);
    EXPECT_EQ(pont.arreter(), 0);
  }
}

TEST(PontParametres, WhileLockedTheCallSignCannotChangeAndComesBackAtTheUnlock) {
  Racine racine;
  const std::string code = "Phare du Créac'h";
  // Written before the bridge starts, so this first run is already locked.
  test::ecrire(racine.donnees / "verrou.json",
               R"({"code":")" + moteur::hacher_code(code).value() + "\"}");
  {
    PontParametres pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    Json valeur = pont.lire_parametres();
    valeur["messagerie"]["indicatif"] = "F4KVL";
    EXPECT_EQ(
        pont.enregistrer(valeur),
        std::make_pair(
            400, std::string(R"("Données personnelles verrouillées : déverrouillez Kavelo.")")));
    // The refusal comes before anything is written: neither file was created, not even the one for
    // the settings that are not personal.
    EXPECT_FALSE(fs::exists(racine.donnees / "parametres.json"));
    EXPECT_FALSE(fs::exists(racine.donnees / "parametres-personnels.json"));

    // Other settings can change while locked.
    valeur["messagerie"]["indicatif"] = "";
    valeur["messagerie"]["port"] = "COM4";
    // With an empty call sign the same save goes through, still locked. Empty is also what a
    // locked bridge reads back in the second run, so a page can send back what it was given.
    EXPECT_EQ(pont.enregistrer(valeur), std::make_pair(200, std::string("null")));

    // The unlock holds for this run; the next start on the same root is locked again and needs the
    // code once more.
    ASSERT_EQ(pont.ipc("deverrouiller", Json{{"code", code}}.dump()).first, 200);
    valeur["messagerie"]["indicatif"] = "F4KVL";
    EXPECT_EQ(pont.enregistrer(valeur), std::make_pair(200, std::string("null")));
    EXPECT_EQ(pont.lire_parametres(), valeur);
    EXPECT_EQ(pont.arreter(), 0);
  }
  {
    // Locked again after a restart: the call sign is held back, the rest is there.
    PontParametres pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    Json verrouille = pont.lire_parametres();
    EXPECT_EQ(verrouille["messagerie"]["indicatif"], "");
    EXPECT_EQ(verrouille["messagerie"]["port"], "COM4");
    ASSERT_EQ(pont.ipc("deverrouiller", Json{{"code", code}}.dump()).first, 200);
    EXPECT_EQ(pont.lire_parametres()["messagerie"]["indicatif"], "F4KVL");
    EXPECT_EQ(pont.arreter(), 0);
  }
}

// All four cases go to one bridge in turn, so each refusal must also leave it able to answer the
// next command.
TEST(PontParametres, RefusalsComeBackAsTheirTexts) {
  Racine racine;
  PontParametres pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  struct Cas {
    std::string commande, corps, texte;
  };
  // In order: a value wrong by its capital alone ("Oui" for "oui"), null in place of a group, an
  // array with one element too many, and an argument left out.
  const std::vector<Cas> cas = {
      {"enregistrer_appareil", R"({"valeur":{"economie":"Oui"}})",
       "invalid args `valeur` for command `enregistrer_appareil`: economie: unknown variant `Oui`, "
       "expected one of `non`, `oui`, `batterie`"},
      {"enregistrer_parametres", R"({"valeur":{"transcription":null}})",
       "invalid args `valeur` for command `enregistrer_parametres`: transcription: invalid type: "
       "null, "
       "expected struct Transcription"},
      {"enregistrer_parametres", R"({"valeur":[{},{},{},{},{},{},{}]})",
       "invalid args `valeur` for command `enregistrer_parametres`: invalid length 7, expected "
       "fewer "
       "elements in array"},
      {"signaler_economie", R"({})",
       "invalid args `active` for command `signaler_economie`: command signaler_economie missing "
       "required "
       "key active"},
  };
  for (const auto& c : cas) {
    const auto [statut, corps] = pont.ipc(c.commande, c.corps);
    EXPECT_EQ(statut, 400) << c.commande;
    // The body is a JSON string, quotes included; parsing it first lets the table hold the plain
    // text.
    EXPECT_EQ(Json::parse(corps), c.texte);
  }
  // The root was new, so either file could come only from a refused save that wrote all the same.
  EXPECT_FALSE(fs::exists(racine.donnees / "appareil.json"));
  EXPECT_FALSE(fs::exists(racine.donnees / "parametres.json"));
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
