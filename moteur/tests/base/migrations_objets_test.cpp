#include "base/migrations_objets.hpp"

#include <gtest/gtest.h>

#include "fichier_ancien_essai.hpp"
#include "lieux/json_habitation.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

// Two rooms sharing the uid "a"; the second is named like an old genre key.
constexpr std::string_view kPieces =
    R"([{"niveau":0,"usage":"sejour","uid":"a","equipements":["lampes"]},)"
    R"({"niveau":0,"usage":"cuisine","uid":"a","nom":"lampes","equipements":["lampes",)"
    R"("extincteur","abri"],"positions":[{"equipement":"extincteur","x":0.25,"y":0.5}],)"
    R"("quantites":{"lampes":2}}])";
// SHA-256 of "kavelo-piece", 0x1F, kPieces, 0x1F, "1": its first 16 bytes.
constexpr std::string_view kUidSecondePiece = "6f9f45fe3fdf5ead5e20e6fbec485448";

class MigrationsObjets : public FichierAncien {
 protected:
  void creer(std::string_view lignes) {
    creer_avec_lignes(std::string("INSERT INTO habitations (id, nom, role, pieces) VALUES (1, "
                                  "'Maison', 'principal', '") +
                      std::string(kPieces) + "'), (2, 'Chalet', 'secondaire', 'pas du json [');" +
                      std::string(lignes));
  }
  std::vector<Piece> pieces(Base& base, std::int64_t id) {
    auto texte = base.texte("SELECT pieces FROM habitations WHERE id = " + std::to_string(id));
    auto p = decoder_pieces(texte.value().value());
    EXPECT_TRUE(p);
    return p.value_or(std::vector<Piece>{});
  }
};

TEST_F(MigrationsObjets, RoomsGetTheirOwnIdentityAndTheirEquipmentObjects) {
  EXPECT_EQ(uid_piece_migree(kPieces, 1), kUidSecondePiece);
  creer("");
  Base base = rouvrir();
  const auto p = pieces(base, 1);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].uid, "a");
  EXPECT_EQ(p[1].uid, kUidSecondePiece);
  // The room's own name stays; only its equipment takes the new key.
  EXPECT_EQ(p[1].nom, "lampes");
  EXPECT_EQ(p[1].equipements, (std::vector<std::string>{"lampe-frontale", "extincteur", "abri"}));
  EXPECT_EQ(p[0].equipements, std::vector<std::string>{"lampe-frontale"});
  EXPECT_EQ(p[1].quantites, (std::map<std::string, double>{{"lampe-frontale", 2}}));

  EXPECT_EQ(liste(base,
                  "SELECT genre || ' ' || piece_uid || ' ' || coalesce(x, '∅') || ' ' || "
                  "coalesce(y, '∅') || ' ' || origine FROM objets ORDER BY id"),
            std::vector<std::string>{"extincteur " + std::string(kUidSecondePiece) + " 0.25 0.5 " +
                                     std::string(kUidSecondePiece) + ":extincteur"});
  // A text that does not parse is left as it was.
  EXPECT_EQ(base.texte("SELECT pieces FROM habitations WHERE id = 2").value(), "pas du json [");
}

// Places whose stored rooms texts are the same (a model copied from one
// place to another) must still give each room, and the objects standing for
// its equipment, an identity of its own, or the file could not be opened.
TEST_F(MigrationsObjets, PlacesWithTheSameRoomsTextGiveTheirRoomsDifferentIdentities) {
  constexpr std::string_view kCopie =
      R"([{"niveau":0,"usage":"cuisine","equipements":["extincteur"]}])";
  creer_avec_lignes(
      "INSERT INTO habitations (id, nom, role, pieces) VALUES "
      "(1, 'Maison', 'principal', '" +
      std::string(kCopie) +
      "'), "
      "(2, 'Chalet', 'secondaire', '" +
      std::string(kCopie) +
      "'), "
      "(3, 'Cabane', 'secondaire', '" +
      std::string(kPieces) + "');");
  auto ouverte = ouvrir_avec_schema();
  ASSERT_TRUE(ouverte) << ouverte.error().texte();
  Base& base = *ouverte;

  auto identite = [&](int id) {
    return base
        .texte("SELECT uid FROM synchro_lignes WHERE tab = 'habitations' AND rid = " +
               std::to_string(id))
        .value()
        .value();
  };
  const std::string maison = uid_piece_migree(kCopie, 0, identite(1));
  const std::string chalet = uid_piece_migree(kCopie, 0, identite(2));
  EXPECT_NE(maison, chalet);
  EXPECT_EQ(pieces(base, 1).at(0).uid, maison);
  EXPECT_EQ(pieces(base, 2).at(0).uid, chalet);
  // A place whose text no other place shares keeps the plain formula.
  EXPECT_EQ(pieces(base, 3).at(1).uid, kUidSecondePiece);
  EXPECT_EQ(liste(base,
                  "SELECT habitation_id || ' ' || origine FROM objets WHERE genre = 'extincteur' "
                  "ORDER BY habitation_id"),
            (std::vector<std::string>{"1 " + maison + ":extincteur", "2 " + chalet + ":extincteur",
                                      "3 " + std::string(kUidSecondePiece) + ":extincteur"}));
}

TEST_F(MigrationsObjets, OldGenresBecomeTodaysEverywhere) {
  creer(
      "INSERT INTO objets (habitation_id, genre, format, longueur_m, nom) VALUES "
      "(1, 'produits-menagers', 'liquide-vaisselle', NULL, ''),"
      "(1, 'produits-menagers', 'bidon', NULL, ''),"
      "(1, 'savon-gel', 'gel', NULL, ''),"
      "(1, 'savon-gel', 'pain', NULL, ''),"
      "(1, 'hache-scie', '', NULL, ''),"
      "(1, 'rallonge-multiprise', '', 10, ''),"
      "(1, 'rallonge-multiprise', '', NULL, ''),"
      "(1, 'echelle', '', NULL, '');"
      "INSERT INTO objets_reglages (genre, format, poids_g) VALUES ('lampes', '', 90), "
      "('lampe-frontale', '', 80), ('cables-usb', '', 20);"
      "INSERT INTO objets_objectifs (habitation_id, genre, format, quantite) VALUES "
      "(1, 'ordinateur', '', 1);"
      "INSERT INTO objets_consommations (habitation_id, genre, quantite) VALUES "
      "(1, 'couches-lingettes', 4);"
      "INSERT INTO stock_articles (categorie, nom, quantite, unite) VALUES "
      "('hygiene', 'Pain de savon', 2, 'piece'), ('medicaments', 'Sun protection', 1, 'tube'),"
      "('nourriture', 'Pain de savon', 1, 'piece');");
  Base base = rouvrir();
  EXPECT_EQ(
      liste(base,
            "SELECT genre || '/' || format FROM objets WHERE origine IS NULL "
            "ORDER BY id"),
      (std::vector<std::string>{"liquide-vaisselle/", "lessive/", "gel-hydroalcoolique/", "savon/",
                                "hache/", "rallonge/", "multiprise/", "escabeau/"}));
  // The setting already held under the new key wins over the old one.
  EXPECT_EQ(liste(base, "SELECT genre || ' ' || poids_g FROM objets_reglages ORDER BY genre"),
            (std::vector<std::string>{"cable-usb-c 20.0", "lampe-frontale 80.0"}));
  EXPECT_EQ(liste(base, "SELECT genre FROM objets_objectifs"),
            std::vector<std::string>{"ordinateur-portable"});
  EXPECT_EQ(liste(base, "SELECT genre FROM objets_consommations"),
            std::vector<std::string>{"couches"});
  EXPECT_EQ(liste(base, "SELECT categorie || ' ' || nom FROM stock_articles ORDER BY id"),
            (std::vector<std::string>{"hygiene Savon solide", "medicaments Sunscreen",
                                      "nourriture Pain de savon"}));
}

TEST_F(MigrationsObjets, BoilersAndStovesTakeThePlaceFormat) {
  creer(
      "UPDATE habitations SET chaudiere = 'gaz' WHERE id = 1;"
      "UPDATE habitations SET foyer_chauffage = 'ouvert' WHERE id = 2;"
      "INSERT INTO objets (habitation_id, genre, piece_uid, format, retire_le) VALUES "
      "(1, 'chaudiere', 'r1', '', NULL), (2, 'chaudiere', 'r2', '', NULL),"
      "(1, 'chaudiere', '', '', NULL), (1, 'chaudiere', 'r1', '', '2025-01-01'),"
      "(2, 'poele', '', '', NULL), (1, 'poele', '', '', NULL);");
  Base base = rouvrir();
  EXPECT_EQ(
      liste(base, "SELECT genre || '/' || format FROM objets WHERE origine IS NULL ORDER BY id"),
      (std::vector<std::string>{"chaudiere/gaz", "chaudiere/electrique", "chaudiere/", "chaudiere/",
                                "poele/cheminee", "poele/"}));
}

TEST_F(MigrationsObjets, RetiredGenresBecomeFreeObjectsNamedInTheTerritoryLanguage) {
  struct Cas {
    const char* territoire;  // nullptr: no setting
    const char* nom;
  };
  const Cas cas[] = {
      {"us", "Everyday carry pouch"},    {"UK", "Everyday carry pouch"},
      {"fr", "Trousse du quotidien"},    {"de", "Trousse du quotidien"},
      {nullptr, "Trousse du quotidien"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.territoire ? c.territoire : "aucun");
    std::filesystem::remove(chemin);
    creer(std::string(c.territoire ? "INSERT INTO reglages VALUES ('territoire', '" +
                                         std::string(c.territoire) + "');"
                                   : "") +
          "INSERT INTO objets (habitation_id, genre, nom) VALUES (1, 'kit-edc', '  '), "
          "(1, 'kit-edc', 'Ma trousse'), (1, 'contreplaque', '');");
    Base base = rouvrir();
    const bool anglais = std::string(c.nom) == "Everyday carry pouch";
    EXPECT_EQ(
        liste(base, "SELECT genre || ' ' || nom FROM objets WHERE origine IS NULL ORDER BY id"),
        (std::vector<std::string>{
            std::string("libre ") + c.nom, "libre Ma trousse",
            anglais ? "libre Window boards" : "libre Panneaux pour obturer les fenêtres"}));
  }
}

}  // namespace
}  // namespace kavelo::moteur
