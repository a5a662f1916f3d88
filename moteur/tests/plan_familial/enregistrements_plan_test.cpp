/*
 * Covers what is decided before a record reaches the database: how JSON is read into the plan's
 * records, and the refusals for blank texts and bad trip dates. Reading errors are compared word
 * for word as text. Refusals are compared in both French and English.
 */
#include "plan_familial/enregistrements_plan.hpp"

#include <gtest/gtest.h>

#include "lecture_record.hpp"

namespace kavelo::moteur {
namespace {

// Turns both outcomes into one string: the error's text, or "accepté" when the record reads. A
// single comparison then covers success and failure.
template <class T>
std::string refus_lecture(std::string_view json) {
  auto r = lire_record<T>(Json::parse(json));
  return r ? "accepté" : r.error().texte();
}

// Leaving a text out is fine and null is not, because null is refused by type while an absent
// optional field takes its default.
TEST(EnregistrementsPlan, ReadingRefusesNullTextsAndWrongShapes) {
  EXPECT_EQ(refus_lecture<ContactPlan>(R"({"nom":"Jo","hors_zone":null})"),
            "invalid type: null, expected a boolean");
  EXPECT_EQ(refus_lecture<ContactPlan>(R"({"nom":"Jo","lien":null})"),
            "invalid type: null, expected a string");
  EXPECT_EQ(refus_lecture<ContactPlan>(R"({"lien":"x"})"), "missing field `nom`");
  EXPECT_EQ(refus_lecture<ContactPlan>(R"({"nom":"Jo","ordre_appel":1.5})"),
            "invalid type: floating point `1.5`, expected i64");
  // A record can also come as an array, filled by position. Here the null fills the id and the
  // required name is still lacking, so the length is what is reported.
  EXPECT_EQ(refus_lecture<ContactPlan>(R"([null])"),
            "invalid length 1, expected struct ContactPlan with 11 elements");
  EXPECT_EQ(refus_lecture<Role>(R"({"tache":"radio","precision":null})"),
            "invalid type: null, expected a string");
  // The first three places are id, level and name, so two elements stop short of the name.
  EXPECT_EQ(refus_lecture<RendezVous>(R"([null,"commune"])"),
            "invalid length 2, expected struct RendezVous with 9 elements");
  EXPECT_EQ(refus_lecture<Etablissement>(R"({"nom":"x","membre_id":"3"})"),
            "invalid type: string \"3\", expected i64");
  EXPECT_EQ(refus_lecture<Communication>(R"({"consignes":null})"),
            "invalid type: null, expected a string");
  // Unknown keys are ignored; an empty object is three empty texts.
  EXPECT_EQ(refus_lecture<Communication>(R"({"autre":1})"), "accepté");
  // Null id, then the name: the nine other elements of the eleven take their defaults.
  EXPECT_EQ(refus_lecture<ContactPlan>(R"([null,"Jo"])"), "accepté");
}

TEST(TexteObligatoire, TrimsTheEndsOrRefusesWithTheLabelInBothLanguages) {
  // The two spaces inside the name survive; only the ends are cut, the no-break space included.
  EXPECT_EQ(texte_obligatoire(" \t Jean  Paul\u00a0", "Le nom du contact").value(), "Jean  Paul");
  struct Cas {
    std::string libelle;
    std::string anglais;
  };
  // The English text depends on the French label. A label with no translation, such as "Le
  // surnom", is put into the English sentence as it stands.
  for (const Cas& c :
       std::vector<Cas>{{"Le nom du contact", "The contact's name is required."},
                        {"La description du rôle", "The role description is required."},
                        {"Le nom de l'établissement", "The school's name is required."},
                        {"Le nom du point de rendez-vous", "The meeting point's name is required."},
                        {"Le surnom", "Le surnom is required."}}) {
    const auto r = texte_obligatoire(" \t\r\n\u3000", c.libelle);
    ASSERT_FALSE(r);
    // The error must hold a `Refus`, the kind that carries both languages, and not some other
    // source.
    const auto* refus = std::get_if<Refus>(&r.error().source());
    ASSERT_NE(refus, nullptr);
    EXPECT_EQ(refus->francais, c.libelle + " est obligatoire.");
    EXPECT_EQ(refus->anglais, c.anglais);
  }
  const Refus date = refus_date_trajet("05/03/2024");
  EXPECT_EQ(date.francais, "Date du trajet invalide : 05/03/2024");
  EXPECT_EQ(date.anglais, "Invalid trip date: 05/03/2024");
}

}  // namespace
}  // namespace kavelo::moteur
