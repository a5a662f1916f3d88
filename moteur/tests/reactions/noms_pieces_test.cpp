#include "reactions/noms_pieces.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

Piece piece(std::string uid, std::string usage, std::int64_t niveau = 0, std::string nom = "",
            std::string structure = "") {
  Piece p;
  p.uid = std::move(uid);
  p.usage = std::move(usage);
  p.niveau = niveau;
  p.nom = std::move(nom);
  p.structure = std::move(structure);
  return p;
}

std::vector<std::string> libelles(const Habitation& h, Territoire t, bool anglais) {
  std::vector<std::string> l;
  for (const PieceNommee& p : nommer_pieces(h, t, anglais)) l.push_back(p.libelle);
  return l;
}

TEST(NomsPieces, LevelsInAFlatAreShiftedByItsFloorAndOrdinalsFollowEnglishUse) {
  struct Cas {
    std::int64_t niveau;
    bool decale;
    std::int64_t etage;
    bool combles;
    bool demi;
    const char* francais;
    const char* anglais;
  };
  const Cas cas[] = {
      {0, true, 3, false, false, "3e étage", "3rd floor"},
      {-1, true, 3, false, false, "cave", "cellar"},
      {0, false, 3, false, false, "rez-de-chaussée", "ground floor"},
      {-1, false, 0, false, false, "sous-sol", "basement"},
      {1, false, 0, false, false, "1er étage", "1st floor"},
      {2, false, 0, false, false, "2e étage", "2nd floor"},
      {4, false, 0, false, true, "4e étage, demi-niveau", "4th floor, half level"},
      {11, false, 0, false, false, "11e étage", "11th floor"},
      {12, false, 0, false, false, "12e étage", "12th floor"},
      {13, false, 0, false, false, "13e étage", "13th floor"},
      {21, false, 0, false, false, "21e étage", "21st floor"},
      {22, false, 0, false, false, "22e étage", "22nd floor"},
      {111, false, 0, false, false, "111e étage", "111th floor"},
      {2, false, 0, true, true, "combles, demi-niveau", "attic, half level"},
      // A flat below street level: its ground-level rooms are underground.
      {0, true, -1, false, false, "sous-sol", "basement"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(libelle_niveau(false, c.niveau, c.decale, c.etage, c.combles, c.demi), c.francais);
    EXPECT_EQ(libelle_niveau(true, c.niveau, c.decale, c.etage, c.combles, c.demi), c.anglais);
  }
}

TEST(NomsPieces, UnnamedRoomsOfOneUseAreNumberedAndPlacedByLevel) {
  Habitation h;
  h.logement = "appartement";
  h.etage = 3;
  EXPECT_TRUE(nommer_pieces(h, Territoire::France, false).empty());
  h.pieces = {piece("a", "chambre"),    piece("b", "bureau", 0, " Bureau de Jo "),
              piece("c", "chambre", 1), piece("d", "cuisine"),
              piece("e", "cave", -1),   piece("f", "pas-de-libelle")};
  h.pieces[4].dependance = true;
  EXPECT_EQ(libelles(h, Territoire::France, false),
            (std::vector<std::string>{"Chambre 1 (3e étage)", "Bureau de Jo (3e étage)",
                                      "Chambre 2 (4e étage)", "Cuisine (3e étage)",
                                      "Cave (dépendance)", "pas de libelle (3e étage)"}));
  h.logement = "maison";
  EXPECT_EQ(libelles(h, Territoire::EtatsUnis, true)[0], "Bedroom 1 (ground floor)");
}

TEST(NomsPieces, RoomsOfABuildingCarryItsNameAndItsLevelWhenItHasSeveral) {
  Habitation h;
  Structure garage;
  garage.uid = "g";
  garage.nature = "garage";
  garage.etages = 1;
  Structure maison;
  maison.uid = "m";
  maison.nature = "maison";
  maison.etages = 2;
  Structure abri;
  abri.uid = "s";
  abri.nature = "cabane-de-peche";  // no label: its key
  h.structures = {garage, maison, abri};
  h.pieces = {piece("1", "atelier", 0, "", "g"), piece("2", "sejour", 1, "Salon", "m"),
              piece("3", "autre", 0, "", "s"),   piece("4", "exterieur", 0, "", "s"),
              piece("5", "autre", 0, "", "g"),   piece("6", "cuisine", 0, "", "inconnu")};
  EXPECT_EQ(libelles(h, Territoire::France, false),
            (std::vector<std::string>{"Atelier (« Garage »)", "Salon (« Maison », 1er étage)",
                                      "cabane de peche 1", "cabane de peche 2", "Garage",
                                      "Cuisine (rez-de-chaussée)"}));
  EXPECT_EQ(libelles(h, Territoire::RoyaumeUni, true)[1], "Salon (« House », 1st floor)");
}

TEST(NomsPieces, WhereAnObjectIsKept) {
  const std::vector<PieceNommee> pieces = {{"toit", "Terrasse (3e étage)"},
                                           {"c", "Cuisine (rez-de-chaussée)"}};
  EXPECT_EQ(libelle_emplacement(false, pieces, "toit"), "sur le toit");
  EXPECT_EQ(libelle_emplacement(true, pieces, "toit"), "on the roof");
  EXPECT_EQ(libelle_emplacement(false, pieces, "c"), "Cuisine (rez-de-chaussée)");
  EXPECT_EQ(libelle_emplacement(false, pieces, "x"), "pièce non précisée");
  EXPECT_EQ(libelle_emplacement(true, pieces, ""), "no specific room");
}

}  // namespace
}  // namespace kavelo::moteur
