#include "fiche_foyer/sections_papiers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendrier/dates.hpp"
#include "foyer_essai.hpp"
#include "lieux/liste_habitations.hpp"

namespace kavelo::moteur::fiche_foyer {
namespace {

using test_foyer::valeur;

class SectionsPapiers : public test_foyer::FoyerEssai {
 protected:
  const std::int64_t jour = *jours_depuis_date("2025-02-20");
};

TEST_F(SectionsPapiers, PrescriptionsAndPapers) {
  const std::int64_t lea = ajouter_membre("Léa");
  const std::string l = std::to_string(lea);
  sql("INSERT INTO papiers (membre_id, genre, intitule) VALUES (" + l +
      ", 'identite', 'Passeport')");
  sql("INSERT INTO papiers (membre_id, genre, intitule, expire_le, notes) VALUES (" + l +
      ", 'ordonnance', 'Ordonnance antibiotique', '2025-03-01', '   ')");
  sql("INSERT INTO papiers (membre_id, genre, intitule, expire_le, notes) VALUES (" + l +
      ", 'identite', 'Carte vitale', 'pas une date', '" + std::string(300, 'v') + "')");
  // A paper whose member is gone (written with the references unchecked).
  sql("PRAGMA foreign_keys = OFF");
  sql("INSERT INTO papiers (membre_id, genre, intitule) VALUES (999, 'ordonnance', "
      "'Ordonnance insuline')");
  sql("PRAGMA foreign_keys = ON");
  const std::vector<Membre> membres = valeur(lister_membres(base));

  EXPECT_EQ(valeur(section_ordonnances(base, jour, false, membres)).lignes,
            (std::vector<std::string>{
                "- Ordonnance antibiotique (Léa), valable jusqu'au 2025-03-01 (dans 9 jours).",
                "- Ordonnance insuline ()."}));
  EXPECT_EQ(valeur(section_ordonnances(base, jour, true, membres)).lignes.front(),
            "- Ordonnance antibiotique (Léa), valid until 2025-03-01 (in 9 days).");
  const std::vector<std::string> papiers =
      valeur(section_papiers(base, jour, false, membres)).lignes;
  ASSERT_EQ(papiers.size(), 4u);
  EXPECT_EQ(papiers[0], "- Carte vitale (Léa), valable jusqu'au pas une date () ; notes : " +
                            std::string(240, 'v') + "….");
  EXPECT_EQ(papiers[1], "- Passeport (Léa).");
  EXPECT_EQ(papiers[2],
            "- Ordonnance antibiotique (Léa), valable jusqu'au 2025-03-01 (dans 9 jours).");
  EXPECT_EQ(
      valeur(section_papiers(base, jour, true, membres)).lignes[0],
      "- Carte vitale (Léa), valid until pas une date (); notes: " + std::string(240, 'v') + "….");
}

TEST_F(SectionsPapiers, ChecklistsOfTheChosenScenarios) {
  sql("INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal'), "
      "(2, 'Chalet', 'secondaire')");
  sql("INSERT INTO habitation_scenarios (habitation_id, scenario) VALUES (1, 'inondation'), "
      "(1, 'zzz-inconnu')");
  for (int i = 1; i <= 7; ++i) {
    sql("INSERT INTO taches (habitation_id, scenario, texte) VALUES (1, 'inondation', 'Tâche " +
        std::to_string(i) + "')");
  }
  sql("INSERT INTO taches (habitation_id, scenario, texte, fait_le) VALUES "
      "(1, 'zzz-inconnu', 'Faite', '2025-01-01'), (2, 'inondation', 'Sans choix', NULL)");
  sql("INSERT INTO taches (habitation_id, scenario, texte) VALUES (1, 'zzz-inconnu', 'Reste')");
  const std::vector<Habitation> lieux = valeur(lister_habitations(base));

  EXPECT_EQ(valeur(section_check_lists(base, Territoire::France, false, lieux)).lignes,
            (std::vector<std::string>{
                "- « Maison », Inondation : 0 tâches faites sur 7 ; à faire : Tâche 1 ; Tâche 2 ; "
                "Tâche 3 ; Tâche 4 ; Tâche 5.",
                "- « Maison », zzz-inconnu : 1 tâches faites sur 2 ; à faire : Reste."}));
  sql("UPDATE taches SET fait_le = '2025-01-02' WHERE scenario = 'zzz-inconnu'");
  EXPECT_EQ(valeur(section_check_lists(base, Territoire::RoyaumeUni, true, lieux)).lignes[1],
            "- « Maison », zzz-inconnu: 2 of 2 tasks done.");
}

TEST_F(SectionsPapiers, LogbookTenMostRecentEntries) {
  for (int i = 1; i <= 12; ++i) {
    sql("INSERT INTO carnet_de_bord (le, categorie, texte, auteur) VALUES ('2025-01-" +
        std::string(i < 10 ? "0" : "") + std::to_string(i) + " 10:00:00', 'meteo', 'Relevé  " +
        std::to_string(i) + "', '" + (i % 2 ? " Léa " : "  ") + "')");
  }
  const ContexteFiche contexte{jour, 2025, Territoire::France, false};
  const std::vector<std::string> l = valeur(section_carnet(base, contexte)).lignes;
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], "- 2025-01-12 10:00:00 UTC (meteo) : Relevé 12");
  EXPECT_EQ(l[1], "- 2025-01-11 10:00:00 UTC (meteo, Léa) : Relevé 11");
  EXPECT_EQ(l[9], "- 2025-01-03 10:00:00 UTC (meteo, Léa) : Relevé 3");
  EXPECT_EQ(valeur(section_carnet(base, {jour, 2025, Territoire::EtatsUnis, true})).lignes[0],
            "- 2025-01-12 10:00:00 UTC (meteo): Relevé 12");
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
