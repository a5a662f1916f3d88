/*
 * Saves, refuses and deletes roles of the family plan. A role needs a task known to the catalogue
 * and exactly one holder, a household member or a contact, so the fixture creates one of each
 * before every test. Refusals are compared in both languages, and the stored rows are read with
 * plain SQL.
 */
#include "plan_familial/roles_plan.hpp"

#include <gtest/gtest.h>

#include "plan_essai.hpp"
#include "plan_familial/contacts_plan.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class RolesPlan : public PlanEssai {
 protected:
  // These four members are initialised in the order written: `m` and `c` are made from `marc` and
  // `jo` and must stay below them. The database has to be usable as soon as the parent class is
  // constructed, as these lines already write to it.
  std::int64_t marc = ajouter_membre("Marc");
  std::int64_t jo = valeur(enregistrer_contact_plan(base, record<ContactPlan>(R"({"nom":"Jo"})")));
  std::string m = std::to_string(marc);
  std::string c = std::to_string(jo);

  Resultat<std::int64_t> enregistrer(const std::string& json) {
    return enregistrer_role_plan(base, record<Role>(json));
  }
};

TEST_F(RolesPlan, ChecksComeInOrderAndRefusalsWriteNothing) {
  const std::string ni_l_un_ni_l_autre = "Confiez le rôle à un membre du foyer ou à un contact.";
  struct Cas {
    std::string json;
    std::string francais;
    std::string anglais;
  };
  // The cases show the order of the checks. "inconnue" has no holder either, yet the task is
  // reported; "autre" with a blank precision has none, yet the precision is reported. With
  // "Volets" given, the same record gets as far as the holder check. No holder and two holders
  // receive the same message.
  const std::vector<Cas> cas = {
      {R"({"tache":"Radio","membre_id":)" + m + "}", "Rôle inconnu : Radio", "Unknown role: Radio"},
      {R"({"tache":" radio","membre_id":)" + m + "}", "Rôle inconnu :  radio",
       "Unknown role:  radio"},
      {R"({"tache":"inconnue"})", "Rôle inconnu : inconnue", "Unknown role: inconnue"},
      {R"({"tache":"autre","precision":" \u3000 "})", "La description du rôle est obligatoire.",
       "The role description is required."},
      {R"({"tache":"radio"})", ni_l_un_ni_l_autre,
       "Give the role to a household member or to a contact."},
      {R"({"tache":"couper","membre_id":)" + m + R"(,"contact_id":)" + c + "}", ni_l_un_ni_l_autre,
       "Give the role to a household member or to a contact."},
      {R"({"tache":"autre","precision":"Volets"})", ni_l_un_ni_l_autre,
       "Give the role to a household member or to a contact."},
      {R"({"id":0,"tache":"radio","membre_id":)" + m + "}", "rôle introuvable : 0",
       "role not found: 0"},
  };
  for (const Cas& x : cas) {
    const auto r = enregistrer(x.json);
    ASSERT_FALSE(r) << x.json;
    EXPECT_EQ(refus_de(r.error()).francais, x.francais) << x.json;
    EXPECT_EQ(refus_de(r.error()).anglais, x.anglais) << x.json;
  }
  // A holder that does not exist: the database's own foreign-key text.
  const auto fantome = enregistrer(R"({"tache":"radio","contact_id":999})");
  ASSERT_FALSE(fantome);
  EXPECT_EQ(fantome.error().texte(), "FOREIGN KEY constraint failed");
  EXPECT_EQ(compter(base, "SELECT COUNT(*) FROM plan_roles"), 0);
}

TEST_F(RolesPlan, SavesThenReplacesTheRowWithATrimmedPrecision) {
  const std::int64_t id = valeur(
      enregistrer(R"({"tache":"autre","precision":"  Fermer les volets ","membre_id":)" + m + "}"));
  // A role other than "autre" needs no precision; it is stored as an empty text.
  EXPECT_EQ(valeur(enregistrer(R"({"tache":"radio","membre_id":)" + m + "}")), id + 1);
  EXPECT_EQ(liste(base, "SELECT precision FROM plan_roles ORDER BY id"),
            (std::vector<std::string>{"Fermer les volets", ""}));
  // Moves the role from the member to the contact. The old member link must be cleared, or the row
  // would have two holders.
  EXPECT_EQ(valeur(enregistrer(R"({"id":)" + std::to_string(id) +
                               R"(,"tache":"couper","contact_id":)" + c + "}")),
            id);
  // `contact_id` needs no IFNULL because this row has a contact. The empty part between the bars
  // is the old precision, gone since the new record leaves it out.
  EXPECT_EQ(liste(base,
                  "SELECT tache || '|' || precision || '|' || IFNULL(membre_id, '-') || "
                  "'|' || contact_id FROM plan_roles WHERE id = " +
                      std::to_string(id)),
            (std::vector<std::string>{"couper||-|" + c}));
  EXPECT_TRUE(supprimer_role_plan(base, id));
  // Deleting again succeeds although the row is gone.
  EXPECT_TRUE(supprimer_role_plan(base, id));
  // The "radio" role remains.
  EXPECT_EQ(compter(base, "SELECT COUNT(*) FROM plan_roles"), 1);
}

}  // namespace
}  // namespace kavelo::moteur
