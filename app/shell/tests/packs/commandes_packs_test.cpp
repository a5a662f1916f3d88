// The pack import of the page: on this desktop system it answers where
// packs on a disk are installed, and changes nothing; it needs the states it
// names registered.
#include <gtest/gtest.h>

#include <map>

#include "application_essai.hpp"
#include "assistant/etat_assistant.hpp"
#include "packs/etat_packs.hpp"
#include "parametres/parametres.hpp"
#include "stockage/greffon_stockage.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::uintmax_t> tailles_sous(const fs::path& dossier) {
  std::map<std::string, std::uintmax_t> t;
  for (const auto& e : fs::recursive_directory_iterator(dossier)) {
    if (e.is_regular_file()) t[fs::relative(e.path(), dossier).string()] = e.file_size();
  }
  return t;
}

TEST(CommandesPacks, ThePackImportAnswersTheDesktopGuidanceAndChangesNothing) {
  test::Application app;
  app.preparer();
  const auto avant = tailles_sous(app.racine);
  for (const Json& corps : {Json::object(), Json{{"dossier", "/media/u/CLE"}}}) {
    const Reponse r = app.appeler("importer_pack", corps);
    EXPECT_FALSE(r.succes);
    EXPECT_EQ(Json::parse(std::get<std::string>(r.contenu)),
              "Sur ordinateur, un pack copié sur un disque s'installe depuis Paramètres, Mises à jour.");
  }
  EXPECT_EQ(tailles_sous(app.racine), avant);
}

TEST(CommandesPacks, WithoutTheRoutingStateThePackImportNamesIt) {
  test::Application app;
  plateforme::RegistreEtats partiel;
  installer_registre_etats(&partiel);
  partiel.enregistrer_valeur(app.chemins());
  partiel.enregistrer(creer_etat_parametres(app.donnees));
  partiel.enregistrer(std::make_shared<EtatAssistant>(app.chemins(), std::nullopt));
  partiel.enregistrer(std::make_shared<Stockage>());
  const Reponse r = app.appeler("importer_pack", Json::object());
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(Json::parse(std::get<std::string>(r.contenu)), "state `itineraires` of command `importer_pack` is not registered");
  installer_registre_etats(&app.coquille.etats());
}


std::vector<std::string> ids_catalogue(const Json& vue) {
  std::vector<std::string> ids;
  for (const Json& p : vue["packs"]) ids.push_back(p["id"].get<std::string>());
  return ids;
}

TEST(CommandesPacks, TheCatalogueViewFollowsTheHouseholdsTerritory) {
  test::Application app;
  app.preparer();
  const Json fr = Json::parse(app.texte("catalogue_packs", Json::object()));
  EXPECT_EQ(fr["plateforme"], "windows");
  // No server named by this build, none in the settings either.
  EXPECT_EQ(fr["serveur"], false);
  EXPECT_EQ(ids_catalogue(fr),
            (std::vector<std::string>{"essentiel", "carte-france", "itineraires-france", "terrain-radio", "assistant-ia",
                                      "wikipedia-medecine", "wikipedia-fr", "benelux", "suisse", "allemagne", "italie",
                                      "espagne-portugal", "royaume-uni", "documents-personnels", "sacs-foyer",
                                      "terrain-france", "ia-savoir", "integral-france"}));
  for (const Json& p : fr["packs"]) {
    EXPECT_TRUE(p["libre"].is_number_unsigned());
    EXPECT_EQ(p["installe"], false) << p["id"];
    EXPECT_EQ(p["en_cours"], false);
  }
  app.texte("choisir_territoire", {{"id", "us"}, {"etat", "NY"}, {"comte", "Kings"}});
  const Json us = Json::parse(app.texte("catalogue_packs", Json::object()));
  EXPECT_EQ(ids_catalogue(us).size(), 20u);
  EXPECT_EQ(ids_catalogue(us).front(), "assistant-ia");
  EXPECT_EQ(ids_catalogue(us).back(), "integral-us");

  // The download slot shows in the view; the cancel only sets its flag.
  auto& packs = registre_etats().etat<EtatPacks>();
  {
    std::lock_guard tenue(packs.verrou);
    packs.telechargement_en_cours = "us-region-2";
  }
  const Json pendant = Json::parse(app.texte("catalogue_packs", Json::object()));
  for (const Json& p : pendant["packs"]) {
    EXPECT_EQ(p["en_cours"], p["id"] == "us-region-2") << p["id"];
  }
  EXPECT_FALSE(packs.annulation.load());
  EXPECT_EQ(app.texte("annuler_telechargement_pack", Json::object()), "null");
  EXPECT_TRUE(packs.annulation.load());
  EXPECT_EQ(app.texte("annuler_telechargement_pack", Json::object()), "null");
}

TEST(CommandesPacks, StoragePlacesOfferNoCardAndOnlyClearTheChoice) {
  test::Application app;
  app.preparer();
  EXPECT_EQ(app.texte("emplacements_stockage", Json::object()),
            R"({"interne":null,"cartes":[],"choisie":null,"choisie_absente":false,"indisponible":"Le choix de la carte microSD n'existe que sur Android."})");
  const fs::path reglage = app.donnees / "stockage.json";
  EXPECT_EQ(app.texte("choisir_emplacement_packs", {{"carte", ""}}),
            "REJET: Le choix de la carte microSD n'existe que sur Android.");
  EXPECT_FALSE(fs::exists(reglage));
  EXPECT_EQ(app.texte("choisir_emplacement_packs", Json::object()), "0");
  EXPECT_EQ(fs::file_size(reglage), 19u);
  EXPECT_EQ(app.texte("choisir_emplacement_packs", {{"carte", nullptr}}), "0");
  EXPECT_EQ(app.texte("choisir_emplacement_packs", {{"carte", 3}}).rfind("REJET: ", 0), 0u);
}

}  // namespace
}  // namespace kavelo::app
