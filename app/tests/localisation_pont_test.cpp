// The position of the terminal through the bridge: a socat pseudo-terminal
// pair plays the GPS receiver, the page reports the device's position, the
// settings give the manual one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;
using namespace std::chrono_literals;

std::string phrase(std::string_view corps, bool minuscules = false) {
  unsigned somme = 0;
  for (char c : corps) somme ^= static_cast<unsigned char>(c);
  char hex[3];
  std::snprintf(hex, sizeof hex, minuscules ? "%02x" : "%02X", somme);
  return "$" + std::string(corps) + "*" + hex + "\r\n";
}

// A pair of pseudo-terminals: the reader opens one end, the test writes
// sentences into the other.
class PaireSocat {
 public:
  PaireSocat(const fs::path& a, const fs::path& b) : b_(b) {
    socat_ = std::make_unique<test::ProcessusEnfant>(
        std::vector<std::string>{"socat", "pty,raw,echo=0,link=" + a.string(),
                                 "pty,raw,echo=0,link=" + b.string()},
        std::vector<std::pair<std::string, std::string>>{});
    for (int i = 0; i < 100 && !(fs::exists(a) && fs::exists(b)); ++i) std::this_thread::sleep_for(50ms);
  }
  ~PaireSocat() { arreter(); }
  void ecrire(const std::string& texte) {
    const int fd = ::open(b_.c_str(), O_WRONLY | O_NOCTTY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, texte.data(), texte.size()), static_cast<ssize_t>(texte.size()));
    ::close(fd);
  }
  void arreter() {
    if (!socat_) return;
    socat_->signaler(SIGTERM);
    (void)socat_->attendre(5s);
    socat_.reset();
  }

 private:
  fs::path b_;
  std::unique_ptr<test::ProcessusEnfant> socat_;
};

Json etat(PontFoyer& pont) { return Json::parse(pont.appeler("etat_localisation", "{}")); }

// The state once `condition` holds, within `delai`.
Json attendre(PontFoyer& pont, const std::function<bool(const Json&)>& condition,
              std::chrono::milliseconds delai = 15s) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  Json e = etat(pont);
  while (!condition(e) && std::chrono::steady_clock::now() < fin) {
    std::this_thread::sleep_for(100ms);
    e = etat(pont);
  }
  EXPECT_TRUE(condition(e)) << e.dump();
  return e;
}

void regler(PontFoyer& pont, const std::function<void(Json&)>& changer) {
  Json p = Json::parse(pont.appeler("lire_parametres", "{}"));
  changer(p);
  EXPECT_EQ(pont.appeler("enregistrer_parametres", Json{{"valeur", p}}.dump()), "null");
}

TEST(PontLocalisation, TheGpsReaderFollowsItsPortThroughUnpluggingAndSilence) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("etat_localisation", "{}"),
            R"({"position":null,"gps_port":"","gps_actif":false,"gps_point":null,"gps_erreur":null,)"
            R"("appareil_point":null,"module_point":null})");

  const fs::path a = racine.chemin() / "gps-a", b = racine.chemin() / "gps-b";
  auto paire = std::make_unique<PaireSocat>(a, b);
  regler(pont, [&](Json& p) { p["messagerie"]["port_gps"] = a.string(); });
  attendre(pont, [](const Json& e) { return e["gps_actif"] == true; });
  std::string faux = phrase("GPRMC,1,A,4807.038,N,01131.000,W,022.4,084.4");
  faux[faux.size() - 3] = faux[faux.size() - 3] == 'A' ? 'B' : 'A';
  paire->ecrire(faux);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(etat(pont)["gps_point"].is_null());
  paire->ecrire(phrase("GPRMC,123519,A,4807.038,N,01131.000,W,022.4,084.4,230394,003.1,W", true));
  Json e = attendre(pont, [](const Json& e) { return !e["gps_point"].is_null(); });
  EXPECT_NEAR(e["gps_point"]["latitude"].get<double>(), 48.1173, 1e-9);
  EXPECT_NEAR(e["gps_point"]["longitude"].get<double>(), -11.516666666, 1e-8);
  EXPECT_NEAR(e["gps_point"]["vitesse_ms"].get<double>(), 11.5235, 1e-3);
  EXPECT_EQ(e["gps_point"]["source"], "gps");
  EXPECT_EQ(e["position"]["source"], "gps");
  paire->ecrire(phrase("GPGGA,1,4807.038,N,01131.000,W,1,08,0.9,545.4,M,46.9,M,,"));
  e = attendre(pont, [](const Json& e) { return e["gps_point"]["altitude_m"] == 545.4; });
  EXPECT_EQ(e["gps_point"]["satellites"], 8);
  EXPECT_EQ(e["gps_point"]["cap_deg"], 84.4);
  // Neither a latitude of 9959.99 nor "nan" gives a fix.
  paire->ecrire(phrase("GPRMC,1,A,9959.99,N,01131.000,W") + phrase("GPRMC,1,A,nan,N,01131.000,W"));
  std::this_thread::sleep_for(300ms);
  EXPECT_NEAR(etat(pont)["gps_point"]["latitude"].get<double>(), 48.1173, 1e-9);

  // Unplugged: the fix stays, the text says so; plugged again, it is read.
  paire->arreter();
  e = attendre(pont, [](const Json& e) { return e["gps_erreur"].is_string(); });
  EXPECT_EQ(e["gps_erreur"].get<std::string>().rfind("GPS débranché de " + a.string(), 0), 0u)
      << e.dump();
  EXPECT_FALSE(e["gps_point"].is_null());
  EXPECT_EQ(e["gps_actif"], true);
  paire = std::make_unique<PaireSocat>(a, b);
  std::this_thread::sleep_for(3500ms);
  paire->ecrire(phrase("GNRMC,1,A,4500.000,N,00500.000,E"));
  attendre(pont, [](const Json& e) { return e["gps_erreur"].is_null() && e["gps_point"]["latitude"] == 45.0; });

  // The same port again changes nothing; a silent port is named after 8 s.
  regler(pont, [&](Json& p) { p["messagerie"]["port_gps"] = a.string(); });
  EXPECT_FALSE(etat(pont)["gps_point"].is_null());
  const fs::path c = racine.chemin() / "muet-a";
  PaireSocat muette(c, racine.chemin() / "muet-b");
  regler(pont, [&](Json& p) { p["messagerie"]["port_gps"] = c.string(); });
  EXPECT_TRUE(etat(pont)["gps_point"].is_null());
  e = attendre(pont, [](const Json& e) { return e["gps_erreur"].is_string(); }, 20s);
  EXPECT_EQ(e["gps_erreur"], "Aucune phrase NMEA reçue sur " + c.string() + " : est-ce bien un GPS ?");

  // A regular file is no serial port.
  const fs::path fichier = racine.chemin() / "fichier-gps";
  test::ecrire(fichier, "$GPRMC\n");
  regler(pont, [&](Json& p) { p["messagerie"]["port_gps"] = fichier.string(); });
  e = attendre(pont, [](const Json& e) { return e["gps_erreur"].is_string(); });
  EXPECT_EQ(e["gps_erreur"], "Impossible d'ouvrir le GPS sur " + fichier.string() + ": ce n'est pas un port série");

  // No port: no reader, nothing kept.
  regler(pont, [&](Json& p) { p["messagerie"]["port_gps"] = ""; });
  e = etat(pont);
  EXPECT_EQ(e["gps_port"], "");
  EXPECT_EQ(e["gps_actif"], false);
  EXPECT_TRUE(e["gps_erreur"].is_null());

  // The wipe stops the reader and forgets its port, fix and text.
  regler(pont, [&](Json& p) { p["messagerie"]["port_gps"] = a.string(); });
  paire->ecrire(phrase("GPRMC,1,A,4500.000,N,00500.000,E"));
  attendre(pont, [](const Json& e) { return !e["gps_point"].is_null(); });
  (void)pont.appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})");
  e = etat(pont);
  EXPECT_EQ(e["gps_port"], "");
  EXPECT_EQ(e["gps_actif"], false);
  EXPECT_TRUE(e["gps_point"].is_null());
  EXPECT_TRUE(e["gps_erreur"].is_null());
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontLocalisation, DeviceAndManualPositions) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("signaler_position_appareil", R"({"latitude":91,"longitude":2})"), "false");
  EXPECT_EQ(pont.essayer("signaler_position_appareil", R"({"latitude":48})").first, 400);
  EXPECT_EQ(pont.appeler("signaler_position_appareil", R"({"latitude":48.85,"longitude":2.35})"), "true");
  Json e = etat(pont);
  EXPECT_EQ(e["appareil_point"]["source"], "appareil");
  for (const char* cle : {"altitude_m", "satellites", "precision_m", "vitesse_ms", "cap_deg"})
    EXPECT_TRUE(e["appareil_point"][cle].is_null()) << cle;
  EXPECT_EQ(e["position"]["source"], "appareil");
  EXPECT_EQ(pont.arreter(), 0);

  test::DossierTemporaire autre;
  PontFoyer manuel(autre.chemin());
  ASSERT_TRUE(manuel.pret());
  regler(manuel, [](Json& p) {
    p["messagerie"]["latitude"] = 45.5;
    p["messagerie"]["longitude"] = 5.5;
  });
  e = etat(manuel);
  EXPECT_EQ(e["position"]["source"], "manuelle");
  EXPECT_EQ(e["position"]["le_ms"], 0);
  EXPECT_EQ(e["position"]["latitude"], 45.5);
  EXPECT_EQ(manuel.arreter(), 0);
}

// A port in the settings: the reader runs as soon as the start ends, and the
// orderly stop ends it and the program within 2 s, reader and all.
TEST(PontLocalisation, AConfiguredPortIsReadFromTheStartAndTheStopEndsItPromptly) {
  test::DossierTemporaire racine;
  const fs::path a = racine.chemin() / "gps-a", b = racine.chemin() / "gps-b";
  PaireSocat paire(a, b);
  fs::create_directories(racine.chemin() / "donnees");
  test::ecrire(racine.chemin() / "donnees" / "parametres.json",
               Json{{"messagerie", {{"port_gps", a.string()}}}}.dump());
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json e = etat(pont);
  EXPECT_EQ(e["gps_port"], a.string());
  EXPECT_EQ(e["gps_actif"], true) << e.dump();
  paire.ecrire(phrase("GNRMC,1,A,4500.000,N,00500.000,E"));
  attendre(pont, [](const Json& e) { return !e["gps_point"].is_null() && e["gps_point"]["latitude"] == 45.0; });
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(pont.arreter(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 2s);
}

}  // namespace
}  // namespace kavelo
