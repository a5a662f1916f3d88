#include "preparation/catalogue_preparation.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "base/reglages.hpp"
#include "foyer_essai.hpp"
#include "motif_dose.hpp"
#include "preparation/catalogue_preparation_donnees.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::FoyerEssai;
using test_foyer::valeur;

constexpr Territoire kTerritoires[] = {Territoire::France, Territoire::EtatsUnis,
                                       Territoire::RoyaumeUni};

TEST(CataloguePreparation, HoldsTheScenariosExposuresAndTasksOfEachTerritory) {
  struct Cas {
    Territoire territoire;
    std::size_t scenarios, expositions, taches, avant, pendant;
    std::string_view dernier_scenario;
    double rayon;
  };
  for (const Cas& c : {Cas{Territoire::France, 19, 11, 238, 109, 111, "violences-urbaines", 20},
                       Cas{Territoire::EtatsUnis, 18, 8, 295, 120, 118, "meteo-espace", 16.1},
                       Cas{Territoire::RoyaumeUni, 12, 4, 174, 81, 76, "conflit", 30}}) {
    const auto& cat = catalogue_preparation(c.territoire);
    EXPECT_EQ(cat.territoire, c.territoire);
    ASSERT_EQ(cat.scenarios.size(), c.scenarios);
    EXPECT_EQ(cat.scenarios.front().id, "socle");
    EXPECT_EQ(cat.scenarios.back().id, c.dernier_scenario);
    EXPECT_EQ(cat.expositions.size(), c.expositions);
    EXPECT_EQ(cat.taches.size(), c.taches);
    EXPECT_EQ(cat.rayon_defaut_km, c.rayon);
    std::map<Phase, std::size_t> phases;
    std::set<std::pair<std::string_view, std::string_view>> cles;
    for (const auto& t : cat.taches) {
      ++phases[t.phase];
      EXPECT_TRUE(cles.insert({t.scenario, t.cle}).second) << t.scenario << "/" << t.cle;
      EXPECT_NE(cat.scenario(t.scenario), nullptr) << t.scenario;
      EXPECT_EQ(cat.tache(t.scenario, t.cle), &t);
    }
    EXPECT_EQ(phases[Phase::Avant], c.avant);
    EXPECT_EQ(phases[Phase::Pendant], c.pendant);
    for (const auto& e : cat.expositions) {
      EXPECT_EQ(e.scenario, e.id);
      EXPECT_NE(cat.scenario(e.id), nullptr) << e.id;
    }
  }
  // Within a scenario the preparation tasks come first, then during, then after.
  const auto& fr = catalogue_preparation(Territoire::France);
  EXPECT_EQ(fr.taches[0].cle, "kit");
  EXPECT_EQ(fr.taches[36].cle, "ecouter");
  EXPECT_EQ(fr.taches[36].phase, Phase::Pendant);
  EXPECT_EQ(fr.tache("socle", "seul")->condition, ConditionReflexe::Seul);
  EXPECT_EQ(fr.tache("socle", "registre")->condition, ConditionReflexe::Vulnerables);
  EXPECT_EQ(fr.tache("coupure", "malaise-co")->condition, ConditionReflexe::CombustionOuGroupe);
  EXPECT_EQ(nom_condition(ConditionReflexe::CombustionOuGroupe), "combustion-ou-groupe");
  EXPECT_EQ(nom_condition(ConditionReflexe::SansVoiture), "sans-voiture");
}

// The content file holds one line per task of the tables, and nothing else.
TEST(CataloguePreparation, TheWordingFileMatchesTheTaskKeysOneForOne) {
  const auto textes = lire_textes_taches(contenu_textes_taches());
  ASSERT_TRUE(textes) << textes.error().texte();
  std::set<std::tuple<std::string, std::string, std::string>> dans_fichier;
  for (const auto& t : *textes) {
    EXPECT_TRUE(dans_fichier.insert({t.territoire, t.scenario, t.cle}).second)
        << "twice: " << t.territoire << " " << t.scenario << "/" << t.cle;
  }
  std::set<std::tuple<std::string, std::string, std::string>> dans_tables;
  for (Territoire t : kTerritoires) {
    for (const auto& e : donnees_preparation::tables(t).taches) {
      dans_tables.insert(
          {std::string(code_territoire(t)), std::string(e.scenario), std::string(e.cle)});
    }
  }
  EXPECT_EQ(dans_fichier, dans_tables);
  EXPECT_EQ(dans_tables.size(), 707u);
}

TEST(CataloguePreparation, UnwrittenWordingsAreMarkedPlaceholdersAndTheExamplesAreGiven) {
  const auto& fr = catalogue_preparation(Territoire::France);
  const auto& us = catalogue_preparation(Territoire::EtatsUnis);
  const auto& uk = catalogue_preparation(Territoire::RoyaumeUni);
  EXPECT_EQ(fr.tache("inondation", "vanne")->texte, "Apprendre à fermer la vanne d'arrivée d'eau");
  EXPECT_EQ(fr.tache("socle", "couper")->texte, "Fermer le gaz et couper l'électricité");
  EXPECT_EQ(us.tache("tempete-hivernale", "nourrisson")->texte,
            "Never let a baby less than one year old sleep in a cold room");
  EXPECT_EQ(uk.tache("industriel", "vetements-colles")->texte,
            "Do not pull off clothing that is stuck to the skin");
  // The placeholder names the scenario by its title, not by its id.
  EXPECT_EQ(fr.tache("socle", "radio-lora")->texte, "[à rédiger] Socle commun : conseil « radio-lora », pas encore écrit");
  EXPECT_EQ(us.tache("socle", "radio-lora")->texte, "[to be written · US] Common core: advice “radio-lora”, not written yet");
  EXPECT_EQ(uk.tache("socle", "radio-lora")->texte, "[to be written · UK] Common core: advice “radio-lora”, not written yet");
}

// A wording is either one of the catalogue's own examples, written in our
// words from the public page beside it, or a placeholder citing nothing.
TEST(CataloguePreparation, EveryWrittenWordingNamesItsPublicPageAndNoPlaceholderCitesOne) {
  const std::set<std::tuple<std::string, std::string, std::string>> exemples = {
      {"fr", "socle", "couper"},          {"fr", "socle", "ascenseur"},
      {"fr", "socle", "retour"},          {"fr", "inondation", "vanne"},
      {"us", "seisme", "exercice"},       {"us", "tempete-hivernale", "nourrisson"},
      {"uk", "feu-foret", "plan"},        {"uk", "industriel", "vetements-colles"},
  };
  const auto textes = lire_textes_taches(contenu_textes_taches());
  ASSERT_TRUE(textes) << textes.error().texte();
  std::size_t rediges = 0;
  for (const auto& t : *textes) {
    SCOPED_TRACE(t.territoire + " " + t.scenario + "/" + t.cle);
    const bool exemple = exemples.contains({t.territoire, t.scenario, t.cle});
    if (est_texte_a_rediger(t.texte)) {
      EXPECT_FALSE(exemple);
      EXPECT_FALSE(t.source_publique);
      EXPECT_FALSE(t.page);
      continue;
    }
    if (exemple) {
      EXPECT_FALSE(t.source_publique);
      continue;
    }
    ++rediges;
    ASSERT_TRUE(t.source_publique) << t.texte;
    EXPECT_EQ(defaut_source_publique(*t.source_publique), "");
  }
  EXPECT_GT(rediges, 0u);
  // The catalogue serves the file's wordings; a marker of the file reads as
  // the placeholder that names its scenario by title.
  const auto& fr = catalogue_preparation(Territoire::France);
  for (const auto& t : *textes) {
    if (t.territoire != "fr") continue;
    const std::string& servi = fr.tache(t.scenario, t.cle)->texte;
    if (!est_texte_a_rediger(t.texte)) {
      EXPECT_EQ(servi, t.texte);
      continue;
    }
    EXPECT_TRUE(servi.starts_with("[à rédiger] ")) << servi;
    EXPECT_NE(servi.find("« " + std::string(t.cle) + " », pas encore écrit"), std::string::npos) << servi;
    EXPECT_EQ(servi.find(" · "), std::string::npos) << servi;
  }
}

TEST(CataloguePreparation, NoWordingGivesADose) {
  const auto textes = lire_textes_taches(contenu_textes_taches());
  ASSERT_TRUE(textes) << textes.error().texte();
  for (const auto& t : *textes) EXPECT_FALSE(motif_dose().dans(t.texte)) << t.texte;
}

TEST(CataloguePreparation, TasksCiteTheirGuideOrTheDocumentTheyComeFrom) {
  const auto& fr = catalogue_preparation(Territoire::France);
  EXPECT_EQ(
      fr.tache("feu-foret", "debroussaillement")->source,
      (ReferenceSource{"code-forestier-feu-cueillette", "Code forestier", std::nullopt, "L134-6"}));
  EXPECT_EQ(fr.tache("coupure", "puits")->source,
            (ReferenceSource{"cgct-puits-forages", "Code général des collectivités territoriales",
                             std::nullopt, "L2224-9"}));
  EXPECT_EQ(fr.tache("socle", "secourisme")->source,
            (ReferenceSource{"dgscgc-psc-2026", "DGSCGC, Premiers secours citoyen (2026)", 7,
                             std::nullopt}));
  // A task cites the sheet that explains it once that sheet is written, and no page before.
  EXPECT_EQ(fr.tache("socle", "kit")->source,
            (ReferenceSource{"kavelo-preparation", "Kavelo, fiches de préparation", 2,
                             std::nullopt}));
  EXPECT_EQ(fr.tache("socle", "radio-lora")->source,
            (ReferenceSource{"kavelo-preparation", "Kavelo, fiches de préparation", std::nullopt,
                             std::nullopt}));
  const auto& us = catalogue_preparation(Territoire::EtatsUnis);
  EXPECT_EQ(us.tache("inondation", "puits-desinfection")->source.page, 14);
  EXPECT_EQ(us.tache("socle", "kit")->source.document, "kavelo-preparedness-us");
  const auto& uk = catalogue_preparation(Territoire::RoyaumeUni);
  EXPECT_EQ(uk.tache("nucleaire", "prefet")->source.document, "ukhsa-public-advice");
  EXPECT_EQ(uk.tache("socle", "kit")->source.libelle, "Kavelo Preparedness Guides (UK)");
  std::size_t particulieres = 0;
  for (Territoire t : kTerritoires) {
    for (const auto& tache : catalogue_preparation(t).taches) {
      if (!tache.source.document.starts_with("kavelo-")) ++particulieres;
    }
  }
  EXPECT_EQ(particulieres, 13u);
}

TEST(LireTextesTaches, RefusesALineThatIsNotNineFieldsWithAKnownTerritoryPageAndSource) {
  struct Cas {
    std::string contenu;
    std::string erreur;  // empty: read
  };
  const std::string page = "https://www.exemple.gouv.fr/risques/kit\tMinistère\tLe kit\t2026-12-19";
  const std::vector<Cas> cas = {
      {"# note\n\nfr\tsocle\tkit\t12\t" + page + "\tTexte\n", ""},
      {"fr\tsocle\tkit\t\t\t\t\t\tTexte", ""},
      {"fr\tsocle\tkit\t\t" + page + "\tTexte", ""},
      {"fr\tsocle\tkit\t\tTexte\n", "textes des tâches, ligne 1 : neuf champs attendus"},
      {"fr\tsocle\tkit\t\t" + page + "\t\tTexte\n",
       "textes des tâches, ligne 1 : neuf champs attendus"},
      {"\nde\tsocle\tkit\t\t\t\t\t\tTexte\n", "textes des tâches, ligne 2 : territoire inconnu"},
      {"us\tsocle\t\t\t\t\t\t\tTexte\n", "textes des tâches, ligne 1 : champ vide"},
      {"uk\tsocle\tkit\t0\t\t\t\t\tTexte\n", "textes des tâches, ligne 1 : page invalide"},
      {"uk\tsocle\tkit\t3a\t\t\t\t\tTexte\n", "textes des tâches, ligne 1 : page invalide"},
      // A source is whole, names a page rather than a site, and backs written advice only.
      {"fr\tsocle\tkit\t\thttps://www.exemple.gouv.fr/risques/kit\tMinistère\tLe kit\t\tTexte",
       "textes des tâches, ligne 1 : « consulte_le » doit être une date AAAA-MM-JJ"},
      {"fr\tsocle\tkit\t\thttps://www.exemple.gouv.fr/risques/kit\t\tLe kit\t2026-12-19\tTexte",
       "textes des tâches, ligne 1 : l'éditeur de la page manque"},
      {"fr\tsocle\tkit\t\t\tMinistère\tLe kit\t2026-12-19\tTexte",
       "textes des tâches, ligne 1 : l'adresse «  » doit être celle d'une page précise (http ou "
       "https)"},
      {"fr\tsocle\tkit\t\thttps://www.exemple.gouv.fr/\tMinistère\tLe kit\t2026-12-19\tTexte",
       "textes des tâches, ligne 1 : l'adresse « https://www.exemple.gouv.fr/ » doit être celle "
       "d'une page précise (http ou https)"},
      {"fr\tsocle\tkit\t\t" + page + "\t[à rédiger] socle · kit",
       "textes des tâches, ligne 1 : un texte à rédiger ne nomme pas de page"},
      {"us\tsocle\tkit\t\t" + page + "\t[to be written · US] socle · kit",
       "textes des tâches, ligne 1 : un texte à rédiger ne nomme pas de page"},
      {"uk\tsocle\tkit\t4\t\t\t\t\t[to be written · UK] socle · kit",
       "textes des tâches, ligne 1 : un texte à rédiger ne cite pas de fiche"},
      {"fr\tsocle\tkit\t\t" + page + "\tPréparez un kit …",
       "textes des tâches, ligne 1 : un texte rédigé ne finit pas par « … »"},
  };
  for (const auto& c : cas) {
    const auto lus = lire_textes_taches(c.contenu);
    if (c.erreur.empty()) {
      ASSERT_TRUE(lus) << c.contenu;
      ASSERT_EQ(lus->size(), 1u);
      EXPECT_EQ(lus->front().texte, "Texte");
    } else {
      ASSERT_FALSE(lus) << c.contenu;
      EXPECT_EQ(lus.error().texte(), c.erreur);
    }
  }
  const auto lu = lire_textes_taches("fr\tsocle\tkit\t12\t" + page + "\tTexte");
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->front().page, 12);
  EXPECT_EQ(lu->front().source_publique,
            (SourcePublique{"https://www.exemple.gouv.fr/risques/kit", "Ministère", "Le kit",
                            "2026-12-19"}));
  EXPECT_FALSE(lire_textes_taches("fr\tsocle\tkit\t\t\t\t\t\tTexte")->front().source_publique);
}

TEST(LibelleScenario, TakesTheTerritorysTitleThenAnyCatalogueThenTheDefault) {
  struct Cas {
    Territoire territoire;
    std::string_view id;
    std::string_view attendu;
  };
  const std::vector<Cas> cas = {
      {Territoire::France, "seisme", "Séisme"},
      {Territoire::RoyaumeUni, "tornade", "Tornado"},
      {Territoire::France, "secheresse", "Drought and water restrictions"},
      {Territoire::RoyaumeUni, "seisme", "Séisme"},
      {Territoire::EtatsUnis, "socle", "Common core"},
      {Territoire::EtatsUnis, "Seisme", "défaut"},
      {Territoire::France, "", "défaut"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(libelle_scenario(c.territoire, c.id, "défaut"), c.attendu) << c.id;
  }
}

TEST(CataloguePreparation, ItsPageAnswerListsScenariosThenExposuresWithoutTheirScenario) {
  const std::string json =
      ecrire_json_catalogue_preparation(catalogue_preparation(Territoire::EtatsUnis));
  const Json lu = Json::parse(json);
  ASSERT_EQ(lu["scenarios"].size(), 18u);
  EXPECT_EQ(
      lu["scenarios"][0],
      Json::parse(
          R"({"id":"socle","titre":"Common core","resume":"Emergency kit, alerts, family plan, shelter, and evacuation: applies to every hazard."})"));
  ASSERT_EQ(lu["expositions"].size(), 8u);
  EXPECT_EQ(json.find("\"expositions\":[{\"id\":\"inondation\",\"libelle\":\"Flood zone on the "
                      "FEMA flood map\"},"),
            json.find("\"expositions\""));
  for (const auto& e : lu["expositions"]) EXPECT_FALSE(e.contains("scenario"));
}

class CatalogueDuFoyer : public FoyerEssai {};

TEST_F(CatalogueDuFoyer, FollowsTheTerritorySettingAndFallsBackOnFrance) {
  EXPECT_EQ(valeur(catalogue_preparation_du_foyer(base))->territoire, Territoire::France);
  for (const auto& [code, attendu] :
       std::vector<std::pair<std::string, Territoire>>{{" US ", Territoire::EtatsUnis},
                                                       {"uk", Territoire::RoyaumeUni},
                                                       {"gb", Territoire::France},
                                                       {"", Territoire::France}}) {
    valeur(ecrire_reglage(base, "territoire", code));
    EXPECT_EQ(valeur(catalogue_preparation_du_foyer(base))->territoire, attendu) << code;
  }
}

}  // namespace
}  // namespace kavelo::moteur
