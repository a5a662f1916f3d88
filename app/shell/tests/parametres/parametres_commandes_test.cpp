// lire_parametres and enregistrer_parametres as the page calls them.

#include <gtest/gtest.h>

#include "appel.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "langue.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;
using test::Appel;

// The settings state over an open vault with its personal part loaded (or a
// locked one without), and a GPS reader double that records where it was moved.
struct BancCommandesParametres {
  DossierTemporaire dossier;
  EtatParametres etat{dossier / "parametres.json", dossier / "parametres-personnels.json",
                      parametres_par_defaut()};
  std::vector<std::string> ports_gps;
  RelanceGps relance = [this](const std::string& port) -> Resultat<void> {
    ports_gps.push_back(port);
    return {};
  };

  explicit BancCommandesParametres(bool ouvert = true) {
    Cle32 cle;
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i);
    moteur::enregistrer_dossier_protege(dossier.chemin(), ouvert ? &cle : nullptr);
    etat.sous_verrou([&](EtatParametres::Contenu& c) { c.personnels_disponibles = ouvert; });
  }

  Appel enregistrer(Json corps) {
    Appel a;
    enregistrer_parametres(a.requete("enregistrer_parametres", std::move(corps)), etat, relance);
    return a;
  }
  Json lire() {
    Appel a;
    lire_parametres(a.requete("lire_parametres"), etat);
    EXPECT_TRUE(a.succes());
    return Json::parse(a.texte());
  }
};

TEST(LireParametres, AnswersTheHeldRecordCompactWithItsPersonalValues) {
  BancCommandesParametres b;
  Parametres p;
  p.messagerie.indicatif = "F4ABC";
  p.securite.masquer_ecran = true;
  ASSERT_TRUE(sauver_parametres(b.etat, p));

  Appel a;
  lire_parametres(a.requete("lire_parametres"), b.etat);
  ASSERT_TRUE(a.succes());
  EXPECT_EQ(a.texte(),
            json_compact(Json::parse(a.texte())));  // no space or line break between tokens
  EXPECT_EQ(a.texte().rfind(R"({"messagerie":{"indicatif":"F4ABC","port":"",)", 0), 0u)
      << a.texte();
  EXPECT_NE(a.texte().find(R"("transcription":{"entree":"","seuil_db":-38.0,)"), std::string::npos);
  EXPECT_NE(a.texte().find(R"("securite":{"masquer_ecran":true},"notifications":{"actives":true,)"),
            std::string::npos);
  EXPECT_NE(a.texte().find(R"("operations":{"actives":true,"sos_prioritaire":true,)"),
            std::string::npos);
  // The file holds the default in the call sign's place.
  EXPECT_EQ(lire_parametres_json(b.dossier / "parametres.json")->messagerie.indicatif, "");
}

TEST(EnregistrerParametres, RoundTripsThroughTheCommands) {
  BancCommandesParametres b;
  Json valeur = b.lire();
  valeur["messagerie"]["indicatif"] = "F4ABC";
  valeur["messagerie"]["latitude"] = 47.2184;
  valeur["transcription"]["seuil_db"] = -41.5;
  valeur["notifications"]["preparation"]["calme_fin"] = "06:30";
  valeur["securite"]["masquer_ecran"] = false;
  Appel a = b.enregistrer({{"valeur", valeur}});
  ASSERT_TRUE(a.succes()) << a.rejet();
  EXPECT_EQ(a.texte(), "null");
  EXPECT_EQ(b.lire(), valeur);
}

// The default quick messages are ours: an English page reads them in
// English, saves them untouched as the French defaults they are, and a
// household's own list is never translated.
TEST(EnregistrerParametres, TheDefaultQuickMessagesFollowThePagesLanguage) {
  BancCommandesParametres b;
  choisir_langue("en");
  Json valeur = b.lire();
  EXPECT_EQ(valeur["messagerie"]["messages_rapides"], Json(messages_rapides_anglais()));
  ASSERT_TRUE(b.enregistrer({{"valeur", valeur}}).succes());
  EXPECT_EQ(copier_parametres(b.etat).messagerie.messages_rapides, messages_rapides_par_defaut());
  choisir_langue("fr");
  EXPECT_EQ(b.lire()["messagerie"]["messages_rapides"], Json(messages_rapides_par_defaut()));

  const std::vector<std::string> propres = {"Received", "Bien reçu"};
  valeur["messagerie"]["messages_rapides"] = propres;
  ASSERT_TRUE(b.enregistrer({{"valeur", valeur}}).succes());
  choisir_langue("en");
  EXPECT_EQ(b.lire()["messagerie"]["messages_rapides"], Json(propres));
  choisir_langue("fr");
  EXPECT_EQ(messages_rapides_anglais().size(), messages_rapides_par_defaut().size());
}

TEST(EnregistrerParametres, MissingMembersTakeTheirDefaultsNotTheHeldValues) {
  BancCommandesParametres b;
  Parametres tenu = parametres_par_defaut();
  tenu.messagerie.indicatif = "F4ABC";
  tenu.messagerie.port = "/dev/ttyUSB0";
  tenu.notifications.son = false;
  ASSERT_TRUE(sauver_parametres(b.etat, tenu));

  Appel a = b.enregistrer({{"valeur", {{"messagerie", {{"port_gps", "COM3"}}}}}});
  ASSERT_TRUE(a.succes()) << a.rejet();
  Parametres attendu;
  attendu.messagerie.port_gps = "COM3";
  EXPECT_EQ(copier_parametres(b.etat), attendu);
  EXPECT_EQ(b.ports_gps, std::vector<std::string>{"COM3"});
}

TEST(EnregistrerParametres, AcceptedShapes) {
  struct Cas {
    std::string nom;
    Json valeur;
    std::function<bool(const Parametres&)> verifier;
  };
  const auto defaut = [](const Parametres& p) { return p == parametres_par_defaut(); };
  const std::vector<Cas> cas = {
      {"empty object", Json::object(), defaut},
      {"empty array", Json::array(), defaut},
      {"six sections by position",
       Json::array({{{"port", "COM4"}},
                    Json::object(),
                    Json::object(),
                    Json::array({"http://p"}),
                    Json::array({true}),
                    Json::object()}),
       [](const Parametres& p) {
         return p.messagerie.port == "COM4" && p.packs.adresse == "http://p" &&
                p.securite.masquer_ecran == true;
       }},
      {"unknown keys everywhere",
       {{"inconnu", {1, 2}},
        {"messagerie", {{"x", nullptr}}},
        {"notifications", {{"Actives", false}}}},
       defaut},
      {"null latitude and masquer_ecran",
       {{"messagerie", {{"latitude", nullptr}}}, {"securite", {{"masquer_ecran", nullptr}}}},
       defaut},
  };
  for (const auto& c : cas) {
    BancCommandesParametres b;
    Appel a = b.enregistrer({{"valeur", c.valeur}});
    ASSERT_TRUE(a.succes()) << c.nom << ": " << a.rejet();
    EXPECT_TRUE(c.verifier(copier_parametres(b.etat))) << c.nom;
  }
}

TEST(EnregistrerParametres, RefusalsNameTheArgumentAndChangeNothing) {
  const std::string prefixe = "invalid args `valeur` for command `enregistrer_parametres`: ";
  struct Cas {
    Json corps;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {Json::object(), "command enregistrer_parametres missing required key valeur"},
      {{{"valeur", nullptr}}, "invalid type: null, expected struct Parametres"},
      {{{"valeur", "{}"}}, "invalid type: string \"{}\", expected struct Parametres"},
      {{{"valeur", {{"transcription", nullptr}}}},
       "transcription: invalid type: null, expected struct Transcription"},
      {{{"valeur", {{"messagerie", {{"indicatif", nullptr}}}}}},
       "messagerie.indicatif: invalid type: null, expected a string"},
      {{{"valeur", Json::array({{}, {}, {}, {}, {}, {}, {}})}},
       "invalid length 7, expected fewer elements in array"},
      {{{"valeur", {{"messagerie", {{"intervalle_position_min", -1}}}}}},
       "messagerie.intervalle_position_min: invalid value: integer `-1`, expected an integer from "
       "0 "
       "to 4294967295"},
      {{{"valeur", {{"messagerie", {{"intervalle_position_min", 4294967296}}}}}},
       "messagerie.intervalle_position_min: invalid value: integer `4294967296`, expected an "
       "integer "
       "from 0 to 4294967295"},
      {{{"valeur", {{"messagerie", {{"intervalle_position_min", 1.5}}}}}},
       "messagerie.intervalle_position_min: invalid type: floating point `1.5`, expected an "
       "integer "
       "from 0 to 4294967295"},
      {{{"valeur",
         {{"notifications",
           {{"preparation", Json::array({true, 7, 1, true, true, 1, true, "a", "b", 0})}}}}}},
       "notifications.preparation: invalid length 10, expected fewer elements in array"},
  };
  for (const auto& c : cas) {
    BancCommandesParametres b;
    Parametres tenu;
    tenu.messagerie.port = "avant";
    ASSERT_TRUE(sauver_parametres(b.etat, tenu));
    const std::string fichier = kavelo::test::lire(b.dossier / "parametres.json");
    Appel a = b.enregistrer(c.corps);
    EXPECT_EQ(a.rejet(), prefixe + c.texte) << c.corps;
    EXPECT_EQ(copier_parametres(b.etat), tenu);
    EXPECT_EQ(kavelo::test::lire(b.dossier / "parametres.json"), fichier);
    EXPECT_TRUE(b.ports_gps.empty());
    EXPECT_EQ(b.lire()["messagerie"]["port"], "avant");
  }
}

TEST(EnregistrerParametres, LockedPersonalPartRefusesACallSignChange) {
  BancCommandesParametres b(false);
  Appel verrouille = b.enregistrer({{"valeur", {{"messagerie", {{"indicatif", "F4ABC"}}}}}});
  EXPECT_EQ(verrouille.rejet(), "Données personnelles verrouillées : déverrouillez Kavelo.");
  EXPECT_TRUE(fs::is_empty(b.dossier.chemin()));
  EXPECT_TRUE(b.ports_gps.empty());

  anglais_actif = true;
  Appel anglais = b.enregistrer({{"valeur", {{"messagerie", {{"indicatif", "F4ABC"}}}}}});
  anglais_actif = false;
  EXPECT_EQ(anglais.rejet(), "Personal data locked: unlock Kavelo.");

  // What lire_parametres gave, changed outside the personal fields, goes through.
  Json valeur = b.lire();
  valeur["messagerie"]["port_gps"] = "";
  valeur["notifications"]["son"] = false;
  Appel a = b.enregistrer({{"valeur", valeur}});
  ASSERT_TRUE(a.succes()) << a.rejet();
  EXPECT_FALSE(copier_parametres(b.etat).notifications.son);
  EXPECT_EQ(b.ports_gps, std::vector<std::string>{""});
  EXPECT_FALSE(fs::exists(b.dossier / "parametres-personnels.json"));
}

TEST(EnregistrerParametres, AFailedGpsRestartIsAnsweredAfterTheSaveIsHeld) {
  BancCommandesParametres b;
  b.relance = [](const std::string&) -> Resultat<void> {
    return echec("lecteur GPS indisponible");
  };
  Appel a = b.enregistrer({{"valeur", {{"messagerie", {{"port_gps", "/dev/ttyUSB3"}}}}}});
  EXPECT_EQ(a.rejet(), "lecteur GPS indisponible");
  EXPECT_EQ(copier_parametres(b.etat).messagerie.port_gps, "/dev/ttyUSB3");
}

TEST(EnregistrerParametres, ANumberBeyondSinglePrecisionIsRefusedBeforeSaving) {
  BancCommandesParametres b;
  Appel a = b.enregistrer({{"valeur", {{"transcription", {{"seuil_db", 1e39}}}}}});
  EXPECT_EQ(a.rejet(), "Réglage non valable : transcription.seuil_db doit être un nombre fini.");
  EXPECT_TRUE(fs::is_empty(b.dossier.chemin()));
}

}  // namespace
}  // namespace kavelo::app
