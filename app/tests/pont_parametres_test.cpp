// The settings commands as outside checks see them: a real tembra_pont child
// over loopback, stopped and started again on the same data.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <sstream>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

using namespace std::chrono_literals;

// One run of the bridge on a data root.
class Pont {
 public:
  explicit Pont(const std::filesystem::path& racine)
      : processus_(test::dossier_build() + "/tembra_pont", {{"TEMBRA_RACINE", racine.string()}}) {
    const auto ligne = processus_.ligne(20s);
    if (!ligne) return;
    std::istringstream lecture(*ligne);
    std::string mot, adresse;
    lecture >> mot >> adresse >> jeton_;
    port_ = std::stoi(adresse.substr(adresse.rfind(':') + 1));
  }

  bool pret() const { return port_ > 0; }

  // The status and the body of a command.
  std::pair<int, std::string> ipc(const std::string& nom, const std::string& corps = "{}") {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10, 0);
    const auto r = client.Post(("/ipc/" + nom).c_str(), httplib::Headers{{"X-Jeton", jeton_}}, corps,
                               "application/json");
    if (!r) return {0, ""};
    return {r->status, r->body};
  }

  int arreter() {
    processus_.signaler(SIGTERM);
    return processus_.attendre(10s).value_or(-1);
  }

 private:
  test::ProcessusEnfant processus_;
  int port_ = 0;
  std::string jeton_;
};

TEST(PontParametres, SavedSettingsAreReadBackAndSurviveARestart) {
  test::DossierTemporaire racine;
  std::filesystem::create_directories(racine / "donnees");
  Json valeur;
  {
    Pont pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    const auto [statut, corps] = pont.ipc("lire_parametres");
    ASSERT_EQ(statut, 200) << corps;
    valeur = Json::parse(corps);
    EXPECT_EQ(valeur["transcription"]["seuil_db"].dump(), "-38.0");
    valeur["messagerie"]["port"] = "/dev/ttyUSB0";
    valeur["messagerie"]["prereglage"] = "medium-fast";
    valeur["transcription"]["seuil_db"] = -41.5;
    valeur["securite"]["masquer_ecran"] = true;
    valeur["notifications"]["preparation"]["calme_debut"] = "21:30";
    // The page's text gives one key twice: the last value counts.
    std::string texte = json_compact(Json{{"valeur", valeur}});
    texte.insert(texte.find("\"port\":"), "\"port\":\"premier\",");
    const auto [st, reponse] = pont.ipc("enregistrer_parametres", texte);
    ASSERT_EQ(st, 200) << reponse;
    EXPECT_EQ(reponse, "null");
    EXPECT_EQ(Json::parse(pont.ipc("lire_parametres").second), valeur);

    const auto [st_app, rep_app] =
        pont.ipc("enregistrer_appareil", R"({"valeur":{"intensite_nuit":5,"taille_texte":300,"nuit":true}})");
    EXPECT_EQ(st_app, 200) << rep_app;
    EXPECT_EQ(pont.arreter(), 0);
  }
  {
    Pont pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    const auto [statut, corps] = pont.ipc("lire_parametres");
    ASSERT_EQ(statut, 200) << corps;
    EXPECT_EQ(Json::parse(corps), valeur);
    const Json appareil = Json::parse(pont.ipc("lire_appareil").second);
    EXPECT_EQ(appareil["intensite_nuit"], 10);
    EXPECT_EQ(appareil["taille_texte"], 200);
    EXPECT_EQ(appareil["nuit"], true);
    EXPECT_EQ(pont.arreter(), 0);
  }
}

TEST(PontParametres, RefusalsComeBackAsTheirTexts) {
  test::DossierTemporaire racine;
  std::filesystem::create_directories(racine / "donnees");
  Pont pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  struct Cas {
    std::string commande, corps, texte;
  };
  const std::vector<Cas> cas = {
      {"enregistrer_appareil", R"({"valeur":{"economie":"Oui"}})",
       "invalid args `valeur` for command `enregistrer_appareil`: economie: unknown variant `Oui`, "
       "expected one of `non`, `oui`, `batterie`"},
      {"enregistrer_parametres", R"({"valeur":{"transcription":null}})",
       "invalid args `valeur` for command `enregistrer_parametres`: transcription: invalid type: null, "
       "expected struct Transcription"},
      {"signaler_economie", R"({})",
       "invalid args `active` for command `signaler_economie`: command signaler_economie missing required "
       "key active"},
  };
  for (const auto& c : cas) {
    const auto [statut, corps] = pont.ipc(c.commande, c.corps);
    EXPECT_EQ(statut, 400) << c.commande;
    EXPECT_EQ(Json::parse(corps), c.texte);
  }
  EXPECT_FALSE(std::filesystem::exists(racine / "donnees/appareil.json"));
  EXPECT_FALSE(std::filesystem::exists(racine / "donnees/parametres.json"));
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
