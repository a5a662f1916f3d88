/*
 * Pins down, character for character, the lines that open a household sheet: territory, members,
 * places, current situation and self-sufficiency. Each function is called on structures built by
 * hand, in French and in English, whose punctuation differs: French puts a space before colons and
 * semicolons. The cases mostly look at what is left out when a value is blank, unknown or out of
 * range, since a missing value should drop its whole phrase and not leave a gap. Several tests
 * change one object between calls, so their later expectations depend on the earlier assignments.
 */
#include "fiche_foyer/entete_fiche.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lieux/lieu_essai.hpp"

namespace kavelo::moteur::fiche_foyer {
namespace {

using test_foyer::maison;

TEST(LigneTerritoireFiche, EachTerritoryWithItsAreas) {
  // Lets the table mix string literals with {} for an absent value, since each literal becomes an
  // optional string here.
  const auto texte = [](std::optional<std::string> d) { return d; };
  struct Cas {
    TerritoireFoyer territoire;
    const char* attendu;
  };
  // An unknown French department is kept as written, while an unknown state or nation is dropped.
  // State codes are trimmed and put in capitals, so " tx " gives Texas (TX), but the full name
  // "Texas" is not a code. A county of blanks counts as absent.
  const Cas cas[] = {
      {{Territoire::France, texte("2A"), {}},
       "Territoire : France, département 2A (Corse-du-Sud)."},
      {{Territoire::France, texte("99"), {}}, "Territoire : France, département 99."},
      // Compared exactly: "2a" is not Corse-du-Sud.
      {{Territoire::France, texte("2a"), {}}, "Territoire : France, département 2a."},
      {{Territoire::France, {}, {}}, "Territoire : France, département non renseigné."},
      {{Territoire::France, texte(""), {}}, "Territoire : France, département non renseigné."},
      {{Territoire::EtatsUnis, texte(" tx "), texte("  Travis ")},
       "Territory: United States, Texas (TX), county: Travis."},
      {{Territoire::EtatsUnis, texte("Texas"), {}}, "Territory: United States."},
      {{Territoire::EtatsUnis, {}, texte("   ")}, "Territory: United States."},
      {{Territoire::RoyaumeUni, texte("SCT"), texte("Fife")},
       "Territory: United Kingdom, Scotland, local council: Fife."},
      {{Territoire::RoyaumeUni, texte("XYZ"), {}}, "Territory: United Kingdom."},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ligne_territoire_fiche(c.territoire), c.attendu) << c.attendu;
  }
}

// Birth year and weight are absent unless given, which differs from the 0.0 weight tested further
// down.
Membre membre(std::string prenom, std::string categorie, std::optional<std::int64_t> annee = {},
              std::optional<double> poids = {}) {
  Membre m;
  m.prenom = std::move(prenom);
  m.categorie = std::move(categorie);
  m.annee_naissance = annee;
  m.poids_kg = poids;
  return m;
}

TEST(LignesMembresFiche, HouseholdLineCountsPeopleAndPets) {
  struct Cas {
    std::vector<std::string> categories;
    const char* francais;
    const char* anglais;
  };
  // Babies and children count as people; animals are counted apart and not mentioned when there
  // are none. Zero is singular in French ("0 personne") and plural in English ("0 people").
  const Cas cas[] = {
      {{"adulte", "adulte", "enfant", "animal"},
       "Foyer : 3 personnes, 1 animal.",
       "Household: 3 people, 1 pet."},
      {{"animal"}, "Foyer : 0 personne, 1 animal.", "Household: 0 people, 1 pet."},
      {{"adulte", "bebe"}, "Foyer : 2 personnes.", "Household: 2 people."},
      {{"adulte", "animal", "animal", "animal"},
       "Foyer : 1 personne, 3 animaux.",
       "Household: 1 person, 3 pets."},
  };
  for (const Cas& c : cas) {
    std::vector<Membre> membres;
    for (const std::string& cat : c.categories) membres.push_back(membre("X", cat));
    for (const bool en : {false, true}) {
      std::vector<std::string> lignes;
      lignes_membres_fiche({0, 2025, Territoire::France, en}, membres, false, lignes);
      // One household line comes first, then one line for each member.
      ASSERT_EQ(lignes.size(), membres.size() + 1);
      EXPECT_EQ(lignes.front(), en ? c.anglais : c.francais);
    }
  }
  // An empty household adds no line at all, not even one announcing 0 people.
  std::vector<std::string> aucune;
  lignes_membres_fiche({0, 2025, Territoire::France, false}, {}, true, aucune);
  EXPECT_TRUE(aucune.empty());
}

TEST(LignesMembresFiche, WeightsAndTreatmentsOnlyForHealthQuestions) {
  Membre lea = membre("Léa", "enfant", 2019, 12.34);
  lea.allergies = "arachide";
  lea.traitements = "  Ventoline\n matin ";
  lea.notes = std::string(300, 'n');
  // Ages are counted from the 2025 passed below. A birth year of 1900, one in the future (2026)
  // and a weight of 0 are each left out, while 2025 itself gives age 0. The category "chat" has no
  // label and is written as it stands.
  const std::vector<Membre> membres = {lea, membre("Tom", "adulte", 1900, 0.0),
                                       membre("Zoé", "bebe", 2025), membre("Rex", "chat", 2026)};
  struct Cas {
    bool anglais;
    bool sante;
    std::vector<std::string> attendues;
  };
  // The 300-character note is cut to 240 characters, followed by an ellipsis.
  std::string notes(240, 'n');
  notes += "…";
  // Without the health flag, weight and treatments disappear but allergies and notes stay. The
  // line feed and extra spaces in the treatments collapse to single spaces, and 12.34 kg is shown
  // to one decimal, with a comma in French.
  const Cas cas[] = {
      {false,
       true,
       {"- Léa : enfant, année de naissance 2019 (6 ans), poids 12,3 kg ; allergies : arachide ; "
        "traitements : Ventoline matin ; notes : " +
            notes + ".",
        "- Tom : adulte.", "- Zoé : bébé, année de naissance 2025 (0 ans).", "- Rex : chat."}},
      {false,
       false,
       {"- Léa : enfant, année de naissance 2019 (6 ans) ; allergies : arachide ; notes : " +
            notes + ".",
        "- Tom : adulte.", "- Zoé : bébé, année de naissance 2025 (0 ans).", "- Rex : chat."}},
      {true,
       true,
       {"- Léa: child, born in 2019 (age 6), weight 12.3 kg; allergies: arachide; treatments: "
        "Ventoline matin; notes: " +
            notes + ".",
        "- Tom: adult.", "- Zoé: baby, born in 2025 (age 0).", "- Rex: chat."}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> lignes;
    lignes_membres_fiche({0, 2025, Territoire::France, c.anglais}, membres, c.sante, lignes);
    // The household line has its own test; removing it leaves one line per member to compare.
    lignes.erase(lignes.begin());
    EXPECT_EQ(lignes, c.attendues);
  }
}

TEST(LigneLieuFiche, DwellingFeaturesHeatingRisksAndScenarios) {
  Habitation h = maison("Maison");
  h.adresse = " 3 rue Haute ";
  h.code_postal = "19100";
  h.logement = "appartement";
  // Floor 0 is a real value and must be printed, unlike a floor that is not set.
  h.etage = 0;
  h.sous_sol = h.jardin = h.puits = h.espace_refuge = true;
  h.batterie_solaire = true;  // without panels: nothing about solar
  h.chauffage_combustion = true;
  h.foyer_chauffage = "ferme";
  h.chaudiere = "granules";
  h.expositions = {"inconnue"};
  h.notes = " clé  chez la voisine ";
  const std::vector<std::string> scenarios = {"pas-un-scenario"};
  const Exposition exposition{"inconnue", "Site inconnu proche", "socle"};
  // The last argument decides the address: false shows the town alone, true the street and
  // postcode as well. The risk takes its title from the Exposition passed in, while a scenario
  // that is not known appears under its raw name.
  EXPECT_EQ(ligne_lieu_fiche(Territoire::France, false, h, {&exposition, 1}, scenarios, false),
            "- « Maison » (lieu principal) : Brive ; appartement, étage 0 ; sous-sol ; jardin ; "
            "puits ou forage ; pièce de mise à l'abri prévue ; chauffage à combustion (insert ou "
            "poêle) ; chaudière à granulés ; risques déclarés : Site inconnu proche ; scénarios "
            "préparés : pas-un-scenario ; notes : clé chez la voisine.");
  // h keeps what is not reassigned, including floor 0, which is no longer shown once the dwelling
  // is not a flat. An empty dwelling type reads as "house", an unknown boiler fuel is dropped, and
  // with no Exposition passed the risk falls back to its raw identifier.
  h.role = "autre";
  h.logement = "";
  h.foyer_chauffage = "";
  h.chaudiere = "charbon";
  h.panneaux_solaires = true;
  h.batterie_solaire = false;
  h.sous_sol = h.jardin = h.puits = h.espace_refuge = false;
  h.notes = "";
  EXPECT_EQ(ligne_lieu_fiche(Territoire::RoyaumeUni, true, h, {}, {}, true),
            "- « Maison » (fallback place): 3 rue Haute, 19100 Brive; house; solar panels without "
            "battery; fuel-burning heating; declared risks: inconnue.");
}

TEST(LigneLieuFiche, PostalAddressAndOtherPlaces) {
  Habitation h = maison("Chalet", "secondaire");
  h.commune = " Ax ";
  EXPECT_EQ(adresse_postale_lieu(h), "Ax");
  h.code_postal = "09110";
  EXPECT_EQ(adresse_postale_lieu(h), "09110 Ax");
  EXPECT_EQ(adresse_postale_lieu(Habitation{}), "");

  const std::vector<Habitation> lieux = {maison("A", "secondaire"), maison("B", "principal"),
                                         maison("C", "repli")};
  // The place passed last is the one already described, so it is left out of the list.
  EXPECT_EQ(ligne_autres_lieux(false, lieux, &lieux[0]),
            "Autres lieux : « B » (lieu principal, Brive), « C » (lieu de repli, Brive).");
  // With no other place there is no line, rather than a heading with nothing after it.
  EXPECT_EQ(ligne_autres_lieux(false, {&lieux[0], 1}, &lieux[0]), std::nullopt);
}

TEST(LigneSituationFiche, PlaceOnlyWhileItExists) {
  OperationEnCours op{"inondation", "Inondation", 3, "Maison", "2025-03-01 08:00:00"};
  EXPECT_EQ(ligne_situation_fiche(false, op),
            "Situation en cours : Inondation, depuis le 2025-03-01 08:00:00 UTC (lieu : Maison).");
  // Once the place is gone, the whole bracket goes with it; the start time stays.
  op.habitation.reset();
  EXPECT_EQ(ligne_situation_fiche(true, op),
            "Situation in progress: Inondation, since 2025-03-01 08:00:00 UTC.");
}

// Days are cut, not rounded, so the sheet never promises more than the stock covers: 7.49 becomes
// 7,4. Amounts are rounded: 2.26 becomes 2,3, and 20.04 becomes 20 with no decimal. Gallons are
// added for the United States only, 45 L being 11.9 gal; English text for the United Kingdom has
// none.
TEST(TexteAutonomieFiche, DaysRoundedDownAmountsToTheNearestTenth) {
  BesoinsFoyer b;
  b.eau.en_stock = 45;
  b.eau.autonomie_jours = 7.5;
  b.eau.par_jour = 6;
  b.nourriture.en_stock = 12000;
  b.nourriture.par_jour = 0;  // no daily need: no days
  EXPECT_EQ(
      texte_autonomie_fiche(Territoire::EtatsUnis, true, b),
      "Self-sufficiency calculated by Kavelo, expiry dates included: water 45 L (11.9 gal) in "
      "stock, 7.5 days at 6 L per day for the household; food 12000 kcal in stock.");

  b.eau.en_stock = 20.04;
  b.eau.autonomie_jours = 7.49;
  b.eau.par_jour = 2.26;
  b.nourriture.par_jour = 4000;
  b.nourriture.autonomie_jours = 3;
  b.articles_sans_kcal = 2;
  EXPECT_EQ(texte_autonomie_fiche(Territoire::France, false, b),
            "Autonomie calculée par Kavelo, péremptions comprises : eau 20 L en stock, 7,4 jours à "
            "2,3 L par jour pour le foyer ; nourriture 12000 kcal en stock, 3 jours à 4000 kcal "
            "par jour pour le foyer ; 2 aliments sans calories renseignées, non comptés.");
  // One item takes the singular wording. Without a number of days, the daily need is dropped too,
  // although par_jour still holds 2.26.
  b.articles_sans_kcal = 1;
  b.eau.autonomie_jours.reset();
  EXPECT_EQ(texte_autonomie_fiche(Territoire::RoyaumeUni, true, b),
            "Self-sufficiency calculated by Kavelo, expiry dates included: water 20 L in stock; "
            "food 12000 kcal in stock, 3 days at 4000 kcal per day for the household; 1 food item "
            "without calories entered, not counted.");
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
