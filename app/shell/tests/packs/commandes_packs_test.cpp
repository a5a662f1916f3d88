// The pack import of the page: on this desktop system it answers where
// packs on a disk are installed, and changes nothing; it needs the states it
// names registered.
#include <gtest/gtest.h>

#include <map>

#include "application_essai.hpp"
#include "assistant/etat_assistant.hpp"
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

}  // namespace
}  // namespace kavelo::app
