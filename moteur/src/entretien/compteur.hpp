#pragma once
// A household car's odometer log: its readings, its chosen oil-change
// interval, the distance it covers per year, and from them when the next oil
// change falls due. Every operation runs under the household lock its caller
// holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/sql.hpp"
#include "entretien/entretien_prevu.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"

namespace kavelo::moteur {

inline constexpr std::int64_t kVidangeKmDefaut = 15000;
inline constexpr std::int64_t kVidangeKmMin = 1000;
inline constexpr std::int64_t kVidangeKmMax = 100000;
inline constexpr std::int64_t kCompteurMax = 2000000;

struct ReleveKm {
  std::int64_t id = 0;
  std::int64_t objet_id = 0;
  std::string le;
  std::int64_t km = 0;
  std::optional<std::string> geste;  // the upkeep record it was noted with

  bool operator==(const ReleveKm&) const = default;
};

// (day number, km), oldest first.
using SerieCompteur = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The object when it is a car the household still has; "Voiture introuvable."
// only when no object has that id, a database failure as it is.
Resultat<objets::Objet> verifier_voiture_foyer(Base& base, std::int64_t objet_id);

// Nothing when the reading fits between the readings before and after its
// date (readings of the same date are not compared); else a refusal.
Resultat<void> verifier_releve_km(Base& base, std::int64_t objet_id, std::string_view le,
                                  std::int64_t km);

Resultat<std::int64_t> inserer_releve_km(Base& base, std::int64_t objet_id,
                                         std::optional<std::int64_t> entretien_id,
                                         std::string_view le, std::int64_t km);

// Newest first: by date, then km, then id, all descending.
Resultat<std::vector<ReleveKm>> lister_releves_km(Base& base, std::int64_t objet_id);

// The reading noted with the latest oil-change record; none when that record
// has none (an older record is not looked at).
Resultat<std::optional<std::int64_t>> km_derniere_vidange(Base& base, std::int64_t objet_id);

// The chosen interval; none for the default.
Resultat<std::optional<std::int64_t>> lire_vidange_km(Base& base, std::int64_t objet_id);

// The readings whose date reads, oldest first.
SerieCompteur serie_compteur(const std::vector<ReleveKm>& releves);

// Distance per day between the newest reading and one 30 to 730 days
// earlier (else the newest one older than that); none without such a pair
// or when the odometer went back.
std::optional<double> km_par_jour(const SerieCompteur& serie);

// The rate over a year of 365.25 days, rounded half away from zero.
std::optional<std::int64_t> km_par_an(std::optional<double> par_jour);

// Sets the kilometres left on the car's oil-change item and, when the
// odometer says it falls due earlier than its date, the estimated date.
Resultat<void> estimer_vidange_au_compteur(Base& base, std::int64_t objet_id,
                                           std::int64_t aujourdhui, EntretienPrevu& vidange);

}  // namespace kavelo::moteur
