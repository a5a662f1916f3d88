/*
 * Saves and deletes schools, then reads the rows of `plan_etablissements` directly instead of
 * going through the plan loader. A save with an id rewrites the whole row, so what the new record
 * leaves out is lost. Some refusals come from checks made on the record, and an unknown member is
 * stopped by the database's foreign key.
 */
#include "plan_familial/etablissements.hpp"

#include <gtest/gtest.h>

#include "plan_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class Etablissements : public PlanEssai {
 protected:
  Resultat<std::int64_t> enregistrer(const std::string& json) {
    return enregistrer_etablissement(base, record<Etablissement>(json));
  }
  // One string per row. IFNULL is needed because `||` with a NULL makes the whole string NULL. A
  // school with only a name gives "name|-|||": no child, then three empty texts.
  std::vector<std::string> lignes() {
    return liste(base,
                 "SELECT nom || '|' || IFNULL(membre_id, '-') || '|' || adresse || '|' || "
                 "telephone || '|' || notes FROM plan_etablissements ORDER BY id");
  }
};

TEST_F(Etablissements, ANameAloneMakesAnEmptySchoolWithNoChild) {
  const std::int64_t id = valeur(enregistrer(R"({"nom":" Crèche Les Lutins "})"));
  EXPECT_EQ(lignes(), (std::vector<std::string>{"Crèche Les Lutins|-|||"}));
  const std::int64_t lea = ajouter_membre("Léa", "enfant");
  // The phone number is free text: letters pass, and only the ends are trimmed.
  EXPECT_EQ(valeur(enregistrer(R"({"id":)" + std::to_string(id) +
                               R"(,"nom":"Crèche","membre_id":)" + std::to_string(lea) +
                               R"(,"telephone":" 04.78 AB 12 ","notes":"Mamie peut venir"})")),
            id);
  EXPECT_EQ(lignes(), (std::vector<std::string>{"Crèche|" + std::to_string(lea) +
                                                "||04.78 AB 12|Mamie peut venir"}));
  // Saved again without child or notes: unlinked, notes cleared.
  EXPECT_EQ(valeur(enregistrer(R"([)" + std::to_string(id) + R"(,"Crèche"])")), id);
  EXPECT_EQ(lignes(), (std::vector<std::string>{"Crèche|-|||"}));
  EXPECT_TRUE(supprimer_etablissement(base, id));
  // The second delete finds no row and still succeeds.
  EXPECT_TRUE(supprimer_etablissement(base, id));
  EXPECT_TRUE(lignes().empty());
}

TEST_F(Etablissements, RefusalsWriteNothing) {
  struct Cas {
    std::string json;
    std::string texte;
  };
  // The last case has a valid name and no id, so it gets as far as the insert and fails there.
  const std::vector<Cas> cas = {
      {R"({"nom":" \t\u00a0 "})", "Le nom de l'établissement est obligatoire."},
      {R"({"id":5,"nom":"École"})", "établissement introuvable : 5"},
      {R"({"nom":"École","membre_id":5})", "FOREIGN KEY constraint failed"},
  };
  for (const Cas& c : cas) {
    const auto r = enregistrer(c.json);
    ASSERT_FALSE(r) << c.json;
    // With `false` the message comes out in French; the database's own text has no translation.
    EXPECT_EQ(message_erreur_commande(r.error(), false), c.texte) << c.json;
  }
  EXPECT_EQ(refus_de(enregistrer(R"({"nom":""})").error()).anglais,
            "The school's name is required.");
  // Holds for the foreign-key failure too: the refused insert leaves no row behind.
  EXPECT_TRUE(lignes().empty());
}

}  // namespace
}  // namespace kavelo::moteur
