// The crisis-plan commands as the page calls them, on a real encrypted
// household database: the plan argument read strictly, the refusals in both
// languages, the answers to the questions, and the reflexes.

#include <gtest/gtest.h>

#include <fstream>

#include "appel.hpp"
#include "base/reglages.hpp"
#include "commandes_foyer_essai.hpp"
#include "langue.hpp"
#include "lieux/taches.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "plan_crise/commandes_plan_crise.hpp"
#include "relief/relief.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

class CommandesPlansCrise : public CommandesFoyer {
 protected:
  std::int64_t lieu = ligne("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')");

  std::int64_t ligne(std::string sql) {
    return foyer
        .ecrire([&](Base& b) -> Resultat<std::int64_t> {
          KAVELO_ESSAYER(b.executer(sql));
          return b.dernier_id();
        })
        .value();
  }
  std::string enregistrer(const Json& plan) {
    return texte(appeler(enregistrer_plan_crise, "enregistrer_plan_crise", Json{{"plan", plan}}));
  }
  std::string repondre(std::int64_t id, std::string scenario, std::string cle,
                       std::string reponse) {
    return texte(appeler(
        repondre_plan_crise, "repondre_plan_crise",
        Json{{"habitationId", id}, {"scenario", scenario}, {"cle", cle}, {"reponse", reponse}}));
  }
  std::int64_t compte(std::string sql) {
    return foyer.lire([&](Base& b) { return b.entier(sql); }).value().value_or(-1);
  }
  void territoire(std::string_view code) {
    ASSERT_TRUE(
        foyer.ecrire([&](Base& b) { return moteur::ecrire_reglage(b, "territoire", code); }));
  }
};

TEST_F(CommandesPlansCrise, LeCatalogueResteEnFrancais) {
  const std::string attendu =
      R"({"deplacements":[{"id":"pied","libelle":"À pied"},{"id":"velo","libelle":"À vélo"},)"
      R"({"id":"voiture","libelle":"En voiture"}]})";
  for (std::string_view langue : {"fr", "en"}) {
    choisir_langue(langue);
    std::optional<Reponse> reponse;
    RequetePage r;
    r.nom = "catalogue_plans_crise";
    r.canal = CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    catalogue_plans_crise(std::move(r));
    ASSERT_TRUE(reponse);
    EXPECT_EQ(texte(*reponse), attendu);
  }
}

TEST_F(CommandesPlansCrise, LePlanEstLuStrictementEtSesRefusSuiventLaLangue) {
  const std::string prefixe = "REJET: invalid args `plan` for command `enregistrer_plan_crise`: ";
  const Json base_plan{{"habitation_id", lieu}, {"scenario", "inondation"}};
  auto avec = [&](const Json& ajouts) {
    Json p = base_plan;
    for (auto it = ajouts.begin(); it != ajouts.end(); ++it) p[it.key()] = it.value();
    return p;
  };
  EXPECT_EQ(enregistrer(avec({{"abri", nullptr}})),
            prefixe + "invalid type: null, expected a string");
  EXPECT_EQ(enregistrer(avec({{"destination_id", 3.0}})),
            prefixe + "invalid type: floating point `3.0`, expected i64");
  EXPECT_EQ(enregistrer(Json{{"scenario", "socle"}}), prefixe + "missing field `habitation_id`");
  EXPECT_EQ(texte(appeler(enregistrer_plan_crise, "enregistrer_plan_crise")),
            "REJET: invalid args `plan` for command `enregistrer_plan_crise`: command "
            "enregistrer_plan_crise missing required key plan");

  EXPECT_EQ(enregistrer(avec({{"deplacement", "Voiture"}})),
            "REJET: Façon de se déplacer inconnue : Voiture");
  choisir_langue("en");
  EXPECT_EQ(enregistrer(avec({{"scenario", "inondation "}, {"habitation_id", 999}})),
            "REJET: Unknown scenario: inondation ");
  EXPECT_EQ(enregistrer(avec({{"itineraire_id", 77}})), "REJET: map item 77 not found");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise"), 0);

  EXPECT_EQ(enregistrer(Json::array({lieu, "inondation", "  Étage  ", nullptr, nullptr, nullptr,
                                     nullptr, "pied", " Clés "})),
            "null");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise WHERE abri = 'Étage' AND notes = 'Clés' "
                   "AND deplacement = 'pied'"),
            1);
}

TEST_F(CommandesPlansCrise, LesReponsesSontRogneesEtLaQuestionPasseAvantLeLieu) {
  EXPECT_EQ(repondre(lieu, "socle", "transport", "  À pied, sacs au dos  "), "null");
  EXPECT_EQ(repondre(lieu, "socle", "transport", "À pied"), "null");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise_reponses WHERE reponse = 'À pied'"), 1);
  EXPECT_EQ(repondre(lieu, "socle", "transport", "   "), "null");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise_reponses"), 0);

  EXPECT_EQ(repondre(999, "socle", "xyz", "x"), "REJET: Question inconnue : socle/xyz");
  choisir_langue("en");
  EXPECT_EQ(repondre(999, "socle", "xyz", "x"), "REJET: Unknown question: socle/xyz");
  EXPECT_EQ(repondre(999, "socle", "transport", "x"), "REJET: Place not found.");
  territoire(" UK ");
  EXPECT_EQ(repondre(lieu, "tornade", "abri", "x"), "REJET: Unknown question: tornade/abri");
  EXPECT_EQ(repondre(lieu, "coupure", "papier", "x"), "null");
  EXPECT_EQ(texte(appeler(repondre_plan_crise, "repondre_plan_crise",
                          Json{{"habitationId", lieu}, {"scenario", "socle"}, {"cle", "x"}})),
            "REJET: invalid args `reponse` for command `repondre_plan_crise`: command "
            "repondre_plan_crise missing required key reponse");
}

TEST_F(CommandesPlansCrise, LesReflexesSeRepartissentSelonLeFoyer) {
  auto reflexes_de = [&](Json corps) {
    return Json::parse(texte(appeler(reflexes, "reflexes", std::move(corps))));
  };
  auto ou_est = [](const Json& r, std::string_view cle) -> std::string {
    for (std::string_view liste : {"consignes", "ecartees"}) {
      for (const Json& l : r[std::string(liste)]) {
        if (l["scenario"] == "socle" && l["cle"] == cle) return std::string(liste);
      }
    }
    return "";
  };
  const Json sans_lieu = reflexes_de(Json{{"scenario", "inondation"}});
  EXPECT_EQ(sans_lieu["consignes"].size() + sans_lieu["ecartees"].size(), 24u);
  EXPECT_EQ(ou_est(sans_lieu, "ascenseur"), "consignes");
  const Json premiere = sans_lieu["consignes"][0];
  EXPECT_EQ(premiere.size(), 6u);
  for (const char* cle : {"scenario", "cle", "phase", "texte", "source", "condition"}) {
    EXPECT_TRUE(premiere.contains(cle)) << cle;
  }
  EXPECT_EQ(
      ou_est(reflexes_de(Json{{"scenario", "inondation"}, {"habitationId", nullptr}}), "ascenseur"),
      "consignes");
  ligne("UPDATE habitations SET logement = 'maison'");
  EXPECT_EQ(
      ou_est(reflexes_de(Json{{"scenario", "inondation"}, {"habitationId", lieu}}), "ascenseur"),
      "ecartees");
  const Json inconnu = reflexes_de(Json{{"scenario", "xyz"}});
  EXPECT_EQ(inconnu["consignes"].size() + inconnu["ecartees"].size(), 18u);
  EXPECT_TRUE(texte(appeler(reflexes, "reflexes", Json{{"scenario", 3}}))
                  .starts_with("REJET: invalid args `scenario` for command `reflexes`"));
}

// The checked plans through the dispatcher, with the map layers read from a
// real data directory.
class PlansCriseCarte : public CommandesPlansCrise {
 protected:
  std::filesystem::path donnees = dossier / "racine" / "donnees";

  PlansCriseCarte() {
    registre_.enregistrer(std::shared_ptr<moteur::EtatFoyer>(&foyer, [](auto*) {}));
    installer_registre_etats(&registre_);
    // The place, and a meeting place on the map 1 km north of it.
    ligne("UPDATE habitations SET lon = 2.0, lat = 45.0");
    const std::int64_t element =
        ligne(R"(INSERT INTO elements_carte (genre, nom, geometrie) VALUES ('point', 'Gymnase', )"
              R"('{"type":"Point","coordinates":[2.0,45.009]}'))");
    ligne(
        "INSERT INTO plan_rendez_vous (niveau, nom, element_carte_id) VALUES ('quartier', "
        "'Gymnase', " +
        std::to_string(element) + ")");
  }
  ~PlansCriseCarte() override { installer_registre_etats(nullptr); }

  void avec_chemins() { registre_.enregistrer_valeur(Chemins{dossier / "racine", donnees}); }
  void centrale(double lat) {
    std::filesystem::create_directories(donnees / "carte" / "sources" / "risques");
    std::ofstream(donnees / "carte" / "sources" / "risques" / "installations_nucleaires.json")
        << R"({"features":[{"properties":{"site":"Centrale du Val","rayon_ppi":5000},)"
        << R"("geometry":{"coordinates":[2.0,)" << lat << "]}}]}";
  }
  test::Appel appel(std::string nom, Json corps) {
    test::Appel a;
    EXPECT_TRUE(aiguiller_commande(a.requete(std::move(nom), std::move(corps))));
    return a;
  }
  // The findings' texts of the first meeting place of a guide.
  static std::vector<std::string> constats_point(const Json& guide) {
    std::vector<std::string> textes;
    for (const Json& c : guide["points"][0]["constats"]) textes.push_back(c["texte"]);
    return textes;
  }

  plateforme::RegistreEtats registre_;
};

TEST_F(PlansCriseCarte, LesCouchesDuDossierDeDonneesArriventALAnalyse) {
  // Without the paths state the command is refused, and nothing stops.
  EXPECT_EQ(appel("plans_crise", Json{{"habitationId", lieu}}).rejet(),
            "state `chemins` of command `plans_crise` is not registered");
  avec_chemins();
  for (const char* s : {"nucleaire", "inondation", "socle"}) {
    ASSERT_TRUE(
        foyer.ecrire([&](Base& b) { return moteur::activer_scenario_habitation(b, lieu, s); }));
  }
  // No flood zone installed, and a nuclear site 3 km north of the meeting
  // place, within its own 5 km (the sites are cached for the process).
  centrale(45.036);
  auto a = appel("plans_crise", Json{{"habitationId", lieu}});
  ASSERT_TRUE(a.succes()) << a.texte();
  Json guides = Json::parse(a.texte());
  std::vector<std::string> ordre;
  for (const Json& g : guides) ordre.push_back(g["scenario"]["id"]);
  EXPECT_EQ(ordre, (std::vector<std::string>{"socle", "inondation", "nucleaire"}));
  EXPECT_EQ(constats_point(guides[1]),
            (std::vector<std::string>{
                "Carte des zones inondables absente : point non vérifié",
                "Relief absent : la hauteur du point n'est pas comparée à celle du lieu"}));
  EXPECT_NEAR(guides[2]["points"][0]["distance_km"].get<double>(), 1.0, 0.01);

  a = appel("plan_crise", Json{{"habitationId", lieu}, {"scenario", "nucleaire"}});
  ASSERT_TRUE(a.succes()) << a.texte();
  const Json guide = Json::parse(a.texte());
  EXPECT_EQ(constats_point(guide),
            (std::vector<std::string>{"Dans le plan particulier d'intervention de Centrale du Val "
                                      "(3,0 km)"}));
  EXPECT_EQ(guide["points"][0]["menace"], true);
  EXPECT_EQ(guide["points"][0]["constats"][0]["cle"], "point-zone-nucleaire");

  EXPECT_EQ(appel("plan_crise", Json{{"habitationId", 999}, {"scenario", "xyz"}}).rejet(),
            "Scénario inconnu : xyz");
  choisir_langue("en");
  EXPECT_EQ(appel("plan_crise", Json{{"habitationId", lieu}, {"scenario", "tornade"}}).rejet(),
            "Unknown scenario: tornade");
  EXPECT_EQ(appel("plans_crise", Json{{"habitationId", 999}}).rejet(), "Place not found.");
  EXPECT_TRUE(appel("plans_crise", Json{{"habitationId", "1"}})
                  .rejet()
                  .starts_with("invalid args `habitationId` for command `plans_crise`"));
}

TEST_F(PlansCriseCarte, LaHauteurDuPointSeCompareParLeRelief) {
  avec_chemins();
  ASSERT_TRUE(
      foyer.ecrire([&](Base& b) { return moteur::activer_scenario_habitation(b, lieu, "inondation"); }));
  // 100 m at the place, 10 m more every 1/1000 degree northwards: the meeting place is 90 m higher.
  const auto dossier_relief = donnees / "carte" / "relief";
  registre_.enregistrer(std::make_shared<moteur::Relief>(dossier_relief));
  auto constats = [&] {
    auto a = appel("plan_crise", Json{{"habitationId", lieu}, {"scenario", "inondation"}});
    EXPECT_TRUE(a.succes()) << a.texte();
    return constats_point(Json::parse(a.texte()));
  };
  // Registered but nothing installed: still said to be absent.
  EXPECT_EQ(constats().back(), "Relief absent : la hauteur du point n'est pas comparée à celle du lieu");
  kavelo::test::ecrire_tuile_hgt(dossier_relief, 45, 2, 1001,
                         [](double lat, double) { return 100 + (lat - 45) * 10000; });
  EXPECT_EQ(constats().back(), "90 m plus haut que le lieu");
}

}  // namespace
}  // namespace kavelo::app
