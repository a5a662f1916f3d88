/*
 * Fills a family plan through the save functions or plain SQL and checks what
 * `charger_plan_familial` makes of it. The loader sorts each list and adds to the stored rows what
 * it finds elsewhere: catalogue labels and sources, and the names behind the links. Several tests
 * then delete a linked row and load again: roles disappear with their holder, while schools and
 * meeting places stay and lose the name. Linked rows must be created first, since their ids go
 * into the JSON of the records that point to them.
 */
#include "plan_familial/plan_familial.hpp"

#include <gtest/gtest.h>

#include "plan_essai.hpp"
#include "plan_familial/contacts_plan.hpp"
#include "plan_familial/etablissements.hpp"
#include "plan_familial/rendez_vous.hpp"
#include "plan_familial/roles_plan.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class PlanFamilialChargement : public PlanEssai {
 protected:
  // Like the two helpers below, saves a record and returns its id for use in links or in the
  // expected order.
  std::int64_t contact(std::string json) {
    return valeur(enregistrer_contact_plan(base, record<ContactPlan>(json)));
  }
  std::int64_t role(std::string json) {
    return valeur(enregistrer_role_plan(base, record<Role>(json)));
  }
  std::int64_t point(std::string json) {
    return valeur(enregistrer_rendez_vous(base, record<RendezVous>(json)));
  }
  // Loads afresh on each call. A list kept in a variable does not follow later writes.
  PlanFamilial plan() { return valeur(charger_plan_familial(base)); }
  static std::string id(std::int64_t n) { return std::to_string(n); }
};

TEST_F(PlanFamilialChargement, AnEmptyPlanLoadsEmptyAndCountsNothing) {
  // With nothing saved, the communication part is still an object of three empty texts, not null.
  EXPECT_EQ(json_compact(Json(plan())),
            R"({"contacts":[],"roles":[],"rendez_vous":[],"etablissements":[],)"
            R"("communication":{"consignes":"","creneaux_radio":"","frequences":""}})");
  EXPECT_EQ(valeur(compter_plan_familial(base)), ComptesPlanFamilial{});
}

TEST_F(PlanFamilialChargement, ContactsComeInCallOrderThenOutOfAreaThenNameWithoutCase) {
  // Reloads the plan each time, so it can be called again after the table changes.
  const auto noms = [&] {
    std::vector<std::string> n;
    for (const ContactPlan& c : plan().contacts) n.push_back(c.nom);
    return n;
  };
  // Saved out of order on purpose, so insertion order cannot pass the test. Contacts with a call
  // order come first, 1 before 2. Among the others, "bruno" precedes "Alice" because being out of
  // the area outranks the name.
  contact(R"({"nom":"deux","ordre_appel":2})");
  contact(R"({"nom":"un","ordre_appel":1})");
  contact(R"({"nom":"bruno","hors_zone":true})");
  contact(R"({"nom":"Alice"})");
  EXPECT_EQ(noms(), (std::vector<std::string>{"un", "deux", "bruno", "Alice"}));

  // Starts again with two contacts that differ only by name. A plain byte comparison would put
  // "Bob" before "alice", as capitals have lower codes; the expected order ignores case.
  sql("DELETE FROM plan_contacts");
  contact(R"({"nom":"Bob"})");
  contact(R"({"nom":"alice"})");
  EXPECT_EQ(noms(), (std::vector<std::string>{"alice", "Bob"}));
}

TEST_F(PlanFamilialChargement, RolesFollowTheCatalogueThenIdAndNameTheirHolder) {
  const std::int64_t marc = ajouter_membre("Marc");
  const std::int64_t mamie = contact(R"({"nom":"Mamie"})");
  // The roles are created in an order unlike the catalogue's: "autre", "radio", "couper", then
  // "radio" again. The expected list moves "couper" to the front, keeps the two "radio" roles by
  // id and puts "autre" after them.
  const std::int64_t autre =
      role(R"({"tache":"autre","precision":" Fermer les volets ","contact_id":)" + id(mamie) + "}");
  const std::int64_t radio = role(R"({"tache":"radio","membre_id":)" + id(marc) + "}");
  const std::int64_t couper = role(R"({"tache":"couper","membre_id":)" + id(marc) + "}");
  const std::int64_t radio2 = role(R"({"tache":"radio","contact_id":)" + id(mamie) + "}");
  // A task the catalogue no longer knows, written by an older version.
  sql("INSERT INTO plan_roles (tache, precision, membre_id) VALUES ('ancienne', 'Veille', " +
      id(marc) + ")");

  const auto roles = plan().roles;
  ASSERT_EQ(roles.size(), 5u);
  std::vector<std::int64_t> ordre;
  // The id is optional in the record, since a role not yet saved has none; a loaded role has one.
  for (const RoleVue& r : roles) ordre.push_back(*r.role.id);
  // The row written by SQL just after `radio2` has the next id, hence `radio2 + 1`. Its task has
  // no rank in the catalogue, so it comes last, even after "autre".
  EXPECT_EQ(ordre, (std::vector<std::int64_t>{couper, radio, radio2, autre, radio2 + 1}));
  EXPECT_EQ(roles[0].libelle, "Couper gaz, électricité et eau");
  EXPECT_EQ(roles[0].responsable, "Marc");
  EXPECT_EQ(roles[2].responsable, "Mamie");
  // For "autre" the label is the trimmed precision, not the catalogue's "Autre". The unknown task
  // below also falls back on its precision and has no source.
  EXPECT_EQ(roles[3].libelle, "Fermer les volets");
  EXPECT_EQ(roles[3].detail, "");
  EXPECT_EQ(roles[3].source, std::nullopt);
  EXPECT_EQ(roles[4].libelle, "Veille");
  EXPECT_EQ(roles[4].source, std::nullopt);
  EXPECT_EQ(
      json_compact(Json(roles[1])),
      R"({"id":)" + id(radio) + R"(,"tache":"radio","precision":"","membre_id":)" + id(marc) +
          R"(,"contact_id":null,"libelle":"Écouter la radio","detail":"Allumer la radio pour )"
          R"(savoir ce qui se passe et ce que demandent les autorités","source":{"document":)"
          R"("kavelo-preparation","libelle":"Kavelo, fiches de préparation","page":20,)"
          R"("article":null},"responsable":"Marc"})");

  // Labels and sources are not kept with the role: the loader takes them from the catalogue of the
  // current territory. The same row now reads in English, and its page goes from 20 to 8.
  territoire("uk");
  EXPECT_EQ(plan().roles[1].libelle, "Listen to the radio");
  EXPECT_EQ(plan().roles[1].source->page, 8);

  // The member's roles, then the contact's, go with their holder.
  ASSERT_TRUE(supprimer_membre(base, marc));
  // Marc held three of the five roles: "radio", "couper" and the unknown task. The two left are
  // Mamie's.
  ASSERT_EQ(plan().roles.size(), 2u);
  ASSERT_TRUE(supprimer_contact_plan(base, mamie));
  EXPECT_TRUE(plan().roles.empty());
}

TEST_F(PlanFamilialChargement, MeetingPlacesComeByLevelWithTheirLinksWhileTheyExist) {
  // The two ends (0,0) and (2,4) should give the position (1,2), halfway between them.
  const std::int64_t ligne =
      element_carte("trace", "Chemin", R"({"type":"LineString","coordinates":[[0,0],[2,4]]})");
  // A geometry without coordinates: the element must still be shown by name, with a null position.
  const std::int64_t vide = element_carte("zone", "Sans forme", R"({"type":"Polygon"})");
  const std::int64_t maison = habitation("Maison");
  const std::int64_t tante = contact(R"({"nom":"Tante Jo"})");
  // The places are saved from the farthest level to the nearest, apart from the second "domicile",
  // so the order has to come from the level. Within "domicile" the id decides: "Portail" stays
  // ahead of "Arbre", which a sort by name would reverse.
  const std::int64_t base_arriere =
      point(R"({"niveau":"base-arriere","nom":"Chez Jo","contact_id":)" + id(tante) + "}");
  const std::int64_t commune = point(R"({"niveau":"commune","nom":"Salle des fêtes",)"
                                     R"("element_carte_id":)" +
                                     id(ligne) + R"(,"habitation_id":)" + id(maison) + "}");
  const std::int64_t domicile = point(R"({"niveau":"domicile","nom":"Portail",)"
                                      R"("trajet_fait_le":"2024-03-05 18:30"})");
  const std::int64_t quartier =
      point(R"({"niveau":"quartier","nom":"Parc","element_carte_id":)" + id(vide) + "}");
  const std::int64_t domicile2 = point(R"({"niveau":"domicile","nom":"Arbre"})");

  auto points = plan().rendez_vous;
  std::vector<std::int64_t> ordre;
  for (const RendezVousVue& p : points) ordre.push_back(*p.rendez_vous.id);
  EXPECT_EQ(ordre,
            (std::vector<std::int64_t>{domicile, domicile2, quartier, commune, base_arriere}));
  // The keys from `libelle_niveau` on are added by the loader; those before it are the stored
  // record. `accueil` is null because this place has no contact.
  EXPECT_EQ(
      json_compact(Json(points[3])),
      R"({"id":)" + id(commune) +
          R"(,"niveau":"commune","nom":"Salle des fêtes","adresse":"","element_carte_id":)" +
          id(ligne) + R"(,"habitation_id":)" + id(maison) +
          R"(,"trajet_fait_le":null,"notes":"","contact_id":null,)"
          R"("libelle_niveau":"Hors de la commune","element":{"nom":"Chemin","genre":"trace",)"
          R"("position":[1.0,2.0]},"habitation":"Maison","accueil":null})");
  // Only the date was kept from "2024-03-05 18:30".
  EXPECT_EQ(points[0].rendez_vous.trajet_fait_le, "2024-03-05");
  EXPECT_EQ(json_compact(Json(*points[2].element)),
            R"({"nom":"Sans forme","genre":"zone","position":null})");
  EXPECT_EQ(points[4].accueil, "Tante Jo");
  EXPECT_EQ(points[4].libelle_niveau, "Base arrière, hors de la zone exposée");

  // Links to rows that went: a deleted element, place or host leave no name.
  sql("DELETE FROM elements_carte WHERE id = " + id(ligne));
  sql("DELETE FROM habitations WHERE id = " + id(maison));
  ASSERT_TRUE(supprimer_contact_plan(base, tante));
  // `points` still holds the list from before the deletions, so it must be loaded again.
  points = plan().rendez_vous;
  // The map element's id outlives its row, unlike the ids of the dwelling and the contact, which
  // are emptied. Whether the element still exists shows in `element`, not in the id.
  EXPECT_EQ(points[3].rendez_vous.element_carte_id, ligne);
  EXPECT_EQ(points[3].element, std::nullopt);
  EXPECT_EQ(points[3].rendez_vous.habitation_id, std::nullopt);
  EXPECT_EQ(points[3].habitation, std::nullopt);
  EXPECT_EQ(points[4].rendez_vous.contact_id, std::nullopt);
  EXPECT_EQ(points[4].accueil, std::nullopt);
}

TEST_F(PlanFamilialChargement, DeletingAMeetingPlaceClearsTheCrisisPlansThatNamedIt) {
  const std::int64_t maison = habitation("Maison");
  const std::int64_t gymnase = point(R"({"niveau":"commune","nom":"Gymnase"})");
  const std::int64_t eglise = point(R"({"niveau":"quartier","nom":"Église"})");
  // The crisis plan names both places, one as destination and one as fallback, to show that a
  // deletion touches only the link to the deleted place.
  sql("INSERT INTO plans_crise (habitation_id, scenario, destination_id, destination_secours_id) "
      "VALUES (" +
      id(maison) + ", 'inondation', " + id(gymnase) + ", " + id(eglise) + ")");
  ASSERT_TRUE(supprimer_rendez_vous(base, gymnase));
  // Both conditions must hold in the same row: the plan survives, its destination is cleared and
  // its fallback still points to the church.
  EXPECT_EQ(compter(base,
                    "SELECT COUNT(*) FROM plans_crise WHERE destination_id IS NULL AND "
                    "destination_secours_id = " +
                        id(eglise)),
            1);
}

TEST_F(PlanFamilialChargement, SchoolsNameTheirChildWhileTheChildIsAMember) {
  const std::int64_t lea = ajouter_membre("Léa", "enfant");
  const std::int64_t ecole = valeur(enregistrer_etablissement(
      base, record<Etablissement>(R"({"nom":"École Jaurès","membre_id":)" + id(lea) + "}")));
  // `enfant` is the member's name, looked up on loading; the school itself stores only the
  // member's id.
  EXPECT_EQ(json_compact(Json(plan().etablissements[0])),
            R"({"id":)" + id(ecole) + R"(,"nom":"École Jaurès","membre_id":)" + id(lea) +
                R"(,"adresse":"","telephone":"","notes":"","enfant":"Léa"})");
  ASSERT_TRUE(supprimer_membre(base, lea));
  const auto etablissements = plan().etablissements;
  ASSERT_EQ(etablissements.size(), 1u);
  EXPECT_EQ(etablissements[0].etablissement.membre_id, std::nullopt);
  EXPECT_EQ(etablissements[0].enfant, std::nullopt);
}

TEST_F(PlanFamilialChargement, CountsReadAFullPlan) {
  const std::int64_t marc = ajouter_membre("Marc");
  contact(R"({"nom":"Jo","hors_zone":true})");
  contact(R"({"nom":"Lou","hors_zone":true,"ordre_appel":1})");
  contact(R"({"nom":"Voisin"})");
  // The three places include two at "base-arriere" and two with a trip date; "now" counts as a
  // date. With them go three contacts, two of them out of the area, and one role.
  point(R"({"niveau":"domicile","nom":"A","trajet_fait_le":"2024-01-01"})");
  point(R"({"niveau":"base-arriere","nom":"B"})");
  point(R"({"niveau":"base-arriere","nom":"C","trajet_fait_le":"now"})");
  role(R"({"tache":"sacs","membre_id":)" + id(marc) + "}");
  EXPECT_EQ(valeur(compter_plan_familial(base)), (ComptesPlanFamilial{3, 2, 3, 2, 1, 2}));
}

TEST_F(PlanFamilialChargement, TheCommunicationRulesAreOneTrimmedRow) {
  // Reading before anything was written gives an empty record, not an error.
  EXPECT_EQ(valeur(lire_communication_plan(base)), Communication{});
  // The first write creates the row and the second must replace it. Their texts differ only by
  // outer blanks, so both trim to the same three values.
  ASSERT_TRUE(ecrire_communication_plan(base, {"  SMS d'abord\n", "\t20 h ", " 107.1 FM "}));
  ASSERT_TRUE(ecrire_communication_plan(base, {" SMS d'abord ", "20 h", "107.1 FM"}));
  EXPECT_EQ(compter(base, "SELECT COUNT(*) FROM plan_communication WHERE id = 1"), 1);
  // Together with the count above, this shows that the row with id 1 is the only one.
  EXPECT_EQ(compter(base, "SELECT COUNT(*) FROM plan_communication"), 1);
  EXPECT_EQ(plan().communication, (Communication{"SMS d'abord", "20 h", "107.1 FM"}));
}

}  // namespace
}  // namespace kavelo::moteur
