#include "message/contenu.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "outils/codec_independant.hpp"

namespace kavelo::radio {
namespace {

using nlohmann::json;
using test::depuis_hex;
using test::en_hex;
using test::en_json;
using test::interroger_codec;

Octets concat(std::initializer_list<Octets> parties) {
  Octets o;
  for (const auto& p : parties) o.insert(o.end(), p.begin(), p.end());
  return o;
}

Octets position_complete() {
  return {0x02, 0x01, 0x00, 0x00, 0xFF};
}

Octets repete(std::size_t n, std::uint8_t o) {
  return Octets(n, o);
}

// A payload to decode and what it must give: a value or an error text.
struct CasDecodage {
  const char* nom;
  Octets octets;
  std::optional<ContenuRadio> valeur;
  std::string erreur;
};

Octets entete_objet(std::uint8_t genre) {
  return {5, 1, 1, 0, 0, 0, 0, genre};
}

std::vector<CasDecodage> cas_decodage() {
  Octets accuse_16_17{12, 2, 1, 0, 0, 0, 16};
  for (int i = 0; i < 16; ++i) accuse_16_17.push_back(static_cast<std::uint8_t>(i));
  accuse_16_17.insert(accuse_16_17.end(), {2, 0, 0, 0, 17});
  for (int i = 0; i < 17; ++i) accuse_16_17.push_back(static_cast<std::uint8_t>(i));
  Octets accuse_16_16 = accuse_16_17;
  accuse_16_16[7 + 16 + 4] = 16;
  accuse_16_16.pop_back();
  contenu::AccusesReception deux_fois_16;
  std::vector<std::uint16_t> seize;
  for (std::uint16_t i = 0; i < 16; ++i) seize.push_back(i);
  deux_fois_16.entrees = {{1, seize}, {2, seize}};
  Octets lecture_32{10, 32};
  for (int i = 0; i < 32; ++i) lecture_32.push_back(static_cast<std::uint8_t>(i));
  std::vector<std::uint16_t> trente_deux;
  for (std::uint16_t i = 0; i < 32; ++i) trente_deux.push_back(i);

  PointObjet categorie_40;
  categorie_40.nom = "a";
  Octets trajet_26 = concat({entete_objet(3), {0, 26}});
  Octets sheet_17 = concat({entete_objet(7), {5, 0, 0, 0, 17, 0}});
  Octets foyer_codes = concat({entete_objet(7), {11, 0, 0, 0, 0, 3, 0, 5, 11, 6, 1, 7}});
  FoyerObjet foyer_code_1;
  foyer_code_1.ressources = {{1, 7}};
  ContributionObjet contrib;
  contrib.etat = 2;
  contrib.texte = "x";
  PointObjet genre_5;
  genre_5.signale_le_min = 3;
  genre_5.infos.etat = 1;

  return {
      {"kind 4 empty", {4}, contenu::Texte{}, ""},
      {"kind 8 empty", {8}, contenu::Indicatif{}, ""},
      {"question 5", {6, 5}, contenu::Question{5, ""}, ""},
      {"status 1", {2, 1}, contenu::Statut{1, std::nullopt}, ""},
      {"status 0", {2, 0}, std::nullopt, "statut inconnu : 0"},
      {"status 11", {2, 11}, std::nullopt, "statut inconnu : 11"},
      {"status alone", {2}, std::nullopt, "message tronqué"},
      {"sos without position", {3, 7}, std::nullopt, "varint tronqué"},
      {"sos", concat({{3, 7}, position_complete()}), contenu::Sos{7, {1, -1, 0, 0, 255}}, ""},
      {"kind 0", {0}, std::nullopt, "type de message inconnu : 0"},
      {"kind 13", {13}, std::nullopt, "type de message inconnu : 13"},
      {"empty", {}, std::nullopt, "message tronqué"},
      {"answer 3 0 6",
       {7, 1, 0, 0, 0, 0, 0, 3, 3, 0, 6},
       contenu::Reponse{1, 0, false, {3, 3, 9}, ""},
       ""},
      {"answer 65 passages",
       {7, 1, 0, 0, 0, 0, 0, 65},
       std::nullopt,
       "réponse citant 65 passages refusée"},
      {"answer cut", {7, 1, 0, 0, 0, 0}, std::nullopt, "message tronqué"},
      {"answer passage past 32 bits",
       {7, 1, 0, 0, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1},
       std::nullopt,
       "nombre hors limites : 1"},
      {"direct 70000", {9, 0xF0, 0xA2, 0x04, 'h'}, contenu::TexteDirect{4464, "h"}, ""},
      {"read 32", lecture_32, contenu::AccusesLecture{trente_deux}, ""},
      {"read 33", {10, 33, 1}, std::nullopt, "accusé de lecture de 33 messages refusé"},
      {"receipts 16+16", accuse_16_16, deux_fois_16, ""},
      {"receipts 16+17", accuse_16_17, std::nullopt,
       "accusé de réception de plus de 32 messages refusé"},
      {"receipts 9 senders", {12, 9}, std::nullopt, "accusé de réception de 9 émetteurs refusé"},
      {"point category 40", concat({entete_objet(1), {40, 0, 0, 1, 'a', 0}}),
       contenu::Objet{{1, 1, 0, categorie_40}}, ""},
      {"zone category 9", concat({entete_objet(2), {9, 0, 0}}),
       contenu::Objet{{1, 1, 0, ZoneObjet{}}}, ""},
      {"genre 5 byte B 7", concat({entete_objet(5), {0, 0, 0, 0, 0, 3, 1, 7}}),
       contenu::Objet{{1, 1, 0, genre_5}}, ""},
      {"genre 8", entete_objet(8), std::nullopt, "genre d'objet inconnu : 8"},
      {"route of 1 point", concat({entete_objet(3), {0, 1, 0, 0}}), std::nullopt,
       "trajet sans arrivée"},
      {"route of 26 points", trajet_26, std::nullopt, "26 sommets refusés"},
      {"route profile 4", concat({entete_objet(3), {0, 2, 0, 0, 2, 2, 4}}), std::nullopt,
       "profil de trajet inconnu : 4"},
      {"route 2 points", concat({entete_objet(3), {0, 2, 0, 0, 2, 2, 3}}),
       contenu::Objet{{1, 1, 0, TrajetObjet{"", {{0, 0}, {1, 1}}, {3}}}}, ""},
      {"sheet of 17 members", sheet_17, std::nullopt, "fiche de foyer de 17 membres refusée"},
      {"sheet resources 0 11 1", foyer_codes, contenu::Objet{{1, 1, 0, foyer_code_1}}, ""},
      {"contribution 0x0D", concat({entete_objet(6), {0, 0x0D, 2, 0, 1, 'x'}}),
       contenu::Objet{{1, 1, 0, contrib}}, ""},
      {"spot attributes 7", concat({entete_objet(5), {0, 0, 0, 0, 0, 0, 0, 0x80, 7}}), std::nullopt,
       "7 attributs de spot refusés"},
      {"signalled above 32 bits",
       concat({entete_objet(4), {0, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x10}}), std::nullopt,
       "nombre hors limites : 4294967296"},
      {"position then trailing bytes", concat({{1}, position_complete(), {9, 9}}),
       contenu::Position{{1, -1, 0, 0, 255}}, ""},
      {"text with trailing bytes", {4, 'a', 0xC3, 0xA9}, contenu::Texte{"aé"}, ""},
      {"text not UTF-8", {4, 0xFF}, std::nullopt, "texte UTF-8 invalide"},
      {"nine FF then 01", concat({{6}, repete(9, 0xFF), {0x01}}), contenu::Question{0xFFFF, ""},
       ""},
      {"ten FF then more", concat({{6}, repete(10, 0xFF), {0x01}}), std::nullopt,
       "varint trop long"},
      {"ten FF at the end", concat({{6}, repete(10, 0xFF)}), std::nullopt, "varint tronqué"},
  };
}

TEST(ContenuRadio, DecodesThePartsCasesAsTheIndependentCodecDoes) {
  const auto cas = cas_decodage();
  std::vector<json> requetes;
  for (const auto& c : cas) requetes.push_back({{"op", "decoder"}, {"hex", en_hex(c.octets)}});
  const auto reponses = interroger_codec(requetes);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& c = cas[i];
    SCOPED_TRACE(c.nom);
    const auto lu = decoder_contenu_radio(c.octets);
    if (c.valeur) {
      ASSERT_TRUE(lu.has_value()) << lu.error().texte();
      EXPECT_EQ(*lu, *c.valeur);
      EXPECT_EQ(reponses[i].value("valeur", json()), en_json(*lu));
    } else {
      ASSERT_FALSE(lu.has_value());
      EXPECT_EQ(lu.error().texte(), c.erreur);
      EXPECT_EQ(reponses[i].value("erreur", ""), c.erreur);
    }
  }
}

// Values to encode and the exact bytes they give.
struct CasEncodage {
  const char* nom;
  ContenuRadio valeur;
  Octets attendu;
};

TEST(ContenuRadio, EncodesTheExactBytesTheIndependentCodecWrites) {
  PointObjet signale;
  signale.signale_le_min = 9;
  PointObjet bloque;
  bloque.infos.acces = 4;
  FoyerObjet vingt;
  vingt.membres.assign(20, MembreFoyer{"a", 1, 2000});
  const std::vector<CasEncodage> cas = {
      {"latitude -1", contenu::Position{{-1, 0, 0, 0, 255}}, {1, 1, 0, 0, 0, 255}},
      {"answer 9 3 3",
       contenu::Reponse{2, 0, false, {9, 3, 3}, ""},
       {7, 2, 0, 0, 0, 0, 0, 3, 3, 0, 6}},
      {"point with a date",
       contenu::Objet{{1, 2, 3, signale}},
       {5, 1, 2, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 9}},
      {"blocked point",
       contenu::Objet{{1, 2, 3, bloque}},
       {5, 1, 2, 3, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 4}},
      {"status without position", contenu::Statut{3, std::nullopt}, {2, 3}},
      {"text", contenu::Texte{"été"}, {4, 0xC3, 0xA9, 't', 0xC3, 0xA9}},
  };
  std::vector<json> requetes;
  for (const auto& c : cas) requetes.push_back({{"op", "encoder"}, {"valeur", en_json(c.valeur)}});
  // A sheet of 20 members goes with its first 16.
  requetes.push_back({{"op", "encoder"}, {"valeur", en_json(contenu::Objet{{1, 1, 1, vingt}})}});
  const auto reponses = interroger_codec(requetes);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].nom);
    const auto octets = encoder_contenu_radio(cas[i].valeur);
    EXPECT_EQ(octets, cas[i].attendu);
    EXPECT_EQ(reponses[i].value("hex", ""), en_hex(octets));
  }
  const auto octets = encoder_contenu_radio(contenu::Objet{{1, 1, 1, vingt}});
  EXPECT_EQ(reponses.back().value("hex", ""), en_hex(octets));
  const auto lu = decoder_contenu_radio(octets);
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(std::get<FoyerObjet>(std::get<contenu::Objet>(*lu).objet.corps).membres.size(), 16u);
}

TEST(ContenuRadio, ExtremeCoordinatesSurviveTheRoundTrip) {
  for (const std::int32_t v :
       {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
    const ContenuRadio c = contenu::Position{{v, v, v, 7, 50}};
    EXPECT_EQ(decoder_contenu_radio(encoder_contenu_radio(c)).value(), c);
    ZoneObjet zone{1, "z", {{v, -v - 1}, {-v - 1, v}, {0, 0}}};
    const ContenuRadio z = contenu::Objet{{1, 1, 1, zone}};
    EXPECT_EQ(decoder_contenu_radio(encoder_contenu_radio(z)).value(), z);
  }
  EXPECT_EQ(coordonnee_radio(48.8566), 488'566'000);
  EXPECT_EQ(coordonnee_radio(std::nan("")), 0);
  EXPECT_EQ(coordonnee_radio(1e9), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(coordonnee_radio(-0.00000005), -1);  // halves away from zero
}

TEST(ContenuRadio, RandomPayloadsOfTheIndependentCodecReadAndWriteTheSame) {
  const auto reponse = interroger_codec({{{"op", "aleatoires"}, {"graine", 58}, {"nombre", 3000}}});
  const auto& cas = reponse.at(0).at("cas");
  ASSERT_EQ(cas.size(), 3000u);
  std::vector<json> requetes;
  std::vector<Octets> ecrits;
  for (const auto& c : cas) {
    const Octets octets = depuis_hex(c.at("hex"));
    const auto lu = decoder_contenu_radio(octets);
    ASSERT_TRUE(lu.has_value()) << c.dump() << " " << lu.error().texte();
    ASSERT_EQ(en_json(*lu), c.at("valeur"));
    ASSERT_EQ(encoder_contenu_radio(*lu), octets) << c.dump();
    requetes.push_back({{"op", "decoder"}, {"hex", c.at("hex")}});
  }
  // And the other way: every cut of a few of them fails alike on both sides.
  for (std::size_t i = 0; i < 200; ++i) {
    const Octets octets = depuis_hex(cas[i].at("hex"));
    for (std::size_t n = 0; n < octets.size(); n += 3) {
      requetes.push_back({{"op", "decoder"}, {"hex", en_hex(VueOctets(octets).first(n))}});
    }
  }
  const auto reponses = interroger_codec(requetes);
  for (std::size_t i = 0; i < requetes.size(); ++i) {
    const auto lu = decoder_contenu_radio(depuis_hex(requetes[i].at("hex")));
    if (lu) {
      ASSERT_EQ(reponses[i].value("valeur", json()), en_json(*lu)) << requetes[i].dump();
    } else {
      ASSERT_EQ(reponses[i].value("erreur", ""), lu.error().texte()) << requetes[i].dump();
    }
  }
}

TEST(ContenuRadio, TheDigestCoversTheAuthorAndThePayload) {
  const ContenuRadio c = contenu::TexteGroupe{1, "a"};
  // FNV-1a of 07 00 00 00 0B 01 61, computed by hand from the standard constants.
  std::uint64_t attendu = 0xcbf29ce484222325ULL;
  for (const std::uint8_t o : Octets{7, 0, 0, 0, 11, 1, 'a'}) {
    attendu ^= o;
    attendu *= 0x100000001b3ULL;
  }
  EXPECT_EQ(empreinte_message_radio(7, c), attendu);
  EXPECT_NE(empreinte_message_radio(8, c), attendu);
}

}  // namespace
}  // namespace kavelo::radio
