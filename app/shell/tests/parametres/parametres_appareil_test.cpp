// Device settings: appareil.json at start, the three commands, the
// power-saving flag and the hand-over of the assistant's tier.

#include <gtest/gtest.h>

#include "appel.hpp"
#include "dossier_temporaire.hpp"
#include "economie.hpp"
#include "langue.hpp"
#include "parametres/parametres_appareil.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;
using test::Appel;

constexpr std::string_view kDefaut = R"({
  "nuit": false,
  "intensite_nuit": 60,
  "economie": "non",
  "seuil_batterie": 20,
  "veille_ia_min": 2,
  "statut_sos": 6,
  "sos_volume": false,
  "touche_sos": null,
  "touche_dictee_assistant": null,
  "touche_dictee_radio": null,
  "raccourcis_dictee": false,
  "verrou_arriere_plan_s": 60,
  "bruitages": true,
  "vibrations": true,
  "bip_evenements": true,
  "vibrations_evenements": true,
  "palier_ia": null,
  "taille_texte": 100,
  "langue": null,
  "horloge": "lisible",
  "horloge_utc": false
})";

// The assistant's side of the hand-over: records each tier it is given.
struct Assistant {
  std::vector<std::optional<PalierAssistant>> paliers;
  ChangementPalier branchement() {
    return [this](std::optional<PalierAssistant> p) { paliers.push_back(p); };
  }
};

struct Banc {
  DossierTemporaire dossier;
  Assistant assistant;
  std::unique_ptr<EtatAppareil> etat;

  explicit Banc(std::optional<std::string> fichier = std::nullopt) {
    if (fichier) kavelo::test::ecrire(dossier / "appareil.json", *fichier);
    etat = charger_reglages_appareil(dossier.chemin(), assistant.branchement());
  }
  Appel enregistrer(Json corps) {
    Appel a;
    enregistrer_appareil(a.requete("enregistrer_appareil", std::move(corps)), *etat);
    return a;
  }
  Json lire() {
    Appel a;
    lire_appareil(a.requete("lire_appareil"), *etat);
    EXPECT_TRUE(a.succes());
    return Json::parse(a.texte());
  }
};

TEST(AppareilAuDemarrage, ReadsTheFileAllOrNothing) {
  struct Cas {
    std::string nom;
    std::optional<std::string> fichier;              // none: no file
    std::function<void(ReglagesAppareil&)> attendu;  // applied to the defaults
    bool economie = false;
  };
  const auto rien = [](ReglagesAppareil&) {};
  const std::vector<Cas> cas = {
      {"no file", std::nullopt, rien},
      {"empty object", "{}", rien},
      {"economie oui", R"({"economie": "oui"})", [](auto& r) { r.economie = ModeEconomie::oui; },
       true},
      {"economie batterie", R"({"economie": "batterie"})",
       [](auto& r) { r.economie = ModeEconomie::batterie; }},
      {"tier minimal", R"({"palier_ia": "minimal"})",
       [](auto& r) { r.palier_ia = PalierAssistant::minimal; }},
      {"tier null", R"({"palier_ia": null})", rien},
      {"language en", R"({"langue": "en"})", [](auto& r) { r.langue = LangueAppareil::en; }},
      {"language null", R"({"langue": null})", rien},
      {"negative key code", R"({"touche_sos": -1})", [](auto& r) { r.touche_sos = -1; }},
      {"unknown key with nested value", R"({"nuit": true, "autre": {"a": [1, {"b": 2}]}})",
       [](auto& r) { r.nuit = true; }},
      {"out of bounds kept as read", R"({"intensite_nuit": 3})",
       [](auto& r) { r.intensite_nuit = 3; }},
      {"enumeration as a one-member object", R"({"horloge": {"masquee": null}})",
       [](auto& r) { r.horloge = FormatHorloge::masquee; }},
      {"array by position", R"([true, 30])",
       [](auto& r) {
         r.nuit = true;
         r.intensite_nuit = 30;
       }},
      {"text size too wide", R"({"nuit": true, "taille_texte": 65536})", rien},
      {"negative threshold", R"({"nuit": true, "seuil_batterie": -1})", rien},
      {"fraction", R"({"nuit": true, "intensite_nuit": 60.0})", rien},
      {"number in quotes", R"({"nuit": true, "statut_sos": "6"})", rien},
      {"clock null", R"({"nuit": true, "horloge": null})", rien},
      {"unknown word", R"({"nuit": true, "economie": "Oui"})", rien},
      {"unknown tier", R"({"nuit": true, "palier_ia": "auto"})", rien},
      {"repeated key", R"({"nuit": true, "nuit": false})", rien},
      {"second object", R"({"nuit": true} {})", rien},
      {"byte-order mark", "\xEF\xBB\xBF{\"nuit\": true}", rien},
      {"not UTF-8", "{\"nuit\": true, \"x\": \"\xFF\"}", rien},
      {"too many values",
       "[false,60,\"non\",20,2,6,false,null,null,null,false,60,true,true,true,"
       "true,null,100,null,\"lisible\",false,1]",
       rien},
  };
  for (const auto& c : cas) {
    definir_economie(!c.economie);
    Banc b(c.fichier);
    ReglagesAppareil attendu;
    c.attendu(attendu);
    EXPECT_EQ(copier_reglages_appareil(*b.etat), attendu) << c.nom;
    EXPECT_EQ(economie(), c.economie) << c.nom;
    // The assistant starts on automatic: only a chosen tier is handed over.
    EXPECT_EQ(b.assistant.paliers.size(), attendu.palier_ia ? 1u : 0u) << c.nom;
    if (attendu.palier_ia) {
      EXPECT_EQ(b.assistant.paliers[0], attendu.palier_ia) << c.nom;
    }
    // The start never writes the file.
    EXPECT_EQ(fs::exists(b.dossier / "appareil.json"), c.fichier.has_value()) << c.nom;
    if (c.fichier) {
      EXPECT_EQ(kavelo::test::lire(b.dossier / "appareil.json"), *c.fichier) << c.nom;
    }
  }
  EXPECT_FALSE(anglais());  // the device language never sets the interface language
}

TEST(EnregistrerAppareil, EmptyObjectSavesTheDefaultsInTheFilesOrder) {
  Banc b(R"({"palier_ia": "complet", "economie": "oui"})");
  EXPECT_TRUE(economie());
  Appel a = b.enregistrer({{"valeur", Json::object()}});
  ASSERT_TRUE(a.succes()) << a.rejet();
  EXPECT_EQ(a.texte(), "null");
  EXPECT_EQ(kavelo::test::lire(b.dossier / "appareil.json"), kDefaut);
  EXPECT_FALSE(fs::exists(b.dossier / "appareil.json.provisoire"));
  EXPECT_FALSE(economie());
  EXPECT_EQ(b.assistant.paliers,
            (std::vector<std::optional<PalierAssistant>>{PalierAssistant::complet, std::nullopt}));
  EXPECT_EQ(b.lire().dump(), Json::parse(kDefaut).dump());
}

TEST(EnregistrerAppareil, BringsTheBoundedMembersIntoTheirRanges) {
  struct Cas {
    std::string membre;
    Json donne;
    Json enregistre;
  };
  const std::vector<Cas> cas = {
      {"intensite_nuit", 5, 10},    {"intensite_nuit", 100, 100},
      {"intensite_nuit", 255, 100}, {"seuil_batterie", 0, 5},
      {"seuil_batterie", 90, 80},   {"veille_ia_min", 0, 1},
      {"veille_ia_min", 61, 60},    {"taille_texte", 50, 80},
      {"taille_texte", 300, 200},   {"taille_texte", 150, 150},
      {"statut_sos", 255, 255},     {"verrou_arriere_plan_s", 4294967295u, 4294967295u},
      {"touche_sos", -5, -5},
  };
  for (const auto& c : cas) {
    Banc b;
    Appel a = b.enregistrer({{"valeur", {{c.membre, c.donne}}}});
    ASSERT_TRUE(a.succes()) << c.membre << " " << c.donne << ": " << a.rejet();
    EXPECT_EQ(b.lire()[c.membre], c.enregistre) << c.membre << " " << c.donne;
    EXPECT_EQ(Json::parse(kavelo::test::lire(b.dossier / "appareil.json"))[c.membre], c.enregistre);
  }
  // A value read out of bounds from the file is answered as it is, and bounded when saved.
  Banc b(R"({"intensite_nuit": 3})");
  Json valeur = b.lire();
  EXPECT_EQ(valeur["intensite_nuit"], 3);
  ASSERT_TRUE(b.enregistrer({{"valeur", valeur}}).succes());
  EXPECT_EQ(b.lire()["intensite_nuit"], 10);
}

TEST(EnregistrerAppareil, RefusalsNameTheArgumentAndChangeNothing) {
  const std::string prefixe = "invalid args `valeur` for command `enregistrer_appareil`: ";
  struct Cas {
    Json corps;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {{{"valeur", {{"economie", "Oui"}}}},
       "economie: unknown variant `Oui`, expected one of `non`, `oui`, `batterie`"},
      {{{"valeur", {{"economie", "parfois"}}}},
       "economie: unknown variant `parfois`, expected one of `non`, `oui`, `batterie`"},
      {{{"valeur", {{"horloge", nullptr}}}},
       "horloge: invalid type: null, expected one of `lisible`, `groupe-date-heure`, `masquee`"},
      {{{"valeur", {{"intensite_nuit", 256}}}},
       "intensite_nuit: invalid value: integer `256`, expected an integer from 0 to 255"},
      {{{"valeur", {{"touche_sos", 2147483648}}}},
       "touche_sos: invalid value: integer `2147483648`, expected an integer from -2147483648 to "
       "2147483647"},
      {{{"valeur", {{"taille_texte", 100.0}}}},
       "taille_texte: invalid type: floating point `100.0`, expected an integer from 0 to 65535"},
      {{{"valeur", nullptr}}, "invalid type: null, expected struct ReglagesAppareil"},
      {{{"valeur", Json::array({false,   60,      "non",   20,        2,     6,    false, nullptr,
                                nullptr, nullptr, false,   60,        true,  true, true,  true,
                                nullptr, 100,     nullptr, "lisible", false, false})}},
       "invalid length 22, expected fewer elements in array"},
      {Json::object(), "command enregistrer_appareil missing required key valeur"},
  };
  for (const auto& c : cas) {
    Banc b;
    definir_economie(true);
    Appel a = b.enregistrer(c.corps);
    EXPECT_EQ(a.rejet(), prefixe + c.texte) << c.corps;
    EXPECT_FALSE(fs::exists(b.dossier / "appareil.json"));
    EXPECT_TRUE(economie());
    EXPECT_TRUE(b.assistant.paliers.empty());
  }
}

TEST(EnregistrerAppareil, AcceptsNullForTheOptionalMembersAndAnswersThemBack) {
  Banc b(R"({"palier_ia": "leger", "langue": "fr", "touche_sos": 24})");
  Appel a = b.enregistrer({{"valeur",
                            {{"palier_ia", nullptr},
                             {"langue", nullptr},
                             {"touche_sos", nullptr},
                             {"horloge", "groupe-date-heure"}}}});
  ASSERT_TRUE(a.succes()) << a.rejet();
  const Json lu = b.lire();
  EXPECT_TRUE(lu["palier_ia"].is_null());
  EXPECT_TRUE(lu["langue"].is_null());
  EXPECT_TRUE(lu["touche_sos"].is_null());
  EXPECT_EQ(lu["horloge"], "groupe-date-heure");
  EXPECT_EQ(b.assistant.paliers.back(), std::nullopt);
}

TEST(EnregistrerAppareil, FailedWritesLeaveRecordFlagAndTierAsTheyWere) {
  // The data directory cannot be created: a file stands where it should be.
  {
    DossierTemporaire d;
    kavelo::test::ecrire(d / "fichier", "x");
    Assistant assistant;
    EtatAppareil etat(d / "fichier" / "donnees" / "appareil.json", {}, assistant.branchement());
    definir_economie(true);
    Appel a;
    enregistrer_appareil(a.requete("enregistrer_appareil",
                                   {{"valeur", {{"economie", "non"}, {"palier_ia", "complet"}}}}),
                         etat);
    EXPECT_EQ(a.rejet(), std::make_error_code(std::errc::not_a_directory).message());
    EXPECT_TRUE(economie());
    EXPECT_TRUE(assistant.paliers.empty());
    EXPECT_EQ(copier_reglages_appareil(etat), ReglagesAppareil{});
  }
  // appareil.json cannot be replaced: a folder has its name.
  {
    Banc b;
    fs::create_directories(b.dossier / "appareil.json" / "dedans");
    definir_economie(false);
    Appel a = b.enregistrer(
        {{"valeur", {{"economie", "oui"}, {"nuit", true}, {"palier_ia", "complet"}}}});
    EXPECT_EQ(a.rejet(), "écriture des réglages de l'appareil: " +
                             std::make_error_code(std::errc::is_a_directory).message());
    EXPECT_FALSE(economie());
    EXPECT_TRUE(b.assistant.paliers.empty());
    EXPECT_EQ(b.lire(), Json::parse(kDefaut));
  }
}

TEST(EnregistrerAppareil, HandsTheTierOverAfterReleasingTheDeviceLock) {
  DossierTemporaire d;
  std::unique_ptr<EtatAppareil> etat;
  std::vector<ReglagesAppareil> vus;
  // The assistant reads the device settings (as its idle watchdog does):
  // this would block if the device lock were still held.
  etat = charger_reglages_appareil(d.chemin(), [&](std::optional<PalierAssistant>) {
    if (etat) vus.push_back(copier_reglages_appareil(*etat));
  });
  Appel a;
  enregistrer_appareil(a.requete("enregistrer_appareil", {{"valeur", {{"palier_ia", "minimal"}}}}),
                       *etat);
  ASSERT_TRUE(a.succes());
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus.back().palier_ia, PalierAssistant::minimal);
}

TEST(EnregistrerAppareil, HandsTheTierOverOnceWhenItChangesAndNeverWhenItDoesNot) {
  using P = std::optional<PalierAssistant>;
  struct Cas {
    std::string nom;
    std::optional<std::string> fichier;  // appareil.json at start
    std::vector<Json> sauvegardes;       // each one's `valeur`
    std::vector<P> attendus;             // the hand-overs, in order
  };
  const Json automatique = {{"palier_ia", nullptr}};
  const Json complet = {{"palier_ia", "complet"}};
  const std::vector<Cas> cas = {
      {"automatic kept", std::nullopt, {Json::object(), automatique, {{"nuit", true}}}, {}},
      {"chosen once, then saved again",
       std::nullopt,
       {complet, complet},
       {PalierAssistant::complet}},
      {"chosen in the file, other members changed",
       R"({"palier_ia": "complet"})",
       {{{"palier_ia", "complet"}, {"nuit", true}},
        {{"palier_ia", "complet"}, {"economie", "oui"}}},
       {PalierAssistant::complet}},
      {"back to automatic, twice",
       R"({"palier_ia": "complet"})",
       {automatique, Json::object()},
       {PalierAssistant::complet, std::nullopt}},
      {"one tier to another and back",
       R"({"palier_ia": "leger"})",
       {{{"palier_ia", "minimal"}}, {{"palier_ia", "minimal"}}, {{"palier_ia", "leger"}}},
       {PalierAssistant::leger, PalierAssistant::minimal, PalierAssistant::leger}},
  };
  for (const auto& c : cas) {
    Banc b(c.fichier);
    for (const auto& valeur : c.sauvegardes) {
      Appel a = b.enregistrer({{"valeur", valeur}});
      ASSERT_TRUE(a.succes()) << c.nom << ": " << a.rejet();
    }
    EXPECT_EQ(b.assistant.paliers, c.attendus) << c.nom;
  }
}

TEST(SignalerEconomie, FollowsTheReportOnlyInBatteryMode) {
  struct Cas {
    std::string economie;
    bool active;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {"batterie", true, true}, {"batterie", false, false}, {"non", true, false},
      {"non", false, false},    {"oui", false, true},       {"oui", true, true},
  };
  for (const auto& c : cas) {
    Banc b(Json{{"economie", c.economie}}.dump());
    definir_economie(!c.attendu);
    Appel a;
    signaler_economie(a.requete("signaler_economie", {{"active", c.active}}), *b.etat);
    ASSERT_TRUE(a.succes());
    EXPECT_EQ(a.texte(), "null");
    EXPECT_EQ(economie(), c.attendu) << c.economie << " " << c.active;
  }
  Banc b(R"({"economie": "batterie"})");
  definir_economie(true);
  Appel a;
  signaler_economie(a.requete("signaler_economie", {{"active", 1}}), *b.etat);
  EXPECT_EQ(a.rejet().rfind(
                "invalid args `active` for command `signaler_economie`: type must be boolean", 0),
            0u)
      << a.rejet();
  EXPECT_TRUE(economie());

  // A save that switches to battery mode keeps the flag until the next report.
  definir_economie(true);
  ASSERT_TRUE(b.enregistrer({{"valeur", {{"economie", "batterie"}}}}).succes());
  EXPECT_TRUE(economie());
  definir_economie(false);
  ASSERT_TRUE(b.enregistrer({{"valeur", {{"economie", "batterie"}}}}).succes());
  EXPECT_FALSE(economie());
}

}  // namespace
}  // namespace kavelo::app
