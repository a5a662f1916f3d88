#include "inventaire_objets/alertes_sites.hpp"

#include <gtest/gtest.h>

#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

TEST(CompterAlertes, AujourdhuiProcheHierEnRetardTrenteEtUnJoursNiLUnNiLAutre) {
  const auto item = [](std::int64_t lieu, std::optional<std::int64_t> jours) {
    EntretienPrevu p;
    p.habitation_id = lieu;
    p.jours = jours;
    return p;
  };
  const std::vector<EntretienPrevu> plan = {item(1, 0),  item(1, -1), item(1, 31),
                                            item(1, 30), item(2, -5), item(1, std::nullopt)};
  const std::vector<std::int64_t> lieux = {2, 1, 3};
  const auto a = compter_alertes(lieux, plan);
  EXPECT_EQ(ecrire_alertes_sites_json(a), R"([{"habitation_id":2,"retards":1,"proches":0},)"
                                          R"({"habitation_id":1,"retards":1,"proches":2},)"
                                          R"({"habitation_id":3,"retards":0,"proches":0}])");
}

class AlertesSites : public FoyerObjets {};

TEST_F(AlertesSites, SansLieuUneListeVide) {
  EXPECT_EQ(ecrire_alertes_sites_json(valeur(alertes_sites(base))), "[]");
  const auto maison = lieu();
  const auto a = valeur(alertes_sites(base));
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].habitation_id, maison);
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
