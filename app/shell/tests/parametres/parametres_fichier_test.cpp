// parametres.json: its exact text, its strict reading, and the notification
// settings inside it.

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "dossier_temporaire.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;

constexpr std::string_view kDefautFichierParametres = R"({
  "messagerie": {
    "indicatif": "",
    "port": "",
    "nom_module": "",
    "prereglage": "long-fast",
    "partager_position": false,
    "intervalle_position_min": 30,
    "messages_rapides": [
      "Bien reçu",
      "RAS, tout va bien",
      "En route vers le point de rendez-vous",
      "Arrivé, j'attends",
      "Vacation radio dans une heure"
    ],
    "latitude": null,
    "longitude": null,
    "port_gps": "",
    "station_de_base": false,
    "wifi_local": false
  },
  "transcription": {
    "entree": "",
    "seuil_db": -38.0,
    "silence_ms": 1200,
    "duree_max_s": 30,
    "canal": "",
    "vocabulaire": "",
    "conserver_audio": false
  },
  "mises_a_jour": {
    "accepter_non_signes": false
  },
  "packs": {
    "adresse": ""
  },
  "securite": {
    "masquer_ecran": null
  },
  "notifications": {
    "actives": true,
    "notifications_systeme": true,
    "mode_discret": false,
    "son": true,
    "vibrations": true,
    "preparation": {
      "actives": true,
      "seuil_peremption_jours": 30,
      "seuil_papiers_jours": 60,
      "sacs_et_energie": true,
      "cave": true,
      "sauvegarde_jours": 30,
      "heures_calmes": true,
      "calme_debut": "22:00",
      "calme_fin": "07:00"
    },
    "operations": {
      "actives": true,
      "sos_prioritaire": true,
      "messages_radio": true,
      "signalements_danger": true,
      "liaison_radio": true,
      "autonomie_critique_jours": 3,
      "point_situation_min": 120,
      "silence_contact_min": 60,
      "batterie_faible": true,
      "seuil_batterie_module": 20
    }
  }
})";

std::optional<Parametres> lire_texte(DossierTemporaire& d, std::string_view texte) {
  const fs::path chemin = d / "parametres.json";
  kavelo::test::ecrire(chemin, texte);
  return lire_parametres_json(chemin);
}

TEST(FichierParametres, EmptyObjectLoadsTheDefaultsAndWritesBackTheExactFile) {
  DossierTemporaire d;
  const auto lu = lire_texte(d, "{}");
  ASSERT_TRUE(lu);
  EXPECT_EQ(*lu, parametres_par_defaut());
  EXPECT_EQ(lu->messagerie.prereglage, "long-fast");
  EXPECT_EQ(lu->messagerie.messages_rapides.size(), 5u);
  EXPECT_EQ(lu->transcription.seuil_db, -38.0f);
  EXPECT_FALSE(lu->securite.masquer_ecran.has_value());
  EXPECT_EQ(ecrire_parametres_json(*lu), kDefautFichierParametres);
  // And the written file reads back as the same record.
  EXPECT_EQ(lire_texte(d, kDefautFichierParametres), parametres_par_defaut());
}

TEST(FichierParametres, WritesRealsInTheirShortestFormAndNonFiniteAsNull) {
  Parametres p;
  p.transcription.seuil_db = 0.1f;
  p.messagerie.latitude = 48.8566;
  p.messagerie.longitude = -2.0;
  const Json ecrit = Json::parse(ecrire_parametres_json(p));
  EXPECT_EQ(ecrit["transcription"]["seuil_db"].dump(), "0.1");
  EXPECT_EQ(ecrit["messagerie"]["latitude"].dump(), "48.8566");
  EXPECT_EQ(ecrit["messagerie"]["longitude"].dump(), "-2.0");

  p.transcription.seuil_db = std::numeric_limits<float>::quiet_NaN();
  p.messagerie.latitude = std::numeric_limits<double>::infinity();
  const Json nul = Json::parse(ecrire_parametres_json(p));
  EXPECT_TRUE(nul["transcription"]["seuil_db"].is_null());
  EXPECT_TRUE(nul["messagerie"]["latitude"].is_null());
}

TEST(FichierParametres, AnyRecordWithFiniteRealsReadsBackEqual) {
  DossierTemporaire d;
  std::mt19937 alea(7);
  const auto reel_simple = [&] {
    for (;;) {
      const float f = std::bit_cast<float>(static_cast<std::uint32_t>(alea()));
      if (std::isfinite(f)) return f;
    }
  };
  const auto reel_double = [&] {
    for (;;) {
      const auto bits = (static_cast<std::uint64_t>(alea()) << 32) | alea();
      const double r = std::bit_cast<double>(bits);
      if (std::isfinite(r)) return r;
    }
  };
  for (int i = 0; i < 200; ++i) {
    Parametres p;
    p.messagerie.indicatif = "F4XYZ \"quote\" \\ \n\t\x01 é";
    p.messagerie.intervalle_position_min = alea();
    p.messagerie.latitude = reel_double();
    if (i % 2) p.messagerie.longitude = reel_double();
    p.messagerie.messages_rapides =
        i % 3 ? std::vector<std::string>{} : std::vector<std::string>{"a", ""};
    p.transcription.seuil_db = reel_simple();
    p.securite.masquer_ecran = i % 2 == 0;
    p.notifications.preparation.seuil_papiers_jours = static_cast<std::uint16_t>(alea());
    p.notifications.operations.seuil_batterie_module = static_cast<std::uint8_t>(alea());
    p.notifications.operations.silence_contact_min = alea();
    const auto lu = lire_texte(d, ecrire_parametres_json(p));
    ASSERT_TRUE(lu) << ecrire_parametres_json(p);
    EXPECT_EQ(*lu, p) << ecrire_parametres_json(p);
  }
}

TEST(FichierParametres, ReadingRules) {
  struct Cas {
    std::string nom;
    std::string texte;
    // none: the whole file gives nothing
    std::function<bool(const Parametres&)> verifier;
  };
  const auto defaut = [](const Parametres& p) { return p == parametres_par_defaut(); };
  const std::vector<Cas> cas = {
      {"only a port", R"({"messagerie": {"port": "/dev/ttyUSB0"}})",
       [](const Parametres& p) {
         Parametres attendu;
         attendu.messagerie.port = "/dev/ttyUSB0";
         return p == attendu;
       }},
      {"unknown keys at every level",
       R"({"localisation": {"x": [1, {"y": null}]}, "messagerie": {"couleur": 3},
           "notifications": {"Actives": false, "preparation": {"inconnu": [1, {}]}}})",
       defaut},
      {"unknown key repeated", R"({"autre": 1, "autre": 2})", defaut},
      {"latitude null", R"({"messagerie": {"latitude": null}})", defaut},
      {"seuil_db integer", R"({"transcription": {"seuil_db": -40}})",
       [](const Parametres& p) { return p.transcription.seuil_db == -40.0f; }},
      {"calme_debut any text", R"({"notifications": {"preparation": {"calme_debut": "minuit"}}})",
       [](const Parametres& p) { return p.notifications.preparation.calme_debut == "minuit"; }},
      {"preparation off only", R"({"notifications": {"preparation": {"actives": false}}})",
       [](const Parametres& p) {
         Notifications attendu;
         attendu.preparation.actives = false;
         return p.notifications == attendu;
       }},
      {"actives in two records",
       R"({"notifications": {"actives": true, "preparation": {"actives": false}}})",
       [](const Parametres& p) {
         return p.notifications.actives && !p.notifications.preparation.actives;
       }},
      {"notifications as an array", R"({"notifications": [false]})",
       [](const Parametres& p) {
         Notifications attendu;
         attendu.actives = false;
         return p.notifications == attendu;
       }},
      {"preparation as an array", R"({"notifications": {"preparation": [true, 7]}})",
       [](const Parametres& p) {
         NotificationsPreparation attendu;
         attendu.seuil_peremption_jours = 7;
         return p.notifications.preparation == attendu;
       }},
      {"empty notifications", R"({"notifications": {}})", defaut},
      {"stored true never taken", R"({"mises_a_jour": {"accepter_non_signes": true}})", defaut},
      {"indicatif null", R"({"messagerie": {"indicatif": null}})", nullptr},
      {"wifi_local null", R"({"messagerie": {"wifi_local": null}})", nullptr},
      {"silence_ms fraction", R"({"transcription": {"silence_ms": 1200.5}})", nullptr},
      {"silence_ms negative", R"({"transcription": {"silence_ms": -1}})", nullptr},
      {"duree_max_s too large", R"({"transcription": {"duree_max_s": 4294967296}})", nullptr},
      {"section twice", R"({"packs": {}, "packs": {}})", nullptr},
      {"field twice", R"({"packs": {"adresse": "a", "adresse": "b"}})", nullptr},
      {"notification field twice",
       R"({"notifications": {"preparation": {"actives": true, "actives": true}}})", nullptr},
      {"section null", R"({"securite": null})", nullptr},
      {"calme_debut null", R"({"notifications": {"preparation": {"calme_debut": null}}})", nullptr},
      {"seuil_batterie_module 256",
       R"({"notifications": {"operations": {"seuil_batterie_module": 256}}})", nullptr},
      {"seuil_batterie_module -1",
       R"({"notifications": {"operations": {"seuil_batterie_module": -1}}})", nullptr},
      {"point_situation_min 120.0",
       R"({"notifications": {"operations": {"point_situation_min": 120.0}}})", nullptr},
      {"autonomie as text",
       R"({"notifications": {"operations": {"autonomie_critique_jours": "3"}}})", nullptr},
      {"notifications array too long",
       R"({"notifications": [true, true, true, true, true, {}, {}, true]})", nullptr},
      {"quick message not a text", R"({"messagerie": {"messages_rapides": ["a", 1]}})", nullptr},
      {"text after the object", R"({} x)", nullptr},
      {"empty file", "", nullptr},
      {"spaces only", "   \n", nullptr},
      {"not an object", "[[], [], [], [], [], [], []]", nullptr},
  };
  for (const auto& c : cas) {
    DossierTemporaire d;
    const auto lu = lire_texte(d, c.texte);
    if (c.verifier) {
      ASSERT_TRUE(lu) << c.nom;
      EXPECT_TRUE(c.verifier(*lu)) << c.nom;
      EXPECT_FALSE(fs::exists(d / "parametres.json.illisible")) << c.nom;
    } else {
      EXPECT_FALSE(lu) << c.nom;
    }
  }
}

TEST(FichierParametres, ARefusedFileIsKeptAsideBeforeAnythingCanOverwriteIt) {
  DossierTemporaire d;
  const fs::path chemin = d / "parametres.json";
  const std::string abime = R"({"messagerie": {"indicatif": "F4ABC", "port": 3}})";
  kavelo::test::ecrire(chemin, abime);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(lire_parametres_json(chemin));
  const std::string journal = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(chemin));
  EXPECT_EQ(kavelo::test::lire(d / "parametres.json.illisible"), abime);
  EXPECT_NE(journal.find("parametres.json.illisible"), std::string::npos) << journal;

  // A missing file is only missing: nothing is reported or moved.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(lire_parametres_json(chemin));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FichierPersonnels, WritesEveryFieldInOrderAndReadsWithTheSameRules) {
  Personnels p;
  p.indicatif = "F4ABC";
  p.latitude = 45.5;
  p.adresse_packs = "http://192.168.1.10:8080";
  EXPECT_EQ(ecrire_parametres_personnels_json(p), R"({
  "indicatif": "F4ABC",
  "latitude": 45.5,
  "longitude": null,
  "messages_rapides": [
    "Bien reçu",
    "RAS, tout va bien",
    "En route vers le point de rendez-vous",
    "Arrivé, j'attends",
    "Vacation radio dans une heure"
  ],
  "canal_ecoute": "",
  "vocabulaire": "",
  "adresse_packs": "http://192.168.1.10:8080"
})");
  const auto octets = [](std::string_view t) {
    return std::span(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
  };
  const std::string ecrit = ecrire_parametres_personnels_json(p);
  EXPECT_EQ(lire_parametres_personnels_json(octets(ecrit)), p);
  const auto partiel = lire_parametres_personnels_json(octets(R"({"indicatif": "X", "autre": 1})"));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->indicatif, "X");
  EXPECT_EQ(partiel->messages_rapides, messages_rapides_par_defaut());
  EXPECT_FALSE(lire_parametres_personnels_json(octets(R"({"indicatif": "X", "indicatif": "Y"})")));
  EXPECT_FALSE(lire_parametres_personnels_json(octets(R"({"latitude": "45"})")));
}

TEST(FichierPersonnels, ExtractApplyAndCompare) {
  Parametres p;
  p.messagerie.indicatif = "F4ABC";
  p.messagerie.latitude = 45.0;
  p.transcription.canal = "canal 3";
  p.transcription.vocabulaire = "Kavelo";
  p.packs.adresse = "http://serveur";
  p.messagerie.port = "/dev/ttyACM0";
  const Personnels perso = extraire_parametres_personnels(p);
  EXPECT_EQ(perso.canal_ecoute, "canal 3");
  EXPECT_EQ(perso.adresse_packs, "http://serveur");

  Parametres q;
  appliquer_parametres_personnels(perso, q);
  EXPECT_EQ(extraire_parametres_personnels(q), perso);
  EXPECT_EQ(q.messagerie.port, "");  // only the seven fields move

  struct Cas {
    std::optional<double> a, b;
    bool egaux;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& c : std::vector<Cas>{{std::nullopt, std::nullopt, true},
                                        {std::nullopt, 1.0, false},
                                        {2.5, 2.5, true},
                                        {0.0, -0.0, true},
                                        {nan, nan, false}}) {
    Personnels x, y;
    x.latitude = c.a;
    y.latitude = c.b;
    EXPECT_EQ(parametres_personnels_egaux(x, y), c.egaux);
  }
  Personnels un_message;
  un_message.messages_rapides.back() = "Vacation radio dans deux heures";
  EXPECT_FALSE(parametres_personnels_egaux(un_message, personnels_par_defaut()));
}

}  // namespace
}  // namespace kavelo::app
