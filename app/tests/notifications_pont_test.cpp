// The notifications and reminders through the bridge, as the page calls them:
// saved reminders read back after a restart, the refusals in both languages,
// acknowledgements, postponements and the journal, the backup alert, the
// system hand-over and the quiet hours on the machine's local time.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::id_de;
using test::PontFoyer;

const char* kRappel =
    R"({"rappel":{"mode":"preparation","priorite":"attention","titre":"  Contrôler les sacs  ",)"
    R"("echeance":"2025-03-01T08:30","recurrence":"quotidienne","intervalle":2,"page":" inventaire ","onglet":""}})";

Json etat(PontFoyer& pont) {
  return Json::parse(pont.appeler("etat_notifications", "{}"));
}

std::vector<std::string> cles(const Json& e) {
  std::vector<std::string> c;
  for (const auto& a : e["alertes"]) c.push_back(a["cle"]);
  return c;
}

Json item(const Json& a, std::string titre) {
  return {{"cle", a["cle"]}, {"empreinte", a["empreinte"]}, {"mode", a["mode"]}, {"priorite", a["priorite"]},
          {"categorie", a["categorie"]}, {"titre", std::move(titre)}, {"detail", ""}};
}

void foyer_avec_passeport(PontFoyer& pont) {
  const Json membre = {{"id", nullptr}, {"prenom", "Alix"}, {"categorie", "adulte"}, {"annee_naissance", 1990},
                       {"poids_kg", nullptr}, {"traitements", ""}, {"allergies", ""}, {"notes", ""},
                       {"sac_verifie_le", nullptr}};
  const std::int64_t id = id_de(pont.appeler("enregistrer_membre", Json{{"membre", membre}}.dump()));
  const Json eau = {{"id", nullptr}, {"categorie", "eau"}, {"nom", "Bidons"}, {"quantite", 20}, {"unite", "L"},
                    {"emplacement", ""}, {"peremption", nullptr}, {"litres_par_unite", nullptr}, {"kcal_par_unite", nullptr}};
  id_de(pont.appeler("enregistrer_article_stock", Json{{"article", eau}}.dump()));
  const Json papier = {{"membre_id", id}, {"genre", "identite"}, {"intitule", "Passeport"},
                       {"date_document", "2010-01-01"}, {"expire_le", "2020-01-01"}, {"notes", ""}};
  id_de(pont.appeler("enregistrer_papier", Json{{"papier", papier}}.dump()));
}

TEST(NotificationsPont, AReminderIsNormalisedListedDueAndMovedOnWhenDone) {
  test::DossierTemporaire racine;
  std::int64_t id = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    id = id_de(pont.appeler("enregistrer_rappel_notification", kRappel));
    ASSERT_GT(id, 0);
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json rappels = Json::parse(pont.appeler("rappels_notifications", "{}"));
  ASSERT_EQ(rappels.size(), 1u);
  std::vector<std::string> noms;
  for (auto it = rappels[0].begin(); it != rappels[0].end(); ++it) noms.push_back(it.key());
  EXPECT_EQ(noms, (std::vector<std::string>{"id", "mode", "priorite", "titre", "detail", "echeance", "recurrence",
                                            "intervalle", "page", "onglet", "actif", "cree_le",
                                            "dernier_declenchement", "dans_s"}));
  EXPECT_EQ(rappels[0]["titre"], "Contrôler les sacs");
  EXPECT_EQ(rappels[0]["echeance"], "2025-03-01 08:30:00");
  EXPECT_EQ(rappels[0]["page"], "inventaire");
  EXPECT_TRUE(rappels[0]["onglet"].is_null());
  EXPECT_LT(rappels[0]["dans_s"].get<std::int64_t>(), 0);

  // Due while the bridge was stopped: listed at the next start.
  const Json e = etat(pont);
  ASSERT_EQ(e["alertes"].size(), 1u);
  EXPECT_EQ(e["alertes"][0]["cle"], "rappel-" + std::to_string(id));
  EXPECT_EQ(e["alertes"][0]["code"], "rappel-personnalise");
  EXPECT_EQ(e["alertes"][0]["empreinte"], "ech:2025-03-01 08:30:00");
  EXPECT_EQ(e["permission"], "indisponible");

  pont.appeler("valider_rappel_notification", Json{{"id", id}}.dump());
  const Json apres = Json::parse(pont.appeler("rappels_notifications", "{}"))[0];
  const std::string echeance = apres["echeance"];
  EXPECT_TRUE(echeance.ends_with("08:30:00")) << echeance;
  EXPECT_GT(apres["dans_s"].get<std::int64_t>(), 0);
  EXPECT_LE(apres["dans_s"].get<std::int64_t>(), 2 * 86400);
  // An even number of days after the first due date.
  std::tm debut{};
  std::tm fin{};
  strptime("2025-03-01 08:30:00", "%Y-%m-%d %H:%M:%S", &debut);
  strptime(echeance.c_str(), "%Y-%m-%d %H:%M:%S", &fin);
  const auto jours = (timegm(&fin) - timegm(&debut)) / 86400;
  EXPECT_EQ(jours % 2, 0) << echeance;
  EXPECT_FALSE(apres["dernier_declenchement"].is_null());
  const Json journal = Json::parse(pont.appeler("journal_notifications", R"({"limite":10})"));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0]["statut"], "acquittee");
  EXPECT_EQ(journal[0]["categorie"], "rappel");

  // A one-off reminder validated is switched off; a step of 0 is kept as 1.
  Json ponctuel = Json::parse(kRappel);
  ponctuel["rappel"]["recurrence"] = "aucune";
  ponctuel["rappel"]["intervalle"] = 0;
  const std::int64_t id2 = id_de(pont.appeler("enregistrer_rappel_notification", ponctuel.dump()));
  pont.appeler("valider_rappel_notification", Json{{"id", id2}}.dump());
  for (const auto& r : Json::parse(pont.appeler("rappels_notifications", "{}"))) {
    if (r["id"] == id2) {
      EXPECT_EQ(r["actif"], false);
      EXPECT_EQ(r["intervalle"], 1);
    }
  }
}

TEST(NotificationsPont, RefusalsInTheInterfaceLanguage) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  auto refus = [&](Json rappel) {
    const auto [statut, corps] = pont.essayer("enregistrer_rappel_notification", Json{{"rappel", rappel}}.dump());
    EXPECT_EQ(statut, 400) << corps;
    return Json::parse(corps).get<std::string>();
  };
  Json base = Json::parse(kRappel)["rappel"];
  Json r = base;
  r["titre"] = std::string(141, 'a');
  EXPECT_EQ(refus(r), "Le titre du rappel est trop long (140 caractères max).");
  r["titre"] = "   ";
  EXPECT_EQ(refus(r), "Donnez un titre au rappel.");
  r = base;
  r["echeance"] = "31/12/2025";
  EXPECT_EQ(refus(r), "Date ou heure invalide : 31/12/2025");
  r = base;
  r["id"] = 999999;
  EXPECT_EQ(refus(r), "rappel introuvable : 999999");
  r = base;
  r["mode"] = "Preparation";
  const std::string argument = refus(r);
  EXPECT_NE(argument.find("invalid args `rappel` for command `enregistrer_rappel_notification`"), std::string::npos)
      << argument;
  pont.appeler("definir_langue", R"({"langue":"en"})");
  r = base;
  r["titre"] = std::string(141, 'a');
  EXPECT_EQ(refus(r), "Reminder title is too long (140 characters max).");
  EXPECT_TRUE(Json::parse(pont.appeler("rappels_notifications", "{}")).empty());
}

TEST(NotificationsPont, AcknowledgementsPostponementsTheJournalAndTheBackup) {
  test::DossierTemporaire racine;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    foyer_avec_passeport(pont);
    Json rappel = Json::parse(kRappel);
    rappel["rappel"]["echeance"] = "2025-01-01 09:00";
    rappel["rappel"]["page"] = nullptr;
    const std::int64_t id = id_de(pont.appeler("enregistrer_rappel_notification", rappel.dump()));
    const Json e = etat(pont);
    ASSERT_EQ(cles(e), (std::vector<std::string>{"prep-papiers-expires", "prep-sauvegarde", "rappel-" + std::to_string(id)}));
    const Json& papiers = e["alertes"][0];
    EXPECT_EQ(papiers["priorite"], "critique");
    EXPECT_EQ(papiers["empreinte"], "exp:1:Passeport");
    EXPECT_EQ(papiers["valeurs"], Json::parse(R"({"n":1,"exemples":["Passeport"]})"));
    EXPECT_EQ(papiers["page"], "foyer");
    EXPECT_EQ(papiers["onglet"], "papiers");
    const Json& sauvegarde = e["alertes"][1];
    EXPECT_EQ(sauvegarde["code"], "prep-sauvegarde-aucune");
    EXPECT_EQ(sauvegarde["valeurs"]["seuil"], 30);
    EXPECT_EQ(sauvegarde["empreinte"], "aucune");
    EXPECT_EQ(sauvegarde["onglet"], "securite");
    pont.appeler("acquitter_notification", Json{{"item", item(papiers, "1 papier ou ordonnance expiré")}}.dump());
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  Json e = etat(pont);
  EXPECT_EQ(e["alertes"][0]["acquittee"], true);

  // A second expired paper, newer: a new fingerprint, shown again.
  const std::int64_t membre = Json::parse(pont.appeler("membres", "{}"))[0]["id"];
  const Json carte = {{"membre_id", membre}, {"genre", "identite"}, {"intitule", "Carte vitale"},
                      {"date_document", "2015-01-01"}, {"expire_le", "2021-01-01"}, {"notes", ""}};
  id_de(pont.appeler("enregistrer_papier", Json{{"papier", carte}}.dump()));
  e = etat(pont);
  EXPECT_EQ(e["alertes"][0]["empreinte"], "exp:2:Carte vitale|Passeport");
  EXPECT_EQ(e["alertes"][0]["acquittee"], false);

  // One bad element: the argument error, and nothing acknowledged.
  Json sans_cle = item(e["alertes"][1], "x");
  sans_cle.erase("cle");
  const Json items = Json::array({item(e["alertes"][0], "x"), sans_cle});
  const auto [statut, corps] = pont.essayer("acquitter_toutes_notifications", Json{{"items", items}}.dump());
  EXPECT_EQ(statut, 400);
  EXPECT_NE(corps.find("`items`"), std::string::npos) << corps;
  EXPECT_EQ(etat(pont)["alertes"][0]["acquittee"], false);

  // Postponed by at most 30 days, at least 5 minutes.
  pont.appeler("reporter_notification", Json{{"item", item(e["alertes"][1], "Sauvegarde")}, {"minutes", 100000}}.dump());
  const std::string fin = etat(pont)["alertes"][1]["reportee_jusquau"];
  std::tm t{};
  strptime(fin.c_str(), "%Y-%m-%d %H:%M:%S", &t);
  EXPECT_NEAR(static_cast<double>(timegm(&t) - std::time(nullptr)), 43200 * 60.0, 5);

  EXPECT_EQ(Json::parse(pont.appeler("journal_notifications", R"({"limite":0})")).size(), 1u);
  EXPECT_EQ(pont.essayer("journal_notifications", R"({"limite":-1})").first, 400);
  const Json journal = Json::parse(pont.appeler("journal_notifications", R"({"limite":100})"));
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0]["statut"], "reportee");
  EXPECT_EQ(journal[1]["titre"], "1 papier ou ordonnance expiré");
  pont.appeler("effacer_journal_notifications", "{}");
  EXPECT_EQ(pont.appeler("journal_notifications", R"({"limite":10})"), "[]");

  // A backup made: no backup alert any more.
  pont.appeler("creer_sauvegarde", R"({"phrase":"cheval pile agrafe correcte","documents":false})");
  for (const auto& c : cles(etat(pont))) EXPECT_NE(c, "prep-sauvegarde");
}

TEST(NotificationsPont, TheHandOverAndTheQuietHoursOnLocalTime) {
  test::DossierTemporaire racine;
  test::OptionsPont options;
  options.environnement.emplace_back("TZ", "<+0545>-5:45");
  PontFoyer pont(racine.chemin(), options);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("permission_notifications", "{}"), R"("indisponible")");
  EXPECT_EQ(pont.appeler("demander_permission_notifications", "{}"), R"("indisponible")");
  EXPECT_EQ(pont.appeler("tester_notification", R"({"mode":"operations","titre":"T","corps":"C"})"), "null");
  const Json demande = {{"id", "k"}, {"mode", "operations"}, {"priorite", "critique"}, {"titre", "T"}, {"corps", "C"}};
  EXPECT_EQ(pont.appeler("publier_notification_systeme", Json{{"demande", demande}}.dump()), "null");
  Json sans_corps = demande;
  sans_corps.erase("corps");
  const auto [statut, corps] = pont.essayer("publier_notification_systeme", Json{{"demande", sans_corps}}.dump());
  EXPECT_EQ(statut, 400);
  EXPECT_NE(corps.find("`demande`"), std::string::npos) << corps;

  const std::time_t maintenant = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&maintenant, &utc);
  const int minute_utc = utc.tm_hour * 60 + utc.tm_min;
  auto autour = [&](int m) {
    char debut[8];
    char fin[8];
    std::snprintf(debut, sizeof debut, "%02d:%02d", ((m + 1430) % 1440) / 60, ((m + 1430) % 1440) % 60);
    std::snprintf(fin, sizeof fin, "%02d:%02d", ((m + 10) % 1440) / 60, ((m + 10) % 1440) % 60);
    Json p = Json::parse(pont.appeler("lire_parametres", "{}"));
    p["notifications"]["preparation"]["heures_calmes"] = true;
    p["notifications"]["preparation"]["calme_debut"] = debut;
    p["notifications"]["preparation"]["calme_fin"] = fin;
    pont.appeler("enregistrer_parametres", Json{{"valeur", p}}.dump());
    return etat(pont)["dans_heures_calmes"].get<bool>();
  };
  EXPECT_TRUE(autour((minute_utc + 345) % 1440));
  EXPECT_FALSE(autour(minute_utc));
}

TEST(NotificationsPont, WritesAreRefusedWhileLockedAndTheStateIsEmpty) {
  test::DossierTemporaire racine;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    foyer_avec_passeport(pont);
    // The household's key is sealed under the code: the next start waits for it.
    ASSERT_EQ(pont.essayer("definir_code_verrou", R"({"actuel":null,"nouveau":"phare-du-foyer"})").first,
              200);
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  ASSERT_EQ(Json::parse(pont.appeler("etat_verrou", "{}"))["actif"], true);
  const Json e = etat(pont);
  EXPECT_TRUE(e["alertes"].empty());
  EXPECT_TRUE(e["rappels"].empty());
  EXPECT_EQ(pont.essayer("enregistrer_rappel_notification", kRappel).first, 400);
}

}  // namespace
}  // namespace kavelo
