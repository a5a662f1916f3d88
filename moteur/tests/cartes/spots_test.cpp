#include "cartes/spots.hpp"

#include <gtest/gtest.h>

#include "plan_familial/plan_essai.hpp"
#include "cartes/elements_carte.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class Spots : public PlanEssai {
 protected:
  void abonner(std::string_view cle, std::string_view nom, std::int64_t abonne, std::int64_t vu) {
    auto r = base.preparer(
        "INSERT INTO spot_abonnements (cle_spot, nom, categorie, abonne_le_ms, vu_le_ms) "
        "VALUES (?1, ?2, 'eau', ?3, ?4)");
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->lier(1, cle).lier(2, nom).lier(3, abonne).lier(4, vu).executer());
  }
  void contribuer(std::string_view cle, std::int64_t le_ms, std::string_view texte) {
    auto r = base.preparer(
        "INSERT INTO spot_contributions (cle_spot, texte, le_ms) VALUES (?1, ?2, ?3)");
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->lier(1, cle).lier(2, texte).lier(3, le_ms).executer());
  }
  std::vector<AbonnementSpot> abonnements() {
    auto r = base.preparer(kRequeteAbonnementsSpots);
    return valeur(r->lire_lignes(lire_abonnement_spot));
  }
  std::vector<ContributionSpot> contributions() {
    auto r = base.preparer(kRequeteContributionsSpots);
    return valeur(r->lire_lignes(lire_contribution_spot));
  }
};

TEST_F(Spots, RenamingOntoAFollowedKeyKeepsItsTimeAndTakesTheLaterSeenTime) {
  abonner("local:1", "Source", 100, 900);
  abonner("radio:7", "Ancien nom", 50, 300);
  contribuer("local:1", 5, "a");
  contribuer("radio:7", 6, "b");
  valeur(renommer_spot(base, "local:1", "radio:7"));
  const auto a = abonnements();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].cle_spot, "radio:7");
  EXPECT_EQ(a[0].nom, "Source");
  EXPECT_EQ(a[0].abonne_le_ms, 50);
  EXPECT_EQ(a[0].vu_le_ms, 900);
  for (const auto& c : contributions()) EXPECT_EQ(c.cle_spot, "radio:7");

  // Onto a free key the row moves whole; to itself nothing changes.
  valeur(renommer_spot(base, "radio:7", "local:1"));
  valeur(renommer_spot(base, "local:1", "local:1"));
  EXPECT_EQ(abonnements()[0].cle_spot, "local:1");
  EXPECT_EQ(abonnements()[0].abonne_le_ms, 50);
  // A key with contributions alone moves them; a key with nothing is no error.
  contribuer("local:9", 7, "c");
  valeur(renommer_spot(base, "local:9", "radio:9"));
  valeur(renommer_spot(base, "absent", "ailleurs"));
  EXPECT_EQ(contributions().back().cle_spot, "radio:9");
}

TEST_F(Spots, DeletingASpotLeavesOtherKeysAndSameMillisecondKeepsIdOrder) {
  abonner("local:1", "A", 1, 1);
  abonner("local:2", "B", 2, 2);
  contribuer("local:1", 10, "premier");
  contribuer("local:2", 10, "deuxième");
  contribuer("local:1", 10, "troisième");
  const auto avant = contributions();
  ASSERT_EQ(avant.size(), 3u);
  EXPECT_EQ(avant[0].texte, "premier");
  EXPECT_EQ(avant[1].texte, "deuxième");
  EXPECT_EQ(avant[2].texte, "troisième");
  EXPECT_EQ(avant[0].genre, "observation");
  EXPECT_EQ(avant[0].etat, std::nullopt);

  valeur(supprimer_spot(base, "local:1"));
  ASSERT_EQ(abonnements().size(), 1u);
  EXPECT_EQ(abonnements()[0].cle_spot, "local:2");
  ASSERT_EQ(contributions().size(), 1u);
  EXPECT_EQ(contributions()[0].cle_spot, "local:2");
}

TEST_F(Spots, LinkingAnElementWritesOrClearsItsKey) {
  const std::int64_t id = element_carte("point", "Puits", "{}");
  valeur(lier_objet_radio_element(base, id, "77"));
  EXPECT_EQ(valeur(charger_element_carte(base, id)).objet_radio, "77");
  valeur(lier_objet_radio_element(base, id, std::nullopt));
  EXPECT_EQ(valeur(charger_element_carte(base, id)).objet_radio, std::nullopt);
  valeur(lier_objet_radio_element(base, id + 100, "1"));
}

}  // namespace
}  // namespace kavelo::moteur
