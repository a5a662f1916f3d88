#include "message/transfert.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "outils/codec_independant.hpp"

namespace kavelo::radio {
namespace {

using nlohmann::json;
using test::en_hex;
using test::en_json;
using test::interroger_codec;

// One offer entry written field by field, as a peer writes it.
Octets offre(std::string_view id, std::uint8_t genre, std::string_view version) {
  Octets o;
  ecrire_bloc_octets(o, id);
  o.push_back(genre);
  ecrire_bloc_octets(o, std::string_view("Carte du quartier"));
  ecrire_bloc_octets(o, version);
  ecrire_varint(o, 1'234'567);
  ecrire_bloc_octets(o, std::string_view(std::string(64, 'a')));
  ecrire_u32(o, 0xFFFFFFFF);
  ecrire_varint(o, 1'700'000'000'000);
  return o;
}

Octets offres(std::initializer_list<Octets> entrees) {
  Octets o{3};
  ecrire_varint(o, entrees.size());
  for (const auto& e : entrees) o.insert(o.end(), e.begin(), e.end());
  return o;
}

struct CasTransfert {
  const char* nom;
  Octets octets;
  std::optional<TrameTransfert> valeur;
  std::string erreur;
};

TEST(TrameTransfert, EveryCaseReadsAsTheIndependentCodecReadsIt) {
  using namespace trame_transfert;
  const Offre pack{"p1", GenreOffre::Pack, "Carte du quartier", "", 1'234'567, std::string(64, 'a'),
                   0xFFFFFFFF, 1'700'000'000'000};
  Offre fichier = pack;
  fichier.id = "f1";
  fichier.genre = GenreOffre::Fichier;
  fichier.version = "2";
  const Octets entier = offre("f1", 1, "2");
  // Cut right after the digest text: the 4 bytes of `pour` are missing.
  const Octets sans_pour(entier.begin(), entier.end() - 4 - 6);
  // Cut inside the last varint.
  const Octets dans_le_ms(entier.begin(), entier.end() - 1);
  Octets lire{2};
  ecrire_bloc_octets(lire, std::string_view("f1"));
  ecrire_bloc_octets(lire, std::string_view("cartes/rue.pdf"));
  ecrire_varint(lire, 65536);
  Octets erreur{7};
  ecrire_bloc_octets(erreur, std::string_view("offre retirée"));
  const std::vector<CasTransfert> cas = {
      {"catalogue", {1}, Catalogue{}, ""},
      {"read", lire, Lire{"f1", "cartes/rue.pdf", 65536}, ""},
      {"a file and a pack without version", offres({entier, offre("p1", 2, "")}),
       Offres{{fichier, pack}}, ""},
      {"genre 3", offres({offre("x", 3, "1")}), std::nullopt, "genre d'offre inconnu : 3"},
      {"genre 3 after a good entry", offres({entier, offre("x", 3, "1")}), std::nullopt,
       "genre d'offre inconnu : 3"},
      {"ends after the digest", offres({sans_pour}), std::nullopt, "message tronqué"},
      {"ends inside the time", offres({dans_le_ms}), std::nullopt, "varint tronqué"},
      {"4,097 offers, none read", {3, 0x81, 0x20}, std::nullopt, "catalogue de 4097 offres refusé"},
      {"start", {4, 0xE8, 0x07}, Debut{1000}, ""},
      {"data", {5, 2, 0, 0xFF}, Donnees{{0, 0xFF}}, ""},
      {"data past the end", {5, 3, 0}, std::nullopt, "message tronqué"},
      {"end", {6}, Fin{}, ""},
      {"peer error", erreur, ErreurPair{"offre retirée"}, ""},
      {"peer error, empty", {7, 0}, ErreurPair{""}, ""},
      {"kind 8", {8}, std::nullopt, "trame de transfert inconnue : 8"},
      {"kind 0", {0}, std::nullopt, "trame de transfert inconnue : 0"},
      {"empty", {}, std::nullopt, "message tronqué"},
  };
  std::vector<json> requetes;
  for (const auto& c : cas)
    requetes.push_back({{"op", "decoder_transfert"}, {"hex", en_hex(c.octets)}});
  const auto reponses = interroger_codec(requetes);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& c = cas[i];
    SCOPED_TRACE(c.nom);
    const auto lu = lire_catalogue(c.octets);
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

// A connection whose next frames, or failures, are given in advance.
SourceTrames source(std::deque<std::expected<Octets, ErreurSession>> suite) {
  return [suite = std::move(suite)]() mutable {
    auto suivante = std::move(suite.front());
    suite.pop_front();
    return suivante;
  };
}

TEST(TrameTransfert, TheNextAnswerTurnsFailuresAndThePeersErrorIntoErrors) {
  using G = ErreurSession::Genre;
  struct Cas {
    const char* nom;
    std::expected<Octets, ErreurSession> trame;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"closed between frames", std::unexpected(ErreurSession{G::Fermee, ""}),
       "connexion fermée par l'autre terminal"},
      {"sealed under another key", std::unexpected(ErreurSession{G::Alteree, ""}),
       "bloc altéré ou chiffré avec une autre clé : connexion coupée"},
      {"socket error", std::unexpected(ErreurSession{G::Io, "Connection reset by peer"}),
       "Connection reset by peer"},
      {"peer error", Octets{7, 4, 'n', 'o', 'p', 'e'}, "nope"},
      {"peer error, empty", Octets{7, 0}, ""},
      {"undecodable", Octets{9}, "trame de transfert inconnue : 9"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto r = lire_reponse_transfert(source({c.trame}));
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().texte(), c.erreur);
  }
  const auto suite = source({Octets{4, 5}, Octets{5, 1, 'x'}, Octets{6}});
  EXPECT_EQ(lire_reponse_transfert(suite).value(), TrameTransfert(trame_transfert::Debut{5}));
  EXPECT_EQ(lire_reponse_transfert(suite).value(),
            TrameTransfert(trame_transfert::Donnees{{'x'}}));
  EXPECT_EQ(lire_reponse_transfert(suite).value(), TrameTransfert(trame_transfert::Fin{}));
}

}  // namespace
}  // namespace kavelo::radio
