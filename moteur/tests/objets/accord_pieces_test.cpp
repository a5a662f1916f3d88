#include "objets/accord_pieces.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "lieux/lieu_essai.hpp"
#include "objets/catalogue_objets.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::compter;
using test_foyer::liste;
using test_foyer::maison;
using test_foyer::piece_de;
using test_foyer::valeur;

class AccordPieces : public test_foyer::LieuxEssai {
 protected:
  AccordPieces() {
    objets::brancher_catalogue_objets();
    // Counts every write to the objects, so that an unchanged plan shows none.
    sql("CREATE TEMP TABLE ecritures (n INTEGER)");
    sql("CREATE TEMP TRIGGER ecrit_maj AFTER UPDATE ON objets BEGIN INSERT INTO ecritures "
        "VALUES (1); END");
    sql("CREATE TEMP TRIGGER ecrit_ins AFTER INSERT ON objets BEGIN INSERT INTO ecritures "
        "VALUES (1); END");
  }

  std::int64_t ecritures() { return compter(base, "SELECT count(*) FROM ecritures"); }

  // A house of a kitchen with a fire extinguisher of 2 at (0.2, 0.3) and the
  // shelter mark, and a cellar.
  Habitation plan() {
    Habitation h = maison();
    Piece cuisine = piece_de("cuisine", 0, {"extincteur", "abri"});
    cuisine.positions = {{"extincteur", 0.2, 0.3}};
    cuisine.quantites = {{"extincteur", 2}};
    h.pieces = {cuisine, piece_de("cave", -1)};
    return h;
  }

  // id|room|x|y|quantity|withdrawn|reason for each object of a genre.
  std::vector<std::string> lignes(std::string_view genre) {
    return liste(base,
                 "SELECT id || '|' || piece_uid || '|' || coalesce(x, '-') || '|' || "
                 "coalesce(y, '-') || '|' || quantite || '|' || coalesce(retire_le, '-') || '|' "
                 "|| motif_retrait FROM objets WHERE genre = '" +
                     std::string(genre) + "' ORDER BY id");
  }
};

TEST_F(AccordPieces, LeParcoursDUnExtincteurAuFilDesPlans) {
  const std::int64_t id = sauver(plan());
  Habitation h = lire(id);
  const std::string cuisine = h.pieces[0].uid, cave = h.pieces[1].uid;
  EXPECT_EQ(lignes("extincteur"), (std::vector<std::string>{"1|" + cuisine + "|0.2|0.3|2.0|-|"}));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM objets WHERE genre = 'abri'"), 0);

  // Saved again as read: nothing is written to the objects.
  const auto avant = ecritures();
  sauver(h);
  EXPECT_EQ(ecritures(), avant);

  // A second extinguisher of that kitchen keeps its own spot when the
  // first one moves on the plan.
  objet(id, cuisine, "extincteur", 1, ", x, y", ", 0.9, 0.9");
  h = lire(id);
  h.pieces[0].positions = {{"extincteur", 0.6, 0.7}};
  h.pieces[0].quantites = {{"extincteur", 3}};
  sauver(h);
  EXPECT_EQ(lignes("extincteur"), (std::vector<std::string>{"1|" + cuisine + "|0.6|0.7|2.0|-|",
                                                            "2|" + cuisine + "|0.9|0.9|1.0|-|"}));

  // Listed in the cellar instead: both move with their ids, only the first
  // takes the spot.
  h = lire(id);
  h.pieces[0].equipements = {"abri"};
  h.pieces[0].positions.clear();
  h.pieces[0].quantites.clear();
  h.pieces[1].equipements = {"extincteur"};
  h.pieces[1].positions = {{"extincteur", 0.1, 0.1}};
  sauver(h);
  EXPECT_EQ(lignes("extincteur"), (std::vector<std::string>{"1|" + cave + "|0.1|0.1|2.0|-|",
                                                            "2|" + cave + "|-|-|1.0|-|"}));

  // Left out of the plan: withdrawn today, never deleted.
  h = lire(id);
  h.pieces[1].equipements.clear();
  h.pieces[1].positions.clear();
  sauver(h);
  const std::string aujourdhui = date_depuis_jours(aujourdhui_en_jours());
  EXPECT_EQ(
      lignes("extincteur"),
      (std::vector<std::string>{"1|" + cave + "|0.1|0.1|2.0|" + aujourdhui + "|retire-du-plan",
                                "2|" + cave + "|-|-|1.0|" + aujourdhui + "|retire-du-plan"}));
}

// What a container holds follows it when a save of the plan moves it to
// another room, stays when it is withdrawn, and a save that changes no
// object writes none, the stored ones included.
TEST_F(AccordPieces, CeQuUnContenantRangeLeSuitQuandLePlanLeDeplace) {
  Habitation h = maison();
  h.pieces = {piece_de("cuisine", 0, {"caisse-rangement"}), piece_de("cave", -1)};
  const std::int64_t id = sauver(h);
  h = lire(id);
  const std::string cuisine = h.pieces[0].uid, cave = h.pieces[1].uid;
  sql("UPDATE objets SET rangement = 'k1' WHERE genre = 'caisse-rangement'");
  const auto boite = objet(id, cuisine, "piles", 4, ", range_dans", ", 'k1'");
  const auto dedans = objet(id, cuisine, "bougie", 2, ", range_dans", ", 'k2'");
  sql("UPDATE objets SET rangement = 'k2' WHERE id = " + std::to_string(boite));
  const auto ou = [&](std::int64_t o) {
    return liste(base, "SELECT piece_uid || '|' || coalesce(retire_le, '-') FROM objets WHERE "
                       "id = " + std::to_string(o));
  };

  const auto avant = ecritures();
  sauver(lire(id));
  EXPECT_EQ(ecritures(), avant);

  // Listed in the cellar: the box inside and what the box holds go with it.
  h = lire(id);
  h.pieces[0].equipements.clear();
  h.pieces[1].equipements = {"caisse-rangement"};
  sauver(h);
  EXPECT_EQ(ou(boite), std::vector<std::string>{cave + "|-"});
  EXPECT_EQ(ou(dedans), std::vector<std::string>{cave + "|-"});

  // Left out of the plan: withdrawn, and what it held stays where it was.
  h = lire(id);
  h.pieces[1].equipements.clear();
  sauver(h);
  EXPECT_EQ(lignes("caisse-rangement").size(), 1u);
  EXPECT_NE(lignes("caisse-rangement")[0].find("retire-du-plan"), std::string::npos);
  EXPECT_EQ(ou(boite), std::vector<std::string>{cave + "|-"});
  EXPECT_EQ(ou(dedans), std::vector<std::string>{cave + "|-"});
}

// Two rooms holding the same equipment, their objects' ids interleaved:
// each room shares its own count over its own objects in id order.
TEST_F(AccordPieces, ChaquePieceRepartitSonNombreSurSesPropresObjets) {
  Habitation h = maison();
  Piece cuisine = piece_de("cuisine", 0, {"extincteur"});
  cuisine.quantites = {{"extincteur", 3}};
  Piece sejour = piece_de("sejour", 0, {"extincteur"});
  h.pieces = {cuisine, sejour};
  const std::int64_t id = sauver(h);
  h = lire(id);
  const std::string c = h.pieces[0].uid, s = h.pieces[1].uid;
  objet(id, c, "extincteur", 2);
  objet(id, s, "extincteur", 4);
  h = lire(id);
  EXPECT_EQ(h.pieces[0].quantites.at("extincteur"), 5);
  EXPECT_EQ(h.pieces[1].quantites.at("extincteur"), 5);
  h.pieces[0].quantites = {{"extincteur", 4}};
  h.pieces[1].quantites = {{"extincteur", 6}};
  sauver(h);
  EXPECT_EQ(lignes("extincteur"),
            (std::vector<std::string>{"1|" + c + "|-|-|3.0|-|", "2|" + s + "|-|-|1.0|-|",
                                      "3|" + c + "|-|-|1.0|-|", "4|" + s + "|-|-|5.0|-|"}));
}

TEST_F(AccordPieces, UnObjetQuiNeSeTrouveNullePartEstPlaceAvantDEnCreerUn) {
  Habitation h = maison();
  h.pieces = {piece_de("cuisine", 0)};
  const std::int64_t id = sauver(h);
  const auto radio = objet(id, "", "radio", 4);
  h = lire(id);
  h.pieces[0].equipements = {"radio", "detecteur-fumee"};
  h.pieces[0].quantites = {{"detecteur-fumee", 2}};
  sauver(h);
  const std::string cuisine = h.pieces[0].uid;
  EXPECT_EQ(lignes("radio"),
            (std::vector<std::string>{std::to_string(radio) + "|" + cuisine + "|-|-|4.0|-|"}));
  EXPECT_EQ(lignes("detecteur-fumee").size(), 1u);
  EXPECT_NE(lignes("detecteur-fumee")[0].find("|2.0|-|"), std::string::npos);
}

TEST_F(AccordPieces, LeToitDUnAppartementEstRetire) {
  Habitation h = maison();
  h.pieces = {piece_de("sejour", 0)};
  h.toit = {{"antenne-radio", 0.5, 0}};
  const std::int64_t id = sauver(h);
  ASSERT_EQ(lignes("antenne-radio").size(), 1u);
  EXPECT_NE(lignes("antenne-radio")[0].find("|toit|0.5|0.0|1.0|-|"), std::string::npos);
  h = lire(id);
  h.logement = "appartement";
  h.etage = 2;
  sauver(h);
  EXPECT_NE(lignes("antenne-radio")[0].find("|retire-du-plan"), std::string::npos);
}

TEST_F(AccordPieces, RepartirQuantite) {
  const struct {
    double cible;
    std::vector<std::string> attendu;
  } cas[] = {{6, {"3.0", "3.0"}}, {10, {"3.0", "7.0"}}, {2, {"2.0", "0.0"}}};
  Habitation h = maison();
  const std::int64_t id = sauver(h);
  for (const auto& c : cas) {
    sql("DELETE FROM objets");
    const auto a = objet(id, "p", "extincteur", 3);
    const auto b = objet(id, "p", "extincteur", 5);
    valeur(repartir_quantite(base, valeur(objets_poses_du_lieu(base, id)), c.cible));
    EXPECT_EQ(liste(base, "SELECT quantite FROM objets WHERE id IN (" + std::to_string(a) + ", " +
                              std::to_string(b) + ") ORDER BY id"),
              c.attendu)
        << c.cible;
  }
  // A change below the tolerance is not written.
  const auto avant = ecritures();
  valeur(repartir_quantite(base, valeur(objets_poses_du_lieu(base, id)), 2 + 1e-12));
  EXPECT_EQ(ecritures(), avant);
}

TEST_F(AccordPieces, LesChaudieresPrennentLeCombustibleDuLieu) {
  Habitation h = maison();
  h.chaudiere = "gaz";
  h.pieces = {piece_de("cave", -1, {"chaudiere"})};
  const std::int64_t id = sauver(h);
  const std::string cave = lire(id).pieces[0].uid;
  const auto bois = objet(id, cave, "chaudiere", 1, ", format", ", 'bois'");
  const auto chaudiere = [&](std::int64_t n) {
    return liste(base, "SELECT format FROM objets WHERE genre = 'chaudiere' ORDER BY id")
        .at(static_cast<std::size_t>(n));
  };
  EXPECT_EQ(chaudiere(0), "gaz");
  h = lire(id);
  h.chaudiere = "fioul";
  sauver(h);
  EXPECT_EQ(chaudiere(0), "fioul");
  EXPECT_EQ(chaudiere(1), "bois");
  (void)bois;
  h = lire(id);
  h.chaudiere = "";
  sauver(h);
  EXPECT_EQ(chaudiere(0), "electrique");
}

}  // namespace
}  // namespace kavelo::moteur
