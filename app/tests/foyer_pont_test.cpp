// A household through the bridge, across restarts of the program: members,
// bags and papers recorded are read back, and nothing of them lies in the
// data folder in the clear; the first-aid sheets follow the territory kept in
// the household's settings.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/foyer.hpp"
#include "base/reglages.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::envoi_fichier;
using test::id_de;
using test::PontFoyer;

// The mark doubled rather than appended once per turn: megabytes of a short
// mark would otherwise be a call per copy in a test program built without
// optimisation.
std::string image(std::string_view marque, std::size_t taille) {
  std::string repetee(marque);
  while (repetee.size() < taille) repetee += repetee;
  std::string o = "\xFF\xD8\xFF" + repetee;
  o.resize(taille);
  return o;
}

TEST(PontFoyer, MembersBagsAndPapersSurviveARestartAndStayEncrypted) {
  test::DossierTemporaire racine;
  const std::string photo = image("PHOTO-DE-NOEMIE-", 3000);
  const std::string scan = image("SCAN-DU-PASSEPORT-DE-NOEMIE-", 50'000);
  const std::string miniature = image("MINIATURE-DE-NOEMIE-", 800);
  std::int64_t membre = 0, article = 0, papier = 0, fichier = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
    membre = id_de(pont.appeler(
        "enregistrer_membre",
        R"({"membre":{"prenom":"Noémie","categorie":"adulte","annee_naissance":1984,"poids_kg":58,)"
        R"("traitements":"Lévothyrox","allergies":"arachide","notes":"Noémie-Confidentiel"}})"));
    ASSERT_GT(membre, 0);
    EXPECT_EQ(pont.appeler("definir_photo_membre", photo, "application/octet-stream",
                           {{"membre-id", "+" + std::to_string(membre)}}),
              "null");
    article = id_de(pont.appeler(
        "enregistrer_article_sac",
        R"({"article":{"membre_id":)" + std::to_string(membre) +
            R"(,"nom":"Lampe frontale","quantite":1,"present":true,)"
            R"("piles":{"format":"AAA","chimie":"lithium","par_jeu":3,"rechange":3}}})"));
    papier = id_de(pont.appeler("enregistrer_papier",
                                R"({"papier":{"membre_id":)" + std::to_string(membre) +
                                    R"(,"genre":"identite","intitule":"Passeport de Noémie",)"
                                    R"("expire_le":"2031-06-30"}})"));
    fichier = id_de(pont.appeler("ajouter_fichier_papier", envoi_fichier(papier, scan, miniature),
                                 "application/octet-stream"));
    // A file of exactly 20 MiB crosses the bridge and is kept; one byte more is refused.
    const std::string vingt_mo = image("0", 20'971'520);
    EXPECT_GT(
        id_de(pont.appeler("ajouter_fichier_papier", envoi_fichier(papier, vingt_mo, miniature),
                           "application/octet-stream")),
        fichier);
    EXPECT_EQ(
        pont.essayer("ajouter_fichier_papier", envoi_fichier(papier, vingt_mo + "\xFF", miniature),
                     "application/octet-stream"),
        std::make_pair(400, std::string("\"Fichier trop lourd (20 Mo au plus).\"")));
    EXPECT_EQ(pont.arreter(), 0);
  }

  // Nothing personal lies in the data folder in the clear.
  for (const auto& entree : fs::recursive_directory_iterator(racine.chemin())) {
    if (!entree.is_regular_file()) continue;
    const std::string contenu = test::lire(entree.path());
    for (const std::string marque :
         {"Noémie", "Lévothyrox", "PHOTO-DE-NOEMIE", "SCAN-DU-PASSEPORT", "MINIATURE-DE"}) {
      EXPECT_EQ(contenu.find(marque), std::string::npos) << marque << " in " << entree.path();
    }
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json membres = Json::parse(pont.appeler("membres", "{}"));
  ASSERT_EQ(membres.size(), 1u);
  EXPECT_EQ(membres[0]["id"], membre);
  EXPECT_EQ(membres[0]["prenom"], "Noémie");
  EXPECT_EQ(membres[0]["notes"], "Noémie-Confidentiel");
  EXPECT_EQ(pont.appeler("photo_membre", R"({"membreId":)" + std::to_string(membre) + "}"), photo);

  const Json sac =
      Json::parse(pont.appeler("sac", R"({"membreId":)" + std::to_string(membre) + "}"));
  ASSERT_EQ(sac["articles"].size(), 1u);
  EXPECT_EQ(sac["articles"][0]["id"], article);
  EXPECT_EQ(sac["articles"][0]["nom"], "Lampe frontale");
  EXPECT_EQ(sac["articles"][0]["piles"]["format"], "AAA");
  EXPECT_EQ(sac["articles"][0]["autonomie"], nullptr);
  EXPECT_EQ(sac["piles_du_foyer"][0]["dans_appareils"], 3);

  const Json papiers = Json::parse(pont.appeler("papiers", "{}"));
  ASSERT_EQ(papiers.size(), 1u);
  EXPECT_EQ(papiers[0]["id"], papier);
  EXPECT_EQ(papiers[0]["intitule"], "Passeport de Noémie");
  ASSERT_EQ(papiers[0]["fichiers"].size(), 2u);
  EXPECT_EQ(papiers[0]["fichiers"][0],
            Json::parse(R"({"id":)" + std::to_string(fichier) + R"(,"pdf":false})"));
  EXPECT_EQ(pont.appeler("fichier_papier", R"({"id":)" + std::to_string(fichier) + "}"), scan);
  EXPECT_EQ(pont.appeler("miniature_papier", R"({"id":)" + std::to_string(fichier) + "}"),
            miniature);
  EXPECT_EQ(pont.arreter(), 0);
}

// Today in UTC plus 24 months, the last day of the month when that day is
// missing (the 29th of February gives the 28th).
std::string dans_deux_ans() {
  using namespace std::chrono;
  const year_month_day aujourdhui{floor<days>(system_clock::now())};
  year_month_day date = aujourdhui + years(2);
  if (!date.ok()) date = year_month_day_last(date.year(), month_day_last(date.month()));
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return texte;
}

// The object catalogue is plugged in before any command runs: food and water
// packed today get the expiry of their kind's keeping time, and again after
// a restart.
TEST(PontFoyer, GoBagFoodAndWaterGetTheirKindsEstimatedExpiry) {
  test::DossierTemporaire racine;
  std::int64_t membre = 0;
  std::set<std::string> attendues;
  for (int demarrage = 0; demarrage < 2; ++demarrage) {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    if (demarrage == 0) {
      attendues.insert(dans_deux_ans());
      membre = id_de(pont.appeler("enregistrer_membre",
                                  R"({"membre":{"prenom":"Aline","categorie":"adulte",)"
                                  R"("traitements":"","allergies":"","notes":""}})"));
      ASSERT_GT(membre, 0);
      const std::string debut = R"({"article":{"membre_id":)" + std::to_string(membre);
      ASSERT_GT(
          id_de(pont.appeler("enregistrer_article_sac",
                             debut + R"(,"nom":"Riz basmati","quantite":2,"present":true}})")),
          0);
      ASSERT_GT(id_de(pont.appeler("enregistrer_article_sac",
                                   debut + R"(,"nom":"Eau minérale","quantite":4,"present":true,)"
                                           R"("litres":1.5}})")),
                0);
      attendues.insert(dans_deux_ans());  // midnight may pass meanwhile
    }
    const Json sac =
        Json::parse(pont.appeler("sac", R"({"membreId":)" + std::to_string(membre) + "}"));
    ASSERT_EQ(sac["articles"].size(), 2u);
    for (const Json& article : sac["articles"]) {
      const Json& estimee = article["peremption_estimee"];
      ASSERT_TRUE(estimee.is_string()) << article.dump();
      EXPECT_TRUE(attendues.contains(estimee.get<std::string>())) << article.dump();
    }
    EXPECT_EQ(sac["articles"][1]["litres"], 1.5);
    EXPECT_EQ(pont.arreter(), 0);
  }
}

// Sets the territory the way the household's settings keep it, in the
// encrypted database of a stopped program (key from coffre.cle).
void ecrire_territoire(const fs::path& racine, const std::string& code) {
  const fs::path donnees = racine / "donnees";
  const auto octets = test::lire_octets(donnees / "coffre.cle");
  ASSERT_EQ(octets.size(), 32u);
  Cle32 cle;
  std::copy_n(octets.begin(), 32, cle.data());
  auto base = moteur::ouvrir_base_chiffree(donnees / "foyer" / "foyer.sqlite", cle);
  ASSERT_TRUE(base) << base.error().texte();
  ASSERT_TRUE(moteur::ecrire_reglage(*base, "territoire", code));
}

// Every citation of the set: the DGSCGC reference at a page, no article.
void verifier_jeu_france(const std::string& reponse) {
  const Json jeu = Json::parse(reponse);
  ASSERT_TRUE(jeu.is_object()) << reponse;
  EXPECT_EQ(jeu["territoire"], "fr");
  std::vector<std::string> ids;
  std::size_t etapes = 0;
  const std::string prefixe =
      R"j({"document":"dgscgc-psc-2026","libelle":"DGSCGC, Premiers secours citoyen (2026)","page":)j";
  auto citation = [&](const Json& source) {
    const std::string s = json_compact(source);
    EXPECT_TRUE(s.starts_with(prefixe) && s.ends_with(R"(,"article":null})")) << s;
    EXPECT_TRUE(source["page"].is_number_unsigned()) << s;
  };
  for (const auto& f : jeu["fiches"]) {
    ids.push_back(f["id"]);
    for (const auto& e : f["etapes"]) {
      citation(e["source"]);
      ++etapes;
    }
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"alerter", "hemorragie", "etouffement", "inconscient",
                                           "arret-cardiaque", "perte-connaissance", "malaise",
                                           "brulure", "plaie", "traumatisme", "saignement-nez"}));
  EXPECT_EQ(etapes, 77u);
  ASSERT_EQ(jeu["conseils"].size(), 4u);
  for (const auto& c : jeu["conseils"]) citation(c["source"]);
  // A written step comes whole, and its sheet lists the pages its written
  // texts come from, in order of first use.
  const Json& hemorragie = jeu["fiches"][1];
  EXPECT_TRUE(hemorragie["etapes"][0]["texte"].get<std::string>().ends_with(
      "en écartant ses vêtements si besoin pour voir d'où vient le sang."));
  ASSERT_FALSE(hemorragie["sources_textes"].empty());
  // Each source is an https page, or the official document named with its
  // edition and no address.
  for (const auto& s : hemorragie["sources_textes"]) {
    if (s["adresse"].is_null()) {
      EXPECT_FALSE(s["edition"].get<std::string>().empty()) << s;
    } else {
      EXPECT_TRUE(s["adresse"].get<std::string>().starts_with("https://")) << s;
      EXPECT_TRUE(s["edition"].is_null()) << s;
    }
    EXPECT_FALSE(s["editeur"].get<std::string>().empty()) << s;
    EXPECT_FALSE(s["titre"].get<std::string>().empty()) << s;
    EXPECT_EQ(s["consulte_le"].get<std::string>().size(), 10u) << s;
  }
  EXPECT_TRUE(hemorragie["sources_textes"][0]["adresse"].is_null());
  EXPECT_EQ(hemorragie["sources_textes"][0]["edition"], "décembre 2023");
  // alerter, step 2: neither precision nor link.
  EXPECT_EQ(jeu["fiches"][0]["etapes"][1]["precisions"], Json::array());
  EXPECT_EQ(jeu["fiches"][0]["etapes"][1]["suites"], Json::array());
  EXPECT_EQ(json_compact(jeu["fiches"][4]["outil"]),
            R"({"genre":"rcp","frequence_min":100,"frequence_max":120,"compressions_adulte":30,)"
            R"("compressions_enfant":15,"insufflations":2,"duree_insufflations_s":5,)"
            R"("relais_s":120,"source":)" +
                prefixe + R"(30,"article":null}})");
  EXPECT_EQ(jeu["fiches"][1]["outil"]["libelle"], "Garrot posé");
  EXPECT_EQ(jeu["fiches"][1]["outil"]["source"]["page"], 19);
  EXPECT_EQ(jeu["fiches"][7]["outil"]["libelle"], "Refroidissement");
  EXPECT_EQ(jeu["fiches"][7]["outil"]["minimum_s"], 600);
  EXPECT_EQ(jeu["fiches"][7]["outil"]["conseille_s"], 1200);
  EXPECT_EQ(jeu["fiches"][10]["outil"]["libelle"], "Narines comprimées");
  EXPECT_EQ(jeu["fiches"][10]["outil"]["conseille_s"], 600);
}

TEST(PontFoyer, FirstAidFollowsTheTerritoryAcrossRestarts) {
  test::DossierTemporaire racine;
  {
    // A new household has no territory: France.
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    verifier_jeu_france(pont.appeler("premiers_secours", "{}"));
    EXPECT_EQ(pont.arreter(), 0);
  }
  for (const std::string code : {"uk", "us", "fr"}) {
    SCOPED_TRACE(code);
    ecrire_territoire(racine.chemin(), code);
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    const std::string reponse = pont.appeler("premiers_secours", "{}");
    if (code == "fr") {
      verifier_jeu_france(reponse);
    } else {
      EXPECT_EQ(reponse, "null");
    }
    EXPECT_EQ(pont.arreter(), 0);
  }
}

TEST(PontFoyer, StockAndCellarSurviveARestartAndStayEncrypted) {
  test::DossierTemporaire racine;
  const int annee = static_cast<int>(std::chrono::year_month_day{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())}
                                         .year());
  std::int64_t article = 0, lot = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    // A place with a cellar, saved as the Lieux page saves one; the room's
    // identifier is the one the program gave it.
    const std::int64_t lieu = id_de(pont.appeler(
        "enregistrer_habitation",
        R"({"habitation":{"nom":"MAISON-MARQUEE","role":"principal","commune":"Beaune",)"
        R"("logement":"maison","etage":0,"espace_refuge":false,"chauffage_combustion":false,)"
        R"("groupe_electrogene":false,"expositions":[],"notes":"",)"
        R"("pieces":[{"niveau":-1,"usage":"cave","equipements":[]}]}})"));
    ASSERT_GT(lieu, 0);
    const Json lieux = Json::parse(pont.appeler("habitations", "{}"));
    ASSERT_EQ(lieux.size(), 1u);
    const std::string piece = lieux[0]["pieces"][0]["uid"];
    article = id_de(pont.appeler(
        "enregistrer_article_stock",
        R"({"article":{"categorie":"eau","nom":"EAU-DU-PUITS-MARQUEE","quantite":10,)"
        R"("unite":"bouteille","emplacement":"RESERVE-MARQUEE","litres_par_unite":1.5}})"));
    const std::string id = std::to_string(article);
    EXPECT_EQ(pont.appeler("consommer", R"({"id":)" + id + R"(,"quantite":3})"), "null");
    EXPECT_EQ(pont.appeler("remettre", R"({"id":)" + id + R"(,"quantite":1})"), "null");
    lot = id_de(pont.appeler("entrer_en_cave",
                             R"({"entree":{"vin":{"domaine":"DOMAINE-MARQUE","millesime":2015},)"
                             R"("lot":{"habitation_id":)" +
                                 std::to_string(lieu) + R"(,"piece_uid":")" + piece +
                                 R"(","entrees":6,"prix":12.5,"boire_de":)" +
                                 std::to_string(annee - 1) + R"(,"boire_a":)" +
                                 std::to_string(annee + 5) + "}}}"));
    EXPECT_GT(id_de(pont.appeler("sortir_de_cave",
                                 R"({"sortie":{"lot_id":)" + std::to_string(lot) +
                                     R"(,"bouteilles":1,"motif":"bue","note":"NOTE-MARQUEE"}})")),
              0);
    EXPECT_EQ(pont.arreter(), 0);
  }

  for (const auto& entree : fs::recursive_directory_iterator(racine.chemin())) {
    if (!entree.is_regular_file()) continue;
    const std::string contenu = test::lire(entree.path());
    for (const std::string marque : {"EAU-DU-PUITS-MARQUEE", "RESERVE-MARQUEE", "DOMAINE-MARQUE",
                                     "NOTE-MARQUEE", "MAISON-MARQUEE"}) {
      EXPECT_EQ(contenu.find(marque), std::string::npos) << marque << " in " << entree.path();
    }
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json stocks = Json::parse(pont.appeler("stocks", "{}"));
  ASSERT_EQ(stocks.size(), 1u);
  EXPECT_EQ(stocks[0]["id"], article);
  EXPECT_EQ(stocks[0]["quantite"], 8.0);
  const Json cave = Json::parse(pont.appeler("cave", R"({"vides":false})"));
  ASSERT_EQ(cave["lots"].size(), 1u);
  EXPECT_EQ(cave["lots"][0]["id"], lot);
  EXPECT_EQ(cave["lots"][0]["restantes"], 5);
  EXPECT_EQ(cave["lots"][0]["statut"], "a-boire");
  EXPECT_EQ(cave["indicateurs"]["valeur"], 62.5);
  EXPECT_EQ(cave["vins"][0]["domaine"], "DOMAINE-MARQUE");
  const Json sorties =
      Json::parse(pont.appeler("sorties_cave", R"({"lotId":)" + std::to_string(lot) + "}"));
  ASSERT_EQ(sorties.size(), 1u);
  EXPECT_EQ(sorties[0]["note"], "NOTE-MARQUEE");
  EXPECT_EQ(pont.arreter(), 0);
}

// `n` accented characters (two bytes each).
std::string accents(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += "é";
  return s;
}

TEST(PontFoyer, TextsAreBoundedByOneRuleAndTheRefusalSpeaksTheInterfaceLanguage) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
  auto membre = [](const std::string& prenom, const std::string& notes) {
    return Json{{"membre", {{"prenom", prenom}, {"categorie", "adulte"}, {"traitements", ""},
                            {"allergies", ""}, {"notes", notes}}}}
        .dump();
  };
  auto refus = [](const std::pair<int, std::string>& r) {
    EXPECT_EQ(r.first, 400) << r.second;
    return r.first == 400 ? Json::parse(r.second).get<std::string>() : r.second;
  };
  EXPECT_GT(id_de(pont.appeler("enregistrer_membre", membre("Alex", accents(2000)))), 0);
  EXPECT_EQ(refus(pont.essayer("enregistrer_membre", membre("Alex", accents(2001)))),
            "Notes : 2000 caractères au plus.");
  EXPECT_EQ(refus(pont.essayer("enregistrer_membre", membre(std::string(201, 'a'), ""))),
            "Prénom : 200 caractères au plus.");
  const Json entree = {{"categorie", "evenement"}, {"texte", std::string(20'001, 'x')}};
  EXPECT_EQ(refus(pont.essayer("enregistrer_entree_carnet", Json{{"entree", entree}}.dump())),
            "Texte : 20000 caractères au plus.");
  EXPECT_EQ(Json::parse(pont.appeler("membres", "{}")).size(), 1u) << "a refused save left a row";

  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(refus(pont.essayer("enregistrer_membre", membre("Alex", accents(2001)))),
            "Notes: at most 2000 characters.");
  EXPECT_EQ(pont.arreter(), 0);
}

// A member's history as the page asks for it right after each save: the
// journal's rows are sealed by the save itself, so the read has nothing to
// write. The confidential columns show only whether they are filled.
TEST(PontFoyer, AMembersHistoryAnswersRightAfterEachSave) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
  Json membre = {{"prenom", "Basile"}, {"categorie", "adulte"}, {"poids_kg", 58},
                 {"traitements", ""},  {"allergies", ""},       {"notes", ""}};
  const std::int64_t id =
      id_de(pont.appeler("enregistrer_membre", Json{{"membre", membre}}.dump()));
  const std::string historique = Json{{"table", "membres"}, {"id", id}}.dump();
  auto actions = [](const Json& entrees) {
    std::vector<std::string> a;
    for (const Json& e : entrees) a.push_back(e["action"]);
    return a;
  };

  Json entrees = Json::parse(pont.appeler("historique", historique));
  ASSERT_TRUE(entrees.is_array()) << entrees;
  EXPECT_EQ(actions(entrees), std::vector<std::string>{"ajout"});
  EXPECT_EQ(entrees[0]["scellee"], true);
  EXPECT_EQ(entrees[0]["avant"], nullptr);
  EXPECT_EQ(entrees[0]["apres"]["prenom"], "Basile");

  membre["id"] = id;
  membre["poids_kg"] = 61;
  membre["notes"] = "Code du portail 4512";
  EXPECT_EQ(pont.appeler("enregistrer_membre", Json{{"membre", membre}}.dump()),
            std::to_string(id));
  const std::string reponse = pont.appeler("historique", historique);
  entrees = Json::parse(reponse);
  ASSERT_TRUE(entrees.is_array()) << reponse;
  EXPECT_EQ(actions(entrees), (std::vector<std::string>{"modification", "ajout"}));
  EXPECT_EQ(entrees[0]["scellee"], true);
  EXPECT_EQ(entrees[0]["avant"]["poids_kg"], 58);
  EXPECT_EQ(entrees[0]["apres"]["poids_kg"], 61);
  EXPECT_EQ(entrees[0]["avant"]["notes"], false);
  EXPECT_EQ(entrees[0]["apres"]["notes"], true);
  // The note itself never enters the history; its digits alone could match a
  // time or an id of the answer.
  EXPECT_EQ(reponse.find("portail"), std::string::npos);

  EXPECT_EQ(pont.appeler("historique", Json{{"table", "membres"}, {"id", id + 1}}.dump()), "[]");
  const Json verification = Json::parse(pont.appeler("verifier_journal", "{}"));
  EXPECT_EQ(verification["non_scellees"], 0);
  EXPECT_EQ(verification["intact"], true);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
