#include "poste_radio/wifi_groupe_datagramme.hpp"

#include <gtest/gtest.h>

#include <string>

#include "../reseau_local/aide_reseau_local.hpp"
#include "message/trame_wifi.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

std::string hex_wifi(std::span<const std::uint8_t> o) {
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string s;
  for (std::uint8_t b : o) {
    s += chiffres[b >> 4];
    s += chiffres[b & 15];
  }
  return s;
}

radio::Octets suite_wifi(std::uint8_t depuis, std::size_t n) {
  radio::Octets o(n);
  for (std::size_t i = 0; i < n; ++i) o[i] = static_cast<std::uint8_t>(depuis + i);
  return o;
}

SelSession sel_wifi() {
  SelSession s{};
  for (std::size_t i = 0; i < 16; ++i) s[i] = static_cast<std::uint8_t>(16 + i);
  return s;
}

// The values of an independent HKDF and AES-GCM (python3-cryptography) for
// the group key 00..0f, the salt 10..1f and a `Defi` from node 42.
TEST(WifiGroupeDatagramme, DerivationsEtScellementCommeLOracle) {
  const radio::Octets cle_groupe = suite_wifi(0, 16);
  const IdentifiantGroupe id = deriver_identifiant_groupe(cle_groupe);
  EXPECT_EQ(hex_wifi(id), "9a8b15f2c0a67ba4");
  const Cle32 cle = deriver_cle_session_wifi(cle_groupe, sel_wifi());
  EXPECT_EQ(hex_wifi(cle.octets()), "de6f1a16f600a05d2433176775f0b051174ff25f7764b5880389c8ecde24147c");

  radio::Octets clair = {42, 0, 0, 0};
  const radio::Octets defi = radio::encoder_trame_wifi(radio::trame_wifi::Defi{suite_wifi(0, 16)});
  clair.insert(clair.end(), defi.begin(), defi.end());
  const auto d = sceller_datagramme_wifi(cle, {id, sel_wifi(), 1}, clair);
  ASSERT_TRUE(d);
  EXPECT_EQ(hex_wifi(*d),
            "4b5657019a8b15f2c0a67ba4101112131415161718191a1b1c1d1e1f0000000000000001406403cf7a1b54a091ca20d49336"
            "4bd1d3e146c00d680cc44f86a68fdf6ac2dde837f07e95d8");
  EXPECT_EQ(d->size(), clair.size() + 52);

  const auto entete = lire_entete_wifi(*d);
  ASSERT_TRUE(entete);
  EXPECT_EQ(entete->groupe, id);
  EXPECT_EQ(entete->sel, sel_wifi());
  EXPECT_EQ(entete->compteur, 1u);
  const auto ouvert = ouvrir_datagramme_wifi(cle, *d);
  ASSERT_TRUE(ouvert);
  EXPECT_EQ(radio::Octets(ouvert->octets().begin(), ouvert->octets().end()), clair);
}

// Both ways with the independent peer: what one seals the other opens, for
// group keys of 16 and 32 bytes and the counter's extremes.
TEST(WifiGroupeDatagramme, CroiseAvecLePairIndependant) {
  auto& pair = test_reseau::pair_oracle();
  struct Cas {
    std::size_t cle;
    std::uint64_t compteur;
    std::uint32_t noeud;
  };
  for (const Cas& c : {Cas{16, 1, 0}, Cas{32, 0xFFFFFFFFFFFFFFFFull, 0xFFFFFFFF}, Cas{20, 1ull << 40, 42}}) {
    const radio::Octets cle_groupe = suite_wifi(static_cast<std::uint8_t>(c.cle), c.cle);
    SelSession sel{};
    for (std::size_t i = 0; i < 16; ++i) sel[i] = static_cast<std::uint8_t>(c.compteur + i * 13);
    const radio::Octets trame = radio::encoder_trame_wifi(radio::trame_wifi::Presence{"Poste é", 3, 4});
    radio::Octets clair = {static_cast<std::uint8_t>(c.noeud), static_cast<std::uint8_t>(c.noeud >> 8),
                           static_cast<std::uint8_t>(c.noeud >> 16), static_cast<std::uint8_t>(c.noeud >> 24)};
    clair.insert(clair.end(), trame.begin(), trame.end());
    const Cle32 cle = deriver_cle_session_wifi(cle_groupe, sel);
    const auto notre = sceller_datagramme_wifi(cle, {deriver_identifiant_groupe(cle_groupe), sel, c.compteur}, clair);
    ASSERT_TRUE(notre);
    const auto reponse = pair.demander({{"op", "kvw_ouvrir"}, {"cle", hex_wifi(cle_groupe)}, {"hex", hex_wifi(*notre)}});
    ASSERT_TRUE(reponse.contains("datagramme") && reponse["datagramme"].is_object()) << reponse.dump();
    const auto& ouvert = reponse["datagramme"];
    EXPECT_EQ(ouvert["json"].value("indicatif", ""), "Poste é") << ouvert.dump();
    EXPECT_EQ(ouvert.value("trame", ""), hex_wifi(trame));
    EXPECT_EQ(ouvert.value("noeud", 0u), c.noeud);
    EXPECT_EQ(ouvert.value("compteur", std::uint64_t{0}), c.compteur);
    const auto leur = pair.demander({{"op", "kvw_sceller"}, {"cle", hex_wifi(cle_groupe)}, {"sel", hex_wifi(sel)},
                                     {"compteur", c.compteur}, {"noeud", c.noeud}, {"trame", hex_wifi(trame)}});
    EXPECT_EQ(leur.value("hex", ""), hex_wifi(*notre));
    const auto lu = ouvrir_datagramme_wifi(cle, test_reseau::depuis_hex(leur.value("hex", "")));
    ASSERT_TRUE(lu);
    EXPECT_EQ(radio::Octets(lu->octets().begin(), lu->octets().end()), clair);
  }
}

TEST(WifiGroupeDatagramme, CeQuiNeSOuvrePas) {
  const radio::Octets cle_groupe = suite_wifi(0, 16);
  const Cle32 cle = deriver_cle_session_wifi(cle_groupe, sel_wifi());
  const radio::Octets clair = {7, 0, 0, 0, 5, 9};
  const radio::Octets d = *sceller_datagramme_wifi(cle, {deriver_identifiant_groupe(cle_groupe), sel_wifi(), 9}, clair);
  // Every byte matters: the header is associated data, the rest is sealed.
  for (std::size_t i = 0; i < d.size(); ++i) {
    radio::Octets altere = d;
    altere[i] ^= 0x01;
    EXPECT_FALSE(ouvrir_datagramme_wifi(cle, altere)) << "byte " << i;
  }
  EXPECT_FALSE(ouvrir_datagramme_wifi(deriver_cle_session_wifi(suite_wifi(1, 16), sel_wifi()), d));
  EXPECT_FALSE(lire_entete_wifi(std::span(d).first(51)));
  EXPECT_TRUE(lire_entete_wifi(std::span(d).first(52)));
  // 52 bytes open to an empty plaintext, which the receive step then drops.
  const radio::Octets vide = *sceller_datagramme_wifi(cle, {deriver_identifiant_groupe(cle_groupe), sel_wifi(), 1}, {});
  ASSERT_EQ(vide.size(), 52u);
  EXPECT_EQ(ouvrir_datagramme_wifi(cle, vide)->size(), 0u);
}

TEST(WifiGroupeDatagramme, FenetreDeRejeu) {
  FenetreRejeu f;
  f.noter(100);
  struct Pas {
    std::uint64_t compteur;
    bool accepte;
  };
  // Highest 100: 101 comes, 100 again does not, 60 once, 36 is too old.
  const std::vector<Pas> pas = {{101, true}, {100, false}, {60, true}, {60, false}, {36, false}, {38, true}};
  for (const Pas& p : pas) {
    EXPECT_EQ(f.accepte(p.compteur), p.accepte) << p.compteur;
    if (p.accepte) f.noter(p.compteur);
  }
  // A jump of 64 or more keeps only the new counter.
  f.noter(200);
  EXPECT_EQ(f.plus_haut, 200u);
  EXPECT_EQ(f.vus, 1u);
  EXPECT_TRUE(f.accepte(199));
  FenetreRejeu plancher;
  plancher.plancher = 10;
  EXPECT_FALSE(plancher.accepte(10));
  EXPECT_TRUE(plancher.accepte(11));
}

TEST(WifiGroupeDatagramme, DecoupageEnMorceaux) {
  struct Cas {
    std::size_t taille;
    std::vector<std::size_t> parts;  // sizes of the parts' bytes; empty: sent whole
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {1196, {}, ""},
      {1197, {1168, 29}, ""},
      {74752, std::vector<std::size_t>(64, 1168), ""},
      {74753, {}, "trame Wi-Fi de 74753 octets, trop longue"},
  };
  for (const Cas& c : cas) {
    radio::Octets encodage(c.taille);
    for (std::size_t i = 0; i < c.taille; ++i) encodage[i] = static_cast<std::uint8_t>(i * 31);
    const auto coupe = decouper_trame_wifi(encodage, 65535);
    if (!c.erreur.empty()) {
      ASSERT_FALSE(coupe);
      EXPECT_EQ(coupe.error().texte(), c.erreur);
      continue;
    }
    ASSERT_TRUE(coupe) << c.taille;
    if (c.parts.empty()) {
      ASSERT_EQ(coupe->size(), 1u);
      EXPECT_EQ(coupe->front(), encodage);
      // The largest datagram: node number, the encoding, header and tag.
      EXPECT_EQ(4 + coupe->front().size() + kSurcoutWifi, 1252u);
      continue;
    }
    ASSERT_EQ(coupe->size(), c.parts.size());
    radio::Octets recolle;
    for (std::size_t i = 0; i < coupe->size(); ++i) {
      const auto trame = radio::decoder_trame_wifi((*coupe)[i]);
      ASSERT_TRUE(trame);
      const auto* m = std::get_if<radio::trame_wifi::Morceau>(&*trame);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->message, 65535);
      EXPECT_EQ(m->index, i);
      EXPECT_EQ(m->total, c.parts.size());
      EXPECT_EQ(m->octets.size(), c.parts[i]);
      EXPECT_LE(4 + (*coupe)[i].size() + kSurcoutWifi, 1252u);
      recolle.insert(recolle.end(), m->octets.begin(), m->octets.end());
    }
    EXPECT_EQ(recolle, encodage);
  }
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
