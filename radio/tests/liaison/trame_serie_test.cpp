#include "liaison/trame_serie.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maillage/module.hpp"
#include "maillage/protobuf.hpp"

namespace kavelo::radio {
namespace {

Octets trame(const Octets& message) {
  auto t = encadrer_message_serie(message);
  EXPECT_TRUE(t);
  return t ? *t : Octets{};
}

Octets joindre(std::initializer_list<Octets> morceaux) {
  Octets tout;
  for (const auto& m : morceaux) tout.insert(tout.end(), m.begin(), m.end());
  return tout;
}

// Each case feeds its reads in turn and lists the messages delivered after
// each read, and what the reader keeps at the end.
struct CasLecture {
  const char* nom;
  std::vector<Octets> lectures;
  std::vector<std::vector<Octets>> livres;  // one list per read
  std::size_t reste;
};

TEST(TrameSerie, TheReaderDeliversEachFrameOnceInOrderAndDropsNoise) {
  const Octets a{1, 2, 3};
  const Octets b{0x94, 0xC3, 0x94};  // a body may hold the magic bytes
  const Octets ta = trame(a);
  const std::vector<CasLecture> cas = {
      {"noise before a frame", {joindre({{0x00, 0xC3, 0x94, 0x17}, trame(a)})}, {{a}}, 0},
      {"a frame over two reads",
       {Octets(ta.begin(), ta.begin() + 5), Octets(ta.begin() + 5, ta.end())},
       {{}, {a}},
       0},
      {"two frames in one read", {joindre({trame(a), trame(b)})}, {{a, b}}, 0},
      {"a trailing 0x94 is kept and completes the header",
       {joindre({trame(a), {0x94}}), joindre({{0xC3, 0x00, 0x03}, a})},
       {{a}, {a}},
       0},
      {"a length of 513 is noise, two bytes at a time",
       {joindre({{0x94, 0xC3, 0x02, 0x01}, trame(a)})},
       {{a}},
       0},
      {"a length of 0 is an empty message", {{0x94, 0xC3, 0x00, 0x00}}, {{Octets{}}}, 0},
      {"a lone byte that cannot start a header goes", {{0x12}}, {{}}, 0},
      {"an incomplete frame waits", {Octets(ta.begin(), ta.end() - 1)}, {{}}, 6},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    LecteurTramesSerie lecteur;
    ASSERT_EQ(c.lectures.size(), c.livres.size());
    for (std::size_t i = 0; i < c.lectures.size(); ++i) {
      std::vector<Octets> recus;
      lecteur.ajouter(c.lectures[i], recus);
      EXPECT_EQ(recus, c.livres[i]) << "read " << i;
    }
    EXPECT_EQ(lecteur.en_attente(), c.reste);
  }
}

TEST(TrameSerie, ByteByByteTheSameFramesComeOut) {
  Octets flot;
  std::vector<Octets> attendus;
  for (std::size_t n : {0u, 1u, 200u, 512u}) {
    Octets m(n, static_cast<std::uint8_t>(n & 0xFF));
    if (n > 1) m[1] = 0x94;
    attendus.push_back(m);
    const Octets t = trame(m);
    flot.insert(flot.end(), {0x94, 0x01});
    flot.insert(flot.end(), t.begin(), t.end());
  }
  LecteurTramesSerie lecteur;
  std::vector<Octets> recus;
  for (const auto octet : flot) lecteur.ajouter(VueOctets(&octet, 1), recus);
  EXPECT_EQ(recus, attendus);
  EXPECT_EQ(lecteur.en_attente(), 0u);
}

// A FromRadio carrying one private-port packet, as the module sends a text.
Octets depuis_radio(std::uint32_t id, std::size_t taille_charge) {
  PaquetMaillage p;
  p.de = 0x0A0B0C0D;
  p.vers = 0xFFFFFFFF;
  p.id = id;
  p.port = kPortPrive;
  p.charge.assign(taille_charge, static_cast<std::uint8_t>('a' + id % 26));
  Octets m;
  ecrire_champ_protobuf(m, 2, encoder_paquet_maillage(p));
  EXPECT_TRUE(message_module_lisible(m));
  return m;
}

// A header that promised more than came: 50 bytes of a frame, then real
// frames that its declared 500 bytes swallow.
Octets coupee(const Octets& message) {
  const Octets t = trame(message);
  return joindre({{kMagieSerie1, kMagieSerie2, 0x01, 0xF4}, Octets(t.begin() + 4, t.begin() + 54)});
}

TEST(TrameSerie, AFrameThatDoesNotDecodeIsSkippedAndTheFramesItSwallowedAreRead) {
  std::vector<Octets> textes;
  Octets flot = coupee(depuis_radio(99, 80));
  for (std::uint32_t i = 0; i < 14; ++i) {
    textes.push_back(depuis_radio(i, 40 + i));
    const Octets t = trame(textes.back());
    flot.insert(flot.end(), t.begin(), t.end());
  }
  // Whole, or as a line hands it over, a few bytes at a time.
  for (const std::size_t pas : {flot.size(), std::size_t{7}, std::size_t{1}}) {
    SCOPED_TRACE(pas);
    LecteurTramesSerie lecteur(message_module_lisible);
    std::vector<Octets> recus;
    for (std::size_t i = 0; i < flot.size(); i += pas) {
      lecteur.ajouter(VueOctets(flot).subspan(i, std::min(pas, flot.size() - i)), recus);
    }
    EXPECT_EQ(recus, textes);
    EXPECT_EQ(lecteur.trames_ignorees(), 1u);
    EXPECT_EQ(lecteur.en_attente(), 0u);
  }
}

TEST(TrameSerie, WhenTheLineGoesQuietEveryFrameStillIncompleteIsGivenUp) {
  // Bare headers, each promising 500 bytes, then four texts: the last
  // headers wait for bytes that will never come, the texts behind them.
  Octets flot;
  for (int i = 0; i < 5'000; ++i) flot.insert(flot.end(), {kMagieSerie1, kMagieSerie2, 0x01, 0xF4});
  std::vector<Octets> textes;
  for (std::uint32_t i = 0; i < 4; ++i) {
    textes.push_back(depuis_radio(i, 30));
    const Octets t = trame(textes.back());
    flot.insert(flot.end(), t.begin(), t.end());
  }
  LecteurTramesSerie lecteur(message_module_lisible);
  std::vector<Octets> recus;
  for (std::size_t i = 0; i < flot.size(); i += 1024) {
    lecteur.ajouter(VueOctets(flot).subspan(i, std::min<std::size_t>(1024, flot.size() - i)), recus);
    EXPECT_LE(lecteur.en_attente(), kMaxMessageSerie + 3);
  }
  EXPECT_TRUE(recus.empty()) << "held behind headers that may still be completed";
  EXPECT_TRUE(lecteur.trame_incomplete());
  lecteur.abandonner_incompletes(recus);
  EXPECT_EQ(recus, textes);
  EXPECT_EQ(lecteur.trames_ignorees(), 5'000u);
  EXPECT_FALSE(lecteur.trame_incomplete());

  // A frame cut short with nothing after it goes too, and the reader reads
  // on as before.
  LecteurTramesSerie seul(message_module_lisible);
  seul.ajouter(coupee(depuis_radio(7, 80)), recus);
  seul.abandonner_incompletes(recus);
  EXPECT_EQ(seul.trames_ignorees(), 1u);
  EXPECT_EQ(seul.en_attente(), 0u);
  recus.clear();
  seul.ajouter(trame(textes[0]), recus);
  EXPECT_EQ(recus, std::vector<Octets>{textes[0]});
}

TEST(TrameSerie, TheWriterFramesUpTo512BytesAndRefusesMore) {
  const auto pleine = encadrer_message_serie(Octets(512, 7));
  ASSERT_TRUE(pleine);
  EXPECT_EQ(pleine->size(), 516u);
  EXPECT_EQ((Octets(pleine->begin(), pleine->begin() + 4)), (Octets{0x94, 0xC3, 0x02, 0x00}));
  const auto trop = encadrer_message_serie(Octets(513, 7));
  ASSERT_FALSE(trop);
  EXPECT_EQ(trop.error().texte(), "message de 513 octets, au-delà des 512 octets admis");
}

}  // namespace
}  // namespace kavelo::radio
