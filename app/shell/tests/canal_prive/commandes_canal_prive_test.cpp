// The private channel's commands on the program as the set-up builds it:
// applying over a link thread that never answers, the preset recorded in
// the settings, and the station's two readers of the channel.
#include "canal_prive/commandes_canal_prive.hpp"

#include <gtest/gtest.h>

#include "application_essai.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::app {
namespace {

namespace pr = moteur::poste_radio;
using test::Application;

TEST(CommandesCanalPrive, ALinkThatNeverAnswersFailsAfterFiveSeconds) {
  Application app;
  app.preparer();
  ASSERT_EQ(app.texte("creer_canal_prive", Json{{"nom", "Renards"}, {"prereglage", "long-fast"}}).rfind("REJET", 0),
            std::string::npos);
  auto& radio = app.coquille.etats().etat<pr::EtatRadio>();
  // A link whose thread runs but takes no command.
  auto [emetteur, recepteur] = pr::creer_canal_poste();
  auto fin = std::make_shared<std::atomic<bool>>(false);
  pr::LiaisonPoste liaison;
  liaison.emetteur = std::move(emetteur);
  liaison.fil = std::thread([fin, fini = liaison.fini] {
    while (!fin->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    fini->store(true);
  });
  {
    std::lock_guard v(radio.verrou_liaison);
    radio.liaison = std::move(liaison);
  }
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(app.texte("appliquer_canal_prive", Json::object()),
            "REJET: Le poste radio ne répond plus.: aucune réponse dans le délai");
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_GE(duree, std::chrono::seconds(5));
  EXPECT_LT(duree, std::chrono::seconds(8));
  // The command waited in the channel, with the channel to apply.
  auto recu = pr::prendre_commande_poste(recepteur);
  ASSERT_EQ(recu.issue, pr::CanalPoste::Issue::Valeur);
  EXPECT_EQ(std::get<pr::commande::AppliquerCanal>(*recu.valeur).canal.nom, "Renards");
  fin->store(true);
  std::lock_guard v(radio.verrou_liaison);
  radio.liaison->fil.join();
  radio.liaison.reset();
}

TEST(CommandesCanalPrive, ThePresetIsSavedOnlyWhenItChangesAndTheStationReadsTheChannel) {
  Application app;
  app.preparer();
  auto& parametres = app.coquille.etats().etat<EtatParametres>();
  auto& radio = app.coquille.etats().etat<pr::EtatRadio>();
  pr::OperationsRadio operations;
  {
    std::lock_guard v(radio.verrou_operations);
    operations = radio.operations;
  }
  ASSERT_TRUE(operations.canal_voulu && operations.cle_groupe_wifi);
  EXPECT_EQ(operations.canal_voulu(), std::nullopt);
  EXPECT_EQ(operations.cle_groupe_wifi(), std::nullopt);

  EXPECT_TRUE(nom_prereglage(3, parametres)) << "a code not offered changes nothing";
  EXPECT_EQ(copier_parametres(parametres).messagerie.prereglage, "long-fast");
  ASSERT_TRUE(nom_prereglage(4, parametres));
  EXPECT_EQ(copier_parametres(parametres).messagerie.prereglage, "medium-fast");

  const Json vue = Json::parse(app.texte("creer_canal_prive", Json{{"nom", "Renards"}, {"prereglage", "long-slow"}}));
  EXPECT_EQ(copier_parametres(parametres).messagerie.prereglage, "long-slow");
  const auto voulu = operations.canal_voulu();
  ASSERT_TRUE(voulu);
  EXPECT_EQ(voulu->nom, "Renards");
  EXPECT_EQ(voulu->prereglage, 1u);
  EXPECT_EQ(operations.cle_groupe_wifi(), voulu->cle);
  EXPECT_EQ(voulu->cle.size(), 32u);

  EXPECT_EQ(app.texte("oublier_canal_prive", Json::object()), "null");
  EXPECT_EQ(operations.canal_voulu(), std::nullopt);
  EXPECT_EQ(operations.cle_groupe_wifi(), std::nullopt);
  EXPECT_EQ(vue["groupe"]["nom"], "Renards");
}

}  // namespace
}  // namespace kavelo::app
