#include "cave/sorties_cave.hpp"

#include <gtest/gtest.h>

#include "cave/cave_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

std::string texte_francais_sortie(const Erreur& e) {
  return message_erreur_commande(e, false);
}

class SortiesCave : public CaveFoyer {
 protected:
  std::int64_t maison = lieu("Maison");

  std::string essai(std::int64_t lot, std::int64_t bouteilles, std::string motif = "bue",
                    std::optional<std::string> le = std::nullopt, std::string note = "") {
    NouvelleSortie s{lot, bouteilles, std::move(motif), std::move(le), std::move(note)};
    auto r = sortir_de_cave(base, s);
    return r ? "" : texte_francais_sortie(r.error());
  }
};

TEST_F(SortiesCave, AnExitTakesOneToTheBottlesLeft) {
  const std::int64_t lot_id = entrer(vin("Domaine"), lot(maison, 6));
  sortir(lot_id, 2);
  sortir(lot_id, 3);
  EXPECT_EQ(essai(lot_id, 2), "Il reste 1 bouteille(s) dans ce lot.");
  EXPECT_EQ(essai(lot_id, 0), "Il reste 1 bouteille(s) dans ce lot.");
  EXPECT_EQ(essai(lot_id, -1), "Il reste 1 bouteille(s) dans ce lot.");
  EXPECT_EQ(essai(lot_id, 1), "");
  EXPECT_EQ(essai(lot_id, 1), "Il reste 0 bouteille(s) dans ce lot.");
  NouvelleSortie s{lot_id, 1, "bue", {}, ""};
  EXPECT_EQ(message_erreur_commande(sortir_de_cave(base, s).error(), true),
            "0 bottle(s) left in this lot.");
  EXPECT_EQ(compter(base, "SELECT sum(bouteilles) FROM cave_sorties"), 6);
}

TEST_F(SortiesCave, TheReasonIsLookedAtFirstThenTheLotThenTheFields) {
  const std::int64_t lot_id = entrer(vin("Domaine"), lot(maison, 6));
  struct Cas {
    std::int64_t lot;
    std::string motif;
    std::optional<std::string> le;
    std::string note, erreur;
  };
  for (const Cas& c : std::vector<Cas>{
           {lot_id, "Bue", {}, "", "motif de sortie inconnu : Bue"},
           {lot_id, " bue", {}, "", "motif de sortie inconnu :  bue"},
           {lot_id, "", {}, "", "motif de sortie inconnu : "},
           {lot_id + 9, "cassee", {}, "", "Lot introuvable."},
           {lot_id + 9, "cass", {}, "", "motif de sortie inconnu : cass"},
           {lot_id, "offerte", dans(2), "", "Sortie : la date est à venir."},
           {lot_id, "offerte", "hier", "", "Sortie : date invalide (hier)."},
           {lot_id, "autre", {}, std::string(2001, 'n'), "Note : 2000 caractères au plus."},
       }) {
    EXPECT_EQ(essai(c.lot, 1, c.motif, c.le, c.note), c.erreur);
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_sorties"), 0);
  EXPECT_EQ(essai(lot_id, 1, "bouchonnee", "  ", std::string(2000, 'n')), "");
  EXPECT_EQ(liste(base, "SELECT le FROM cave_sorties")[0], dans(0));
}

TEST_F(SortiesCave, ExitsAreListedNewestFirst) {
  const std::int64_t lot_id = entrer(vin("Domaine"), lot(maison, 12));
  NouvelleSortie s{lot_id, 1, "bue", "2024-03-01", "  belle bouteille  "};
  const std::int64_t ancienne = valeur(sortir_de_cave(base, s));
  s.le = "2024-05-01";
  const std::int64_t premiere = valeur(sortir_de_cave(base, s));
  const std::int64_t seconde = valeur(sortir_de_cave(base, s));
  const auto sorties = valeur(sorties_cave(base, lot_id));
  ASSERT_EQ(sorties.size(), 3u);
  EXPECT_EQ(sorties[0].id, seconde);
  EXPECT_EQ(sorties[1].id, premiere);
  EXPECT_EQ(sorties[2].id, ancienne);
  EXPECT_EQ(Json(sorties[2]).dump(), R"({"id":)" + std::to_string(ancienne) + R"(,"lot_id":)" +
                                         std::to_string(lot_id) +
                                         R"(,"le":"2024-03-01","bouteilles":1,"motif":"bue",)"
                                         R"("note":"belle bouteille"})");
  EXPECT_TRUE(valeur(sorties_cave(base, lot_id + 40)).empty());
}

TEST_F(SortiesCave, OnlyALotNoBottleLeftIsDeletedThenLotlessWinesGo) {
  const std::int64_t bu = entrer(vin("Bu"), lot(maison, 1));
  sortir(bu, 1);
  auto refus = supprimer_lot_cave(base, bu);
  ASSERT_FALSE(refus);
  EXPECT_EQ(texte_francais_sortie(refus.error()),
            "Des bouteilles sont sorties de ce lot : corrigez-le plutôt que de l'effacer.");

  const std::int64_t erreur = entrer(vin("Erreur"), lot(maison));
  const std::int64_t garde = entrer(vin("Garde"), lot(maison));
  entrer(vin("Garde"), lot(maison));
  valeur(ecrire_vin(base, vin("Jamais en cave")));
  EXPECT_TRUE(supprimer_lot_cave(base, erreur));
  EXPECT_TRUE(supprimer_lot_cave(base, garde));
  EXPECT_EQ(textes(base, "SELECT domaine FROM cave_vins"), (std::set<std::string>{"Bu", "Garde"}));
  ASSERT_TRUE(ecrire_vin(base, vin("Jamais en cave")));
  EXPECT_TRUE(supprimer_lot_cave(base, 999));  // no such lot: still purges
  EXPECT_EQ(textes(base, "SELECT domaine FROM cave_vins"), (std::set<std::string>{"Bu", "Garde"}));
}

}  // namespace
}  // namespace kavelo::moteur
