/*
 * Works out from a place's last boiler service the date of the next one and the days left until
 * then.
 */
#include "territoire/entretien_chaudiere.hpp"

#include "calendrier/dates.hpp"

namespace kavelo::moteur {

std::optional<Echeance> prochain_entretien_chaudiere(const Habitation& habitation,
                                                     std::int64_t aujourdhui) {
  if (habitation.chaudiere.empty() || !habitation.entretien_chaudiere_le) return std::nullopt;
  auto prochain = date_un_an_plus_tard(*habitation.entretien_chaudiere_le);
  if (!prochain) return std::nullopt;
  const auto jours = jours_depuis_date(*prochain);
  if (!jours) return std::nullopt;
  // Both day numbers must count from the same origin; the difference is negative once the date has
  // passed.
  return Echeance{std::move(*prochain), *jours - aujourdhui};
}

}  // namespace kavelo::moteur
