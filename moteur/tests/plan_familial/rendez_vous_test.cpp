/*
 * Saves, refuses and deletes meeting places, and looks at the rows of `plan_rendez_vous` as
 * stored. A record passes a series of checks on its name, level, links and date, and the first
 * that fails gives the refusal. What passes is stored with trimmed texts and a date without time.
 * Map elements and contacts that a place links to have to exist before the save.
 */
#include "plan_familial/rendez_vous.hpp"

#include <gtest/gtest.h>

#include "plan_essai.hpp"
#include "plan_familial/contacts_plan.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class RendezVousPlan : public PlanEssai {
 protected:
  Resultat<std::int64_t> enregistrer(const std::string& json) {
    return enregistrer_rendez_vous(base, record<RendezVous>(json));
  }
  // Joins the columns of each row with "|", showing "-" for NULL, which would otherwise make the
  // whole line NULL. An empty text shows as nothing between two bars, so the two cases stay apart.
  std::vector<std::string> lignes() {
    return liste(base,
                 "SELECT niveau || '|' || nom || '|' || adresse || '|' || IFNULL(element_carte_id, "
                 "'-') || '|' || IFNULL(trajet_fait_le, '-') || '|' || notes || '|' || "
                 "IFNULL(contact_id, '-') FROM plan_rendez_vous ORDER BY id");
  }
};

TEST_F(RendezVousPlan, ChecksComeInOrderAndRefusalsWriteNothing) {
  struct Cas {
    std::string json;
    std::string francais;
    std::string anglais;
  };
  // The first case has both a blank name and a wrong level, and the name is reported, so it is
  // checked first. Levels must match exactly: the refused " commune" is quoted with its space,
  // hence the double space in the message. The date, on the other hand, is trimmed before it is
  // quoted.
  const std::vector<Cas> cas = {
      {R"({"niveau":"Domicile","nom":" "})", "Le nom du point de rendez-vous est obligatoire.",
       "The meeting point's name is required."},
      {R"({"niveau":"Domicile","nom":"Gymnase"})", "Niveau de rendez-vous inconnu : Domicile",
       "Unknown meeting point level: Domicile"},
      {R"({"niveau":" commune","nom":"Gymnase"})", "Niveau de rendez-vous inconnu :  commune",
       "Unknown meeting point level:  commune"},
      {R"({"niveau":"commune","nom":"Gymnase","element_carte_id":7})",
       "élément de carte 7 introuvable", "map item 7 not found"},
      {R"({"niveau":"commune","nom":"Gymnase","contact_id":3})", "Contact introuvable.",
       "Contact not found."},
      {R"({"niveau":"commune","nom":"Gymnase","trajet_fait_le":" 05/03/2024 "})",
       "Date du trajet invalide : 05/03/2024", "Invalid trip date: 05/03/2024"},
      {R"({"id":12,"niveau":"commune","nom":"Gymnase"})", "point de rendez-vous introuvable : 12",
       "meeting point not found: 12"},
  };
  for (const Cas& c : cas) {
    const auto r = enregistrer(c.json);
    ASSERT_FALSE(r) << c.json;
    EXPECT_EQ(refus_de(r.error()).francais, c.francais) << c.json;
    EXPECT_EQ(refus_de(r.error()).anglais, c.anglais) << c.json;
  }
  // Kept out of the table because an unknown dwelling is caught by the database's foreign key. The
  // error is the database's own text, not a refusal in two languages.
  const auto sans_lieu = enregistrer(R"({"niveau":"commune","nom":"Gymnase","habitation_id":4})");
  ASSERT_FALSE(sans_lieu);
  EXPECT_EQ(sans_lieu.error().texte(), "FOREIGN KEY constraint failed");
  EXPECT_TRUE(lignes().empty());
}

TEST_F(RendezVousPlan, StoresTrimmedTextsAndTheDateAloneThenReplacesEveryColumn) {
  // The element and the contact are real rows, as the save refuses links to unknown ones.
  const std::int64_t gymnase =
      element_carte("point", "Gymnase", R"({"type":"Point","coordinates":[4.8,45.7]})");
  const std::int64_t jo =
      valeur(enregistrer_contact_plan(base, record<ContactPlan>(R"({"nom":"Jo"})")));
  const std::int64_t id = valeur(enregistrer(
      R"({"niveau":"commune","nom":" Gymnase ","adresse":"\u00a0rue Haute ","element_carte_id":)" +
      std::to_string(gymnase) + R"(,"trajet_fait_le":"2024-03-05 18:30","notes":" à pied ",)" +
      R"("contact_id":)" + std::to_string(jo) + "}"));
  // A blank date is no date: it is stored as NULL and not refused as invalid.
  const std::int64_t sans_date =
      valeur(enregistrer(R"({"niveau":"domicile","nom":"Portail","trajet_fait_le":"  "})"));
  // The second line reads: no address, no element, no date, no notes, no contact.
  EXPECT_EQ(lignes(),
            (std::vector<std::string>{"commune|Gymnase|rue Haute|" + std::to_string(gymnase) +
                                          "|2024-03-05|à pied|" + std::to_string(jo),
                                      "domicile|Portail||-|-||-"}));
  EXPECT_EQ(sans_date, id + 1);

  // "now" is today as the database gives it.
  EXPECT_EQ(valeur(enregistrer(R"({"id":)" + std::to_string(sans_date) +
                               R"(,"niveau":"domicile","nom":"Portail","trajet_fait_le":"now"})")),
            sans_date);
  // Compared inside SQL, so the expected day comes from the database's clock and in its format.
  EXPECT_EQ(compter(base, "SELECT COUNT(*) FROM plan_rendez_vous WHERE trajet_fait_le = date()"),
            1);
  // Saved again without date, element or contact: they are cleared.
  EXPECT_EQ(valeur(enregistrer(R"([)" + std::to_string(id) + R"(,"quartier","Gymnase"])")), id);
  // The level changed along with the rest, and the address and notes were emptied too.
  EXPECT_EQ(lignes()[0], "quartier|Gymnase||-|-||-");
  EXPECT_TRUE(supprimer_rendez_vous(base, id));
  EXPECT_TRUE(supprimer_rendez_vous(base, id));
  // "Portail" is left; deleting the other place twice did not touch it.
  EXPECT_EQ(lignes().size(), 1u);
}

}  // namespace
}  // namespace kavelo::moteur
