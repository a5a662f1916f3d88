#include "maillage/protobuf.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "maillage/canal.hpp"
#include "maillage/module.hpp"
#include "outils/codec_independant.hpp"

namespace kavelo::radio {
namespace {

using nlohmann::json;
using test::depuis_hex;
using test::en_hex;
using test::interroger_oracle;

json lire(const char* type, const Octets& octets) {
  return {{"op", "lire"}, {"type", type}, {"hex", en_hex(octets)}};
}

json ecrire(const char* type, json valeur) {
  return {{"op", "ecrire"}, {"type", type}, {"json", std::move(valeur)}};
}

TEST(ProtobufMaillage, WritesTheExactBytesOfTheFixedRequests) {
  EXPECT_EQ(encoder_paquet_maillage({}), (Octets{0x0A, 0x02, 0x22, 0x00}));
  EXPECT_EQ(ecrire_lora_defaut(kLongFast, false),
            (Octets{0x08, 0x01, 0x38, 0x03, 0x40, 0x03, 0x48, 0x01}));
  EXPECT_EQ(ecrire_lora_defaut(kMediumFast, true),
            (Octets{0x08, 0x01, 0x10, 0x04, 0x38, 0x01, 0x40, 0x03, 0x48, 0x01}));
  const Octets cle{9, 9};
  const auto canal = ecrire_admin_canal({"K", {1, 2}}, cle);
  EXPECT_EQ(Octets(canal.begin(), canal.begin() + 2), (Octets{0x8A, 0x02}));
  EXPECT_EQ(Octets(canal.end() - 5, canal.end()), (Octets{0xAA, 0x06, 2, 9, 9}));
  const auto lora = ecrire_admin_lora(std::nullopt, kLongFast, false, {});
  EXPECT_EQ(Octets(lora.begin(), lora.begin() + 2), (Octets{0x92, 0x02}));
  EXPECT_EQ(ecrire_battement(), (Octets{0x3A, 0x00}));
  EXPECT_EQ(ecrire_demande_config(300), (Octets{0x18, 0xAC, 0x02}));
}

TEST(ProtobufMaillage, EveryWriterReadsBackUnderThePublishedDefinitions) {
  PaquetMaillage paquet;
  paquet.charge = {1, 0, 'h', 'i'};
  paquet.vers = 0x11223344;
  paquet.id = 77;
  paquet.port = kPortPrive;
  paquet.sauts = 3;
  paquet.priorite = 110;
  paquet.veut_accuse = true;
  PaquetMaillage admin;
  admin.charge = {0x28, 0x08};
  admin.vers = 5;
  admin.port = kPortAdmin;
  admin.veut_reponse = true;
  admin.reponse_a = 9;
  admin.canal = 2;
  admin.de = 4;
  const Octets passe{0xAB, 0xCD};
  // The module's own LoRa settings with one the station does not know (tx_power 30).
  const Octets lora_module{0x08, 0x00, 0x10, 0x01, 0x38, 0x03, 0x50, 0x1E};
  const std::vector<json> requetes = {
      lire("ToRadio", encoder_paquet_maillage(paquet)),
      lire("ToRadio", encoder_paquet_maillage(admin)),
      lire("ToRadio", ecrire_battement()),
      lire("ToRadio", ecrire_demande_config(4242)),
      lire("AdminMessage", ecrire_demande_cle_session()),
      lire("AdminMessage", ecrire_admin_lora(lora_module, kMediumFast, true, passe)),
      lire("AdminMessage", ecrire_admin_canal({"Famille", Octets(32, 7)}, passe)),
      lire("LoRaConfig", ecrire_lora_defaut(kLongSlow, false)),
  };
  const auto r = interroger_oracle(requetes);
  const std::vector<json> attendus = {
      json::parse(
          R"({"packet":{"to":287454020,"decoded":{"portnum":256,"payload":"AQBoaQ=="},"id":77,
                     "hopLimit":3,"wantAck":true,"priority":110}})"),
      json::parse(R"({"packet":{"from":4,"to":5,"channel":2,
                     "decoded":{"portnum":6,"payload":"KAg=","wantResponse":true,"requestId":9}}})"),
      json::parse(R"({"heartbeat":{}})"),
      json::parse(R"({"wantConfigId":4242})"),
      json::parse(R"({"getConfigRequest":8})"),
      json::parse(
          R"({"setConfig":{"lora":{"usePreset":true,"modemPreset":4,"region":1,"txPower":30}},
                     "sessionPasskey":"q80="})"),
      json::parse(
          R"({"setChannel":{"settings":{"psk":"BwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwc=","name":"Famille"},
                     "role":1},"sessionPasskey":"q80="})"),
      json::parse(R"({"usePreset":true,"modemPreset":1,"region":3,"hopLimit":3,"txEnabled":true})"),
  };
  for (std::size_t i = 0; i < requetes.size(); ++i) {
    EXPECT_EQ(r[i].value("json", json()), attendus[i]) << i << " " << r[i].dump();
  }
}

TEST(ProtobufMaillage, FromRadioMessagesOfThePublishedDefinitionsReadAsTheRightFact) {
  const std::vector<json> requetes = {
      ecrire("FromRadio", {{"myInfo", {{"myNodeNum", 0xDEADBEEF}}}}),
      ecrire(
          "FromRadio",
          {{"nodeInfo",
            {{"num", 9},
             {"user", {{"longName", "  "}, {"shortName", "AB"}, {"isLicensed", true}}},
             {"position",
              {{"latitudeI", 488566000}, {"longitudeI", 23522000}, {"altitude", -12}, {"time", 5}}},
             {"lastHeard", 77},
             {"deviceMetrics", {{"batteryLevel", 0}, {"voltage", 3.7}}}}}}),
      ecrire("FromRadio", {{"channel",
                            {{"index", 1},
                             {"role", "PRIMARY"},
                             {"settings", {{"name", "Kav"}, {"psk", "AQ=="}}}}}}),
      ecrire("FromRadio",
             {{"config",
               {{"lora",
                 {{"usePreset", true}, {"modemPreset", "MEDIUM_FAST"}, {"region", "EU_868"}}}}}}),
      ecrire("FromRadio", {{"configCompleteId", 12345}}),
      ecrire("FromRadio", {{"rebooted", false}}),
      ecrire("Routing", {{"errorReason", "NO_RESPONSE"}}),
      ecrire("FromRadio", {{"id", 3}, {"queueStatus", {{"free", 4}}}}),
      ecrire("FromRadio", {{"packet",
                            {{"from", 7},
                             {"to", 4294967295u},
                             {"id", 99},
                             {"rxSnr", 6.25},
                             {"rxRssi", -97},
                             {"hopLimit", 2},
                             {"decoded", {{"portnum", "PRIVATE_APP"}, {"payload", "AQBo"}}}}}}),
  };
  const auto r = interroger_oracle(requetes);
  for (const auto& x : r) ASSERT_TRUE(x.contains("hex")) << x.dump();
  auto octets = [&](std::size_t i) { return depuis_hex(r[i].at("hex")); };

  EXPECT_EQ(std::get<recu::MonNoeud>(lire_depuis_radio(octets(0)).value()).noeud, 0xDEADBEEF);
  const auto info = std::get<recu::InfoNoeud>(lire_depuis_radio(octets(1)).value());
  EXPECT_EQ(info.noeud, 9u);
  EXPECT_EQ(info.nom, "AB");
  EXPECT_TRUE(info.licencie);
  ASSERT_TRUE(info.position);
  EXPECT_EQ(info.position->latitude, 488566000);
  EXPECT_EQ(info.position->altitude, -12);
  EXPECT_EQ(info.vu_le, 77u);
  ASSERT_TRUE(info.mesures);
  EXPECT_EQ(info.mesures->batterie, 0);
  EXPECT_NEAR(info.mesures->tension.value(), 3.7, 1e-6);
  const auto canal = std::get<recu::Canal>(lire_depuis_radio(octets(2)).value());
  EXPECT_EQ(canal.reglages, (ReglagesCanal{"Kav", {1}}));
  EXPECT_EQ(canal.index, 1);
  EXPECT_TRUE(canal.principal);
  const auto config = std::get<recu::ConfigLora>(lire_depuis_radio(octets(3)).value());
  EXPECT_EQ(config.octets, (Octets{0x08, 0x01, 0x10, 0x04, 0x38, 0x03}));
  EXPECT_EQ(std::get<recu::ConfigFinie>(lire_depuis_radio(octets(4)).value()).identifiant, 12345u);
  // proto3 leaves a false bool out: the firmware sends rebooted as true, and 0 by hand below.
  EXPECT_TRUE(
      std::holds_alternative<recu::Redemarre>(lire_depuis_radio(Octets{0x40, 0x00}).value()));
  EXPECT_TRUE(std::holds_alternative<recu::Ignore>(lire_depuis_radio(octets(7)).value()));
  const auto paquet = std::get<recu::Paquet>(lire_depuis_radio(octets(8)).value()).paquet;
  EXPECT_EQ(paquet.de, 7u);
  EXPECT_EQ(paquet.vers, 0xFFFFFFFFu);
  EXPECT_EQ(paquet.port, kPortPrive);
  EXPECT_EQ(paquet.charge, (Octets{1, 0, 'h'}));
  EXPECT_EQ(paquet.snr, 6.25f);
  EXPECT_EQ(paquet.rssi, -97);
  EXPECT_EQ(paquet.sauts, 2u);

  // A Routing acknowledgement for request 42, wrapped by our own writer around the oracle's
  // Routing.
  PaquetMaillage ack;
  ack.port = kPortRoutage;
  ack.reponse_a = 42;
  ack.charge = octets(6);
  Octets depuis;
  const auto interieur = encoder_paquet_maillage(ack);
  ecrire_champ_protobuf(depuis, 2,
                        VueOctets(interieur).subspan(2));  // FromRadio.packet = the MeshPacket
  const auto accuse = std::get<recu::Accuse>(lire_depuis_radio(depuis).value());
  EXPECT_EQ(accuse.paquet, 42u);
  EXPECT_EQ(accuse.erreur, 8u);  // NO_RESPONSE
}

TEST(ProtobufMaillage, MalformedInputGivesItsText) {
  struct Cas {
    Octets octets;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {{0x15, 1, 2}, "champ protobuf tronqué"},
      {{0x12, 5, 1}, "champ protobuf tronqué"},
      {{0x09, 1, 2, 3, 4, 5, 6, 7}, "champ protobuf tronqué"},
      {{0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
       "champ protobuf tronqué"},
      {{0x1B}, "type de champ protobuf non géré : 3"},
      {{0x1F}, "type de champ protobuf non géré : 7"},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "numéro de champ invalide"},
      {{0x1A, 0x02, 0x10, 0x01}, "numéro de nœud absent"},  // my_info without num
      {{0x22, 0x02, 0x12, 0x00}, "numéro de nœud absent"},  // node_info with a user only
      {{0x12, 0x03, 0x22, 0x01, 0x08}, "varint tronqué"},   // cut inside decoded
  };
  for (const auto& c : cas) {
    const auto r = lire_depuis_radio(c.octets);
    ASSERT_FALSE(r) << c.erreur;
    EXPECT_EQ(r.error().texte(), c.erreur);
  }
  // A key of field 0 is accepted; the first recognised field decides.
  EXPECT_TRUE(std::holds_alternative<recu::ConfigFinie>(
      lire_depuis_radio(Octets{0x00, 0x01, 0x38, 0x05, 0x40, 0x01}).value()));
  EXPECT_EQ(lire_champ_101(Octets{0xAA, 0x06, 0x01, 0x09, 0xAA, 0x06, 0x00}).value(), Octets{9});
}

TEST(ProtobufMaillage, ChannelSettingsKeepTheLastKeyAndReplaceBadUtf8) {
  const auto r = lire_reglages_canal(
      Octets{0x12, 0x01, 0x01, 0x12, 0x01, 0x02, 0x1A, 0x04, 'a', 0xC3, 0x28, 'b'});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cle, Octets{2});
  EXPECT_EQ(r->nom, "a\xEF\xBF\xBD(b");
}

TEST(MesuresModule, FollowTheBatteryAndVoltageRules) {
  auto mesures = [](std::optional<std::uint64_t> niveau, std::optional<float> tension) {
    Octets dm;
    if (niveau) {
      dm.push_back(0x08);
      ecrire_varint(dm, *niveau);
    }
    if (tension) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &*tension, 4);
      dm.push_back(0x15);
      ecrire_u32(dm, bits);
    }
    Octets t;
    ecrire_champ_protobuf(t, 2, VueOctets(dm));
    return lire_champ_mesures(t).value().mesures;
  };
  EXPECT_EQ(mesures(101, std::nullopt), (MesuresModule{std::nullopt, std::nullopt, true}));
  EXPECT_EQ(mesures(0, std::nullopt), (MesuresModule{}));
  EXPECT_EQ(mesures(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(mesures(0, 3.7f), (MesuresModule{3.7f, 0, false}));
  for (const float f : {0.0f, -1.0f, INFINITY, NAN})
    EXPECT_EQ(mesures(50, f), (MesuresModule{std::nullopt, 50, false}));
}

TEST(PositionMaillage, ValidOnlyInsideTheEarthAndNotAtZero) {
  auto position = [](std::int32_t lat, std::int32_t lon) {
    Octets o{0x0D};
    ecrire_u32(o, static_cast<std::uint32_t>(lat));
    o.push_back(0x15);
    ecrire_u32(o, static_cast<std::uint32_t>(lon));
    return lire_position_maillage(o).value().valide;
  };
  EXPECT_TRUE(position(900'000'000, -1'800'000'000));
  EXPECT_FALSE(position(900'000'001, 0));
  EXPECT_FALSE(position(0, 0));
  EXPECT_FALSE(position(-2'147'483'648, 5));
}

TEST(LienMaillage, ReadsBackWhatItWritesInEveryAlphabet) {
  const CanalMaillage canal{"Famille", Octets(32, 0xFB), kMediumFast, true};
  const std::string lien = ecrire_lien_maillage(canal);
  EXPECT_EQ(lien.rfind(kPrefixeLienMaillage, 0), 0u);
  EXPECT_EQ(kPrefixeLienMaillage.size(), 26u);
  EXPECT_EQ(lire_lien_maillage(lien).value(), canal);
  std::string classique = lien.substr(lien.find('#') + 1);
  for (auto& c : classique) c = c == '-' ? '+' : (c == '_' ? '/' : c);
  while (classique.size() % 4) classique += '=';
  EXPECT_NE(classique.find_first_of("+/"), std::string::npos);
  EXPECT_EQ(lire_lien_maillage("  " + classique + "\n").value(), canal);
  // The oracle reads the same ChannelSet.
  std::string b64 = lien.substr(lien.find('#') + 1);
  const auto lu = interroger_oracle({lire("ChannelSet", [&] {
    std::string t = b64;
    for (auto& c : t) c = c == '-' ? '+' : (c == '_' ? '/' : c);
    Octets o;
    std::uint32_t bits = 0;
    int n = 0;
    for (const char c : t) {
      const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
      bits = (bits << 6) | static_cast<std::uint32_t>(std::strchr(alphabet, c) - alphabet);
      n += 6;
      if (n >= 8) {
        n -= 8;
        o.push_back(static_cast<std::uint8_t>(bits >> n));
      }
    }
    return o;
  }())});
  EXPECT_EQ(lu[0].value("json", json()).value("loraConfig", json()), (json{{"usePreset", true},
                                                                           {"modemPreset", 4},
                                                                           {"region", 1},
                                                                           {"hopLimit", 3},
                                                                           {"txEnabled", true}}));
  EXPECT_EQ(lu[0].at("json").at("settings").at(0).at("name"), "Famille");
}

TEST(LienMaillage, RefusesWithTheHouseholdsTexts) {
  auto lien = [](Octets ensemble) {
    static constexpr char kA[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string s;
    std::uint32_t bits = 0;
    int n = 0;
    for (const auto o : ensemble) {
      bits = (bits << 8) | o;
      n += 8;
      while (n >= 6) {
        n -= 6;
        s.push_back(kA[(bits >> n) & 63]);
      }
    }
    if (n) s.push_back(kA[(bits << (6 - n)) & 63]);
    return s;
  };
  auto ensemble = [](const std::string& nom, Octets cle, std::optional<Octets> lora) {
    Octets reglages;
    ecrire_champ_protobuf(reglages, 2, VueOctets(cle));
    ecrire_champ_protobuf(reglages, 3,
                          VueOctets(reinterpret_cast<const std::uint8_t*>(nom.data()), nom.size()));
    Octets e;
    ecrire_champ_protobuf(e, 1, VueOctets(reglages));
    if (lora) ecrire_champ_protobuf(e, 2, VueOctets(*lora));
    return e;
  };
  const Octets cle(16, 1);
  struct Cas {
    std::string texte;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"https://meshtastic.org/e/#CgAS AA", "Lien illisible : copiez-le en entier."},
      {lien(Octets{0x12, 0x00}), "Ce lien ne contient aucun canal."},
      {lien(ensemble("A", {1}, std::nullopt)),
       "Ce lien désigne un canal public, dont la clé est connue de tous : il ne protège pas le "
       "groupe."},
      {lien(ensemble("A", cle, Octets{0x08, 0x00})),
       "Ce lien impose un réglage radio manuel, que Kavelo ne gère pas : choisissez un "
       "préréglage."},
      {lien(ensemble("A", cle, Octets{0x08, 0x01, 0x38, 0x02})),
       "Ce lien règle les modules pour une région radio que Kavelo ne gère pas : seules l'Europe "
       "(868 MHz) "
       "et les États-Unis (915 MHz) le sont."},
      {lien(ensemble("Abcdefghijkl", cle, std::nullopt)),
       "Nom de canal trop long : 11 caractères au plus, sans accent."},
      {lien(ensemble("A", Octets(20, 1), std::nullopt)),
       "Clé de canal de 20 octets : il en faut 16 ou 32."},
      {lien(ensemble("  ", cle, std::nullopt)), "Donnez un nom au canal."},
      {"https://meshtastic.org/e/#CgU", "Lien illisible : copiez-le en entier."},
      {"CgU", "Ce texte n'est pas un lien de canal : un lien de canal commence par https://meshtastic.org/e/#. "
              "Copiez en entier celui du canal du groupe."},
      {"https://example.org/invitation?code=7", "Ce texte n'est pas un lien de canal : un lien de canal commence "
                                                "par https://meshtastic.org/e/#. Copiez en entier celui du canal du "
                                                "groupe."},
  };
  for (const auto& c : cas) {
    const auto r = lire_lien_maillage(c.texte);
    ASSERT_FALSE(r) << c.texte;
    EXPECT_EQ(r.error().texte(), c.erreur);
    // Each refusal has its English, and no library wording under it.
    ASSERT_EQ(r.error().causes().size(), 1u) << c.texte;
    const std::string en = message_erreur_commande(r.error(), true);
    EXPECT_NE(en, c.erreur) << c.texte;
    EXPECT_EQ(en.find("protobuf"), std::string::npos) << en;
  }
  EXPECT_TRUE(
      lire_lien_maillage(lien(ensemble("Abcdefghijk", cle, Octets{0x08, 0x01, 0x38, 0x00}))));
  EXPECT_EQ(lire_lien_maillage(lien(ensemble("Abcdefghié", cle, std::nullopt))).value().nom,
            "Abcdefghié");
}

TEST(ComparerReglagesCanal, LeavesAnotherGroupsModuleAlone) {
  const CanalMaillage voulu{"Famille", Octets(32, 3), kLongFast, false};
  const EtatLoraModule eu{kLongFast, 3, true};
  const EtatLoraModule vierge{};
  EXPECT_EQ(comparer_reglages_canal(std::nullopt, {}, eu, false, kLongSlow),
            ChangementModule(changement::Aucun{}));
  EXPECT_EQ(comparer_reglages_canal(std::nullopt, {}, vierge, true, kLongSlow),
            ChangementModule(changement::ReglerLora{kLongSlow, true}));
  EXPECT_EQ(comparer_reglages_canal(voulu, {"Autre", Octets(32, 9)}, eu, false, kLongFast),
            ChangementModule(changement::Aucun{}));
  EXPECT_EQ(comparer_reglages_canal(voulu, {"", {1}}, eu, false, kLongFast),
            ChangementModule(changement::ReglerCanal{voulu}));
  EXPECT_EQ(comparer_reglages_canal(voulu, {"Famille", Octets(32, 3)}, eu, false, kLongFast),
            ChangementModule(changement::Aucun{}));
  EXPECT_EQ(comparer_reglages_canal(voulu, {"Famille", Octets(32, 3)},
                                    EtatLoraModule{kMediumFast, 3, true}, false, kLongFast),
            ChangementModule(changement::ReglerCanal{voulu}));
}

}  // namespace
}  // namespace kavelo::radio
