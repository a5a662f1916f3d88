/*
 * Checks a car's mileage log against the fixture's database: the readings, the oil change
 * interval, the due dates worked out from them, and the refusals, whose French text is compared
 * word for word. Tests write through the noting and setting functions, then read the result back
 * with suivi_voiture. The expected day counts hold for a today of 2025-01-10.
 */
#include "entretien/suivi_voiture.hpp"

#include <gtest/gtest.h>

#include "entretien/entretiens_faits.hpp"
#include "entretien_essai.hpp"

namespace kavelo::moteur::test_foyer {
namespace {

class SuiviVoitureEssai : public EntretienEssai {
 protected:
  // Members are initialised in the order they are declared, and the car is created from l, so l
  // has to stay above voiture. The first due dates count from the service date given here.
  std::int64_t l = lieu();
  std::int64_t voiture = objet(l, "voiture", ", mis_en_service_le", ", '2023-05-01'", "Clio");

  // Empty text stands for success, so a comparison with "" means that the call was accepted.
  template <class T>
  std::string refus(Resultat<T> r) {
    return r ? "" : refus_de(r.error()).francais;
  }
};

// With no reading, the service date alone decides: 12 months give 2024-05-01, 254 days ago. The
// first inspection falls four years after it, on 2027-05-01, although mois is 24.
TEST_F(SuiviVoitureEssai, ACarWithNoReadingShowsTheDefaultInterval) {
  EXPECT_EQ(ecrire_suivi_voiture(valeur(suivi_voiture(base, voiture, aujourdhui))),
            "{\"objet_id\":" + std::to_string(voiture) +
                ",\"releves\":[],\"km\":null,\"km_le\":null,\"km_par_an\":null,"
                "\"vidange_km\":15000,\"vidange_km_choisi\":false,\"derniere_vidange_km\":null,"
                "\"prochaine_vidange_km\":null,\"echeances\":[{\"habitation_id\":" +
                std::to_string(l) + ",\"objet_id\":" + std::to_string(voiture) +
                ",\"genre\":\"voiture\",\"nom\":\"Clio\",\"piece_uid\":\"\",\"geste\":\"vidange\","
                "\"mois\":12,\"fiche\":46,\"choisi\":false,\"dernier_le\":null,"
                "\"prochain_le\":\"2024-05-01\",\"jours\":-254,\"estimee\":false,\"priorite\":null,"
                "\"km_restants\":null},{\"habitation_id\":" +
                std::to_string(l) + ",\"objet_id\":" + std::to_string(voiture) +
                ",\"genre\":\"voiture\",\"nom\":\"Clio\",\"piece_uid\":\"\","
                "\"geste\":\"controle-technique\",\"mois\":24,\"fiche\":46,\"choisi\":false,"
                "\"dernier_le\":null,\"prochain_le\":\"2027-05-01\",\"jours\":841,"
                "\"estimee\":false,\"priorite\":null,\"km_restants\":null}]}");
}

TEST_F(SuiviVoitureEssai, ReadingsIntervalAndOilChangeMileage) {
  EXPECT_EQ(refus(noter_releve_km(base, voiture, "2024-06-24", 10000, aujourdhui)), "");
  EXPECT_EQ(refus(noter_releve_km(base, voiture, "2025-01-10 ", 16000, aujourdhui)), "");
  // One day ahead of today is still accepted; two days ahead is refused.
  EXPECT_EQ(refus(noter_releve_km(base, voiture, "2025-01-11", 16000, aujourdhui)), "");
  EXPECT_EQ(refus(noter_releve_km(base, voiture, "2025-01-12", 16000, aujourdhui)),
            "Compteur : la date est à venir.");
  EXPECT_EQ(refus(noter_releve_km(base, voiture, "2024-1-05", 9000, aujourdhui)),
            "Compteur : date invalide (2024-1-05).");
  // Without a date, 9000 is held against the reading of 2024-06-24, not against the 16000 noted
  // for today.
  EXPECT_EQ(refus(noter_releve_km(base, voiture, std::nullopt, 9000, aujourdhui)),
            "Compteur : la voiture affichait déjà 10000 km avant cette date.");
  EXPECT_EQ(refus(regler_vidange_km(base, voiture, 999)), "Vidange : entre 1000 et 100000 km.");
  EXPECT_EQ(refus(regler_vidange_km(base, voiture, 100001)), "Vidange : entre 1000 et 100000 km.");
  EXPECT_EQ(refus(regler_vidange_km(base, voiture, 100000)), "");
  // Both bounds are included, and the last accepted value replaces the one before: the checks
  // below count on 1000.
  EXPECT_EQ(refus(regler_vidange_km(base, voiture, 1000)), "");

  NouvelEntretien vidange;
  vidange.habitation_id = l;
  vidange.objet_id = voiture;
  vidange.geste = "vidange";
  vidange.le = "2024-12-01";
  vidange.km = 14000;
  ASSERT_EQ(refus(noter_entretien(base, vidange, aujourdhui)), "");

  // Readings come newest first, and the oil change added its own, now at index 2. The next change
  // is due at 14000 + 1000 = 15000 km, which the car at 16000 has passed by 1000.
  auto s = valeur(suivi_voiture(base, voiture, aujourdhui));
  EXPECT_EQ(s.km, 16000);
  EXPECT_EQ(s.km_le, std::optional<std::string>("2025-01-11"));
  ASSERT_EQ(s.releves.size(), 4u);
  EXPECT_EQ(s.releves[2].geste, std::optional<std::string>("vidange"));
  EXPECT_EQ(s.vidange_km, 1000);
  EXPECT_TRUE(s.vidange_km_choisi);
  EXPECT_EQ(s.derniere_vidange_km, 14000);
  EXPECT_EQ(s.prochaine_vidange_km, 15000);
  ASSERT_EQ(s.echeances.size(), 2u);
  EXPECT_EQ(s.echeances[0].km_restants, -1000);
  EXPECT_TRUE(s.echeances[0].estimee);

  ASSERT_EQ(refus(regler_vidange_km(base, voiture, std::nullopt)), "");
  s = valeur(suivi_voiture(base, voiture, aujourdhui));
  EXPECT_EQ(s.vidange_km, 15000);
  EXPECT_FALSE(s.vidange_km_choisi);

  // s was read before the deletions, so the same id can be sent twice below; the second time its
  // row is gone.
  EXPECT_EQ(refus(supprimer_releve_km(base, s.releves[2].id)),
            "Ce relevé a été noté avec un entretien : il reste dans son historique.");
  EXPECT_EQ(refus(supprimer_releve_km(base, s.releves[0].id)), "");
  EXPECT_EQ(refus(supprimer_releve_km(base, s.releves[0].id)), "Relevé introuvable.");
}

TEST_F(SuiviVoitureEssai, YearlyDistanceOfTwoReadings200DaysApart) {
  releve(voiture, "2024-06-24", 10000);
  releve(voiture, "2025-01-10", 16000);
  // 6000 km in 200 days, scaled to a year of 365.25 days, is 10957.5, rounded to 10958; 365 days
  // would give 10950.
  EXPECT_EQ(valeur(suivi_voiture(base, voiture, aujourdhui)).km_par_an, 10958);
}

TEST_F(SuiviVoitureEssai, AWithdrawnCarIsRefusedButItsReadingsCanGo) {
  const auto r = releve(voiture, "2024-06-24", 10000);
  sql("UPDATE objets SET retire_le = '2024-12-01' WHERE id = " + std::to_string(voiture));
  const std::string pas_voiture = "Le compteur ne se note que pour une voiture du foyer.";
  EXPECT_EQ(refus(suivi_voiture(base, voiture, aujourdhui)), pas_voiture);
  // This mileage and the interval below would be accepted for a car in use, so both refusals come
  // from retire_le.
  EXPECT_EQ(refus(noter_releve_km(base, voiture, std::nullopt, 11000, aujourdhui)), pas_voiture);
  EXPECT_EQ(refus(regler_vidange_km(base, voiture, 10000)), pas_voiture);
  EXPECT_EQ(refus(supprimer_releve_km(base, r)), "");
}

}  // namespace
}  // namespace kavelo::moteur::test_foyer
