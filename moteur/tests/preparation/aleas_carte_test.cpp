#include "preparation/aleas_carte.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "cartes/bases_carte.hpp"
#include "cartes/carte_essai.hpp"
#include "dossier_temporaire.hpp"
#include "plan_crise/risques_carte.hpp"

namespace kavelo::moteur {
namespace {

const CataloguePreparation& fr() {
  return catalogue_preparation(Territoire::France);
}
const CataloguePreparation& uk() {
  return catalogue_preparation(Territoire::RoyaumeUni);
}
const CataloguePreparation& us() {
  return catalogue_preparation(Territoire::EtatsUnis);
}

// The place stands at (0, 45); sites are put due north of it.
Habitation lieu() {
  Habitation h;
  h.lat = 45;
  h.lon = 0;
  return h;
}

// The northernmost latitude at most `km` from the place.
double latitude_a(double km) {
  double lat = 45 + km / 111.19492664455873;
  while (distance_entre_km(0, 45, 0, lat) > km) lat = std::nextafter(lat, 0.0);
  return lat;
}

SiteRisque site(std::string nom, std::string genre, double km,
                std::optional<double> rayon = std::nullopt, bool iode = false) {
  return {rayon, std::move(nom), std::move(genre), 0, latitude_a(km), iode};
}

AleasCarte evaluer(const CataloguePreparation& cat, std::vector<SiteRisque> sites,
                   const Habitation& h = lieu()) {
  return evaluer_aleas_carte(cat, h, std::optional(std::move(sites)), {}, {});
}

std::vector<std::string> textes(const std::vector<Constat>& constats) {
  std::vector<std::string> t;
  for (const auto& c : constats) t.push_back(c.texte);
  return t;
}

TEST(AleasCarte, NuclearFindingsPerTerritoryAndRadius) {
  struct Cas {
    const CataloguePreparation* cat;
    SiteRisque site;
    std::string texte;  // empty: no finding
  };
  const std::vector<Cas> cas = {
      {&fr(), site("Centrale d'essai", "nucleaire", 5, 10, true),
       "Centrale d'essai à 5 km : dans son plan particulier d'intervention (10 km, Géorisques), "
       "avec distribution préventive d'iode"},
      {&fr(), site("Centrale d'essai", "nucleaire", 5, 10, false),
       "Centrale d'essai à 5 km : dans son plan particulier d'intervention (10 km, Géorisques)"},
      {&fr(), site("", "nucleaire", 12),
       "Installation nucléaire à 12 km : dans le rayon de distribution préventive des comprimés "
       "d'iode (20 km)"},
      {&fr(), site("", "nucleaire", 29.9), ""},
      {&fr(), site("Petit rayon", "nucleaire", 6, 5), ""},
      {&uk(), site("", "nucleaire", 29.9),
       "Nuclear power plant, 19 mi (30 km) away: inside the 30 km outline planning zone of a "
       "nuclear power station (REPPIR 2019)"},
      {&uk(), site("Essai", "nucleaire", 5, 10),
       "Essai, 3.1 mi (5 km) away: inside its detailed emergency planning zone (6.2 mi (10 km))"},
      {&us(), site("Essai", "nucleaire", 5, 10),
       "Essai, 3.1 mi (5 km) away: inside its emergency planning zone (6.2 mi (10 km))"},
      {&us(), site("", "nucleaire", 12),
       "Nuclear power plant, 7.5 mi (12 km) away: inside the 10-mile (16 km) emergency planning "
       "zone, where states may plan for potassium iodide (NRC)"},
      {&us(), site("", "nucleaire", 29.9),
       "Nuclear power plant, 19 mi (30 km) away: inside the 50-mile (80 km) ingestion exposure "
       "pathway zone (NRC, food and water monitoring)"},
      {&us(), site("", "nucleaire", 81), ""},
      // Only the exact kind counts as nuclear.
      {&fr(), site("Majuscule", "Nucleaire", 5, 10), ""},
  };
  for (const Cas& c : cas) {
    const auto a = evaluer(*c.cat, {c.site});
    if (c.texte.empty()) {
      EXPECT_TRUE(a.constats.empty()) << c.site.nom << " " << c.site.genre;
    } else {
      ASSERT_EQ(a.constats.size(), 1u) << c.texte;
      EXPECT_EQ(a.constats[0].texte, c.texte);
      EXPECT_EQ(a.constats[0].scenario, "nucleaire");
      EXPECT_EQ(a.constats[0].genre, "centrale");
    }
  }
}

TEST(AleasCarte, TheIngestionFindingCarriesItsOwnValues) {
  const auto a = evaluer(us(), {site("", "nucleaire", 29.9)});
  ASSERT_EQ(a.constats.size(), 1u);
  const Json& v = a.constats[0].valeurs;
  EXPECT_EQ(v["rayon_km"], 80.5);
  EXPECT_EQ(v["ingestion"], true);
  EXPECT_EQ(v["iode"], false);
  EXPECT_EQ(v["rayon_defaut_km"], 16.1);
  ASSERT_TRUE(a.centrale);
  EXPECT_FALSE(a.centrale->dans_le_rayon);

  const auto b = evaluer(fr(), {site("Centrale d'essai", "nucleaire", 5, 10, true)});
  EXPECT_EQ(b.constats[0].valeurs.dump(),
            R"({"nom":"Centrale d'essai","distance_km":)" +
                b.constats[0].valeurs["distance_km"].dump() +
                R"(,"rayon_km":10.0,"iode":true,"rayon_defaut_km":20.0})");
}

TEST(AleasCarte, RetainsTheNearestSiteInsideItsRadiusOverANearerOneOutside) {
  const auto a = evaluer(fr(), {site("Proche", "nucleaire", 3, 2), site("Loin", "nucleaire", 8, 10),
                                site("Plus loin", "nucleaire", 9, 10)});
  ASSERT_TRUE(a.centrale);
  EXPECT_EQ(a.centrale->nom, "Loin");
  EXPECT_TRUE(a.centrale->dans_le_rayon);
  // None inside: the nearest of all.
  const auto b = evaluer(fr(), {site("Loin", "nucleaire", 50), site("Proche", "nucleaire", 40)});
  EXPECT_EQ(b.centrale->nom, "Proche");
  // A tie keeps the earlier entry.
  const auto c = evaluer(fr(), {site("Premier", "nucleaire", 5), site("Second", "nucleaire", 5)});
  EXPECT_EQ(c.centrale->nom, "Premier");
}

TEST(AleasCarte, AnIndustrialSiteUpTo10KmGivesTheFindingAndTheAlertPoint) {
  const std::vector<std::string> choisis;
  for (const auto& [km, attendu] :
       std::vector<std::pair<double, bool>>{{10, true}, {10.01, false}}) {
    const auto a = evaluer(fr(), {site("Dépôt (Lyon)", "seveso", km)});
    ASSERT_TRUE(a.seveso);  // the nearest industrial site, whatever its distance
    const auto points = points_sites_proches(fr(), a, {}, choisis, {});
    if (!attendu) {
      EXPECT_TRUE(a.constats.empty());
      EXPECT_TRUE(points.empty());
      continue;
    }
    EXPECT_EQ(textes(a.constats), std::vector<std::string>{"Site Seveso « Dépôt (Lyon) » à 10 km"});
    EXPECT_EQ(a.constats[0].scenario, "industriel");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].cle, "alerte-seveso");
    EXPECT_EQ(points[0].texte,
              "Site Seveso « Dépôt (Lyon) » à 10 km : demandez en mairie comment la population est "
              "alertée (sirènes, automate d'appel) et faites-y inscrire votre numéro.");
    EXPECT_EQ(points[0].niveau, NiveauRecommandation::Info);
    EXPECT_EQ(points[0].source->page, 17);
    EXPECT_EQ(points[0].action->genre, ActionRecommandation::Genre::Checklist);
    EXPECT_EQ(points[0].valeurs["nom"], "Dépôt (Lyon)");
  }
  const auto uk_a = evaluer(uk(), {site("Works", "industriel", 2.5)});
  EXPECT_EQ(textes(uk_a.constats),
            std::vector<std::string>{"COMAH site “Works”, 1.6 mi (2.5 km) away"});
  EXPECT_EQ(points_sites_proches(uk(), uk_a, {}, choisis, {})[0].source->page, 15);
  const auto us_a = evaluer(us(), {site("Plant", "seveso", 2.5)});
  EXPECT_EQ(textes(us_a.constats),
            std::vector<std::string>{"Hazardous industrial site “Plant”, 1.6 mi (2.5 km) away"});

  // Once the household asked about the alert, the point goes.
  TacheLieu faite;
  faite.scenario = "socle";
  faite.cle = "automates";
  faite.fait_le = "2026-01-02";
  const auto a = evaluer(fr(), {site("Dépôt (Lyon)", "seveso", 3)});
  EXPECT_TRUE(points_sites_proches(fr(), a, std::span(&faite, 1), choisis, {}).empty());
}

TEST(AleasCarte, FloodZonesGiveOneLabelPerKindAndNameAndEveryCause) {
  std::vector<std::pair<double, double>> appels;
  const RechercheZones inondation = [&](double lon, double lat) {
    appels.emplace_back(lon, lat);
    return std::optional<std::vector<ZoneCarte>>(
        {{"debordement", "La Loire", "FR_TRI_tours", "Tours"},
         {"debordement", "La Loire", "FR_TRI_tours", "Tours"},
         {"submersion", "", "x", "Côte"}});
  };
  const auto a = evaluer_aleas_carte(fr(), lieu(), std::nullopt, inondation, {});
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0], std::make_pair(0.0, 45.0));
  ASSERT_TRUE(a.inondation_carte);
  EXPECT_EQ(a.inondation_carte->size(), 3u);
  EXPECT_EQ(
      textes(a.constats),
      (std::vector<std::string>{
          "D'après la carte : zone inondable par débordement de cours d'eau (La Loire), "
          "submersion marine, territoire à risque important « Tours » (Géorisques, scénario "
          "moyen)",
          "D'après la carte : zone de submersion marine, territoire à risque important « Côte "
          "» (Géorisques, scénario moyen)"}));
  EXPECT_EQ(a.constats[0].valeurs["causes"].size(), 3u);
  EXPECT_EQ(a.constats[0].valeurs["causes"][0].dump(),
            R"({"genre":"debordement","nom":"La Loire"})");
  EXPECT_EQ(a.constats[1].scenario, "submersion");
  EXPECT_EQ(a.constats[1].valeurs["causes"].size(), 1u);

  // English wording, and no submersion finding outside France.
  const auto b = evaluer_aleas_carte(uk(), lieu(), std::nullopt, inondation, {});
  EXPECT_EQ(textes(b.constats),
            std::vector<std::string>{"From the map: flood zone (river flooding (La Loire), coastal "
                                     "flooding)"});
  // An empty answer is kept, with no finding; no answer leaves it absent.
  const auto vide = evaluer_aleas_carte(
      fr(), lieu(), std::nullopt,
      [](double, double) { return std::optional(std::vector<ZoneCarte>{}); }, {});
  ASSERT_TRUE(vide.inondation_carte);
  EXPECT_TRUE(vide.constats.empty());
  const auto aucune = evaluer_aleas_carte(
      fr(), lieu(), std::nullopt,
      [](double, double) { return std::optional<std::vector<ZoneCarte>>(); }, {});
  EXPECT_FALSE(aucune.inondation_carte);
}

TEST(AleasCarte, TheFloodLookupReadsTheInstalledZoneDatabases) {
  test::DossierTemporaire dossier;
  // No flood database: the lookup answers nothing, and the place keeps no zone list.
  const auto sans =
      evaluer_aleas_carte(fr(), lieu(), std::nullopt,
                          recherche_zones(ouvrir_bases_zones_inondables(dossier.chemin())), {});
  EXPECT_FALSE(sans.inondation_carte);
  test_carte::creer_base_zones(
      dossier / "carte" / "zones-inondables-centre.sqlite",
      {{1, "debordement", "La Loire", "FR_TRI_tours", {test_carte::carre(-0.1, 44.9, 0.2)}},
       {2, "debordement", "Le Cher", "FR_TRI_tours", {test_carte::carre(3, 44.9, 0.2)}}});
  const auto a =
      evaluer_aleas_carte(fr(), lieu(), std::nullopt,
                          recherche_zones(ouvrir_bases_zones_inondables(dossier.chemin())), {});
  ASSERT_TRUE(a.inondation_carte);
  EXPECT_EQ(*a.inondation_carte,
            (std::vector<ZoneCarte>{{"debordement", "La Loire", "FR_TRI_tours", "Tours"}}));
  EXPECT_EQ(textes(a.constats),
            std::vector<std::string>{"D'après la carte : zone inondable par débordement de cours "
                                     "d'eau (La Loire), territoire à risque important « Tours » "
                                     "(Géorisques, scénario moyen)"});
}

TEST(AleasCarte, UnitedStatesZonesRetainTheHighestLevel) {
  struct Cas {
    std::vector<ZoneCarte> zones;
    std::vector<std::string> textes;
    bool feu;
  };
  const std::vector<Cas> cas = {
      {{{"feu-foret", "eleve", "", ""}, {"feu-foret", "modere", "", ""}},
       {"From the map: high wildfire hazard potential (USFS)"},
       true},
      {{{"feu-foret", "autre", "", ""}}, {"From the map: wildfire hazard potential (USFS)"}, true},
      {{{"seisme", "tres_eleve", "", ""},
        {"seisme", "extreme", "", ""},
        {"seisme", "modere", "", ""}},
       {"From the map: extreme seismic hazard (USGS, 2% probability in 50 years)"},
       false},
      {{{"seisme", "x", "", ""}},
       {"From the map: moderate seismic hazard (USGS, 2% probability in 50 years)"},
       false},
      {{{"feu-foret", "tres_eleve", "", ""}, {"seisme", "eleve", "", ""}},
       {"From the map: very high wildfire hazard potential (USFS)",
        "From the map: high seismic hazard (USGS, 2% probability in 50 years)"},
       true},
      {{{"AE", "", "", ""}}, {}, false},
  };
  for (const Cas& c : cas) {
    const auto a = evaluer_aleas_carte(us(), lieu(), std::nullopt, {},
                                       [&](double, double) { return std::optional(c.zones); });
    EXPECT_EQ(textes(a.constats), c.textes);
    EXPECT_EQ(a.zone_feu, c.feu);
  }
  // Of two zones of one level, the later one is retained.
  const auto a = evaluer_aleas_carte(us(), lieu(), std::nullopt, {}, [](double, double) {
    return std::optional<std::vector<ZoneCarte>>(
        {{"feu-foret", "eleve", "1", ""}, {"feu-foret", "eleve", "2", ""}});
  });
  EXPECT_EQ(a.constats[0].valeurs.dump(), R"({"niveau":"eleve"})");
}

TEST(AleasCarte, PositionPointsAndMissingCoordinates) {
  bool appele = false;
  const RechercheZones espion = [&](double, double) {
    appele = true;
    return std::optional<std::vector<ZoneCarte>>();
  };
  // No latitude: the point `position`, whatever else is given.
  Habitation sans = lieu();
  sans.lat.reset();
  const auto a = evaluer_aleas_carte(fr(), sans, std::vector<SiteRisque>{}, espion, espion);
  ASSERT_EQ(a.points.size(), 1u);
  EXPECT_EQ(a.points[0].cle, "position");
  EXPECT_EQ(a.points[0].action->genre, ActionRecommandation::Genre::Lieu);
  // A latitude without longitude: no point, no distance, no lookup.
  Habitation moitie = lieu();
  moitie.lon.reset();
  const auto b = evaluer_aleas_carte(fr(), moitie, std::vector{site("Centrale", "nucleaire", 1)},
                                     espion, espion);
  EXPECT_TRUE(b.points.empty());
  EXPECT_FALSE(b.centrale);
  EXPECT_FALSE(appele);
  // A position but no site list: `sites-risques`.
  const auto c = evaluer_aleas_carte(uk(), lieu(), std::nullopt, {}, {});
  ASSERT_EQ(c.points.size(), 1u);
  EXPECT_EQ(c.points[0].cle, "sites-risques");
  EXPECT_EQ(c.points[0].texte,
            "The hazard sites of the map are not installed: the distance to nuclear power plants "
            "and hazardous industrial sites is not computed.");
  EXPECT_TRUE(evaluer(fr(), {}).points.empty());
}

TEST(AleasCarte, IodinePointUntilTabletsAreInStock) {
  const std::vector<std::string> choisis = {"socle", "nucleaire"};
  const auto iode = [&](const CataloguePreparation& cat, SiteRisque s,
                        std::vector<LigneEnStock> stocks = {}) {
    const auto a = evaluer(cat, {std::move(s)});
    const auto p = points_sites_proches(cat, a, {}, choisis, stocks);
    return p.empty() ? std::optional<Recommandation>() : std::optional(p.back());
  };
  const auto p = iode(fr(), site("", "nucleaire", 12));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->cle, "iode");
  EXPECT_EQ(p->niveau, NiveauRecommandation::Prioritaire);
  EXPECT_EQ(p->source->page, 14);
  EXPECT_EQ(p->source->document, "kavelo-preparation");
  EXPECT_EQ(p->action->genre, ActionRecommandation::Genre::Checklist);
  EXPECT_FALSE(iode(fr(), site("", "nucleaire", 12), {{"Comprimés iode", 2}}));
  EXPECT_TRUE(iode(fr(), site("", "nucleaire", 12), {{"Comprimés iode", 0}}));
  EXPECT_TRUE(iode(fr(), site("", "nucleaire", 12), {{"Kiwi", 3}}));
  // France: an own radius without the iodine flag calls for nothing.
  EXPECT_FALSE(iode(fr(), site("", "nucleaire", 5, 10, false)));
  EXPECT_TRUE(iode(fr(), site("", "nucleaire", 5, 10, true)));
  // United Kingdom: only inside a site's own zone.
  EXPECT_FALSE(iode(uk(), site("", "nucleaire", 12)));
  const auto britannique = iode(uk(), site("", "nucleaire", 5, 10));
  ASSERT_TRUE(britannique);
  EXPECT_EQ(britannique->niveau, NiveauRecommandation::Conseille);
  EXPECT_FALSE(iode(uk(), site("", "nucleaire", 5, 10), {{"Potassium iodate tablets", 1}}));
  // United States: inside any radius; not in the ingestion zone.
  EXPECT_TRUE(iode(us(), site("", "nucleaire", 12)));
  EXPECT_FALSE(iode(us(), site("", "nucleaire", 30)));
  EXPECT_FALSE(iode(us(), site("", "nucleaire", 12), {{"KI", 1}}));

  // The scenario not chosen: the point offers it.
  const auto a = evaluer(fr(), {site("", "nucleaire", 12)});
  const auto hors = points_sites_proches(fr(), a, {}, std::vector<std::string>{"socle"}, {});
  EXPECT_EQ(hors[0].action,
            (ActionRecommandation{ActionRecommandation::Genre::Scenario, "nucleaire"}));
  TacheLieu faite;
  faite.scenario = "nucleaire";
  faite.cle = "iode";
  faite.fait_le = "";
  EXPECT_TRUE(points_sites_proches(fr(), a, std::span(&faite, 1), choisis, {}).empty());
}

}  // namespace
}  // namespace kavelo::moteur
