// Routes and reachable zones through the bridge: the real routing program on
// the fixture town compiled by the test, and a stand-in for the replies the
// real one never gives (recorded bodies, ferries, errors).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "paquets_essai.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::PontFoyer;
using Trie = nlohmann::json;

fs::path source() { return KAVELO_SOURCE_DIR; }
fs::path build() {
  const char* b = std::getenv("KAVELO_BUILD");
  return b != nullptr ? fs::path(b) : fs::path(KAVELO_BUILD_DIR);
}

// The fixture town compiled into the data folder; its named places.
Trie installer_ville(const fs::path& donnees) {
  const auto sortie = test::executer_programme(
      {"bash", (source() / "app/tests/itineraires/installer_ville_essai.sh").string(), donnees.string(),
       build().string()});
  EXPECT_EQ(sortie.statut, 0);
  return Trie::parse(sortie.sortie);
}

Json point(const Trie& lieux, const std::string& nom) { return Json::array({lieux[nom][0], lieux[nom][1]}); }

std::string texte_erreur(const std::pair<int, std::string>& r) {
  EXPECT_EQ(r.first, 400) << r.second;
  return r.first == 400 ? Json::parse(r.second).get<std::string>() : std::string();
}

// The shared reader: a /proc file whose process exits mid-read gives what
// came, where a stream iterator would throw.
using test::lire;

fs::path fichier_pid(const fs::path& racine) { return racine / "donnees/index/journaux/valhalla.pid"; }

pid_t pid_service(const fs::path& racine) {
  unsigned long enfant = 0, proprietaire = 0;
  if (std::sscanf(lire(fichier_pid(racine)).c_str(), "%lu %lu", &enfant, &proprietaire) != 2) return -1;
  return static_cast<pid_t>(enfant);
}

bool vivant(pid_t pid) {
  if (pid <= 0 || ::kill(pid, 0) != 0) return false;
  // A zombie waiting for its parent counts as ended.
  const std::string etat = lire("/proc/" + std::to_string(pid) + "/stat");
  const auto p = etat.rfind(')');
  // Unreadable while it exits: not yet a zombie, so not yet ended for its parent.
  if (p == std::string::npos || p + 2 >= etat.size()) return true;
  return etat[p + 2] != 'Z';
}

// Whether something listens on 127.0.0.1:8095 (or any address).
bool port_service_ecoute() {
  std::ifstream table("/proc/net/tcp");
  std::string ligne;
  std::getline(table, ligne);
  while (std::getline(table, ligne)) {
    std::istringstream champs(ligne);
    std::string numero, locale, distante, etat;
    champs >> numero >> locale >> distante >> etat;
    if (etat == "0A" && locale.ends_with(":1F9F")) return true;
  }
  return false;
}

// Ended: a zombie whose threads are all gone, its listening socket closed.
bool fini_bientot(pid_t pid) {
  for (int i = 0; i < 100 && (vivant(pid) || port_service_ecoute()); ++i) std::this_thread::sleep_for(50ms);
  return !vivant(pid) && !port_service_ecoute();
}

Json demande_route(const Trie& lieux, const std::vector<std::string>& noms, const std::vector<std::string>& profils) {
  Json points = Json::array();
  for (const auto& n : noms) points.push_back(point(lieux, n));
  return Json{{"points", points}, {"profils", profils}, {"eviter", Json::array()}};
}

TEST(PontItineraires, TheFirstRouteStartsTheServiceWhichTheStopOfTheBridgeEnds) {
  test::DossierTemporaire racine;
  const Trie lieux = installer_ville(racine / "donnees");
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_TRUE(Json::parse(pont.appeler("statut", "{}"))["itineraires"].get<bool>());

  const auto debut = std::chrono::steady_clock::now();
  const Json r = Json::parse(pont.appeler("calculer_itineraire", demande_route(lieux, {"pasteur_gare", "zola_poste"}, {"voiture"}).dump()));
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_LT(duree, 1s);
  EXPECT_GT(r["longueur_km"].get<double>(), 0.5);
  EXPECT_EQ(r["troncons"].size(), 1u);
  EXPECT_EQ(r["coordonnees"].front(), point(lieux, "pasteur_gare"));
  EXPECT_EQ(r["coordonnees"].back(), point(lieux, "zola_poste"));
  // No elevation installed: no elevation results.
  EXPECT_TRUE(r["denivele_positif_m"].is_null());
  EXPECT_TRUE(r["duree_relief_s"].is_null());
  EXPECT_EQ(r["profil_altitude"], Json::array());

  // The pid file names the service and the bridge.
  unsigned long enfant = 0, proprietaire = 0;
  ASSERT_EQ(std::sscanf(lire(fichier_pid(racine.chemin())).c_str(), "%lu %lu", &enfant, &proprietaire), 2);
  EXPECT_EQ(proprietaire, static_cast<unsigned long>(pont.pid()));
  EXPECT_TRUE(vivant(static_cast<pid_t>(enfant)));
  const std::string journal = lire(racine / "donnees/index/journaux/valhalla.log");
  EXPECT_NE(journal.find("listening"), std::string::npos) << journal;

  // Eight requests at once, all answered by the one service.
  std::vector<std::thread> fils;
  std::atomic<int> reussis{0};
  for (int i = 0; i < 8; ++i) {
    fils.emplace_back([&] {
      const auto x = pont.essayer("zone_atteignable", Json{{"point", point(lieux, "pasteur_poste")}, {"profil", "pied"},
                                                           {"minutes", 10}, {"eviter", Json::array()}}.dump());
      if (x.first == 200) ++reussis;
    });
  }
  for (auto& f : fils) f.join();
  EXPECT_EQ(reussis.load(), 8);
  EXPECT_EQ(pid_service(racine.chemin()), static_cast<pid_t>(enfant));

  // Killed between two requests: the next one starts it again.
  ::kill(static_cast<pid_t>(enfant), SIGKILL);
  ASSERT_TRUE(fini_bientot(static_cast<pid_t>(enfant)));
  const Json r2 = Json::parse(pont.appeler("calculer_itineraire", demande_route(lieux, {"pasteur_gare", "zola_poste"}, {"voiture"}).dump()));
  EXPECT_EQ(r2["longueur_km"], r["longueur_km"]);
  const pid_t nouveau = pid_service(racine.chemin());
  EXPECT_NE(nouveau, static_cast<pid_t>(enfant));
  EXPECT_TRUE(vivant(nouveau));

  EXPECT_EQ(pont.arreter(), 0);
  EXPECT_TRUE(fini_bientot(nouveau));
  EXPECT_FALSE(fs::exists(fichier_pid(racine.chemin())));
}

TEST(PontItineraires, AReachableZoneIsItsOutlineAsTextWithSortedKeys) {
  test::DossierTemporaire racine;
  const Trie lieux = installer_ville(racine / "donnees");
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const auto zone = [&](const std::string& profil, int minutes) {
    return pont.essayer("zone_atteignable", Json{{"point", point(lieux, "pasteur_poste")}, {"profil", profil},
                                                 {"minutes", minutes}, {"eviter", Json::array()}}.dump());
  };
  EXPECT_EQ(texte_erreur(zone("hors-piste", 10)), "profil inconnu : hors-piste");
  EXPECT_FALSE(fs::exists(fichier_pid(racine.chemin())));  // nothing started for it
  const auto r = zone("pied", 10);
  ASSERT_EQ(r.first, 200) << r.second;
  const std::string texte = Json::parse(r.second).get<std::string>();
  EXPECT_TRUE(texte.starts_with(R"({"coordinates":[[[)")) << texte;
  EXPECT_TRUE(texte.ends_with(R"(]]],"type":"Polygon"})")) << texte;
  const Trie g = Trie::parse(texte);
  EXPECT_EQ(g["coordinates"][0].front(), g["coordinates"][0].back());
  EXPECT_EQ(texte_erreur(zone("pied", 0)), "Aucune zone calculée depuis ce point.");
  EXPECT_EQ(pont.arreter(), 0);  // stops the service with it
}

TEST(PontItineraires, ARoutePlannedAndSavedIsReadBackAfterARestartAndComputedAgainTheSame) {
  test::DossierTemporaire racine;
  const Trie lieux = installer_ville(racine / "donnees");
  const Json demande = demande_route(lieux, {"gare_ouest", "zola_poste", "route_du_bac"}, {"voiture", "pied"});
  Json element;
  double longueur = 0;
  pid_t service = -1;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    const Json r = Json::parse(pont.appeler("calculer_itineraire", demande.dump()));
    longueur = r["longueur_km"];
    ASSERT_EQ(r["troncons"].size(), 2u);
    EXPECT_EQ(r["troncons"][1]["profil"], "pied");
    Json ligne = Json::array();
    for (const auto& c : r["coordonnees"]) ligne.push_back(c);
    element = Json{{"id", nullptr},
                   {"genre", "trace"},
                   {"nom", "Vers le bac"},
                   {"notes", ""},
                   {"couleur", "#0b7285"},
                   {"geometrie", Json{{"type", "LineString"}, {"coordinates", ligne}}.dump()},
                   {"categorie", "itineraire"},
                   {"trajet", Json{{"points", demande["points"]}, {"profils", demande["profils"]},
                                   {"eviterFerries", false}, {"eviterGrandsAxes", false}}.dump()},
                   {"objet_radio", nullptr},
                   {"lieu", nullptr},
                   {"infos", nullptr}};
    const auto enregistre = pont.essayer("enregistrer_element_carte", Json{{"element", element}}.dump());
    ASSERT_EQ(enregistre.first, 200) << enregistre.second;
    service = pid_service(racine.chemin());
    EXPECT_EQ(pont.arreter(), 0);
  }
  EXPECT_TRUE(fini_bientot(service));
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json elements = Json::parse(pont.appeler("elements_carte", "{}"));
  const Json* trace = nullptr;
  for (const auto& e : elements) {
    if (e["nom"] == "Vers le bac") trace = &e;
  }
  ASSERT_NE(trace, nullptr) << elements.dump();
  EXPECT_EQ((*trace)["categorie"], "itineraire");
  EXPECT_EQ((*trace)["couleur"], "#0b7285");
  EXPECT_EQ((*trace)["geometrie"], element["geometrie"]);
  EXPECT_EQ((*trace)["trajet"], element["trajet"]);
  const Json r = Json::parse(pont.appeler("calculer_itineraire", demande.dump()));
  EXPECT_EQ(r["longueur_km"].get<double>(), longueur);
  EXPECT_TRUE(vivant(pid_service(racine.chemin())));
  EXPECT_EQ(pont.arreter(), 0);
}

// The stand-in as the routing program, recording what it receives.
struct Remplacant {
  test::DossierTemporaire racine;
  fs::path corps = racine / "corps.jsonl";
  std::unique_ptr<PontFoyer> pont;
  explicit Remplacant(const std::string& mode, const std::string& isochrone = {}) {
    // A road graph to find: the stand-in ignores it.
    fs::create_directories(racine / "donnees/carte/itineraires/reseau/tuiles");
    std::ofstream(racine / "donnees/carte/itineraires/reseau/valhalla.json") << "{}";
    test::OptionsPont o;
    o.environnement = {{"TEMBRA_ITINERAIRES", (source() / "app/tests/itineraires/service_essai.py").string()},
                       {"ITINERAIRES_ESSAI", mode},
                       {"ITINERAIRES_ESSAI_CORPS", corps.string()}};
    if (!isochrone.empty()) o.environnement.emplace_back("ITINERAIRES_ESSAI_ISOCHRONE", isochrone);
    pont = std::make_unique<PontFoyer>(racine.chemin(), o);
  }
  // The orderly stop, which stops the stand-in with it.
  ~Remplacant() { pont->arreter(); }
  std::vector<Trie> recus() const {
    std::vector<Trie> r;
    std::ifstream f(corps);
    for (std::string l; std::getline(f, l);) r.push_back(Trie::parse(l));
    return r;
  }
};

TEST(PontItineraires, RouteRequestsCarryTheirMembersAndGroupTheStretches) {
  Remplacant r("enregistre");
  ASSERT_TRUE(r.pont->pret());
  const Json trois = {{"points", {{5.0, 45.0}, {5.01, 45.0}, {5.02, 45.0}}}, {"profils", {"pied"}},
                      {"eviter", Json::array()}, {"eviterGrandsAxes", true}, {"langue", "en-GB"}};
  const Json a = Json::parse(r.pont->appeler("calculer_itineraire", trois.dump()));
  auto recus = r.recus();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0]["action"], "route");
  EXPECT_EQ(recus[0]["corps"].get<std::string>(),
            R"({"costing":"pedestrian","costing_options":{"pedestrian":{"use_tracks":1.0,"walkway_factor":0.7}},)"
            R"("exclude_polygons":[],"language":"en-US","locations":[{"lat":45.0,"lon":5.0},{"lat":45.0,"lon":5.01},)"
            R"({"lat":45.0,"lon":5.02}],"units":"kilometers"})");
  ASSERT_EQ(a["troncons"].size(), 2u);
  EXPECT_EQ(a["troncons"][0]["profil"], "pied");
  EXPECT_EQ(a["troncons"][1]["profil"], "pied");
  EXPECT_EQ(a["troncons"][1]["debut"], 1);
  EXPECT_EQ(a["coordonnees"].size(), 3u);

  // Car, off trail, car: two route requests and one straight line.
  const Json quatre = {{"points", {{5.0, 45.0}, {5.01, 45.0}, {5.02, 45.01}, {5.03, 45.01}}},
                       {"profils", {"voiture", "hors-piste", "voiture"}},
                       {"eviter", Json::array()},
                       {"eviterFerries", true}};
  const Json b = Json::parse(r.pont->appeler("calculer_itineraire", quatre.dump()));
  recus = r.recus();
  ASSERT_EQ(recus.size(), 3u);
  EXPECT_NE(recus[1]["corps"].get<std::string>().find(R"("costing_options":{"auto":{"use_ferry":0.0}})"), std::string::npos);
  EXPECT_EQ(b["coordonnees"].size(), 4u);
  ASSERT_EQ(b["troncons"].size(), 3u);
  EXPECT_EQ(b["troncons"][1]["profil"], "hors-piste");
  EXPECT_EQ(b["troncons"][1]["debut"], 1);
  EXPECT_EQ(b["troncons"][2]["debut"], 2);
}

TEST(PontItineraires, AFerryIsWarnedOnceAndFailuresComeBackAsTheServiceSaysThem) {
  {
    Remplacant r("ferry");
    const Json d = {{"points", {{5.0, 45.0}, {5.01, 45.0}}}, {"profils", {"voiture"}}, {"eviter", Json::array()}};
    const Json a = Json::parse(r.pont->appeler("calculer_itineraire", d.dump()));
    EXPECT_TRUE(a["ferry"].get<bool>());
    EXPECT_EQ(a["etapes"][0]["instruction"], "Prenez le ferry. Traversée en ferry : service non garanti en crise.");
    EXPECT_EQ(a["etapes"][1]["instruction"], "Débarquez.");
    EXPECT_TRUE(a["etapes"][0]["ferry"].get<bool>());
    EXPECT_TRUE(a["etapes"][1]["ferry"].get<bool>());
  }
  {
    Remplacant r("erreur400");
    const Json d = {{"points", {{5.0, 45.0}, {5.01, 45.0}}}, {"profils", {"voiture"}}, {"eviter", Json::array()}};
    EXPECT_EQ(texte_erreur(r.pont->essayer("calculer_itineraire", d.dump())), "X");
    Json avec = d;
    avec["eviter"] = {{{5.1, 45.1}, {5.2, 45.1}, {5.2, 45.2}}};
    EXPECT_EQ(texte_erreur(r.pont->essayer("calculer_itineraire", avec.dump())),
              "aucun trajet ne contourne les zones de danger: X");
    // No context on the reachable zone's failures.
    EXPECT_EQ(texte_erreur(r.pont->essayer("zone_atteignable", Json{{"point", {5.0, 45.0}}, {"profil", "velo"},
                                                                     {"minutes", 5}, {"eviter", avec["eviter"]}}.dump())),
              "X");
  }
  {
    Remplacant r("erreur500");
    const Json d = {{"points", {{5.0, 45.0}, {5.01, 45.0}}}, {"profils", {"velo"}}, {"eviter", Json::array()}};
    EXPECT_EQ(texte_erreur(r.pont->essayer("calculer_itineraire", d.dump())), "calcul impossible");
  }
}

TEST(PontItineraires, TheReachableZoneRequestAndItsRepliesWithoutGeometry) {
  const Json d = {{"point", {5.0, 45.0}}, {"profil", "voiture"}, {"minutes", 0}, {"eviter", {{{1.0, 2.0}, {3.0, 4.0}}}}};
  {
    Remplacant r("enregistre");
    EXPECT_EQ(texte_erreur(r.pont->essayer("zone_atteignable", d.dump())), "Aucune zone calculée depuis ce point.");
    const auto recus = r.recus();
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0]["action"], "isochrone");
    EXPECT_EQ(recus[0]["corps"].get<std::string>(),
              R"({"contours":[{"time":0}],"costing":"auto","denoise":0.5,"exclude_polygons":[],"generalize":50,)"
              R"("locations":[{"lat":45.0,"lon":5.0}],"polygons":true})");
  }
  Remplacant avec("enregistre", R"({"features":[{"geometry":{"type":"Polygon","coordinates":[[[1,2],[3,4],[1,2]]]}}]})");
  const auto z = avec.pont->essayer("zone_atteignable", d.dump());
  ASSERT_EQ(z.first, 200) << z.second;
  EXPECT_EQ(Json::parse(z.second).get<std::string>(), R"({"coordinates":[[[1,2],[3,4],[1,2]]],"type":"Polygon"})");
}

TEST(PontItineraires, WhatIsRefusedBeforeAnythingStarts) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_FALSE(Json::parse(pont.appeler("statut", "{}"))["itineraires"].get<bool>());
  const struct {
    Json corps;
    const char* texte;
  } cas[] = {
      {{{"points", {{5.0, 45.0}}}, {"profils", {"pied"}}, {"eviter", Json::array()}}, "Il faut un départ et une arrivée."},
      {{{"points", {{5.0, 45.0}, {5.1, 45.0}, {5.2, 45.0}, {5.3, 45.0}}}, {"profils", {"voiture", "voiture"}},
        {"eviter", Json::array()}},
       "Il faut un profil par tronçon : 3 tronçons, 2 profils."},
      {{{"points", {{5.0, 45.0}, {5.1, 45.0}}}, {"profils", {"trottinette"}}, {"eviter", Json::array()}},
       "profil inconnu : trottinette"},
      {{{"points", {{5.0, 45.0}, {5.1, 45.0}}}, {"profils", {"voiture"}}, {"eviter", Json::array()}},
       "Le graphe des itinéraires n'est pas encore construit."},
  };
  for (const auto& c : cas) EXPECT_EQ(texte_erreur(pont.essayer("calculer_itineraire", c.corps.dump())), c.texte);
  // Off trail needs no graph at all.
  const Json hors = {{"points", {{5.0, 45.0}, {5.0, 45.0 + 3000 / 111195.08023353292}}},
                     {"profils", {"hors-piste"}}, {"eviter", Json::array()}, {"langue", "en-GB"}};
  const Json h = Json::parse(pont.appeler("calculer_itineraire", hors.dump()));
  ASSERT_EQ(h["etapes"].size(), 1u);
  EXPECT_NEAR(h["duree_s"].get<double>(), 3600, 1e-6);
  EXPECT_EQ(h["etapes"][0]["type_manoeuvre"], 0);
  EXPECT_TRUE(h["etapes"][0]["hors_piste"].get<bool>());
  EXPECT_EQ(h["etapes"][0]["instruction"], "Off trail, in a straight line to the next waypoint.");
  EXPECT_FALSE(fs::exists(fichier_pid(racine.chemin())));
  // An argument of the wrong type is the spine's refusal.
  EXPECT_EQ(pont.essayer("zone_atteignable", R"({"point":[5,45],"profil":"pied","minutes":-1,"eviter":[]})").first, 400);
}

TEST(PontItineraires, WithTheGraphButNoProgramRoutingIsUnavailable) {
  test::DossierTemporaire racine;
  const Trie lieux = installer_ville(racine / "donnees");
  test::OptionsPont o;
  o.environnement = {{"TEMBRA_ITINERAIRES", (racine / "nulle-part/tembra_itineraires").string()}};
  PontFoyer pont(racine.chemin(), o);
  ASSERT_TRUE(pont.pret());
  EXPECT_FALSE(Json::parse(pont.appeler("statut", "{}"))["itineraires"].get<bool>());
  EXPECT_EQ(texte_erreur(pont.essayer("calculer_itineraire",
                                      demande_route(lieux, {"pasteur_gare", "zola_poste"}, {"voiture"}).dump())),
            "Le service d'itinéraires n'est pas installé dans outils/itineraires.");
  EXPECT_FALSE(fs::exists(fichier_pid(racine.chemin())));
}

TEST(PontItineraires, TwoBuildsOfTheNetworkNameThePacksToDownloadAgainAndStartNothing) {
  test::DossierTemporaire racine;
  const Trie lieux = installer_ville(racine / "donnees");
  const fs::path zones = racine / "donnees/carte/itineraires/reseau/zones";
  fs::create_directories(zones);
  std::ofstream(zones / "france") << "Construction du graphe : reseau 1\n";
  std::ofstream(zones / "allemagne") << "Construction du graphe : reseau 1\n";
  std::ofstream(zones / "pologne") << "Construction du graphe : reseau 2\n";
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const std::string texte =
      "Les itinéraires installés viennent de deux versions du réseau routier, qui ne se raccordent plus entre "
      "elles. Retéléchargez « Pack Allemagne », « Itinéraires France et Corse » depuis la page Packs pour calculer de "
      "nouveau des trajets.";
  EXPECT_EQ(texte_erreur(pont.essayer("calculer_itineraire", demande_route(lieux, {"pasteur_gare", "zola_poste"}, {"voiture"}).dump())),
            texte);
  EXPECT_EQ(texte_erreur(pont.essayer("zone_atteignable", Json{{"point", point(lieux, "pasteur_poste")}, {"profil", "pied"},
                                                               {"minutes", 10}, {"eviter", Json::array()}}.dump())),
            texte);
  EXPECT_FALSE(fs::exists(fichier_pid(racine.chemin())));
}

TEST(PontItineraires, ARouteOverRaisedGroundCountsItsClimb) {
  test::DossierTemporaire racine;
  const Trie lieux = installer_ville(racine / "donnees");
  // The town rises 100 m per km northwards: 0.009 degree of latitude.
  test::ecrire_tuile_hgt(racine / "donnees/carte/relief", 45, 5, 1201,
                         [](double lat, double) { return 100 + (lat - 45) * 111195.08 / 10; });
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json r = Json::parse(pont.appeler("calculer_itineraire", demande_route(lieux, {"pasteur_gare", "pasteur_poste"}, {"pied"}).dump()));
  EXPECT_NEAR(r["denivele_positif_m"].get<double>(), 60, 2);
  EXPECT_EQ(r["denivele_negatif_m"].get<double>(), 0);
  EXPECT_FALSE(r["profil_altitude"].empty());
  EXPECT_NEAR(r["duree_relief_s"].get<double>(), r["duree_s"].get<double>() + 6 * r["denivele_positif_m"].get<double>(), 1);
  EXPECT_EQ(pont.arreter(), 0);
}

// An update package, even one refused, first ends the routing service: the
// next route starts it again on what is on disk.
TEST(PontItineraires, AnUpdatePackageInstallationEndsTheRunningServiceFirst) {
  test::DossierTemporaire racine;
  test::DossierTemporaire cles;
  const test::CleEssai cle = test::cle_essai(cles.chemin());
  const Trie lieux = installer_ville(racine / "donnees");
  const fs::path non_signe = racine / "choisi" / "non-signe";
  test::ecrire_paquet_essai({{"dossier", non_signe.string()}, {"nom", "Sans signature"}, {"version", "1"},
                             {"cle", cle.prive.string()}, {"forme", "aucune"},
                             {"fichiers", Json::array({{{"chemin", "donnees/notes/x.txt"}, {"texte", "x"}}})}});
  test::OptionsPont options;
  options.environnement = {{"TEMBRA_CLE_PAQUETS", cle.publique_hex}};
  PontFoyer pont(racine.chemin(), options);
  ASSERT_TRUE(pont.pret());
  const std::string route = demande_route(lieux, {"pasteur_gare", "zola_poste"}, {"voiture"}).dump();
  pont.appeler("calculer_itineraire", route);
  const pid_t service = pid_service(racine.chemin());
  ASSERT_TRUE(vivant(service));

  EXPECT_EQ(texte_erreur(pont.essayer("installer_mise_a_jour", Json{{"dossier", non_signe.string()}}.dump())),
            "Paquet non signé : rien ne garantit son origine, il est refusé.");
  EXPECT_TRUE(fini_bientot(service));
  EXPECT_FALSE(fs::exists(racine / "donnees" / "notes"));
  pont.appeler("calculer_itineraire", route);
  EXPECT_NE(pid_service(racine.chemin()), service);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
