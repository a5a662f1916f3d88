#include "poste_radio/vue_poste.hpp"

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "langue.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

std::unique_ptr<EtatRadio> etat_neuf(const test::DossierTemporaire& d) {
  return charger_stockage_radio(d.chemin(), std::make_shared<EtatPositions>(), std::make_shared<LecteurGps>());
}

TEST(VuePoste, TheLinkIsNamedFromThePortText) {
  const struct {
    const char* port;
    const char* liaison;
  } cas[] = {{"", ""},         {"ble:", "bluetooth"}, {"ble:AA:BB", "bluetooth"}, {"BLE:AA", "usb"},
             {"COM3", "usb"},  {"wifi2", "usb"},      {"w", "usb"},               {"wifi", "wifi"},
             {"simulation", "simulation"}, {"/dev/ttyACM0", "usb"}};
  for (const auto& c : cas) EXPECT_EQ(liaison_du_port(c.port), c.liaison) << c.port;
}

TEST(VuePoste, TerminalsComeFirstThenTheLatestHeardAndTheOwnNodeNever) {
  test::DossierTemporaire d;
  auto etat = etat_neuf(d);
  {
    std::lock_guard v(etat->poste->verrou);
    Poste& p = etat->poste->poste;
    const auto ajouter = [&](std::uint32_t n, bool tembra, std::uint64_t vu) {
      Contact c;
      c.noeud = n;
      c.tembra = tembra;
      c.vu_le_ms = vu;
      p.noeuds[n] = c;
    };
    ajouter(1, false, 5'000);
    ajouter(2, true, 1'000);
    ajouter(3, true, 2'000);
    ajouter(4, false, 5'000);
    ajouter(9, true, 9'000);
    p.noeud = 9;
    p.port = "COM3";
    p.batterie_module = BatterieModule{};
    p.mode_licencie = true;
  }
  const auto vue = etat_transports_radio(*etat);
  std::vector<std::uint32_t> ordre;
  for (const auto& c : vue.contacts) ordre.push_back(c.noeud);
  EXPECT_EQ(ordre, (std::vector<std::uint32_t>{3, 2, 1, 4}));
  // Not connected: no battery, no amateur flag, the default Wi-Fi view.
  EXPECT_FALSE(vue.batterie_module);
  EXPECT_FALSE(vue.mode_licencie);
  EXPECT_EQ(vue.wifi.port, 48868);
  etat->adresses_wifi = AdressesWifiLocal{"192.168.1.255:49000", {}};
  EXPECT_EQ(etat_transports_radio(*etat).wifi.port, 49000);
  etat->adresses_wifi = AdressesWifiLocal{"[ff02::1]:50000", {}};
  EXPECT_EQ(etat_transports_radio(*etat).wifi.port, 50000);
}

TEST(VuePoste, TheLastMessagesComeInJournalOrder) {
  PosteVerrouille poste;
  for (std::uint64_t i = 1; i <= 3; ++i) {
    MessageRadio m;
    m.id = i;
    poste.poste.journal_messages.push_back(m);
  }
  EXPECT_EQ(derniers_messages_radio(poste, 200).size(), 3u);
  const auto deux = derniers_messages_radio(poste, 2);
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_EQ(deux[0].id, 2u);
  EXPECT_EQ(deux[1].id, 3u);
  EXPECT_TRUE(derniers_messages_radio(poste, 0).empty());
}

TEST(VuePoste, TheStationsJsonHasItsFourteenMembersAndExactNumbers) {
  VueEtatRadio v;
  v.temps_disponible_s = 359.5;
  BatterieModule b;
  b.charge = 76;
  b.tension_v = 3.95f;
  b.le_ms = 12;
  v.batterie_module = b;
  v.wifi.erreur = Refus{"panne", "failure"};
  TerminalWifi t;
  t.noeud = 5;
  t.indicatif = "A\"B";
  t.adresse = "fe80::1";
  t.port = 48868;
  t.vu_le_ms = 1'800'000'000'000;
  v.wifi.terminaux.push_back(t);
  v.trames_ignorees = 7;
  EXPECT_EQ(ecrire_etat_radio_json(v),
            R"({"connecte":false,"port":"","liaison":"","noeud":null,"en_attente":0,"temps_disponible_s":359.5,)"
            R"("erreur":null,"station_de_base":false,"contacts":[],"wifi":{"actif":false,"en_service":false,)"
            R"("groupe":false,"port":48868,"erreur":"panne","terminaux":[{"noeud":5,"indicatif":"A\"B",)"
            R"("adresse":"fe80::1","port":48868,"vu_le_ms":1800000000000,"a_jour":false}]},"mode_licencie":false,)"
            R"("batterie_module":{"charge":76,"secteur":false,"tension_v":3.95,"le_ms":12,"autonomie_min":null},)"
            R"("reconnexion":false,"maintenu":false,"trames_ignorees":7})");
  v.batterie_module.reset();
  EXPECT_NE(ecrire_etat_radio_json(v).find(R"("batterie_module":null)"), std::string::npos);
  // The Wi-Fi's failure reads in the interface language of the moment.
  choisir_langue("en");
  const std::string anglais = ecrire_etat_radio_json(v);
  choisir_langue("fr");
  EXPECT_NE(anglais.find(R"("erreur":"failure")"), std::string::npos) << anglais;
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
