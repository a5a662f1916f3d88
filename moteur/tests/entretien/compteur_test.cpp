#include "entretien/compteur.hpp"

#include <gtest/gtest.h>

#include "entretien_essai.hpp"

namespace kavelo::moteur::test_foyer {
namespace {

class Compteur : public EntretienEssai {
 protected:
  std::int64_t l = lieu();
  std::int64_t voiture = objet(l, "voiture", "", "", "Clio");

  std::string refus(std::int64_t km, std::string_view le = "2024-06-01") {
    auto r = verifier_releve_km(base, voiture, le, km);
    return r ? std::string("accepté") : refus_de(r.error()).francais;
  }
};

TEST_F(Compteur, OnlyAHouseholdCarIsChecked) {
  const auto groupe = objet(l, "groupe-electrogene");
  const auto vendue = objet(l, "voiture", ", retire_le", ", '2024-01-01'");
  const std::string pas_voiture = "Le compteur ne se note que pour une voiture du foyer.";
  struct Cas {
    std::int64_t id;
    std::string attendu;
  };
  for (const auto& c : std::vector<Cas>{{voiture, ""},
                                        {groupe, pas_voiture},
                                        {vendue, pas_voiture},
                                        {voiture + 100, "Voiture introuvable."}}) {
    auto r = verifier_voiture_foyer(base, c.id);
    EXPECT_EQ(r ? "" : refus_de(r.error()).francais, c.attendu) << c.id;
  }
  // A failing database is reported as such, not as a missing car.
  sql("ALTER TABLE objets RENAME TO objets_partis");
  auto r = verifier_voiture_foyer(base, voiture);
  ASSERT_FALSE(r);
  EXPECT_EQ(std::get_if<Refus>(&r.error().source()), nullptr) << r.error().texte();
}

TEST_F(Compteur, AReadingMustFitBetweenTheReadingsAroundItsDate) {
  releve(voiture, "2024-01-01", 40000);
  releve(voiture, "2024-12-01", 60000);
  releve(voiture, "2024-06-01", 52000);  // the same date is not compared
  EXPECT_EQ(refus(50000), "accepté");
  EXPECT_EQ(refus(40000), "accepté");
  EXPECT_EQ(refus(39000), "Compteur : la voiture affichait déjà 40000 km avant cette date.");
  EXPECT_EQ(refus(61000), "Compteur : la voiture n'affichait que 60000 km après cette date.");
  EXPECT_EQ(refus(-1), "Compteur : entre 0 et 2000000 km.");
  EXPECT_EQ(refus(2000001), "Compteur : entre 0 et 2000000 km.");
  auto r = verifier_releve_km(base, voiture, "2023-01-01", 41000);
  ASSERT_FALSE(r);
  EXPECT_EQ(refus_de(r.error()).anglais, "Odometer: the car only showed 40000 km after that date.");
}

TEST_F(Compteur, YearlyDistanceComesFromAReadingThirtyToSevenHundredThirtyDaysBefore) {
  const auto jour = [](const char* d) { return *jours_depuis_date(d); };
  struct Cas {
    SerieCompteur serie;
    std::optional<std::int64_t> par_an;
  };
  const std::vector<Cas> cas = {
      {{}, std::nullopt},
      {{{0, 1000}, {200, 7000}}, 10958},
      {{{0, 1000}, {10, 1500}}, std::nullopt},
      // The oldest reading inside the window wins over a later one.
      {{{100, 0}, {150, 100000}, {400, 3000}}, 3653},
      // None inside the window: the newest one older than it.
      {{{0, 0}, {100, 365}, {1000, 3650}}, 1333},
      // The odometer went back.
      {{{0, 9000}, {200, 7000}}, std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(km_par_an(km_par_jour(c.serie)), c.par_an);

  std::vector<ReleveKm> releves = {{3, voiture, "2024-07-19", 7000, {}},
                                   {2, voiture, "hier", 5000, {}},
                                   {1, voiture, "2024-01-01", 1000, {}}};
  const SerieCompteur attendu = {{jour("2024-01-01"), 1000}, {jour("2024-07-19"), 7000}};
  EXPECT_EQ(serie_compteur(releves), attendu);
}

TEST_F(Compteur, LastOilChangeMileageIsTheReadingOfTheLatestRecord) {
  EXPECT_EQ(valeur(km_derniere_vidange(base, voiture)), std::nullopt);
  const auto ancien = fait(l, voiture, "vidange", "2023-01-01");
  releve(voiture, "2023-01-01", 20000, ancien);
  EXPECT_EQ(valeur(km_derniere_vidange(base, voiture)), 20000);
  // A later oil change noted without the odometer hides the older mileage.
  fait(l, voiture, "vidange", "2024-01-01");
  EXPECT_EQ(valeur(km_derniere_vidange(base, voiture)), std::nullopt);
  const auto liste = valeur(lister_releves_km(base, voiture));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].geste, std::optional<std::string>("vidange"));
}

TEST_F(Compteur, OilChangeDateEstimatedFromTheOdometer) {
  struct Cas {
    std::string nom;
    std::vector<std::pair<std::string, std::int64_t>> releves;  // the first with the oil change
    std::optional<std::int64_t> choisi;
    std::optional<std::string> prochain;  // the item's own date
    std::optional<std::int64_t> km_restants;
    std::optional<std::string> attendu;
    bool estimee;
  };
  const std::vector<Cas> cas = {
      {"no readings", {}, std::nullopt, "2025-06-01", std::nullopt, "2025-06-01", false},
      // 10 km a day, 5000 km left: 500 days after the newest reading.
      {"rate",
       {{"2024-01-01", 10000}, {"2024-11-26", 13300}},
       8300,
       "2026-06-01",
       5000,
       "2026-04-10",
       true},
      {"rate, own date first",
       {{"2024-01-01", 10000}, {"2024-11-26", 13300}},
       8300,
       "2025-06-01",
       5000,
       "2025-06-01",
       false},
      // Overdue with no usable rate: the newest reading's date.
      {"overdue, no rate",
       {{"2024-12-01", 10000}, {"2024-12-05", 12000}},
       1000,
       "2025-06-01",
       -1000,
       "2024-12-05",
       true},
      {"overdue, own date earlier",
       {{"2024-12-01", 10000}, {"2024-12-05", 12000}},
       1000,
       "2024-12-05",
       -1000,
       "2024-12-05",
       false},
      {"not due, no rate",
       {{"2024-12-01", 10000}, {"2024-12-05", 12000}},
       std::nullopt,
       std::nullopt,
       13000,
       std::nullopt,
       false},
  };
  for (const auto& c : cas) {
    const auto v = objet(l, "voiture");
    for (std::size_t i = 0; i < c.releves.size(); ++i) {
      const auto& [le, km] = c.releves[i];
      releve(v, le, km, i == 0 ? std::optional(fait(l, v, "vidange", le)) : std::nullopt);
    }
    if (c.choisi) {
      sql("INSERT INTO voitures VALUES (" + std::to_string(v) + ", " + std::to_string(*c.choisi) +
          ")");
    }
    EntretienPrevu item;
    item.prochain_le = c.prochain;
    item.jours = jours_jusqua(c.prochain, aujourdhui);
    ASSERT_TRUE(estimer_vidange_au_compteur(base, v, aujourdhui, item)) << c.nom;
    EXPECT_EQ(item.km_restants, c.km_restants) << c.nom;
    EXPECT_EQ(item.prochain_le, c.attendu) << c.nom;
    EXPECT_EQ(item.jours, jours_jusqua(c.attendu, aujourdhui)) << c.nom;
    EXPECT_EQ(item.estimee, c.estimee) << c.nom;
  }
}

}  // namespace
}  // namespace kavelo::moteur::test_foyer
