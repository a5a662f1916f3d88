#include "reactions/objets_reaction.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

TEST(BlocObjetsUtiles, LinesFitTheBudgetAndTheHeadingStays) {
  const std::vector<ObjetUtile> objets = {
      {"radio", "Radio", 1.25, {"Cuisine (×1)", "Cave (×0,3)"}, true},
      {"lampe-torche", "Lampe", 3, {"Cuisine"}, false},
  };
  std::string texte = "Risque : Inondation";
  bloc_objets_utiles(texte, objets, false, 4500);
  EXPECT_EQ(
      texte,
      "Risque : Inondation\nObjets utiles et leur emplacement :\n- Radio (1,3) : Cuisine (×1) "
      "; Cave (×0,3) ; date dépassée\n- Lampe (3) : Cuisine");

  // A budget that only the heading fits: no item line, the heading stays.
  std::string court = "Hazard: Flood";
  bloc_objets_utiles(court, objets, true, 50);
  EXPECT_EQ(court, "Hazard: Flood\nUseful items and where they are:");
  // The first line that does not fit ends the block.
  std::string un = "x";
  bloc_objets_utiles(un, objets, true, 100);
  EXPECT_EQ(un,
            "x\nUseful items and where they are:\n- Radio (1.3): Cuisine (×1); Cave (×0,3); past "
            "its date");

  std::string vide;
  bloc_objets_utiles(vide, {}, false, 0);
  EXPECT_EQ(vide, "\nObjets utiles : aucun dans l'inventaire.");
}

TEST(BlocObjetsUtiles, BagNamesAreTrimmedOneEntryEach) {
  const InventaireFiche inventaire = {{"radio", "", std::nullopt, {{" Léa ", 1}, {"", 1}}},
                                      {"eau", "", std::nullopt, {{"Léa", 2}, {"Marc", 1}}}};
  EXPECT_EQ(prenoms_des_sacs(inventaire), (std::vector<std::string>{"Léa", "Léa", "Marc"}));
}

}  // namespace
}  // namespace kavelo::moteur
