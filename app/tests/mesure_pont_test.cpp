// The usage measurement and catalogue sharing through a real tembra_pont,
// against the recording HTTPS service on loopback: what the first start
// stamps, what the threads report and when, and what the household agreed
// to share.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"
#include "service_essai.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;
using test::ServiceEssai;

std::uint64_t aujourdhui() {
  return static_cast<std::uint64_t>(
             std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count()) /
         86400;
}

test::OptionsPont vers(ServiceEssai& service) {
  test::OptionsPont o;
  o.environnement = service.environnement();
  return o;
}

std::vector<std::string> corps_recus(ServiceEssai& service, const std::string& chemin) {
  std::vector<std::string> c;
  for (const Json& r : service.recues(chemin)) c.push_back(r["corps"]);
  return c;
}

// Three installations at once, so that the threads' first reports are waited
// for once: a new one, one whose data folder is twelve days old, and one
// started again on a day its opening was already reported.
TEST(PontMesure, AFirstStartStampsTheDayThenReportsTheOpeningOnceADayAndTheJourneyOfItsSteps) {
  test::DossierTemporaire dossier;
  const fs::path neuve = dossier / "neuve";
  const fs::path ancienne = dossier / "ancienne";
  fs::create_directories(neuve / "donnees");
  fs::create_directories(ancienne / "donnees" / "exports");
  ASSERT_EQ(test::executer_programme({"touch", "-d", "12 days ago", (ancienne / "donnees" / "exports").string()}).statut, 0);
  const fs::path relancee = dossier / "relancee";
  fs::create_directories(relancee / "donnees");
  const std::string deja = R"({"active":true,"premier_jour":)" + std::to_string(aujourdhui() - 3) +
                           R"(,"signale_le":)" + std::to_string(aujourdhui()) +
                           R"(,"anterieur":false,"etapes":[],"etapes_signalees":[]})";
  test::ecrire(relancee / "donnees" / "mesure.json", deja);
  ServiceEssai service_neuve(dossier / "service-neuve");
  ServiceEssai service_ancienne(dossier / "service-ancienne");
  ServiceEssai service_relancee(dossier / "service-relancee");
  ASSERT_TRUE(service_neuve.pret() && service_ancienne.pret() && service_relancee.pret());

  PontFoyer pont(neuve, vers(service_neuve));
  PontFoyer autre(ancienne, vers(service_ancienne));
  PontFoyer troisieme(relancee, vers(service_relancee));
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_TRUE(pont.pret() && autre.pret() && troisieme.pret());
  const std::string jour = std::to_string(aujourdhui());
  EXPECT_EQ(test::lire(neuve / "donnees" / "mesure.json"),
            R"({"active":true,"premier_jour":)" + jour +
                R"(,"signale_le":null,"anterieur":false,"etapes":[],"etapes_signalees":[]})");
  const Json mesure_ancienne = Json::parse(test::lire(ancienne / "donnees" / "mesure.json"));
  EXPECT_EQ(mesure_ancienne["premier_jour"], aujourdhui() - 12);
  EXPECT_EQ(mesure_ancienne["anterieur"], true);

  for (const char* corps : {R"({"etape":"foyer","premiere":false})", R"({"etape":"Territoire","premiere":true})",
                            R"({"etape":"territoire","premiere":true})", R"({"etape":"foyer","premiere":false})"}) {
    EXPECT_EQ(pont.appeler("noter_etape_mise_en_place", corps), "null");
    EXPECT_EQ(autre.appeler("noter_etape_mise_en_place", corps), "null");
  }
  EXPECT_EQ(pont.essayer("noter_etape_mise_en_place", R"({"etape":"foyer"})").first, 400);
  // About 20 s after the first step, one journey of both.
  ASSERT_TRUE(service_neuve.attendre("/api/mesure", 1, std::chrono::seconds(60)));
  EXPECT_EQ(corps_recus(service_neuve, "/api/mesure"),
            std::vector<std::string>{R"({"type":"parcours","plateforme":"linux","etapes":["territoire","foyer"]})"});
  // About 60 s after the start, the opening of the day.
  ASSERT_TRUE(service_neuve.attendre("/api/mesure", 2, std::chrono::seconds(120)));
  ASSERT_TRUE(service_ancienne.attendre("/api/mesure", 1, std::chrono::seconds(60)));
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::seconds(55));
  EXPECT_EQ(corps_recus(service_neuve, "/api/mesure")[1],
            R"({"type":"ouverture","plateforme":"linux","anciennete":"j0","nouvel":true})");
  // The older installation records no step, and is not new.
  EXPECT_EQ(corps_recus(service_ancienne, "/api/mesure"),
            std::vector<std::string>{R"({"type":"ouverture","plateforme":"linux","anciennete":"j8-30","nouvel":false})"});
  EXPECT_EQ(Json::parse(test::lire(ancienne / "donnees" / "mesure.json"))["etapes"], Json::array());
  EXPECT_EQ(Json::parse(test::lire(neuve / "donnees" / "mesure.json"))["signale_le"], aujourdhui());
  // Started again on a day already reported: its first cycle sends nothing.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  EXPECT_EQ(service_relancee.recues("/api/mesure"), Json::array());
  EXPECT_EQ(test::lire(relancee / "donnees" / "mesure.json"), deja);
}

TEST(PontMesure, TheSwitchStopsTheStepsAndKeepsTheDaysAndADamagedFileReadsSwitchedOff) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  const fs::path fichier = racine / "donnees" / "mesure.json";
  fs::create_directories(racine / "donnees");
  PontFoyer pont(racine);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("mesure_active", "{}"), "true");
  EXPECT_EQ(pont.appeler("regler_mesure", R"({"active":false})"), "false");
  EXPECT_EQ(pont.appeler("mesure_active", "{}"), "false");
  const std::string eteinte = test::lire(fichier);
  pont.appeler("noter_etape_mise_en_place", R"({"etape":"territoire","premiere":true})");
  EXPECT_FALSE(test::FluxEvenements::attendre([&] { return test::lire(fichier) != eteinte; },
                                              std::chrono::seconds(2)));
  EXPECT_EQ(pont.appeler("regler_mesure", R"({"active":true})"), "true");
  Json allumee = Json::parse(eteinte);
  allumee["active"] = true;
  EXPECT_EQ(Json::parse(test::lire(fichier)), allumee);  // the days unchanged
  EXPECT_EQ(pont.essayer("regler_mesure", R"({"active":"oui"})").first, 400);
  ASSERT_EQ(pont.arreter(), 0);

  test::ecrire(fichier, "pas du JSON");
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("mesure_active", "{}"), "false");
}

TEST(PontPartage, TheNamesTheHouseholdMadeUpGoOnceItAgreesAndAWipeAsksAgain) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  fs::create_directories(racine / "donnees");
  ServiceEssai service(dossier / "service");
  ASSERT_TRUE(service.pret());
  PontFoyer pont(racine, vers(service));
  ASSERT_TRUE(pont.pret());
  const Json lieu = {{"nom", "Maison"}, {"role", "principal"}, {"commune", "Brive"}, {"expositions", Json::array()},
                     {"notes", ""}, {"logement", "maison"}, {"etage", 0}, {"espace_refuge", false},
                     {"chauffage_combustion", false}, {"groupe_electrogene", false},
                     {"pieces", Json::parse(R"([{"niveau":0,"usage":"garage","equipements":[]}])")}};
  const auto habitation = test::id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", lieu}}.dump()));
  pont.appeler("enregistrer_objet", Json{{"objet", {{"genre", "libre"}, {"nom", "Coin de recharge des batteries"},
                                                     {"habitation_id", habitation}}}}.dump());
  pont.appeler("enregistrer_objet", Json{{"objet", {{"genre", "libre"}, {"nom", " Cache-prises "},
                                                     {"habitation_id", habitation}}}}.dump());
  const auto membre = test::id_de(pont.appeler(
      "enregistrer_membre", R"({"membre":{"prenom":"Jules","categorie":"enfant","traitements":"","allergies":"","notes":""}})"));
  pont.appeler("enregistrer_article_sac", Json{{"article", {{"membre_id", membre}, {"nom", "Xylophone de Jules"},
                                                            {"quantite", 1}, {"present", true}}}}.dump());
  for (const auto& [categorie, nom] : {std::pair{"armes", "Carabine de grand-père"}, std::pair{"divers", "Maquette de voilier"}}) {
    pont.appeler("enregistrer_article_stock",
                 Json{{"article", {{"categorie", categorie}, {"nom", nom}, {"quantite", 1}, {"unite", "u"},
                                   {"emplacement", "Garage"}}}}.dump());
  }
  const Json attendus = Json::parse(
      R"([{"nom":"Coin de recharge des batteries","origine":"inventaire","categorie":"","genre_proche":)" +
      Json::parse(pont.appeler("etat_partage_catalogue", "{}"))["a_partager"][0]["genre_proche"].dump() +
      R"(},{"nom":"Xylophone de Jules","origine":"sac","categorie":"","genre_proche":null},)"
      R"({"nom":"Maquette de voilier","origine":"stock","categorie":"divers","genre_proche":null}])");
  const Json avant = Json::parse(pont.appeler("etat_partage_catalogue", "{}"));
  EXPECT_EQ(avant, (Json{{"accord", nullptr}, {"a_partager", attendus}, {"envoyes", 0}, {"envoye_le", nullptr}}));

  test::FluxEvenements flux(pont.port(), pont.jeton());
  const Json choix = Json::parse(pont.appeler("choisir_partage_catalogue", R"({"accord":true})"));
  EXPECT_EQ(choix["accord"], true);
  EXPECT_EQ(choix["a_partager"], attendus);  // built before the pass it starts
  ASSERT_TRUE(service.attendre("/api/objets-crees", 1, std::chrono::seconds(30)));
  const auto recus = corps_recus(service, "/api/objets-crees");
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0], R"({"version":"0.1.63","territoire":"fr","objets":)" + attendus.dump() + "}");
  ASSERT_TRUE(test::FluxEvenements::attendre([&] { return !flux.donnees("partage-catalogue-maj").empty(); }));
  const Json apres = Json::parse(pont.appeler("etat_partage_catalogue", "{}"));
  EXPECT_EQ(apres["a_partager"], Json::array());
  EXPECT_EQ(apres["envoyes"], 3);
  EXPECT_TRUE(apres["envoye_le"].is_number());
  const std::string disque = test::lire(racine / "donnees" / "partage-catalogue.json");
  for (const char* nom : {"Xylophone", "xylophone", "voilier", "recharge"}) EXPECT_EQ(disque.find(nom), std::string::npos) << nom;

  EXPECT_EQ(pont.essayer("choisir_partage_catalogue", R"({"accord":"oui"})").first, 400);
  pont.appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})");
  EXPECT_EQ(pont.appeler("etat_partage_catalogue", "{}"), R"({"accord":null,"a_partager":[],"envoyes":0,"envoye_le":null})");
}

TEST(PontPartage, DamagedServiceFilesDoNotStopTheStartAndAreNamedWhenRead) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  fs::create_directories(racine / "donnees");
  test::ecrire(racine / "donnees" / "support-attente.json", "[{pas une file");
  test::ecrire(racine / "donnees" / "partage-catalogue.json", "{pas un accord");
  PontFoyer pont(racine);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("support_en_attente", "{}"), "[]");
  const auto [statut, texte] = pont.essayer("etat_partage_catalogue", "{}");
  EXPECT_EQ(statut, 400);
  EXPECT_NE(texte.find("Partage du catalogue illisible"), std::string::npos) << texte;
  EXPECT_EQ(pont.appeler("membres", "{}"), "[]");
}

}  // namespace
}  // namespace kavelo
