#include "reseau_local/spake2.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "aide_reseau_local.hpp"
#include "chiffrement/chiffrement.hpp"
#include "reseau_local/appairage.hpp"
#include "reseau_local/textes_fixes.hpp"

namespace kavelo::moteur::reseau_local {
namespace {

using test_reseau::depuis_hex;
using test_reseau::hex;

// A decimal number below 2^256 as 32 bytes, least significant first.
Scalaire scalaire_decimal(const std::string& decimal) {
  std::array<std::uint8_t, 32> o{};
  for (const char c : decimal) {
    unsigned retenue = static_cast<unsigned>(c - '0');
    for (auto& b : o) {
      const unsigned v = b * 10U + retenue;
      b = static_cast<std::uint8_t>(v & 0xFF);
      retenue = v >> 8;
    }
  }
  return Scalaire(std::span<const std::uint8_t, 32>(o));
}

std::span<const std::uint8_t> octets(std::string_view t) {
  return {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()};
}

// The oracle's own compatibility vectors: pass phrase "password", empty
// identities, fixed secret scalars.
TEST(Spake2, VecteursPubliesDeLaConstruction) {
  const auto phrase = octets("password");
  EXPECT_EQ(hex(scalaire_phrase(phrase).octets()),
            hex(scalaire_decimal("3515301705789368674385125653994241092664323519848410154015274772661223168839").octets()));
  auto a = Spake2::demarrer(CoteSpake2::A, phrase, {}, {},
                            scalaire_decimal("2611694063369306139794446498317402240796898290761098242657700742213257926693"));
  auto b = Spake2::demarrer(CoteSpake2::B, phrase, {}, {},
                            scalaire_decimal("7002393159576182977806091886122272758628412261510164356026361256515836884383"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(hex(a->message()), "416fc960df73c9cf8ed7198b0c9534e2e96a5984bfc5edc023fd24dacf371f2af9");
  EXPECT_EQ(hex(b->message()), "42354e97b88406922b1df4bea1d7870f17aed3dba7c720b313edae315b00959309");
  auto ka = a->finir(b->message());
  auto kb = b->finir(a->message());
  ASSERT_TRUE(ka && kb);
  EXPECT_EQ(hex(ka->octets()), "a480bca13fa04464bb644f10e340125e96c9494f7399fef7c2bda67eb0fdf06d");
  EXPECT_EQ(hex(kb->octets()), hex(ka->octets()));
}

TEST(Spake2, FinirRefuseCeQuiNeVientPasDeLAutreCote) {
  const auto phrase = octets("kavelo:123456");
  std::array<std::uint8_t, 64> alea{};
  alea.fill(7);
  auto a = Spake2::demarrer(CoteSpake2::A, phrase, octets(kIdentiteRejoignant), octets(kIdentiteInvitant),
                            reduire_scalaire(alea));
  alea.fill(9);
  auto b = Spake2::demarrer(CoteSpake2::B, phrase, octets(kIdentiteRejoignant), octets(kIdentiteInvitant),
                            reduire_scalaire(alea));
  ASSERT_TRUE(a && b);
  // The identity element, a point of small order, and bytes that decode to no point.
  MessageSpake2 identite{'B', 1};
  MessageSpake2 petit_ordre{'B'};
  petit_ordre[32] = 0x80;  // the encoding of (0, -1), of order 2
  MessageSpake2 hors_courbe{'B'};
  std::fill(hors_courbe.begin() + 1, hors_courbe.end(), 0xFF);
  MessageSpake2 cote_a = b->message();
  cote_a[0] = 'A';
  struct Cas {
    const char* nom;
    std::vector<std::uint8_t> message;
  };
  const std::vector<Cas> cas = {
      {"notre propre message", {a->message().begin(), a->message().end()}},
      {"notre élément sous l'autre côté", [&] {
         std::vector<std::uint8_t> m(a->message().begin(), a->message().end());
         m[0] = 'B';
         return m;
       }()},
      {"l'identité", {identite.begin(), identite.end()}},
      {"un point d'ordre 2", {petit_ordre.begin(), petit_ordre.end()}},
      {"aucun point", {hors_courbe.begin(), hors_courbe.end()}},
      {"32 octets", {b->message().begin() + 1, b->message().end()}},
  };
  for (const auto& c : cas) EXPECT_FALSE(a->finir(c.message)) << c.nom;
  EXPECT_FALSE(b->finir(cote_a)) << "un message du côté A donné au côté B est accepté";
  EXPECT_TRUE(a->finir(b->message()));
}

TEST(Spake2, ElementsMEtNDeLOracle) {
  auto reponse = test_reseau::pair_oracle().demander({{"op", "spake2_params"}});
  EXPECT_EQ(reponse["M"], hex(kElementM));
  EXPECT_EQ(reponse["N"], hex(kElementN));
}

// Random pass phrases, this system's identities, both directions: the same
// messages byte for byte and the same keys; a wrong phrase or a changed
// byte gives other keys or a refusal.
TEST(Spake2, DeuxSensAvecLOracle) {
  auto& oracle = test_reseau::pair_oracle();
  std::mt19937 gen(85);
  const auto id_a = octets(kIdentiteRejoignant);
  const auto id_b = octets(kIdentiteInvitant);
  for (int tour = 0; tour < 12; ++tour) {
    std::vector<std::uint8_t> phrase(5 + gen() % 20);
    for (auto& o : phrase) o = static_cast<std::uint8_t>(gen());
    std::array<std::uint8_t, 64> alea_nous{};
    std::array<std::uint8_t, 64> alea_lui{};
    for (auto& o : alea_nous) o = static_cast<std::uint8_t>(gen());
    for (auto& o : alea_lui) o = static_cast<std::uint8_t>(gen());
    const bool nous_a = tour % 2 == 0;
    const auto cote_nous = nous_a ? CoteSpake2::A : CoteSpake2::B;
    auto nous = Spake2::demarrer(cote_nous, phrase, id_a, id_b, reduire_scalaire(alea_nous));
    ASSERT_TRUE(nous);
    // Our scalar given to the oracle: it must compute our very message.
    auto miroir = oracle.demander({{"op", "spake2_demarrer"}, {"cote", nous_a ? "A" : "B"}, {"phrase", hex(phrase)},
                                   {"id_a", hex(id_a)}, {"id_b", hex(id_b)}, {"entropie", hex(alea_nous)}});
    EXPECT_EQ(miroir["message"], hex(nous->message())) << "tour " << tour;
    oracle.demander({{"op", "spake2_finir"}, {"id", miroir["id"]}, {"message", "00"}});

    std::vector<std::uint8_t> phrase_lui = phrase;
    const int variante = tour % 3;  // 0 honest, 1 wrong phrase, 2 a byte changed
    if (variante == 1) phrase_lui.back() ^= 1;
    auto lui = oracle.demander({{"op", "spake2_demarrer"}, {"cote", nous_a ? "B" : "A"}, {"phrase", hex(phrase_lui)},
                                {"id_a", hex(id_a)}, {"id_b", hex(id_b)}, {"entropie", hex(alea_lui)}});
    auto message_lui = depuis_hex(lui["message"]);
    auto message_nous = std::vector<std::uint8_t>(nous->message().begin(), nous->message().end());
    if (variante == 2) message_lui[1 + tour % 32] ^= 0x10;
    auto cle_nous = nous->finir(message_lui);
    auto cle_lui = oracle.demander({{"op", "spake2_finir"}, {"id", lui["id"]}, {"message", hex(message_nous)}});
    if (variante == 0) {
      ASSERT_TRUE(cle_nous) << cle_nous.error().texte();
      EXPECT_EQ(cle_lui["cle"], hex(cle_nous->octets())) << "tour " << tour;
    } else {
      EXPECT_TRUE(!cle_nous || !cle_lui.contains("cle") || cle_lui["cle"] != hex(cle_nous->octets()))
          << "tour " << tour;
    }
  }
}

TEST(Spake2, LaMemeGraineDonneLeMemeMessage) {
  auto phrase = phrase_appairage("123 456");
  ASSERT_TRUE(phrase);
  Cle32 graine = test_reseau::cle_reseau(3);
  auto un = demarrer_spake2_rejoint(*phrase, graine);
  auto deux = demarrer_spake2_rejoint(*phrase, graine);
  ASSERT_TRUE(un && deux);
  EXPECT_EQ(hex(un->message()), hex(deux->message()));
  EXPECT_NE(hex(un->message()), hex(demarrer_spake2_rejoint(*phrase, test_reseau::cle_reseau(4))->message()));
  // The oracle, given the seed's derivation read little-endian, agrees.
  auto& oracle = test_reseau::pair_oracle();
  auto entropie = oracle.demander({{"op", "appairage_graine"}, {"graine", hex(graine.octets())}});
  auto lui = oracle.demander({{"op", "spake2_demarrer"}, {"cote", "A"}, {"phrase", hex(phrase->octets())},
                              {"id_a", hex(octets(kIdentiteRejoignant))}, {"id_b", hex(octets(kIdentiteInvitant))},
                              {"entropie", entropie["entropie"]}});
  EXPECT_EQ(lui["message"], hex(un->message()));
}

}  // namespace
}  // namespace kavelo::moteur::reseau_local
