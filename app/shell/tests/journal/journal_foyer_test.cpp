// The change journal's page commands, called through the dispatcher on a
// real household database registered as the household state.

#include "journal/journal_foyer.hpp"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "appel.hpp"
#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "dossier_temporaire.hpp"
#include "langue.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "synchro/journal.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using moteur::EtatFoyer;

using test::Appel;

class CommandesJournal : public ::testing::Test {
 protected:
  CommandesJournal() : foyer_(std::make_shared<EtatFoyer>(ouvrir(), ouvreur_lecture())) {
    registre_.enregistrer(foyer_);
    installer_registre_etats(&registre_);
    // Written as the program writes: through `ecrire`, which seals.
    EXPECT_TRUE(foyer_->ecrire([](Base& b) {
      return b.executer(
          "UPDATE synchro_horloge SET appareil = 42;"
          "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte');"
          "INSERT INTO cave_vins (id, cuvee) VALUES (1, 'Réserve');"
          "UPDATE cave_vins SET cuvee = 'Grande réserve';");
    }));
  }
  ~CommandesJournal() override {
    installer_registre_etats(nullptr);
    choisir_langue("fr");
  }

  Cle32 cle() const {
    Cle32 c;
    c.data()[0] = 7;
    return c;
  }

  // The household file with reading connections beside its writer, as the
  // program opens it.
  Base ouvrir() {
    auto base = moteur::ouvrir_base_chiffree(dossier_ / "foyer.sqlite", cle());
    EXPECT_TRUE(base) << base.error().texte();
    EXPECT_TRUE(base->executer("PRAGMA synchronous = OFF"));
    auto prete = moteur::preparer_base_foyer(std::move(*base));
    EXPECT_TRUE(prete) << prete.error().texte();
    EXPECT_TRUE(prete->executer("PRAGMA synchronous = OFF"));
    return std::move(*prete);
  }

  moteur::OuvreurLecture ouvreur_lecture() {
    return [chemin = dossier_ / "foyer.sqlite", c = cle()] {
      return moteur::ouvrir_base_foyer_en_lecture(chemin, c);
    };
  }

  Appel appeler(const char* nom, Json corps = Json::object()) {
    Appel a;
    EXPECT_TRUE(aiguiller_commande(a.requete(nom, std::move(corps)))) << nom;
    EXPECT_TRUE(a.reponse) << nom;
    return a;
  }

  kavelo::test::DossierTemporaire dossier_;
  std::shared_ptr<EtatFoyer> foyer_;
  plateforme::RegistreEtats registre_;
};

TEST_F(CommandesJournal, VerifierJournalSealsAndAnswersTheReport) {
  Appel a = appeler("verifier_journal");
  ASSERT_TRUE(a.succes()) << a.texte();
  EXPECT_EQ(a.texte(),
            R"({"entrees":3,"non_scellees":0,"chaines":[{"appareil":42,"local":true,"entrees":3,)"
            R"("dernier_rang":3,"manquantes":0,"rompue_au_rang":null}],"intact":true})");

  // A row changed behind the triggers' back shows as the broken rank.
  foyer_->ecrire([](Base& b) {
    return b.executer(
        "UPDATE journal_etat SET suspendu = 1;"
        "UPDATE journal SET apres = '{}' WHERE rang = 2;"
        "UPDATE journal_etat SET suspendu = 0;");
  });
  a = appeler("verifier_journal");
  EXPECT_EQ(Json::parse(a.texte())["chaines"][0]["rompue_au_rang"], 2);
  EXPECT_EQ(Json::parse(a.texte())["intact"], false);
}

// The same answer while the file is unchanged; a row
// changed by another program's connection, and a save after it, are seen.
TEST_F(CommandesJournal, VerifierJournalSeesWhatAnotherConnectionChangedSinceItsLastAnswer) {
  const std::string premiere = appeler("verifier_journal").texte();
  EXPECT_EQ(appeler("verifier_journal").texte(), premiere);

  {
    auto autre = moteur::ouvrir_base_chiffree(dossier_ / "foyer.sqlite", cle());
    ASSERT_TRUE(autre) << autre.error().texte();
    ASSERT_TRUE(autre->executer(
        "UPDATE journal_etat SET suspendu = 1;"
        "UPDATE journal SET apres = '{}' WHERE rang = 2;"
        "UPDATE journal_etat SET suspendu = 0;"));
  }
  const auto verification_neuve = [&] {
    auto lecteur = moteur::ouvrir_base_foyer_en_lecture(dossier_ / "foyer.sqlite", cle());
    EXPECT_TRUE(lecteur) << lecteur.error().texte();
    auto bilan = moteur::verifier_chaines(*lecteur);
    EXPECT_TRUE(bilan) << bilan.error().texte();
    return json_compact(Json(*bilan));
  };
  Appel a = appeler("verifier_journal");
  ASSERT_TRUE(a.succes()) << a.texte();
  EXPECT_EQ(a.texte(), verification_neuve());
  EXPECT_EQ(Json::parse(a.texte())["chaines"][0]["rompue_au_rang"], 2);

  ASSERT_TRUE(foyer_->ecrire([](Base& b) {
    return b.executer("INSERT INTO membres (id, prenom, categorie) VALUES (2, 'Basile', 'adulte')");
  }));
  a = appeler("verifier_journal");
  EXPECT_EQ(a.texte(), verification_neuve());
  EXPECT_EQ(Json::parse(a.texte())["entrees"], 4);
  EXPECT_EQ(Json::parse(a.texte())["chaines"][0]["rompue_au_rang"], 2);
}

TEST_F(CommandesJournal, JournalAndHistoriqueList) {
  Appel a = appeler("journal", {{"filtre", {{"sujet", "cave_vins"}}}});
  ASSERT_TRUE(a.succes()) << a.texte();
  const Json entrees = Json::parse(a.texte());
  ASSERT_EQ(entrees.size(), 2u);
  const Json& modification = entrees[0];
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : modification.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"id", "le_ms", "appareil", "local", "auteur",
                                            "auteur_nom", "sujet", "sujet_uid", "action", "avant",
                                            "apres", "scellee"}));
  EXPECT_EQ(modification["avant"]["cuvee"], "Réserve");
  EXPECT_EQ(modification["apres"]["cuvee"], "Grande réserve");

  a = appeler("journal", {{"filtre", Json::array({nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, 1})}});
  EXPECT_EQ(Json::parse(a.texte()).size(), 1u);

  a = appeler("historique", {{"table", "cave_vins"}, {"id", 1}});
  ASSERT_TRUE(a.succes()) << a.texte();
  EXPECT_EQ(Json::parse(a.texte()), entrees);
  a = appeler("historique", {{"table", "cave_vins"}, {"id", 2}});
  EXPECT_EQ(a.texte(), "[]");
}

TEST_F(CommandesJournal, HistoriqueAnswersRightAfterASaveOnAReadingConnection) {
  Json membre = {{"prenom", "Basile"},
                 {"categorie", "adulte"},
                 {"traitements", ""},
                 {"allergies", ""},
                 {"notes", ""}};
  Appel a = appeler("enregistrer_membre", {{"membre", membre}});
  ASSERT_TRUE(a.succes()) << a.texte();
  const std::int64_t id = Json::parse(a.texte()).get<std::int64_t>();

  a = appeler("historique", {{"table", "membres"}, {"id", id}});
  ASSERT_TRUE(a.succes()) << a.texte();
  Json entrees = Json::parse(a.texte());
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(entrees[0]["action"], "ajout");
  EXPECT_EQ(entrees[0]["scellee"], true);

  membre["id"] = id;
  membre["notes"] = "lunettes";
  ASSERT_TRUE(appeler("enregistrer_membre", {{"membre", membre}}).succes());
  a = appeler("historique", {{"table", "membres"}, {"id", id}});
  ASSERT_TRUE(a.succes()) << a.texte();
  entrees = Json::parse(a.texte());
  ASSERT_EQ(entrees.size(), 2u);
  EXPECT_EQ(entrees[0]["action"], "modification");
  EXPECT_EQ(entrees[1]["action"], "ajout");
}

TEST_F(CommandesJournal, TheJournalIsReadWhileASaveHoldsTheWritersLock) {
  std::promise<void> tenu, relache;
  std::shared_future<void> fin = relache.get_future().share();
  std::thread ecriture([&] {
    (void)foyer_->ecrire([&](Base& b) -> Resultat<void> {
      KAVELO_ESSAYER(b.executer("INSERT INTO cave_vins (id, cuvee) VALUES (2, 'Pendant')"));
      tenu.set_value();
      fin.wait();
      return {};
    });
  });
  tenu.get_future().wait();
  // Each answers with the last committed state while the save is open.
  Appel a = appeler("verifier_journal");
  EXPECT_TRUE(a.succes()) << a.texte();
  EXPECT_EQ(Json::parse(a.texte())["entrees"], 3);
  a = appeler("journal", {{"filtre", {{"sujet", "cave_vins"}}}});
  EXPECT_TRUE(a.succes()) << a.texte();
  EXPECT_EQ(Json::parse(a.texte()).size(), 2u);
  a = appeler("historique", {{"table", "cave_vins"}, {"id", 1}});
  EXPECT_TRUE(a.succes()) << a.texte();
  EXPECT_EQ(Json::parse(a.texte()).size(), 2u);
  relache.set_value();
  ecriture.join();

  a = appeler("verifier_journal");
  EXPECT_EQ(Json::parse(a.texte())["entrees"], 4);
  EXPECT_EQ(Json::parse(a.texte())["non_scellees"], 0);
  EXPECT_EQ(Json::parse(a.texte())["intact"], true);
}

TEST_F(CommandesJournal, ArgumentsAreCheckedBeforeAnyWork) {
  struct Cas {
    const char* nom;
    Json corps;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {"journal", Json::object(),
       "invalid args `filtre` for command `journal`: command journal missing required key filtre"},
      {"journal",
       {{"filtre", nullptr}},
       "invalid args `filtre` for command `journal`: type must be object or array, but is null"},
      {"journal",
       {{"filtre", {{"limite", 2.5}}}},
       "invalid args `filtre` for command `journal`: field `limite`: type must be an integer, but "
       "is "
       "number"},
      {"historique",
       {{"id", 1}},
       "invalid args `table` for command `historique`: command historique missing required key "
       "table"},
      {"definir_auteur_journal",
       {{"membreId", "1"}},
       "invalid args `membreId` for command `definir_auteur_journal`: type must be number, but is "
       "string"},
      // Numbers no 64-bit id can hold: the library's cast would be undefined
      // (a float) or wrap to a negative id (an unsigned).
      {"definir_auteur_journal",
       Json::parse(R"({"membreId":92233720368547758084})"),
       "invalid args `membreId` for command `definir_auteur_journal`: invalid value: floating "
       "point `9.223372036854776e+19`, expected i64"},
      {"definir_auteur_journal",
       Json::parse(R"({"membreId":-1e300})"),
       "invalid args `membreId` for command `definir_auteur_journal`: invalid value: floating "
       "point `-1e+300`, expected i64"},
      {"historique",
       Json::parse(R"({"table":"membres","id":18446744073709551615})"),
       "invalid args `id` for command `historique`: invalid value: integer "
       "`18446744073709551615`, expected i64"},
      {"historique",
       Json::parse(R"({"table":"membres","id":9223372036854775808.0})"),
       "invalid args `id` for command `historique`: invalid value: floating point "
       "`9.223372036854776e+18`, expected i64"},
  };
  for (const Cas& c : cas) {
    Appel a = appeler(c.nom, c.corps);
    EXPECT_FALSE(a.succes()) << c.nom;
    EXPECT_EQ(Json::parse(a.texte()), c.texte) << c.nom;
  }
  // A key that the page gave twice inside the filter is refused too.
  Appel double_cle;
  RequetePage r = double_cle.requete("journal", {{"filtre", {{"sujet", "membres"}}}});
  r.doublons = {{"filtre", "sujet"}};
  ASSERT_TRUE(aiguiller_commande(std::move(r)));
  EXPECT_EQ(Json::parse(double_cle.texte()),
            "invalid args `filtre` for command `journal`: duplicate field `sujet`");

  // The refused calls wrote nothing.
  EXPECT_EQ(foyer_->lire([](Base& b) { return *b.entier("SELECT count(*) FROM journal"); }), 3);
}

TEST_F(CommandesJournal, TheAuthorIsSetReadAndRefusedInTheInterfaceLanguage) {
  EXPECT_EQ(appeler("auteur_journal").texte(), "null");
  Appel a = appeler("definir_auteur_journal", {{"membreId", 1}});
  ASSERT_TRUE(a.succes()) << a.texte();
  EXPECT_EQ(a.texte(), "null");
  EXPECT_EQ(appeler("auteur_journal").texte(), "1");

  a = appeler("definir_auteur_journal", {{"membreId", 999}});
  EXPECT_FALSE(a.succes());
  EXPECT_EQ(a.texte(), "\"membre introuvable : 999\"");
  choisir_langue("en");
  a = appeler("definir_auteur_journal", {{"membreId", 999}});
  EXPECT_EQ(a.texte(), "\"household member not found: 999\"");
  EXPECT_EQ(appeler("auteur_journal").texte(), "1");

  a = appeler("definir_auteur_journal", {{"membreId", nullptr}});
  EXPECT_EQ(a.texte(), "null");
  EXPECT_EQ(appeler("auteur_journal").texte(), "null");
}

TEST_F(CommandesJournal, WithoutTheHouseholdStateTheCommandsSaySoAfterTheirArguments) {
  plateforme::RegistreEtats vide;
  installer_registre_etats(&vide);
  EXPECT_EQ(Json::parse(appeler("verifier_journal").texte()),
            "state `foyer` of command `verifier_journal` is not registered");
  EXPECT_EQ(Json::parse(appeler("journal", {{"filtre", Json::object()}}).texte()),
            "state `foyer` of command `journal` is not registered");
  EXPECT_EQ(
      Json::parse(appeler("journal").texte()),
      "invalid args `filtre` for command `journal`: command journal missing required key filtre");
}

TEST_F(CommandesJournal, WhileLockedReadsFindAnEmptyJournalAndWritesAreRefused) {
  ASSERT_TRUE(foyer_->revenir_en_memoire());
  EXPECT_EQ(appeler("journal", {{"filtre", Json::object()}}).texte(), "[]");
  EXPECT_EQ(appeler("verifier_journal").texte(),
            R"({"entrees":0,"non_scellees":0,"chaines":[],"intact":true})");
  Appel a = appeler("definir_auteur_journal", Json::object());
  EXPECT_FALSE(a.succes());
  EXPECT_EQ(a.texte(), "\"Données verrouillées : déverrouillez d'abord.\"");
}

}  // namespace
}  // namespace kavelo::app
