// The home screen's figures and the place analysis through the dispatcher,
// on the task pool, on a real encrypted household database with the map
// folder of a data directory of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include "commandes_foyer_essai.hpp"
#include "langue.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "preparation/commandes_tableau.hpp"
#include "preparation/sources_etat_general.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

class CommandesTableau : public CommandesFoyer {
 protected:
  std::filesystem::path donnees = dossier / "racine" / "donnees";

  CommandesTableau() {
    brancher_sources_etat_general();
    registre_.enregistrer(std::shared_ptr<moteur::EtatFoyer>(&foyer, [](auto*) {}));
    registre_.enregistrer_valeur(Chemins{dossier / "racine", donnees});
    installer_registre_etats(&registre_);
  }
  ~CommandesTableau() override { installer_registre_etats(nullptr); }

  // Through the dispatcher; the answer comes from a task of the pool.
  std::string envoyer(std::string nom, Json corps = Json::object()) {
    auto promesse = std::make_shared<std::promise<Reponse>>();
    RequetePage r;
    r.nom = std::move(nom);
    r.corps = std::move(corps);
    r.canal = CanalReponse([promesse](Reponse rep) { promesse->set_value(std::move(rep)); });
    EXPECT_TRUE(aiguiller_commande(std::move(r)));
    auto f = promesse->get_future();
    if (f.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
      return "(pas de réponse)";
    return texte(f.get());
  }

  std::int64_t ligne(std::string sql) {
    return foyer
        .ecrire([&](Base& b) -> Resultat<std::int64_t> {
          KAVELO_ESSAYER(b.executer(sql));
          return b.dernier_id();
        })
        .value();
  }

  plateforme::RegistreEtats registre_;
};

TEST_F(CommandesTableau, TheEmptyHouseholdIsTheSameWithTheVaultLocked) {
  const std::string ouvert = envoyer("etat_general");
  EXPECT_TRUE(ouvert.starts_with(
      R"({"habitations":0,"adresse_principale":false,"risques_proposes":0,"taches_faites":0,)"
      R"("taches_total":0,"perimes":0,"peremptions_30_jours":0,"membres":0,"autonomie":{)"))
      << ouvert;
  EXPECT_NE(ouvert.find(R"("operation":null,"prioritaires":0,"scenarios_choisis":0,)"
                        R"("sacs_commences":0,"sacs_complets":0,"sacs_a_verifier":0,)"
                        R"("categories_stock":[],"plan":{"contacts":0,"contacts_hors_zone":0,)"
                        R"("rendez_vous":0,"trajets_faits":0,"roles":0,"bases_arriere":0},)"
                        R"("plans_crise":{"total":0,"prets":0,"commences":0,"suivant":null},)"
                        R"("equipement":{"niveau":)"),
            std::string::npos)
      << ouvert;
  EXPECT_EQ(ouvert.find("indisponibles"), std::string::npos);

  ASSERT_TRUE(foyer.revenir_en_memoire());
  EXPECT_EQ(envoyer("etat_general"), ouvert);
}

TEST_F(CommandesTableau, APlaceThatIsNoneIsRefusedInTheInterfaceLanguage) {
  const std::int64_t maison =
      ligne("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')");
  const Json inconnu{{"habitationId", maison + 1}};
  EXPECT_EQ(envoyer("analyser_habitation", inconnu), "REJET: Lieu d'habitation introuvable.");
  choisir_langue("en");
  EXPECT_EQ(envoyer("analyser_habitation", inconnu), "REJET: Place not found.");
  EXPECT_TRUE(envoyer("analyser_habitation", Json{{"habitationId", "1"}})
                  .starts_with("REJET: invalid args `habitationId` for command "
                               "`analyser_habitation`"));
  // Locked, the stand-in holds no place.
  choisir_langue("fr");
  ASSERT_TRUE(foyer.revenir_en_memoire());
  EXPECT_EQ(envoyer("analyser_habitation", Json{{"habitationId", maison}}),
            "REJET: Lieu d'habitation introuvable.");
}

TEST_F(CommandesTableau, WithoutMapDataThePlaceIsAnalysedWithEveryScenario) {
  const std::int64_t maison =
      ligne("INSERT INTO habitations (nom, role, lat, lon) VALUES ('Maison', 'principal', 45, 2)");
  const Json analyse = Json::parse(envoyer("analyser_habitation", Json{{"habitationId", maison}}));
  ASSERT_TRUE(analyse.is_object()) << analyse;
  const std::vector<std::string> cles = {
      "habitation", "centrale",        "seveso",   "donnees_risques",    "inondation_carte",
      "scenarios",  "recommandations", "ramonage", "entretien_chaudiere"};
  std::vector<std::string> lues;
  for (auto it = analyse.begin(); it != analyse.end(); ++it) lues.push_back(it.key());
  EXPECT_EQ(lues, cles);
  EXPECT_EQ(analyse["habitation"]["id"], maison);
  EXPECT_EQ(analyse["donnees_risques"], false);
  EXPECT_TRUE(analyse["inondation_carte"].is_null());
  EXPECT_TRUE(analyse["centrale"].is_null());
  ASSERT_FALSE(analyse["scenarios"].empty());
  EXPECT_EQ(analyse["scenarios"][0]["scenario"]["id"], "socle");
  EXPECT_EQ(analyse["scenarios"][0]["propose"], true);
}

}  // namespace
}  // namespace kavelo::app
