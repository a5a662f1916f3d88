#include "plan_crise/contexte_analyse.hpp"

#include <gtest/gtest.h>

#include <string>

#include "lieux/liste_habitations.hpp"
#include "plan_familial/plan_essai.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::valeur;

class ContexteEssai : public test_foyer::PlanEssai {
 protected:
  std::int64_t ici = habitation("Maison");
  std::int64_t ailleurs = habitation("Chalet");

  void point(std::string_view nom, std::string lieu) {
    sql("INSERT INTO plan_rendez_vous (niveau, nom, habitation_id) VALUES ('commune', '" +
        std::string(nom) + "', " + lieu + ")");
  }
  ContexteAnalyse contexte() {
    return valeur(preparer_analyse_plans_crise(base, valeur(lire_habitation(base, ici)), {}));
  }
};

TEST_F(ContexteEssai, LesPointsDUnAutreLieuEtLesElementsQuiNeSontPasDesTracesSontLaisses) {
  point("Mairie", "NULL");
  point("Gare du chalet", std::to_string(ailleurs));
  point("Gymnase", std::to_string(ici));
  const std::int64_t balade = element_carte("trace", "Balade", "{}");
  element_carte("point", "Source", "{}");
  const std::int64_t route = element_carte("trace", "Route haute", "{}", "itineraire");
  const std::int64_t chemin = element_carte("trace", "Chemin", "{}");
  const std::int64_t route2 = element_carte("trace", "Route basse", "{}", "itineraire");

  const auto c = contexte();
  std::vector<std::string> noms;
  for (const auto& p : c.points) noms.push_back(p.rendez_vous.nom);
  std::ranges::sort(noms);
  EXPECT_EQ(noms, (std::vector<std::string>{"Gymnase", "Mairie"}));
  std::vector<std::int64_t> traces;
  for (const auto& e : c.traces) traces.push_back(*e.id);
  EXPECT_EQ(traces, (std::vector<std::int64_t>{route, route2, balade, chemin}));
  ASSERT_NE(c.catalogue, nullptr);
  EXPECT_EQ(c.catalogue->territoire, Territoire::France);
  EXPECT_FALSE(c.position);

  sql("UPDATE habitations SET lat = 45.1 WHERE id = " + std::to_string(ici));
  EXPECT_FALSE(contexte().position);
  sql("UPDATE habitations SET lon = 1.5 WHERE id = " + std::to_string(ici));
  EXPECT_EQ(contexte().position, (Position{1.5, 45.1}));
}

}  // namespace
}  // namespace kavelo::moteur
