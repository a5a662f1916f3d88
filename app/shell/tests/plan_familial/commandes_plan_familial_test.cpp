// The family plan's commands as the dispatcher calls them: arguments read
// before the household is touched, refusals in the interface language,
// writes refused while the vault is locked, and the plan's JSON form.

#include "plan_familial/commandes_plan_familial.hpp"

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {
namespace {

using moteur::EtatFoyer;
using CommandePlan = test::Commande;
using test::CommandesFoyer;

class CommandesPlanFamilial : public CommandesFoyer {
 protected:
  std::string plan() { return texte(appeler(plan_familial, "plan_familial")); }
  // The answer's text (a rejection as "REJET: <text>").
  std::string appel(CommandePlan commande, std::string nom, Json corps) {
    return texte(appeler(commande, std::move(nom), std::move(corps)));
  }
};

TEST_F(CommandesPlanFamilial, ArgumentsAreReadBeforeAnythingIsWritten) {
  struct Cas {
    CommandePlan commande;
    std::string nom;
    Json corps;
    std::string rejet;
  };
  const std::vector<Cas> cas = {
      {enregistrer_contact_plan,
       "enregistrer_contact_plan",
       {{"contact", {{"nom", "Jo"}, {"hors_zone", nullptr}}}},
       "invalid args `contact` for command `enregistrer_contact_plan`: invalid type: null, "
       "expected a boolean"},
      {enregistrer_role_plan,
       "enregistrer_role_plan",
       {{"role", {{"precision", "x"}}}},
       "invalid args `role` for command `enregistrer_role_plan`: missing field `tache`"},
      {enregistrer_rendez_vous, "enregistrer_rendez_vous", Json::object(),
       "invalid args `rendezVous` for command `enregistrer_rendez_vous`: command "
       "enregistrer_rendez_vous missing required key rendezVous"},
      {enregistrer_etablissement,
       "enregistrer_etablissement",
       {{"etablissement", {{"nom", "École"}, {"membre_id", 1.5}}}},
       "invalid args `etablissement` for command `enregistrer_etablissement`: invalid type: "
       "floating point `1.5`, expected i64"},
      {enregistrer_communication_plan,
       "enregistrer_communication_plan",
       {{"communication", {{"frequences", nullptr}}}},
       "invalid args `communication` for command `enregistrer_communication_plan`: invalid type: "
       "null, expected a string"},
      {supprimer_contact_plan,
       "supprimer_contact_plan",
       {{"id", "1"}},
       "invalid args `id` for command `supprimer_contact_plan`: invalid type: string \"1\", "
       "expected i64"},
      {supprimer_role_plan,
       "supprimer_role_plan",
       {{"id", 2.5}},
       "invalid args `id` for command `supprimer_role_plan`: invalid type: floating point `2.5`, "
       "expected i64"},
      {supprimer_rendez_vous, "supprimer_rendez_vous", Json::object(),
       "invalid args `id` for command `supprimer_rendez_vous`: command supprimer_rendez_vous "
       "missing required key id"},
      {supprimer_etablissement,
       "supprimer_etablissement",
       {{"id", nullptr}},
       "invalid args `id` for command `supprimer_etablissement`: invalid type: null, expected "
       "i64"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(texte(appeler(c.commande, c.nom, c.corps)), "REJET: " + c.rejet) << c.nom;
  }
  EXPECT_EQ(plan(), R"({"contacts":[],"roles":[],"rendez_vous":[],"etablissements":[],)"
                    R"("communication":{"consignes":"","creneaux_radio":"","frequences":""}})");
}

TEST_F(CommandesPlanFamilial, RefusalsFollowTheInterfaceLanguage) {
  struct Cas {
    CommandePlan commande;
    std::string nom;
    Json corps;
    std::string francais;
    std::string anglais;
  };
  const std::vector<Cas> cas = {
      {enregistrer_contact_plan,
       "enregistrer_contact_plan",
       {{"contact", {{"nom", "  "}, {"ordre_appel", 0}}}},
       "Le nom du contact est obligatoire.",
       "The contact's name is required."},
      {enregistrer_contact_plan,
       "enregistrer_contact_plan",
       {{"contact", {{"nom", "Jo"}, {"ordre_appel", 0}}}},
       "L'ordre d'appel commence à 1.",
       "The call order starts at 1."},
      {enregistrer_role_plan,
       "enregistrer_role_plan",
       {{"role", {{"tache", "autre"}}}},
       "La description du rôle est obligatoire.",
       "The role description is required."},
      {enregistrer_rendez_vous,
       "enregistrer_rendez_vous",
       {{"rendezVous", {{"niveau", "commune"}, {"nom", "Gymnase"}, {"element_carte_id", 7}}}},
       "élément de carte 7 introuvable",
       "map item 7 not found"},
      {enregistrer_etablissement,
       "enregistrer_etablissement",
       {{"etablissement", {{"id", 4}, {"nom", "École"}}}},
       "établissement introuvable : 4",
       "school not found: 4"},
  };
  for (const auto& c : cas) {
    choisir_langue("fr");
    EXPECT_EQ(texte(appeler(c.commande, c.nom, c.corps)), "REJET: " + c.francais) << c.nom;
    choisir_langue("en");
    EXPECT_EQ(texte(appeler(c.commande, c.nom, c.corps)), "REJET: " + c.anglais) << c.nom;
  }
  EXPECT_EQ(texte(appeler(plan_familial, "plan_familial")).find("\"contacts\":[]"), 1u);
}

TEST_F(CommandesPlanFamilial, SavesAnswerIdsAndThePlanComesBackInItsKeyOrder) {
  const std::string jo =
      appel(enregistrer_contact_plan, "enregistrer_contact_plan",
            {{"contact",
              {{"nom", "  Jo "}, {"telephone", "06"}, {"hors_zone", true}, {"ordre_appel", 1}}}});
  ASSERT_EQ(jo, "1");
  EXPECT_EQ(appel(enregistrer_role_plan, "enregistrer_role_plan",
                  {{"role", {{"tache", "radio"}, {"contact_id", 1}}}}),
            "1");
  EXPECT_EQ(appel(enregistrer_rendez_vous, "enregistrer_rendez_vous",
                  {{"rendezVous",
                    {{"id", nullptr},
                     {"niveau", "base-arriere"},
                     {"nom", "Chez Jo"},
                     {"trajet_fait_le", "2024-03-05 18:30"},
                     {"contact_id", 1}}}}),
            "1");
  EXPECT_EQ(appel(enregistrer_etablissement, "enregistrer_etablissement",
                  {{"etablissement", {{"nom", "École"}}}}),
            "1");
  EXPECT_EQ(appel(enregistrer_communication_plan, "enregistrer_communication_plan",
                  {{"communication", Json::object()}}),
            "null");
  EXPECT_EQ(plan(),
            R"({"contacts":[{"id":1,"nom":"Jo","lien":"","telephone":"06","autre_telephone":"",)"
            R"("indicatif_radio":"","adresse":"","role":"","hors_zone":true,"ordre_appel":1,)"
            R"("notes":""}],"roles":[{"id":1,"tache":"radio","precision":"","membre_id":null,)"
            R"("contact_id":1,"libelle":"Écouter la radio","detail":"Allumer la radio pour )"
            R"(savoir ce qui se passe et ce que demandent les autorités","source":{"document":)"
            R"("kavelo-preparation","libelle":"Kavelo, fiches de préparation","page":20,)"
            R"("article":null},"responsable":"Jo"}],"rendez_vous":[{"id":1,"niveau":)"
            R"("base-arriere","nom":"Chez Jo","adresse":"","element_carte_id":null,)"
            R"("habitation_id":null,"trajet_fait_le":"2024-03-05","notes":"","contact_id":1,)"
            R"("libelle_niveau":"Base arrière, hors de la zone exposée","element":null,)"
            R"("habitation":null,"accueil":"Jo"}],"etablissements":[{"id":1,"nom":"École",)"
            R"("membre_id":null,"adresse":"","telephone":"","notes":"","enfant":null}],)"
            R"("communication":{"consignes":"","creneaux_radio":"","frequences":""}})");
  for (auto [commande, nom] : std::vector<std::pair<CommandePlan, std::string>>{
           {supprimer_role_plan, "supprimer_role_plan"},
           {supprimer_contact_plan, "supprimer_contact_plan"},
           {supprimer_rendez_vous, "supprimer_rendez_vous"},
           {supprimer_etablissement, "supprimer_etablissement"}}) {
    EXPECT_EQ(appel(commande, nom, {{"id", 1}}), "null") << nom;
    EXPECT_EQ(appel(commande, nom, {{"id", 1}}), "null") << nom;
  }
  EXPECT_EQ(plan().find(R"({"contacts":[],"roles":[],"rendez_vous":[],"etablissements":[],)"), 0u);
}

TEST_F(CommandesPlanFamilial, WritesAreRefusedWhileTheVaultIsLocked) {
  ASSERT_TRUE(foyer.revenir_en_memoire());
  const std::string verrou = "REJET: Données verrouillées : déverrouillez d'abord.";
  EXPECT_EQ(
      appel(enregistrer_contact_plan, "enregistrer_contact_plan", {{"contact", {{"nom", "Jo"}}}}),
      verrou);
  EXPECT_EQ(appel(enregistrer_communication_plan, "enregistrer_communication_plan",
                  {{"communication", Json::object()}}),
            verrou);
  EXPECT_EQ(appel(supprimer_role_plan, "supprimer_role_plan", {{"id", 1}}), verrou);
  EXPECT_EQ(plan().find("\"contacts\":[]"), 1u);
  const Json catalogue =
      Json::parse(texte(appeler(catalogue_plan_familial, "catalogue_plan_familial")));
  EXPECT_EQ(catalogue["taches"].size(), 9u);
  EXPECT_EQ(catalogue["rappels"].size(), 9u);
}

// Each of the eleven names reaches its handler with the household state.
TEST(AiguillagePlanFamilial, EveryCommandOfThePlanIsInTheTable) {
  plateforme::RegistreEtats registre;
  installer_registre_etats(&registre);
  kavelo::test::DossierTemporaire d;
  auto base = moteur::ouvrir_base_chiffree(d / "foyer.sqlite", test::cle());
  ASSERT_TRUE(base);
  auto prete = moteur::preparer_base_foyer(std::move(*base));
  ASSERT_TRUE(prete);
  registre.enregistrer(std::make_shared<EtatFoyer>(std::move(*prete)));
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"catalogue_plan_familial", "{\"taches\":"},
      {"plan_familial", "{\"contacts\":"},
      {"enregistrer_communication_plan", "\"invalid args `communication`"},
      {"enregistrer_contact_plan", "\"invalid args `contact`"},
      {"supprimer_contact_plan", "\"invalid args `id`"},
      {"enregistrer_role_plan", "\"invalid args `role`"},
      {"supprimer_role_plan", "\"invalid args `id`"},
      {"enregistrer_rendez_vous", "\"invalid args `rendezVous`"},
      {"supprimer_rendez_vous", "\"invalid args `id`"},
      {"enregistrer_etablissement", "\"invalid args `etablissement`"},
      {"supprimer_etablissement", "\"invalid args `id`"},
  };
  for (const auto& [nom, debut] : cas) {
    std::optional<Reponse> reponse;
    RequetePage r;
    r.nom = nom;
    r.corps = Json::object();
    r.canal = CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    ASSERT_TRUE(aiguiller_commande(std::move(r))) << nom;
    ASSERT_TRUE(reponse) << nom;
    EXPECT_TRUE(std::get<std::string>(reponse->contenu).starts_with(debut))
        << nom << ": " << std::get<std::string>(reponse->contenu);
  }
  installer_registre_etats(nullptr);
}

}  // namespace
}  // namespace kavelo::app
