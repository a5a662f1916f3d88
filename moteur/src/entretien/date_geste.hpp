#pragma once
// The date the household types for a gesture or an odometer reading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur {

// Blank or absent: today. Otherwise the trimmed text, kept as typed, must be
// YYYY-MM-DD with digits in place (a looser form would sort and count
// wrongly) and no later than tomorrow. The refusals begin with `sujet`
// ("Entretien" / "Maintenance", "Compteur" / "Odometer").
Resultat<std::string> lire_date_geste(const std::optional<std::string>& le, std::int64_t aujourdhui,
                                      std::string_view sujet_fr, std::string_view sujet_en);

}  // namespace kavelo::moteur
