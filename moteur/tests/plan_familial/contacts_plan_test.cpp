/*
 * Saves, refuses and deletes contacts of the family plan in a test database. Each save goes from
 * JSON to a `ContactPlan` record and then to `enregistrer_contact_plan`, and the outcome is read
 * back through the plan loader or by counting rows. Without an id a save adds a contact; with one
 * it rewrites that contact and returns the same id.
 */
#include "plan_familial/contacts_plan.hpp"

#include <gtest/gtest.h>

#include "plan_essai.hpp"
#include "plan_familial/plan_familial.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class ContactsPlan : public PlanEssai {
 protected:
  // Hands back the result unopened so a test can inspect the refusal. JSON that does not read as a
  // record fails earlier, inside `record`.
  Resultat<std::int64_t> enregistrer(std::string json) {
    return enregistrer_contact_plan(base, record<ContactPlan>(json));
  }
  // Finds the contact in the fully loaded plan. An id that is not there marks the test as failed
  // and gives an empty contact, so the caller's checks still run.
  ContactPlan lu(std::int64_t id) {
    for (ContactPlan& c : valeur(charger_plan_familial(base)).contacts) {
      if (c.id == id) return c;
    }
    ADD_FAILURE() << "no contact " << id;
    return {};
  }
};

TEST_F(ContactsPlan, SavesTrimmedTextsThenReplacesEveryColumn) {
  // Only the ends are trimmed: the spaces inside the phone number stay, while a lone no-break
  // space counts as blank and leaves an empty text.
  const std::int64_t id = valeur(enregistrer(
      R"({"nom":"  Mamie  ","lien":" grand-mère ","telephone":" 06 12 34 56 78 ",)"
      R"("autre_telephone":"\u00a0","indicatif_radio":"F4ABC","adresse":"Lyon",)"
      R"("role":"Point de contact familial","hors_zone":true,"ordre_appel":1,"notes":"\tclé\n"})"));
  EXPECT_EQ(json_compact(Json(lu(id))),
            R"({"id":)" + std::to_string(id) +
                R"(,"nom":"Mamie","lien":"grand-mère","telephone":"06 12 34 56 78",)"
                R"("autre_telephone":"","indicatif_radio":"F4ABC","adresse":"Lyon",)"
                R"("role":"Point de contact familial","hors_zone":true,"ordre_appel":1,)"
                R"("notes":"clé"})");
  // A record that leaves fields out clears them.
  EXPECT_EQ(valeur(enregistrer(R"({"id":)" + std::to_string(id) + R"(,"nom":"Mamie"})")), id);
  const ContactPlan c = lu(id);
  EXPECT_EQ(c.lien, "");
  EXPECT_FALSE(c.hors_zone);
  EXPECT_EQ(c.ordre_appel, std::nullopt);
  // A cleared text is stored as an empty string, not NULL; the call order, by contrast, reads back
  // as no value.
  EXPECT_EQ(compter(base, "SELECT COUNT(*) FROM plan_contacts WHERE lien IS NULL"), 0);
  // Two saves without id make two contacts; two may share a call order.
  EXPECT_NE(valeur(enregistrer(R"({"nom":"A","ordre_appel":1})")),
            valeur(enregistrer(R"({"nom":"A","ordre_appel":1})")));
}

TEST_F(ContactsPlan, RefusalsWriteNothing) {
  const std::int64_t existant = valeur(enregistrer(R"({"nom":"Jo"})"));
  struct Cas {
    std::string json;
    std::string francais;
    std::string anglais;
  };
  // The first case breaks two rules, a blank name and a call order of 0, and expects the name's
  // message, so the name is checked first. An id of 0 is looked up like any other and does not
  // mean "new contact". `existant + 1` is free because only one contact exists.
  const std::vector<Cas> cas = {
      {R"({"nom":" \t ","ordre_appel":0})", "Le nom du contact est obligatoire.",
       "The contact's name is required."},
      {R"({"nom":"Jo","ordre_appel":0})", "L'ordre d'appel commence à 1.",
       "The call order starts at 1."},
      {R"({"nom":"Jo","ordre_appel":-1})", "L'ordre d'appel commence à 1.",
       "The call order starts at 1."},
      {R"({"id":0,"nom":"Jo"})", "contact introuvable : 0", "contact not found: 0"},
      {R"({"id":)" + std::to_string(existant + 1) + R"(,"nom":"Jo"})",
       "contact introuvable : " + std::to_string(existant + 1),
       "contact not found: " + std::to_string(existant + 1)},
  };
  for (const Cas& c : cas) {
    const auto r = enregistrer(c.json);
    ASSERT_FALSE(r) << c.json;
    EXPECT_EQ(refus_de(r.error()).francais, c.francais) << c.json;
    EXPECT_EQ(refus_de(r.error()).anglais, c.anglais) << c.json;
  }
  // The one row is Jo, saved before the refusals, and it must also keep its name.
  EXPECT_EQ(compter(base, "SELECT COUNT(*) FROM plan_contacts"), 1);
  EXPECT_EQ(lu(existant).nom, "Jo");
}

TEST_F(ContactsPlan, DeletingAnUnknownIdIsNoError) {
  EXPECT_TRUE(supprimer_contact_plan(base, 42));
}

}  // namespace
}  // namespace kavelo::moteur
