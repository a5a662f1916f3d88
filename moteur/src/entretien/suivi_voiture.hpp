#pragma once
// The car log as the page shows it, and the three changes the household
// makes to it: a reading, the removal of one, the oil-change interval.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "entretien/compteur.hpp"
#include "entretien/entretien_prevu.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

struct SuiviVoiture {
  std::int64_t objet_id = 0;
  std::vector<ReleveKm> releves;  // newest first
  std::optional<std::int64_t> km;
  std::optional<std::string> km_le;
  std::optional<std::int64_t> km_par_an;
  std::int64_t vidange_km = kVidangeKmDefaut;
  bool vidange_km_choisi = false;
  std::optional<std::int64_t> derniere_vidange_km;
  std::optional<std::int64_t> prochaine_vidange_km;
  std::vector<EntretienPrevu> echeances;  // oil change and roadworthiness test
};

Resultat<SuiviVoiture> suivi_voiture(Base& base, std::int64_t objet_id, std::int64_t aujourdhui);

// The members in their fixed order.
std::string ecrire_suivi_voiture(const SuiviVoiture& suivi);

// A reading on its own; its id.
Resultat<std::int64_t> noter_releve_km(Base& base, std::int64_t objet_id,
                                       const std::optional<std::string>& le, std::int64_t km,
                                       std::int64_t aujourdhui);

// Refused for a reading noted with an upkeep record: it goes with that record.
Resultat<void> supprimer_releve_km(Base& base, std::int64_t releve_id);

// None brings the car back to the default interval.
Resultat<void> regler_vidange_km(Base& base, std::int64_t objet_id, std::optional<std::int64_t> km);

}  // namespace kavelo::moteur
