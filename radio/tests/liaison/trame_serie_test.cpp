#include "liaison/trame_serie.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
