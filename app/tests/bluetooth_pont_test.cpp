// The Bluetooth plug-in and the station over Bluetooth LE through a real
// tembra_pont, against BlueZ played by python3-dbusmock on a private bus:
// the scan, the status, the search command, and a station whose frames
// really flow through GATT to the module stand-in's logic.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "bluez_simule.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* kService = "6ba1b218-15a8-461f-9fa8-5dcae273eafd";
constexpr const char* kAdresseModule = "0A:1B:2C:3D:4E:5F";

std::string texte_json(const std::string& texte) { return json(texte).dump(); }

OptionsPont sur_le_bus(const std::string& adresse) {
  OptionsPont o;
  o.environnement.emplace_back("DBUS_SYSTEM_BUS_ADDRESS", adresse);
  return o;
}

std::size_t compter(const std::vector<std::string>& appels, const std::string& nom) {
  return static_cast<std::size_t>(std::count(appels.begin(), appels.end(), nom));
}

class PontBluetooth : public ::testing::Test {
 protected:
  DossierTemporaire dossier;
  BluezSimule bluez{dossier.chemin()};

  void SetUp() override { ASSERT_TRUE(bluez.pret()) << bluez.erreurs(); }

  // Four devices known to the adapter: three modules, one headset.
  void peupler() {
    ASSERT_EQ(bluez.ajouter_adaptateur(), "/org/bluez/hci0");
    // BlueZ's own fallback alias (the address with dashes) is no name.
    bluez.ajouter_module(kAdresseModule, {{"Alias", "0A-1B-2C-3D-4E-5F"}, {"RSSI", -61}, {"UUIDs", {kService}}});
    bluez.ajouter_module("C0:FF:EE:00:00:02",
                         {{"Name", "Module cuisine"}, {"Alias", "Autre nom"}, {"RSSI", -50}, {"UUIDs", {kService}}});
    bluez.ajouter_module("C0:FF:EE:00:00:03", {{"Alias", "Grenier"}, {"UUIDs", {kService}}});
    bluez.ajouter_module("C0:FF:EE:00:00:04", {{"Name", "Casque"}, {"RSSI", -30}, {"UUIDs", json::array()}}, "aucun");
  }
};

TEST_F(PontBluetooth, ScansListTheModulesStrongestFirstAndShareOneDiscovery) {
  peupler();
  PontFoyer pont(dossier.chemin(), sur_le_bus(bluez.adresse()));
  ASSERT_TRUE(pont.pret());
  const std::string attendu =
      R"([{"id":"C0:FF:EE:00:00:02","nom":"Module cuisine","rssi":-50,"appaire":null},)"
      R"({"id":"0A:1B:2C:3D:4E:5F","nom":"Module Meshtastic","rssi":-61,"appaire":null},)"
      R"({"id":"C0:FF:EE:00:00:03","nom":"Grenier","rssi":null,"appaire":null}])";

  EXPECT_EQ(pont.appeler("plugin:bluetooth%7Cetat", "{}"), R"({"disponible":true,"allume":true,"connecte":false})");
  EXPECT_EQ(pont.appeler("plugin:bluetooth%7Crechercher", R"({"dureeMs":0})"), attendu);

  // The station's search and a plug-in search at once: each answers, and
  // the adapter saw one discovery for both.
  const auto debut = std::chrono::steady_clock::now();
  std::string page;
  std::thread station([&] { page = pont.appeler("rechercher_modules_bluetooth", "{}"); });
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(pont.appeler("plugin:bluetooth%7Crechercher", R"({"dureeMs":1000})"), attendu);
  station.join();
  EXPECT_GE(std::chrono::steady_clock::now() - debut, 5s);
  EXPECT_EQ(page, attendu);
  const auto appels = bluez.appels("/org/bluez/hci0");
  EXPECT_EQ(compter(appels, "StartDiscovery"), 2u);  // the first scan, then the two that overlapped
  EXPECT_EQ(compter(appels, "StopDiscovery"), 2u);
  EXPECT_EQ(compter(appels, "SetDiscoveryFilter"), 2u);
  // The filter names the module's service, over LE only.
  const std::string filtre = bluez.propriete("/org/bluez/hci0", "org.bluez.Adapter1", "DiscoveryFilter");
  EXPECT_NE(filtre.find(std::string("'UUIDs': <['") + kService + "']>"), std::string::npos) << filtre;
  EXPECT_NE(filtre.find("'Transport': <'le'>"), std::string::npos) << filtre;
}

TEST_F(PontBluetooth, TheSearchDurationIsReadStrictly) {
  peupler();
  PontFoyer pont(dossier.chemin(), sur_le_bus(bluez.adresse()));
  ASSERT_TRUE(pont.pret());
  for (const char* corps : {R"({"dureeMs":-1})", R"({"dureeMs":1.5})", R"({"dureeMs":"4000"})"}) {
    const auto [statut, texte] = pont.essayer("plugin:bluetooth%7Crechercher", corps);
    EXPECT_EQ(statut, 400) << corps;
    EXPECT_NE(texte.find("dureeMs"), std::string::npos) << texte;
  }
  EXPECT_EQ(compter(bluez.appels("/org/bluez/hci0"), "StartDiscovery"), 0u);
  const auto [statut, texte] = pont.essayer("plugin:bluetooth%7Cchercher", "{}");
  EXPECT_NE(statut, 200);
  // Refused by the shell before any plug-in: only `etat` and `rechercher` are the page's.
  EXPECT_NE(texte.find("plugin:bluetooth|chercher"), std::string::npos) << texte;
}

TEST_F(PontBluetooth, AnAdapterSwitchedOffIsSaidSo) {
  peupler();
  bluez.mettre_a_jour("/org/bluez/hci0", "org.bluez.Adapter1", "Powered", false);
  PontFoyer pont(dossier.chemin(), sur_le_bus(bluez.adresse()));
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("plugin:bluetooth%7Cetat", "{}"), R"({"disponible":true,"allume":false,"connecte":false})");
  EXPECT_EQ(pont.essayer("plugin:bluetooth%7Crechercher", "{}"),
            (std::pair<int, std::string>{
                400, texte_json("Le Bluetooth de l'ordinateur est éteint : allumez-le, puis réessayez.")}));
}

// No adapter: on a bus whose BlueZ has none, and with no bus at all.
TEST_F(PontBluetooth, WithoutAnAdapterTheStatusIsFalseAndTheSearchSaysWhy) {
  for (const std::string& adresse : {bluez.adresse(), "unix:path=" + (dossier / "aucun-bus").string()}) {
    DossierTemporaire racine;
    PontFoyer pont(racine.chemin(), sur_le_bus(adresse));
    ASSERT_TRUE(pont.pret());
    EXPECT_EQ(pont.appeler("plugin:bluetooth%7Cetat", "{}"), R"({"disponible":false,"allume":false,"connecte":false})")
        << adresse;
    EXPECT_EQ(pont.essayer("rechercher_modules_bluetooth", "{}"),
              (std::pair<int, std::string>{400, texte_json("Aucun adaptateur Bluetooth sur cet ordinateur.")}))
        << adresse;
  }
}

struct StationBle {
  PontFoyer& pont;
  json etat() { return json::parse(pont.appeler("etat_radio", "{}")); }
  json attendre(const std::function<bool(const json&)>& condition, std::chrono::milliseconds delai = 60s) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    json e = etat();
    while (!condition(e) && std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(50ms);
      e = etat();
    }
    EXPECT_TRUE(condition(e)) << e.dump();
    return e;
  }
  void regler_port(const std::string& port) {
    json p = json::parse(pont.appeler("lire_parametres", "{}"));
    p["messagerie"]["port"] = port;
    p["messagerie"]["indicatif"] = "Maison";
    EXPECT_EQ(pont.appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  }
};

TEST_F(PontBluetooth, AStationTalksToItsModuleOverGatt) {
  peupler();
  const std::string appareil = "/org/bluez/hci0/dev_0A_1B_2C_3D_4E_5F";
  PontFoyer pont(dossier.chemin(), sur_le_bus(bluez.adresse()));
  ASSERT_TRUE(pont.pret());
  StationBle s{pont};
  s.regler_port(std::string("ble:") + kAdresseModule);
  ASSERT_EQ(pont.appeler("connecter_radio", "{}"), "null");
  // The module's configuration dump came back through FromRadio: the
  // station knows the module's node and its neighbour.
  const json e = s.attendre([](const json& e) { return e["connecte"] == true && !e["contacts"].empty(); });
  EXPECT_EQ(pont.appeler("plugin:bluetooth%7Cetat", "{}"), R"({"disponible":true,"allume":true,"connecte":true})");

  ASSERT_EQ(pont.appeler("envoyer_texte_radio", json{{"texte", "Bonjour par Bluetooth"}, {"vers", nullptr}}.dump()),
            "null");
  const auto fin = std::chrono::steady_clock::now() + 30s;
  bool demande = false;
  bool texte = false;
  while (!(demande && texte) && std::chrono::steady_clock::now() < fin) {
    for (const auto& entree : bluez.journal()) {
      if (!entree.contains("toradio")) continue;
      demande = demande || entree["toradio"].contains("wantConfigId");
      texte = texte || (entree.contains("contenu") && entree["contenu"].dump().find("Bonjour par Bluetooth") !=
                                                          std::string::npos);
    }
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(demande);
  EXPECT_TRUE(texte);
  // Each ToRadio went bare in one write, never framed as on a serial line.
  const auto ecrites = bluez.ecritures(appareil + "/service0001/char0002");
  ASSERT_FALSE(ecrites.empty());
  for (const auto& hex : ecrites) EXPECT_FALSE(hex.starts_with("94c3")) << hex;
  // A known module is connected without a scan.
  EXPECT_EQ(compter(bluez.appels("/org/bluez/hci0"), "StartDiscovery"), 0u);
  EXPECT_EQ(compter(bluez.appels(appareil + "/service0001/char0004"), "StartNotify"), 1u);

  ASSERT_EQ(pont.appeler("deconnecter_radio", "{}"), "null");
  EXPECT_EQ(compter(bluez.appels(appareil), "Disconnect"), 1u);
  EXPECT_EQ(s.etat()["connecte"], false) << e.dump();
}

TEST_F(PontBluetooth, AModuleThatVanishesEndsTheLinkWithTheLostText) {
  peupler();
  const std::string appareil = "/org/bluez/hci0/dev_0A_1B_2C_3D_4E_5F";
  PontFoyer pont(dossier.chemin(), sur_le_bus(bluez.adresse()));
  ASSERT_TRUE(pont.pret());
  StationBle s{pont};
  s.regler_port(std::string("ble:") + kAdresseModule);
  ASSERT_EQ(pont.appeler("connecter_radio", "{}"), "null");
  s.attendre([](const json& e) { return e["connecte"] == true; });
  bluez.couper(appareil);
  const json e = s.attendre([](const json& e) {
    return e.value("erreur", json()).is_string() &&
           e["erreur"].get<std::string>().find("Liaison Bluetooth perdue avec le module") != std::string::npos;
  });
  EXPECT_EQ(e["connecte"], false) << e.dump();
}

// A module that stops answering: the write is abandoned at its 10 s deadline
// (the stand-in sleeps 12 s in it) and the station says so.
TEST_F(PontBluetooth, AWriteWithoutAnswerEndsTheLinkAfterTenSeconds) {
  peupler();
  const std::string appareil = "/org/bluez/hci0/dev_0A_1B_2C_3D_4E_5F";
  PontFoyer pont(dossier.chemin(), sur_le_bus(bluez.adresse()));
  ASSERT_TRUE(pont.pret());
  StationBle s{pont};
  s.regler_port(std::string("ble:") + kAdresseModule);
  ASSERT_EQ(pont.appeler("connecter_radio", "{}"), "null");
  s.attendre([](const json& e) { return e["connecte"] == true && !e["contacts"].empty(); });
  bluez.regler(appareil, "sommeil_ecriture", 12);
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_EQ(pont.appeler("envoyer_texte_radio", json{{"texte", "Personne ?"}, {"vers", nullptr}}.dump()), "null");
  const json e = s.attendre([](const json& e) {
    return e.value("erreur", json()).is_string() &&
           e["erreur"].get<std::string>().find("Le module ne répond pas : est-il allumé et à portée ?") !=
               std::string::npos;
  });
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_GE(duree, 10s) << e.dump();
  // The deadline, then the release, which waits at most 3 s for the disconnect.
  EXPECT_LT(duree, 13500ms) << e.dump();
}

struct CasRefus {
  const char* nom;
  std::string port;
  const char* genre;
  bool appairage;
  std::string texte;
  bool deconnexion;  // a disconnect request follows the failure
};

TEST_F(PontBluetooth, ConnectionRefusalsReadAsOneClearSentence) {
  ASSERT_FALSE(bluez.ajouter_adaptateur().empty());
  bluez.ajouter_module("C0:FF:EE:00:00:05", {{"Name", "Montre"}, {"UUIDs", {kService}}}, "autre");
  bluez.ajouter_module("C0:FF:EE:00:00:06", {{"Name", "Module verrouillé"}, {"UUIDs", {kService}}}, "module");
  bluez.regler("/org/bluez/hci0/dev_C0_FF_EE_00_00_06", "appairage", true);
  const std::vector<CasRefus> cas = {
      {"empty address", "ble:   ", "", false, "Choisissez le module Bluetooth dans Paramètres, Messagerie.", false},
      {"not a module", "ble:C0:FF:EE:00:00:05", "autre", false,
       "Ce périphérique Bluetooth n'est pas un module Meshtastic, ou son micrologiciel est trop ancien (2.0 au "
       "moins).",
       true},
      {"pairing wanted", "ble:C0:FF:EE:00:00:06", "module", true,
       "Le module refuse l'accès sans appairage : saisissez le code PIN quand le système le demande (code affiché "
       "sur l'écran du module, 123456 s'il n'a pas d'écran), ou appairez-le d'abord dans les réglages Bluetooth de "
       "l'ordinateur, puis reconnectez. (Erreur Bluetooth : Authentication Failed)",
       true},
  };
  PontFoyer pont(dossier.chemin(), sur_le_bus(bluez.adresse()));
  ASSERT_TRUE(pont.pret());
  StationBle s{pont};
  for (const auto& c : cas) {
    s.regler_port(c.port);
    const auto [statut, corps] = pont.essayer("connecter_radio", "{}");
    EXPECT_EQ(statut, 400) << c.nom;
    EXPECT_EQ(corps, texte_json(c.texte)) << c.nom;
    if (c.deconnexion) {
      std::string chemin = "/org/bluez/hci0/dev_" + c.port.substr(4);
      std::replace(chemin.begin(), chemin.end(), ':', '_');
      EXPECT_EQ(compter(bluez.appels(chemin), "Disconnect"), 1u) << c.nom;
    }
  }
}

}  // namespace
}  // namespace kavelo::test
