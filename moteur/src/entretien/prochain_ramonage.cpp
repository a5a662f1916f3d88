#include "entretien/prochain_ramonage.hpp"

#include "calendrier/dates.hpp"

namespace kavelo::moteur {

std::optional<Echeance> prochain_ramonage(const Habitation& habitation, std::int64_t aujourdhui) {
  if (!habitation.chauffage_combustion || !habitation.ramonage_le) return std::nullopt;
  if (habitation.foyer_chauffage != "ferme" && habitation.foyer_chauffage != "ouvert") {
    return std::nullopt;
  }
  auto prochain = date_un_an_plus_tard(*habitation.ramonage_le);
  if (!prochain) return std::nullopt;
  const auto jours = jours_depuis_date(*prochain);
  if (!jours) return std::nullopt;
  return Echeance{std::move(*prochain), *jours - aujourdhui};
}

}  // namespace kavelo::moteur
