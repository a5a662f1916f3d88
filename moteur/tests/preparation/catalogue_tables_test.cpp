// The three compiled-in catalogues held against their reference tables,
// entry by entry and in order.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>

#include "catalogue_attendu.hpp"
#include "preparation/catalogue_preparation.hpp"

namespace kavelo::moteur {
namespace {

std::vector<std::string> couper(std::string_view texte, char separateur) {
  std::vector<std::string> morceaux;
  std::size_t debut = 0;
  for (;;) {
    const auto fin = texte.find(separateur, debut);
    morceaux.emplace_back(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    if (fin == std::string_view::npos) return morceaux;
    debut = fin + 1;
  }
}

std::string sans_blancs(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

struct Attendu {
  std::vector<std::string> scenarios;    // "id|titre|resume"
  std::vector<std::string> expositions;  // "id|libelle|scenario"
  std::vector<std::string> taches;       // "scenario/cle phase condition"
  std::size_t avant = 0, pendant = 0, apres = 0;
};

Attendu attendu(std::string_view territoire) {
  Attendu a;
  for (const auto& ligne : couper(test_catalogue::kTablesAttendues, '\n')) {
    const auto c = couper(ligne, '\t');
    if (c.size() < 2 || c[1] != territoire) continue;
    if (c[0] == "scenario") a.scenarios.push_back(c[2] + "|" + c[3] + "|" + c[4]);
    if (c[0] == "exposition") a.expositions.push_back(c[2] + "|" + c[3] + "|" + c[2]);
    if (c[0] != "taches") continue;
    const std::size_t comptes[3] = {std::stoul(c[3]), std::stoul(c[4]), std::stoul(c[5])};
    a.avant += comptes[0];
    a.pendant += comptes[1];
    a.apres += comptes[2];
    std::size_t lues[3] = {0, 0, 0};
    for (const auto& groupe : couper(c[6], ';')) {
      const std::string g = sans_blancs(groupe);
      const auto espace = g.find(' ');
      const std::string phase = g.substr(0, espace);
      const std::size_t rang = phase == "avant" ? 0 : phase == "pendant" ? 1 : 2;
      for (const auto& entree : couper(g.substr(espace + 1), ',')) {
        std::string e = sans_blancs(entree);
        std::string condition = "toujours";
        if (const auto p = e.find(" ("); p != std::string::npos) {
          condition = e.substr(p + 2, e.size() - p - 3);
          e = e.substr(0, p);
        }
        a.taches.push_back(c[2] + "/" + e + " " + phase + " " + condition);
        ++lues[rang];
      }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lues[i], comptes[i]) << territoire << " " << c[2];
  }
  return a;
}

TEST(CatalogueTables, EveryScenarioExposureAndTaskAsTheTablesGiveThem) {
  struct Cas {
    Territoire territoire;
    std::string_view code;
    std::size_t taches, avant, pendant, apres;
  };
  for (const Cas& cas : {Cas{Territoire::France, "fr", 238, 109, 111, 18},
                         Cas{Territoire::EtatsUnis, "us", 295, 120, 118, 57},
                         Cas{Territoire::RoyaumeUni, "uk", 174, 81, 76, 17}}) {
    const Attendu a = attendu(cas.code);
    const auto& cat = catalogue_preparation(cas.territoire);

    std::vector<std::string> scenarios, expositions, taches;
    for (const auto& s : cat.scenarios) {
      scenarios.push_back(std::string(s.id) + "|" + std::string(s.titre) + "|" +
                          std::string(s.resume));
    }
    for (const auto& e : cat.expositions) {
      expositions.push_back(std::string(e.id) + "|" + std::string(e.libelle) + "|" +
                            std::string(e.scenario));
    }
    std::set<std::pair<std::string_view, std::string_view>> uniques;
    for (const auto& t : cat.taches) {
      taches.push_back(std::string(t.scenario) + "/" + std::string(t.cle) + " " +
                       std::string(nom_phase(t.phase)) + " " +
                       std::string(nom_condition(t.condition)));
      EXPECT_TRUE(uniques.insert({t.scenario, t.cle}).second) << t.scenario << "/" << t.cle;
    }
    EXPECT_EQ(scenarios, a.scenarios) << cas.code;
    EXPECT_EQ(expositions, a.expositions) << cas.code;
    ASSERT_EQ(taches.size(), a.taches.size()) << cas.code;
    for (std::size_t i = 0; i < taches.size(); ++i) {
      EXPECT_EQ(taches[i], a.taches[i]) << cas.code << " task " << i;
    }
    EXPECT_EQ(a.taches.size(), cas.taches);
    EXPECT_EQ(std::make_tuple(a.avant, a.pendant, a.apres),
              std::make_tuple(cas.avant, cas.pendant, cas.apres));
  }
}

TEST(CatalogueTables, TasksFromAnotherDocumentCiteItsPageOrArticle) {
  struct Cas {
    Territoire territoire;
    std::string_view scenario, cle, document, libelle;
    std::optional<std::int64_t> page;
    std::optional<std::string> article;
  };
  const Territoire fr = Territoire::France, us = Territoire::EtatsUnis, uk = Territoire::RoyaumeUni;
  const std::vector<Cas> cas = {
      {fr,
       "socle",
       "secourisme",
       "dgscgc-psc-2026",
       "DGSCGC, Premiers secours citoyen (2026)",
       7,
       {}},
      {fr,
       "coupure",
       "puits",
       "cgct-puits-forages",
       "Code général des collectivités territoriales",
       {},
       "L2224-9"},
      {fr, "coupure", "eau-puits", "ars-desinfection-eau", "ARS, Désinfection de l'eau", 1, {}},
      {fr, "coupure", "eau-douteuse", "ars-desinfection-eau", "ARS, Désinfection de l'eau", 1, {}},
      {fr, "ouragan", "eau", "ars-desinfection-eau", "ARS, Désinfection de l'eau", 1, {}},
      {fr,
       "feu-foret",
       "debroussaillement",
       "code-forestier-feu-cueillette",
       "Code forestier",
       {},
       "L134-6"},
      {us,
       "coupure",
       "eau-douteuse",
       "cdc-emergency",
       "CDC, emergency preparedness and response",
       1,
       {}},
      {us,
       "inondation",
       "puits-desinfection",
       "cdc-emergency",
       "CDC, emergency preparedness and response",
       14,
       {}},
      {us,
       "coupure",
       "puits",
       "usda-fsis-food-emergencies",
       "USDA FSIS, food safety during emergencies",
       2,
       {}},
      {us, "nucleaire", "prefet", "fda-potassium-iodide", "FDA, Potassium Iodide (KI)", 2, {}},
      {uk,
       "coupure",
       "eau-douteuse",
       "cmo-power-outage-advice",
       "UK Chief Medical Officers, advice during a national power outage",
       1,
       {}},
      {uk,
       "inondation",
       "eau",
       "dwi-consumer-advice",
       "Drinking Water Inspectorate, advice for consumers",
       2,
       {}},
      {uk, "nucleaire", "prefet", "ukhsa-public-advice", "UKHSA, advice for the public", 5, {}},
  };
  std::size_t autres = 0;
  for (const Cas& c : cas) {
    const TacheCatalogue* t = catalogue_preparation(c.territoire).tache(c.scenario, c.cle);
    ASSERT_NE(t, nullptr) << c.scenario << "/" << c.cle;
    EXPECT_EQ(t->source,
              (ReferenceSource{std::string(c.document), std::string(c.libelle), c.page, c.article}))
        << c.scenario << "/" << c.cle;
  }
  for (Territoire t : {fr, us, uk}) {
    for (const auto& tache : catalogue_preparation(t).taches) {
      if (!tache.source.document.starts_with("kavelo-")) ++autres;
    }
  }
  EXPECT_EQ(autres, cas.size());
}

}  // namespace
}  // namespace kavelo::moteur
