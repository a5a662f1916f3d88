#include "territoire/commandes_territoire.hpp"

#include <gtest/gtest.h>

#include "application_essai.hpp"
#include "langue.hpp"

namespace kavelo::app {
namespace {

using test::Application;

class CommandesTerritoire : public ::testing::Test {
 protected:
  CommandesTerritoire() {
    app.preparer();
    app.coquille.evenements().observer([this](std::string_view nom, const std::string& donnee) {
      if (nom == "territoire") evenements.push_back(Json::parse(donnee));
    });
  }
  ~CommandesTerritoire() override { choisir_langue("fr"); }

  std::string reglages() {
    return app.texte("lire_territoire", Json::object()) + " " +
           app.texte("departement", Json::object());
  }

  Application app;
  std::vector<Json> evenements;
};

TEST_F(CommandesTerritoire, NewHouseholdReadsFranceWithItsNumbers) {
  const Json vue = Json::parse(app.texte("lire_territoire", Json::object()));
  EXPECT_EQ(json_compact(vue).substr(0, 73),
            R"({"id":"fr","etat":null,"comte":null,"unites":"metrique","numeros_urgence")");
  ASSERT_EQ(vue["numeros_urgence"].size(), 5u);
  EXPECT_EQ(vue["numeros_urgence"][0]["numero"], "15");
  EXPECT_EQ(vue["numeros_urgence"][4]["numero"], "114");
  EXPECT_EQ(vue["numeros_urgence"][4]["detail"], "Sourds, malentendants");
  EXPECT_EQ(vue["region_radio"], "EU_868");
  EXPECT_EQ(app.texte("departement", Json::object()), "null");
}

TEST_F(CommandesTerritoire, ChoiceStoresTheCodesAnswersTheViewAndTellsThePages) {
  const std::string reponse =
      app.texte("choisir_territoire",
                {{"id", " US "}, {"etat", " ca "}, {"comte", " Marin "}, {"langue", "fr"}});
  const Json vue = Json::parse(reponse);
  EXPECT_EQ(vue["id"], "us");
  EXPECT_EQ(vue["etat"], "CA");
  EXPECT_EQ(vue["comte"], "Marin");
  EXPECT_EQ(vue["unites"], "imperial");
  EXPECT_EQ(vue["region_radio"], "US");
  std::vector<std::string> numeros;
  for (const auto& n : vue["numeros_urgence"]) numeros.push_back(n["numero"]);
  EXPECT_EQ(numeros, (std::vector<std::string>{"911", "1-800-222-1222", "988"}));
  // The same record from the reading and from the event.
  EXPECT_EQ(app.texte("lire_territoire", Json::object()), reponse);
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(json_compact(evenements[0]), reponse);
}

TEST_F(CommandesTerritoire, RefusalsInTheAskedLanguageLeaveTheSettings) {
  app.texte("choisir_territoire", {{"id", "us"}, {"etat", "NY"}, {"comte", "Kings"}});
  app.texte("definir_departement", {{"code", "2A"}});
  const std::string avant = reglages();
  evenements.clear();
  std::string comte81;
  for (int i = 0; i < 81; ++i) comte81 += "é";

  struct Cas {
    Json arguments;
    const char* interface;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {{{"id", "fr"}, {"etat", "75"}, {"langue", "fr"}},
       "fr",
       "l'État et le comté ne valent qu'aux États-Unis, la nation et le conseil qu'au "
       "Royaume-Uni : en France, choisissez le département"},
      {{{"id", "us"}, {"etat", "California"}, {"langue", "fr"}}, "fr", "État inconnu : California"},
      {{{"id", "uk"}, {"etat", "Scotland"}, {"langue", "fr"}}, "fr", "nation inconnue : Scotland"},
      {{{"id", "us"}, {"etat", "CA"}, {"comte", comte81}, {"langue", "fr"}},
       "fr",
       "nom de comté trop long"},
      {{{"id", "uk"}, {"comte", "Fife"}, {"langue", "fr"}},
       "fr",
       "choisissez la nation avant le conseil"},
      // English when the page asks for it, or without a language for an
      // English-speaking territory; "EN" leaves it to the interface.
      {{{"id", "de"}, {"langue", "en"}}, "fr", "unknown country: de"},
      {{{"id", "de"}, {"langue", "en-GB"}}, "fr", "unknown country: de"},
      {{{"id", "de"}, {"langue", "fr"}}, "fr", "territoire inconnu : de"},
      {{{"id", "de"}, {"langue", "EN"}}, "fr", "territoire inconnu : de"},
      {{{"id", "de"}, {"langue", "EN"}}, "en", "unknown country: de"},
      {{{"id", "us"}, {"etat", "California"}}, "fr", "unknown state: California"},
      {{{"id", "fr"}, {"comte", "x"}},
       "fr",
       "l'État et le comté ne valent qu'aux États-Unis, la nation et le conseil qu'au "
       "Royaume-Uni : en France, choisissez le département"},
      {{{"id", "fr"}, {"comte", "x"}, {"langue", "fr"}},
       "en",
       "state and county only apply in the United States, nation and council in the United "
       "Kingdom: in France, choose the département"},
  };
  for (const auto& c : cas) {
    choisir_langue(c.interface);
    EXPECT_EQ(app.texte("choisir_territoire", c.arguments), "REJET: " + c.attendu)
        << c.arguments.dump();
    EXPECT_EQ(reglages(), avant) << c.arguments.dump();
  }
  EXPECT_TRUE(evenements.empty());
}

TEST_F(CommandesTerritoire, CountyLengthIsCountedInCharacters) {
  std::string comte80;
  for (int i = 0; i < 80; ++i) comte80 += "é";
  const Json vue = Json::parse(app.texte(
      "choisir_territoire", {{"id", "us"}, {"etat", "CA"}, {"comte", comte80}, {"langue", "fr"}}));
  EXPECT_EQ(vue["comte"], comte80);
}

TEST_F(CommandesTerritoire, ArgumentsOfTheWrongTypeAreRefusedBeforeAnyWork) {
  EXPECT_EQ(app.texte("choisir_territoire", {{"id", "us"}, {"etat", 5}}).substr(0, 7), "REJET: ");
  EXPECT_EQ(app.texte("choisir_territoire", Json::object()).substr(0, 7), "REJET: ");
  EXPECT_EQ(app.texte("definir_departement", {{"code", 75}}).substr(0, 7), "REJET: ");
  EXPECT_EQ(app.texte("lire_territoire", Json::object()).substr(0, 10), R"({"id":"fr")");
}

TEST_F(CommandesTerritoire, DepartementIsKeptWhateverTheTerritory) {
  app.texte("choisir_territoire", {{"id", "us"}});
  EXPECT_EQ(app.texte("definir_departement", {{"code", "2A"}}), "null");
  EXPECT_EQ(app.texte("departement", Json::object()), "\"2A\"");
  for (const char* refuse : {"2a", " 2A", "20"}) {
    EXPECT_EQ(app.texte("definir_departement", {{"code", refuse}}),
              std::string("REJET: département inconnu : ") + refuse);
  }
  EXPECT_EQ(app.texte("definir_departement", {{"code", ""}}), "REJET: département inconnu : ");
  choisir_langue("en");
  EXPECT_EQ(app.texte("definir_departement", {{"code", "2a"}}), "REJET: unknown département: 2a");
  EXPECT_EQ(app.texte("departement", Json::object()), "\"2A\"");

  EXPECT_EQ(app.texte("definir_departement", {{"code", nullptr}}), "null");
  EXPECT_EQ(app.texte("departement", Json::object()), "null");
  app.texte("definir_departement", {{"code", "13"}});
  EXPECT_EQ(app.texte("definir_departement", Json::object()), "null");
  EXPECT_EQ(app.texte("departement", Json::object()), "null");
  EXPECT_EQ(app.texte("definir_departement", Json::object()), "null");
}

TEST_F(CommandesTerritoire, ReferenceLists) {
  const Json d = Json::parse(app.texte("departements", Json::object()));
  ASSERT_EQ(d.size(), 96u);
  EXPECT_EQ(json_compact(d[19]), R"({"code":"2A","nom":"Corse-du-Sud"})");
  EXPECT_EQ(d[18]["code"], "19");
  EXPECT_EQ(d[20]["code"], "2B");
  EXPECT_EQ(d[21]["code"], "21");

  const Json e = Json::parse(app.texte("etats_americains", Json::object()));
  ASSERT_EQ(e.size(), 51u);
  EXPECT_EQ(e.front()["code"], "AK");
  EXPECT_EQ(e.back()["code"], "WY");
  EXPECT_EQ(json_compact(e[4]),
            R"({"code":"CA","nom":"California","nom_francais":"Californie","fips":"06"})");

  const Json n = Json::parse(app.texte("nations_britanniques", Json::object()));
  std::vector<std::string> codes;
  for (const auto& x : n) codes.push_back(x["code"]);
  EXPECT_EQ(codes, (std::vector<std::string>{"ENG", "NIR", "SCT", "WLS"}));
  EXPECT_EQ(json_compact(n[3]), R"({"code":"WLS","nom":"Wales","nom_francais":"pays de Galles"})");
}

TEST_F(CommandesTerritoire, PendingChangeThroughTheCommands) {
  EXPECT_EQ(app.texte("apercu_changement_territoire", {{"id", "fr"}}),
            R"({"ancien":"fr","nouveau":"fr","elements":[]})");
  EXPECT_EQ(app.texte("apercu_changement_territoire", {{"id", "xx"}}),
            "REJET: territoire inconnu : xx");
  EXPECT_EQ(app.texte("changement_territoire", Json::object()), "null");

  const auto ecrit = etat<moteur::EtatFoyer>().ecrire([](moteur::Base& b) {
    return b.executer(
        "INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');"
        "INSERT INTO plans_crise (habitation_id, scenario) VALUES (1, 'submersion');");
  });
  ASSERT_TRUE(ecrit);
  const std::string apercu = app.texte("apercu_changement_territoire", {{"id", " US "}});
  EXPECT_NE(apercu.find(R"("genre":"plan-crise")"), std::string::npos) << apercu;
  app.texte("choisir_territoire", {{"id", "us"}});
  EXPECT_EQ(app.texte("changement_territoire", Json::object()), apercu);
  // The same territory chosen again keeps it.
  app.texte("choisir_territoire", {{"id", "us"}, {"etat", "CA"}});
  EXPECT_EQ(app.texte("changement_territoire", Json::object()), apercu);

  EXPECT_EQ(app.texte("oublier_changement_territoire", Json::object()), "null");
  EXPECT_EQ(app.texte("changement_territoire", Json::object()), "null");
}

}  // namespace
}  // namespace kavelo::app
