#include "reactions/selection_objets.hpp"

#include <gtest/gtest.h>

#include "objets/libelles.hpp"
#include "objets/valeurs_genres.hpp"

namespace kavelo::moteur {
namespace {

std::array<std::uint8_t, 3> niveaux(std::string_view genre) {
  const auto* v = objets::valeurs_genre(genre);
  return v ? v->importance : std::array<std::uint8_t, 3>{};
}

TEST(SelectionObjets, TheScoreWeighsUsefulnessWantedKindsAndReadyBags) {
  // The cases below read these levels (home, on foot, by car).
  ASSERT_EQ(niveaux("lampe-torche"), (std::array<std::uint8_t, 3>{3, 2, 3}));
  ASSERT_EQ(niveaux("caisse-rangement"), (std::array<std::uint8_t, 3>{1, 0, 1}));
  ASSERT_EQ(niveaux("sac-a-dos"), (std::array<std::uint8_t, 3>{1, 3, 3}));
  ASSERT_EQ(niveaux("chaudiere"), (std::array<std::uint8_t, 3>{1, 0, 0}));
  struct Cas {
    std::string genre;
    Depart depart;
    bool voiture;
    bool voulu;
    bool dans_sac;
    int score;  // 0: not selected
  };
  const std::vector<Cas> cas = {
      {"lampe-torche", Depart::Rester, false, true, false, 10},
      {"lampe-torche", Depart::Rester, false, false, false, 6},
      {"lampe-torche", Depart::PartirVite, false, false, true, 6},
      {"lampe-torche", Depart::PartirTroisJours, false, false, true, 4},
      {"lampe-torche", Depart::PartirTroisJours, true, false, true, 6},
      {"caisse-rangement", Depart::Rester, false, false, false, 0},
      {"caisse-rangement", Depart::PartirVite, false, true, true, 6},
      {"sac-a-dos", Depart::PartirVite, false, false, false, 6},
      {"chaudiere", Depart::PartirVite, false, true, false, 4},
      {"chaudiere", Depart::PartirVite, false, false, false, 0},
      {"pas-un-genre", Depart::Rester, false, true, false, 4},
  };
  for (const Cas& c : cas) {
    TableGroupes table;
    GroupeObjets& g = table[{c.genre, ""}];
    g.genre = c.genre;
    g.dans_sac = c.dans_sac;
    const std::vector<std::string> voulus =
        c.voulu ? std::vector<std::string>{c.genre} : std::vector<std::string>{"radio"};
    const auto lignes = objets_utiles(table, c.depart, c.voiture, voulus);
    EXPECT_EQ(lignes.empty() ? 0 : lignes[0].score, c.score)
        << c.genre << " " << mot_depart(c.depart) << " voiture " << c.voiture;
  }
}

TEST(SelectionObjets, EqualScoresFollowTheCatalogueThenTheLabel) {
  GroupeObjets a{.genre = "a", .libelle = "b", .ordre = 5};
  GroupeObjets b{.genre = "b", .libelle = "a", .ordre = 5};
  GroupeObjets c{.genre = "c", .libelle = "z", .ordre = 2};
  GroupeObjets d{.genre = "d", .libelle = "a", .ordre = 1};
  std::vector<LigneNotee> lignes = {{&a, 6}, {&b, 6}, {&c, 6}, {&d, 4}};
  trier_objets_utiles(lignes);
  std::vector<std::string> ordre;
  for (const auto& l : lignes) ordre.push_back(l.groupe->genre);
  EXPECT_EQ(ordre, (std::vector<std::string>{"c", "b", "a", "d"}));

  std::vector<std::pair<std::string, double>> pieces = {
      {"cave", 1}, {"cuisine", 3}, {"garage", 1}, {"sac", 2}};
  trier_pieces_par_quantite(pieces);
  EXPECT_EQ(pieces, (std::vector<std::pair<std::string, double>>{
                        {"cuisine", 3}, {"sac", 2}, {"cave", 1}, {"garage", 1}}));
}

TEST(SelectionObjets, MissingKindsLeaveOutFixturesAndWhatIsAlreadyThere) {
  TableGroupes table;
  table[{"radio", ""}].genre = "radio";
  // A free object recognised as a torch holds the torch kind.
  table[{"libre", "Torche bleue"}].genre = "lampe-torche";
  const std::vector<std::string> voulus = {"radio",     "chaudiere", "lampe-torche",
                                           "pas-connu", "sifflet",   "comprimes-iode"};
  const auto manquants = genres_manquants(voulus, table, Territoire::France);
  ASSERT_EQ(manquants.size(), 2u);
  EXPECT_EQ(manquants, (std::vector<std::string>{
                           objets::libelle_catalogue(Territoire::France, "sifflet"),
                           objets::libelle_catalogue(Territoire::France, "comprimes-iode")}));
  EXPECT_NE(manquants[0], "sifflet");  // a label, not the key

  EXPECT_TRUE(est_contenant("etageres-reserves"));
  EXPECT_FALSE(est_contenant("etageres-reserve"));
  EXPECT_TRUE(est_appareil_chauffage("pompe-a-chaleur"));
  EXPECT_FALSE(est_appareil_chauffage("rechaud"));
  EXPECT_TRUE(contient_vehicule({"rester", "vehicule"}));
  EXPECT_FALSE(contient_sans_voiture({"sans-voitures"}));
}

}  // namespace
}  // namespace kavelo::moteur
