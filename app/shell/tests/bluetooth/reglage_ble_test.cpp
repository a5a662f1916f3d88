// The module's channel set-up over the Bluetooth transport, against BlueZ
// played by python3-dbusmock on a private bus: the passkey asked, then
// set_channel and a fresh configuration request, each in one GATT write
// that the module stand-in decodes with the published definitions.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "bluetooth/bureau.hpp"
#include "bluez_simule.hpp"
#include "dossier_temporaire.hpp"
#include "maillage/protobuf.hpp"
#include "poste_radio/lecture_module.hpp"
#include "poste_radio/reglage_module.hpp"
#include "poste_radio/transport_ble.hpp"

namespace kavelo::app {
namespace {

namespace pr = moteur::poste_radio;
using namespace std::chrono_literals;

// Passes of the loop's reading half until `fini` holds or 20 s pass.
template <class F>
bool lire_jusqu_a(pr::EtatModule& etat, F fini) {
  const auto limite = std::chrono::steady_clock::now() + 20s;
  while (!fini()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    auto lus = pr::lire_module(etat);
    if (!lus) return false;
    std::vector<pr::PaquetPrive> paquets;
    for (const auto& m : *lus)
      if (!pr::traiter_depuis_module(etat, m, paquets)) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

TEST(ReglageModuleBle, TheChannelGoesOnTheModuleOverGatt) {
  test::DossierTemporaire dossier;
  test::BluezSimule bluez(dossier.chemin());
  ASSERT_TRUE(bluez.pret()) << bluez.erreurs();
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bluez.adresse().c_str(), 1);
  ASSERT_FALSE(bluez.ajouter_adaptateur().empty());
  bluez.ajouter_module("0A:1B:2C:3D:4E:5F", {{"Name", "Module"}, {"UUIDs", {"6ba1b218-15a8-461f-9fa8-5dcae273eafd"}}});

  const bluetooth::ConnecteurBluetooth connecteur(bluetooth::services_bluez(),
                                                  std::make_shared<bluetooth::EmplacementAdaptateur>());
  auto liaison = connecteur("0A:1B:2C:3D:4E:5F");
  ASSERT_TRUE(liaison) << liaison.error().texte();
  auto transport = std::make_unique<TransportBle>(std::move(*liaison));
  ASSERT_TRUE(transport->ecrire_vers_module(radio::ecrire_demande_config(77)));
  auto etat = pr::creer_etat_module(std::move(transport), 77, false, radio::ParametresLora{});

  // Before the module presents itself the change is refused.
  radio::CanalMaillage canal{"Famille", radio::Octets(32, 0x5A), radio::kLongFast, false};
  auto tot = pr::demander_canal_module(etat, radio::changement::ReglerCanal{canal}, 1000);
  ASSERT_FALSE(tot);
  EXPECT_EQ(tot.error().texte(), pr::kModulePasPresente);

  ASSERT_TRUE(lire_jusqu_a(etat, [&] { return etat.config_complete; }));
  EXPECT_TRUE(etat.presente);
  EXPECT_EQ(etat.noeud, 0x11223344u);

  ASSERT_TRUE(pr::demander_canal_module(etat, radio::changement::ReglerCanal{canal}, 2000));
  ASSERT_TRUE(lire_jusqu_a(etat, [&] { return etat.cle_session.has_value() && !etat.demande_canal; }));
  EXPECT_EQ(*etat.cle_session, (radio::Octets{0xa1, 0xb2, 0xc3, 0xd4}));

  // What the module read, in order: the passkey request, set_channel with
  // that passkey, then a new configuration request.
  bool cle = false, reglage = false, config = false;
  const auto limite = std::chrono::steady_clock::now() + 20s;
  while (!(cle && reglage && config) && std::chrono::steady_clock::now() < limite) {
    cle = reglage = config = false;
    int demandes_config = 0;
    for (const auto& e : bluez.journal()) {
      if (!e.contains("toradio")) continue;
      if (e["toradio"].contains("wantConfigId")) ++demandes_config;
      if (!e.contains("admin")) continue;
      const auto& a = e["admin"];
      if (a.value("getConfigRequest", nlohmann::json()) == 8) cle = true;
      if (a.contains("setChannel") && cle) {
        reglage = a["setChannel"]["settings"].value("name", "") == "Famille" &&
                  a.value("sessionPasskey", "") == "obLD1A==";
      }
    }
    config = reglage && demandes_config >= 2;
    if (!(cle && reglage && config)) std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(cle);
  EXPECT_TRUE(reglage);
  EXPECT_TRUE(config);
}

}  // namespace
}  // namespace kavelo::app
