#include "plan_crise/risques_carte.hpp"

#include <cmath>

namespace kavelo::moteur {

double distance_entre_km(double lon_a, double lat_a, double lon_b, double lat_b) {
  constexpr double kRadians = 0.017453292519943295;
  const double phi_a = lat_a * kRadians;
  const double phi_b = lat_b * kRadians;
  const double s_lat = std::sin((phi_b - phi_a) / 2);
  const double s_lon = std::sin((lon_b - lon_a) * kRadians / 2);
  return 12742 *
         std::asin(std::sqrt(s_lat * s_lat + std::cos(phi_a) * std::cos(phi_b) * s_lon * s_lon));
}

std::string libelle_genre_inondation(Territoire territoire, std::string_view genre) {
  if (territoire == Territoire::France) {
    if (genre == "ruissellement") return "ruissellement";
    if (genre == "debordement") return "débordement de cours d'eau";
    if (genre == "submersion") return "submersion marine";
    return "inondation";
  }
  if (territoire == Territoire::EtatsUnis) {
    for (std::string_view code : {"A", "AE", "AH", "AO", "AR", "A99"}) {
      if (genre == code) return "FEMA Zone " + std::string(code) + " (1% annual chance)";
    }
    if (genre == "V" || genre == "VE") {
      return "FEMA Zone " + std::string(genre) + " (coastal flood)";
    }
  }
  if (genre == "submersion") return "coastal flooding";
  if (genre == "debordement") return "river flooding";
  if (genre == "ruissellement") return "runoff";
  return "flooding";
}

}  // namespace kavelo::moteur
