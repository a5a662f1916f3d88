#include "fragment/fragment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "outils/codec_independant.hpp"

namespace kavelo::radio {
namespace {

using nlohmann::json;
using test::en_hex;
using test::interroger_codec;

Octets charge(std::size_t n) {
  Octets o(n);
  for (std::size_t i = 0; i < n; ++i) o[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return o;
}

TEST(FragmenterMessage, CutsAtTheLimitsAsTheIndependentCodecDoes) {
  struct Cas {
    std::size_t taille;
    std::vector<std::size_t> trames;  // frame lengths, empty for a refusal
  };
  const std::vector<Cas> cas = {
      {0, {2}},   {231, {233}}, {232, {233, 11}}, {7264, std::vector<std::size_t>(32, 233)},
      {7265, {}},
  };
  std::vector<json> requetes;
  for (const auto& c : cas) {
    requetes.push_back({{"op", "fragmenter"}, {"hex", en_hex(charge(c.taille))}, {"id", 0xBEEF}});
  }
  const auto reponses = interroger_codec(requetes);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].taille);
    const auto trames = fragmenter_message(charge(cas[i].taille), 0xBEEF);
    if (cas[i].trames.empty()) {
      ASSERT_FALSE(trames);
      EXPECT_EQ(trames.error().texte(),
                "message de 7265 octets trop long pour la radio (33 morceaux)");
      EXPECT_EQ(reponses[i].value("erreur", ""), trames.error().texte());
      continue;
    }
    ASSERT_TRUE(trames);
    std::vector<std::size_t> longueurs;
    json hex = json::array();
    for (const auto& t : *trames) {
      longueurs.push_back(t.size());
      hex.push_back(en_hex(t));
    }
    EXPECT_EQ(longueurs, cas[i].trames);
    EXPECT_EQ(reponses[i].at("trames"), hex);
  }
  const auto deux = fragmenter_message(charge(232), 0x0102).value();
  EXPECT_EQ(Octets(deux[1].begin(), deux[1].begin() + 6), (Octets{1, 1, 1, 2, 1, 2}));
  EXPECT_EQ(Octets(deux[0].begin(), deux[0].begin() + 6), (Octets{1, 1, 1, 2, 0, 2}));
}

std::optional<Octets> donner(Reassembleur& r, std::uint32_t de, const Octets& trame,
                             std::uint64_t t) {
  auto res = reassembler_radio(r, de, trame, t);
  EXPECT_TRUE(res) << res.error().texte();
  return res ? *res : std::nullopt;
}

TEST(ReassemblerRadio, GivesBackTheSentBytesInAnyOrderAndRepeated) {
  const Octets envoye = charge(700);
  auto trames = fragmenter_message(envoye, 9).value();
  ASSERT_EQ(trames.size(), 4u);
  Reassembleur r;
  std::reverse(trames.begin(), trames.end());
  EXPECT_FALSE(donner(r, 5, trames[0], 0));
  EXPECT_FALSE(donner(r, 5, trames[0], 0));  // repeated: replaces, does not complete
  EXPECT_FALSE(donner(r, 5, trames[1], 0));
  // Another sender with the same id stays apart.
  EXPECT_FALSE(donner(r, 6, trames[3], 0));
  EXPECT_FALSE(donner(r, 5, trames[2], 0));
  EXPECT_EQ(donner(r, 5, trames[3], 0), envoye);
  EXPECT_EQ(r.entrees.size(), 1u);
}

TEST(ReassemblerRadio, RefusesBadFramesWithTheirTexts) {
  struct Cas {
    Octets trame;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {{}, "charge radio invalide"},
      {{2, 0}, "format radio version 2 non pris en charge"},
      {{7}, "format radio version 7 non pris en charge"},
      {{1}, "charge radio invalide"},
      {{1, 2, 0, 0, 0, 2}, "charge radio invalide"},
      {{1, 1, 0, 0, 0}, "charge radio invalide"},
      {{1, 1, 0, 0, 3, 3}, "morceau 3/3 invalide"},
      {{1, 1, 0, 0, 0, 0}, "morceau 0/0 invalide"},
      {{1, 1, 0, 0, 0, 33}, "morceau 0/33 invalide"},
  };
  Reassembleur r;
  for (const auto& c : cas) {
    const auto res = reassembler_radio(r, 1, c.trame, 0);
    ASSERT_FALSE(res) << c.erreur;
    EXPECT_EQ(res.error().texte(), c.erreur);
  }
  EXPECT_EQ(donner(r, 1, {1, 0}, 0), Octets{});
  // A count that differs from the open entry is refused, and the entry still completes.
  EXPECT_FALSE(donner(r, 1, {1, 1, 0, 4, 0, 2, 'a'}, 0));
  const auto autre = reassembler_radio(r, 1, Octets{1, 1, 0, 4, 0, 3, 'x'}, 0);
  ASSERT_FALSE(autre);
  EXPECT_EQ(autre.error().texte(), "nombre de morceaux incohérent");
  EXPECT_EQ(donner(r, 1, {1, 1, 0, 4, 1, 2, 'b'}, 0), (Octets{'a', 'b'}));
}

TEST(ReassemblerRadio, PurgesAnEntryTenMinutesAfterItsFirstFragment) {
  const std::uint64_t t = 1'000'000;
  Reassembleur r;
  EXPECT_FALSE(donner(r, 1, {1, 1, 0, 1, 0, 2, 'a'}, t));
  EXPECT_FALSE(donner(r, 1, {1, 1, 0, 1, 0, 2, 'a'}, t + 599'999));  // a repeat does not refresh it
  EXPECT_EQ(donner(r, 1, {1, 1, 0, 1, 1, 2, 'b'}, t + 599'999), (Octets{'a', 'b'}));
  EXPECT_FALSE(donner(r, 1, {1, 1, 0, 2, 0, 2, 'a'}, t));
  EXPECT_FALSE(donner(r, 1, {1, 1, 0, 2, 1, 2, 'b'}, t + 600'000));  // purged first: a new entry
  EXPECT_EQ(r.entrees.size(), 1u);
  // A clock that went backwards ages nothing.
  EXPECT_FALSE(donner(r, 9, {1, 1, 0, 2, 1, 2, 'b'}, 5));
  EXPECT_EQ(r.entrees.size(), 2u);
}

TEST(ReassemblerRadio, AFloodOfMadeUpSendersStaysBounded) {
  Reassembleur r;
  const auto honnete = fragmenter_message(charge(500), 77).value();
  EXPECT_FALSE(donner(r, 42, honnete[0], 0));
  std::size_t refus = 0;
  for (std::uint32_t de = 1000; de < 11000; ++de) {
    const auto res = reassembler_radio(r, de, Octets{1, 1, 0, 1, 0, 32, 'x'}, 1);
    if (!res) {
      EXPECT_EQ(res.error().texte(), "trop de messages radio en cours de réassemblage");
      ++refus;
    }
    ASSERT_LE(r.entrees.size(), kMaxEntrees);
  }
  EXPECT_EQ(refus, 10000u - (kMaxEntrees - 1));
  EXPECT_FALSE(donner(r, 42, honnete[1], 2));
  EXPECT_EQ(donner(r, 42, honnete[2], 2), charge(500));

  // One sender alone keeps its 8 newest messages.
  Reassembleur seul;
  for (std::uint16_t id = 0; id < 20; ++id) {
    EXPECT_FALSE(donner(seul, 3, entete_fragment(id, 2, 0, Octets{'a'}), id));
  }
  ASSERT_EQ(seul.entrees.size(), kMaxEntreesParEmetteur);
  EXPECT_EQ(seul.entrees.begin()->first.second, 12);
  EXPECT_EQ(donner(seul, 3, entete_fragment(19, 2, 1, Octets{'b'}), 30), (Octets{'a', 'b'}));
}

TEST(ReassemblerRadio, ManyMessagesShuffledFromSeveralSendersComeBackWhole) {
  std::mt19937 alea(58);
  struct Trame {
    std::uint32_t de;
    Octets octets;
  };
  std::vector<Trame> trames;
  std::map<std::pair<std::uint32_t, std::uint16_t>, Octets> envoyes;
  for (std::uint16_t id = 0; id < 40; ++id) {
    const std::uint32_t de = 100 + id % 5;
    Octets c(alea() % 7264);
    for (auto& o : c) o = static_cast<std::uint8_t>(alea());
    envoyes[{de, id}] = c;
    auto morceaux = fragmenter_message(c, id).value();
    for (auto& t : morceaux) trames.push_back({de, std::move(t)});
  }
  std::shuffle(trames.begin(), trames.end(), alea);
  Reassembleur r;
  std::vector<Octets> recus;
  for (const auto& t : trames) {
    if (auto c = donner(r, t.de, t.octets, 0)) recus.push_back(std::move(*c));
  }
  EXPECT_EQ(recus.size(), envoyes.size());
  for (const auto& c : recus) {
    EXPECT_TRUE(
        std::any_of(envoyes.begin(), envoyes.end(), [&](const auto& e) { return e.second == c; }));
  }
}

}  // namespace
}  // namespace kavelo::radio
