#pragma once
// A household database for the family plan's tests, with makers of the
// rows the plan links to (places and map elements belong to other domains,
// so they are written here as plain rows).

#include <string>
#include <string_view>

#include "base/reglages.hpp"
#include "foyer_essai.hpp"
#include "lecture_record.hpp"
#include "plan_familial/enregistrements_plan.hpp"

namespace kavelo::moteur::test_foyer {

// A record read from the JSON the page would send.
template <class T>
T record(std::string_view json) {
  auto r = lire_record<T>(Json::parse(json));
  EXPECT_TRUE(r) << json << ": " << (r ? "" : r.error().texte());
  return r ? std::move(*r) : T{};
}

class PlanEssai : public FoyerEssai {
 protected:
  std::int64_t element_carte(std::string_view genre, std::string_view nom,
                             std::string_view geometrie, std::string_view categorie = "") {
    auto r = base.preparer(
        "INSERT INTO elements_carte (genre, nom, geometrie, categorie) VALUES (?1, ?2, ?3, ?4)");
    EXPECT_TRUE(r);
    EXPECT_TRUE(r->lier(1, genre).lier(2, nom).lier(3, geometrie).lier(4, categorie).executer());
    return base.dernier_id();
  }

  std::int64_t habitation(std::string_view nom) {
    auto r = base.preparer("INSERT INTO habitations (nom, role) VALUES (?1, 'principal')");
    EXPECT_TRUE(r);
    EXPECT_TRUE(r->lier(1, nom).executer());
    return base.dernier_id();
  }

  void territoire(std::string_view code) { ASSERT_TRUE(ecrire_reglage(base, "territoire", code)); }
};

}  // namespace kavelo::moteur::test_foyer
