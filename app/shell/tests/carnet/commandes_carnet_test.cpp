// The logbook commands, called as the dispatcher calls them, on a real
// encrypted household database.

#include "carnet/commandes_carnet.hpp"

#include <gtest/gtest.h>

#include "appel.hpp"
#include "commandes_foyer_essai.hpp"
#include "dossier_temporaire.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {
namespace {

using test::CommandesFoyer;

class CommandesCarnet : public CommandesFoyer {
 protected:
  std::string noter(const Json& entree) {
    return texte(
        appeler(enregistrer_entree_carnet, "enregistrer_entree_carnet", Json{{"entree", entree}}));
  }
};

TEST_F(CommandesCarnet, RefusalsFollowTheInterfaceLanguageAndArgumentsAreChecked) {
  struct Cas {
    Json entree;
    std::string francais;
    std::string anglais;
  };
  const std::vector<Cas> cas = {
      {{{"categorie", "Sante"}, {"texte", " "}},
       "Catégorie inconnue : Sante",
       "Unknown category: Sante"},
      {{{"categorie", "sante"}, {"texte", "\n"}}, "L'entrée est vide.", "The entry is empty."},
      {{{"categorie", "sante"}, {"texte", "a"}, {"lon", 2}},
       "Indiquez la latitude et la longitude.",
       "Enter both latitude and longitude."},
      {{{"categorie", "sante"}, {"texte", "a"}, {"lat", 90.5}, {"lon", 2}},
       "Position hors des limites : 90.5, 2",
       "Position out of range: 90.5, 2"},
      {{{"categorie", "sante"}, {"texte", "a"}, {"le", "2025-13-01"}},
       "Heure invalide : 2025-13-01",
       "Invalid time: 2025-13-01"},
      {{{"id", 77}, {"categorie", "sante"}, {"texte", "a"}},
       "Entrée du carnet introuvable : 77",
       "Logbook entry not found: 77"},
  };
  for (const Cas& c : cas) {
    choisir_langue("fr");
    EXPECT_EQ(noter(c.entree), "REJET: " + c.francais);
    choisir_langue("en");
    EXPECT_EQ(noter(c.entree), "REJET: " + c.anglais);
  }
  EXPECT_EQ(texte(appeler(entrees_carnet, "entrees_carnet", Json{{"filtre", Json::object()}})),
            "[]");
  EXPECT_EQ(texte(appeler(evenements_carnet, "evenements_carnet")), "[]");
  EXPECT_EQ(texte(appeler(entrees_carnet, "entrees_carnet")),
            "REJET: invalid args `filtre` for command `entrees_carnet`: command entrees_carnet "
            "missing required key filtre");
  EXPECT_NE(noter({{"categorie", "sante"}}).find("missing field `texte`"), std::string::npos);
}

TEST_F(CommandesCarnet, AnEntryIsSavedEditedListedAndDeleted) {
  const std::string id = noter({{"le", "2025-03-15T14:02:00+01:00"},
                                {"categorie", "sante"},
                                {"texte", " Fièvre \n"},
                                {"lat", 48.856613},
                                {"lon", 2.352222},
                                {"auteur", " Marie "}});
  ASSERT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
  const Json filtre = {{"filtre", {{"categorie", "sante"}, {"evenement", ""}}}};
  EXPECT_EQ(texte(appeler(entrees_carnet, "entrees_carnet", filtre)),
            R"([{"id":)" + id +
                R"(,"le":"2025-03-15 13:02:00","categorie":"sante","texte":"Fièvre",)"
                R"("lat":48.856613,"lon":2.352222,"auteur":"Marie","evenement":null}])");
  EXPECT_EQ(noter({{"id", std::stoll(id)}, {"categorie", "meteo"}, {"texte", "Vent"}}), id);
  EXPECT_EQ(texte(appeler(entrees_carnet, "entrees_carnet", filtre)), "[]");
  EXPECT_EQ(texte(appeler(supprimer_entree_carnet, "supprimer_entree_carnet",
                          Json{{"id", std::stoll(id)}})),
            "null");
  EXPECT_EQ(texte(appeler(supprimer_entree_carnet, "supprimer_entree_carnet",
                          Json{{"id", std::stoll(id)}})),
            "null");
  EXPECT_EQ(texte(appeler(entrees_carnet, "entrees_carnet", Json{{"filtre", Json::object()}})),
            "[]");
}

// The export goes through the dispatcher, which finds the household and the
// data paths among the shared states.
class ExportCarnet : public CommandesCarnet {
 protected:
  ExportCarnet() {
    registre_.enregistrer(std::shared_ptr<moteur::EtatFoyer>(&foyer, [](auto*) {}));
    registre_.enregistrer_valeur(Chemins{dossier / "racine", dossier / "racine" / "donnees"});
    installer_registre_etats(&registre_);
  }
  ~ExportCarnet() override { installer_registre_etats(nullptr); }

  plateforme::RegistreEtats registre_;
};

TEST_F(ExportCarnet, TheExportIsWrittenInTheInterfaceLanguageUnderExports) {
  noter({{"categorie", "sante"}, {"texte", "Fièvre"}, {"auteur", "Marie"}});
  choisir_langue("en");
  test::Appel a;
  ASSERT_TRUE(
      aiguiller_commande(a.requete("exporter_carnet", Json{{"filtre", {{"categorie", "sante"}}}})));
  ASSERT_TRUE(a.succes()) << a.texte();
  const std::filesystem::path chemin = Json::parse(a.texte()).get<std::string>();
  EXPECT_EQ(chemin.parent_path(), dossier / "racine" / "exports");
  EXPECT_TRUE(chemin.filename().string().starts_with("carnet-de-bord-"));
  const std::string contenu = kavelo::test::lire(chemin);
  EXPECT_TRUE(contenu.starts_with("KAVELO · LOGBOOK\n")) << contenu;
  EXPECT_NE(contenu.find("Filter: category Health\n1 entry(ies)\n"), std::string::npos);
  EXPECT_NE(contenu.find(" · Health · Marie\n  Fièvre\n"), std::string::npos);

  test::Appel sans_filtre;
  ASSERT_TRUE(aiguiller_commande(sans_filtre.requete("exporter_carnet")));
  EXPECT_NE(sans_filtre.rejet().find("missing required key filtre"), std::string::npos);
}

}  // namespace
}  // namespace kavelo::app
