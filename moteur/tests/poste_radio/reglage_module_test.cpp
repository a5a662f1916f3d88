// Putting a channel on the module, and what the module's own messages do to
// the connection, read back by the published definitions.
#include "poste_radio/reglage_module.hpp"

#include <gtest/gtest.h>

#include "maillage/protobuf.hpp"
#include "module_essai.hpp"
#include "poste_radio/lecture_module.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

using essai::EchangeEssai;
using essai::kNoeudModule;
using essai::TransportEssai;
using nlohmann::json;

struct Module {
  std::shared_ptr<EchangeEssai> echange = std::make_shared<EchangeEssai>();
  EtatModule etat = creer_etat_module(std::make_unique<TransportEssai>(echange), 500, false,
                                      parametres_preset(PresetModem::LongFast));
  std::size_t lus = 0;

  void recevoir(const json& message, std::vector<PaquetPrive>* paquets = nullptr) {
    std::vector<PaquetPrive> jetes;
    const auto octets = essai::depuis_radio(message);
    auto r = traiter_depuis_module(etat, octets, paquets ? *paquets : jetes);
    EXPECT_TRUE(r) << (r ? "" : r.error().texte());
  }
  void presenter() { recevoir({{"myInfo", {{"myNodeNum", kNoeudModule}}}}); }
  std::vector<json> ecrits() {
    std::vector<Octets> nouveaux(echange->ecrits.begin() + static_cast<std::ptrdiff_t>(lus),
                                 echange->ecrits.end());
    lus = echange->ecrits.size();
    return nouveaux.empty() ? std::vector<json>{} : essai::vers_radio(nouveaux);
  }
};

// The AdminMessage a written packet carries, as the published definitions read it.
json admin(const json& toradio) {
  const json& p = toradio.at("packet");
  EXPECT_EQ(p.value("to", 0u), kNoeudModule);
  EXPECT_EQ(p["decoded"].value("portnum", 0), 6);
  EXPECT_EQ(p["decoded"].value("wantResponse", false), true);
  EXPECT_EQ(p.value("hopLimit", 0), 0);
  EXPECT_EQ(p.value("wantAck", false), true);
  EXPECT_EQ(p.value("priority", 0), 70);
  EXPECT_EQ(p.value("channel", 0), 0);
  return essai::lire_message("AdminMessage", essai::depuis_base64(p["decoded"].value("payload", "")));
}

json passkey(std::uint32_t de, const Octets& cle) {
  const Octets reponse = essai::ecrire_message("AdminMessage", {{"sessionPasskey", essai::base64(cle)}});
  return {{"packet",
           {{"from", de}, {"to", kNoeudModule}, {"decoded", {{"portnum", 6}, {"payload", essai::base64(reponse)}}}}}};
}

Octets lora(bool preset_actif, std::uint32_t preset, std::uint32_t region) {
  return essai::ecrire_message("LoRaConfig",
                               {{"usePreset", preset_actif}, {"modemPreset", preset}, {"region", region}, {"txPower", 17}});
}

const CanalMaillage kCanal{"Foyer", Octets(32, 0x5A), kLongFast, false};

TEST(ReglageModule, BeforeTheModuleHasPresentedItselfNothingIsWritten) {
  Module m;
  const auto r = demander_canal_module(m.etat, changement::ReglerCanal{kCanal}, 10);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "Le module ne s'est pas encore présenté : réessayez dans quelques secondes.");
  EXPECT_TRUE(m.echange->ecrits.empty());
  EXPECT_FALSE(m.etat.demande_canal);
}

TEST(ReglageModule, WithThePasskeyAChannelIsSetThenLoRaWhenItDiffersThenAFreshDump) {
  const struct {
    const char* nom;
    std::optional<Octets> lora_module;
    bool set_config;
  } cas[] = {
      {"settings unknown", std::nullopt, true},
      {"another region", lora(true, kLongFast, 1), true},
      {"already right", lora(true, kLongFast, 3), false},
      {"use_preset off, even with the right numbers", lora(false, kLongFast, 3), true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Module m;
    m.presenter();
    m.etat.cle_session = Octets{9, 8, 7};
    m.etat.config_lora = c.lora_module;
    ASSERT_TRUE(demander_canal_module(m.etat, changement::ReglerCanal{kCanal}, 10));
    const auto ecrits = m.ecrits();
    ASSERT_EQ(ecrits.size(), c.set_config ? 3u : 2u);
    const json canal = admin(ecrits[0]);
    EXPECT_EQ(canal["setChannel"].value("index", 0), 0);
    EXPECT_EQ(canal["setChannel"].value("role", 0), 1);  // PRIMARY
    EXPECT_EQ(canal["setChannel"]["settings"].value("name", ""), "Foyer");
    EXPECT_EQ(essai::depuis_base64(canal["setChannel"]["settings"].value("psk", "")), kCanal.cle);
    EXPECT_EQ(essai::depuis_base64(canal.value("sessionPasskey", "")), (Octets{9, 8, 7}));
    std::uint32_t id = ecrits[0]["packet"]["id"];
    EXPECT_EQ(id, 501u);
    if (c.set_config) {
      const json config = admin(ecrits[1]);
      EXPECT_EQ(config["setConfig"]["lora"].value("region", 0), 3);
      EXPECT_EQ(config["setConfig"]["lora"].value("usePreset", false), true);
      EXPECT_EQ(config["setConfig"]["lora"].value("txPower", 0), c.lora_module ? 17 : 0);
      EXPECT_EQ(ecrits[1]["packet"]["id"], ++id);
    }
    EXPECT_EQ(ecrits.back().value("wantConfigId", 0u), ++id);
    EXPECT_FALSE(m.etat.demande_canal);
  }
}

TEST(ReglageModule, WithoutThePasskeyTheChangeWaitsForTheModulesAnswer) {
  Module m;
  m.presenter();
  ASSERT_TRUE(demander_canal_module(m.etat, changement::ReglerLora{kLongSlow, false}, 10));
  auto ecrits = m.ecrits();
  ASSERT_EQ(ecrits.size(), 1u);
  EXPECT_EQ(admin(ecrits[0]).value("getConfigRequest", 0), 8);  // SESSIONKEY_CONFIG
  // A newer request replaces the one waiting.
  ASSERT_TRUE(demander_canal_module(m.etat, changement::ReglerLora{kMediumFast, true}, 20));
  (void)m.ecrits();
  m.recevoir(passkey(0x0A0B0C0D, {1, 2}));
  EXPECT_TRUE(m.ecrits().empty()) << "a passkey from another node";
  ASSERT_TRUE(m.etat.demande_canal);
  m.recevoir(passkey(kNoeudModule, {1, 2}));
  ecrits = m.ecrits();
  ASSERT_EQ(ecrits.size(), 2u) << "no set_channel for LoRa settings alone";
  const json config = admin(ecrits[0]);
  EXPECT_EQ(config["setConfig"]["lora"].value("modemPreset", 0), 4);
  EXPECT_EQ(config["setConfig"]["lora"].value("region", 0), 1);
  EXPECT_EQ(essai::depuis_base64(config.value("sessionPasskey", "")), (Octets{1, 2}));
  EXPECT_TRUE(ecrits[1].contains("wantConfigId"));
  EXPECT_EQ(m.etat.cle_session, (Octets{1, 2}));
}

TEST(ReglageModule, AnUnansweredRequestIsAppliedWithoutPasskeyAndAModuleInAmateurModeRefuses) {
  Module m;
  m.presenter();
  ASSERT_TRUE(demander_canal_module(m.etat, changement::ReglerLora{kLongFast, false}, 10));
  (void)m.ecrits();
  ASSERT_TRUE(appliquer_canal_module(m.etat));
  const auto ecrits = m.ecrits();
  ASSERT_EQ(ecrits.size(), 2u);
  EXPECT_FALSE(admin(ecrits[0]).contains("sessionPasskey"));
  m.etat.licencie = Licence::Oui;
  const auto r = demander_canal_module(m.etat, changement::ReglerLora{kLongFast, false}, 10);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte().rfind("Le module est en mode radioamateur (« Licensed » dans Meshtastic)", 0), 0u);
}

TEST(ReglageModule, ARebootForgetsThePasskeyAndAsksAgainWithTheNextId) {
  Module m;
  m.presenter();
  m.etat.cle_session = Octets{1};
  m.etat.compteur_paquets = 0xFFFFFFFF;
  m.recevoir({{"rebooted", true}});
  EXPECT_FALSE(m.etat.cle_session);
  const auto ecrits = m.ecrits();
  ASSERT_EQ(ecrits.size(), 1u);
  EXPECT_EQ(ecrits[0].value("wantConfigId", 0u), 1u);
}

TEST(ReglageModule, TelemetryFromNodeZeroIsTheModulesOnceItHasPresentedItself) {
  Module m;
  const Octets mesures = essai::ecrire_message(
      "Telemetry", {{"time", 1'800'000'000u}, {"deviceMetrics", {{"batteryLevel", 76}, {"voltage", 3.95}}}});
  const json telemetrie = {{"packet", {{"from", 0}, {"decoded", {{"portnum", 67}, {"payload", essai::base64(mesures)}}}}}};
  m.recevoir(telemetrie);
  m.presenter();
  m.recevoir(telemetrie);
  ASSERT_EQ(m.etat.evenements.size(), 2u);
  EXPECT_EQ(std::get<evenement::MesuresNoeud>(m.etat.evenements[0]).noeud, 0u);
  const auto& apres = std::get<evenement::MesuresNoeud>(m.etat.evenements[1]);
  EXPECT_EQ(apres.noeud, kNoeudModule);
  EXPECT_EQ(apres.mesures.batterie, 76);
  EXPECT_EQ(apres.heure, 1'800'000'000u);
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
