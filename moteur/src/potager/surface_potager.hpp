#pragma once
// The growing area a household needs for a share of the vegetables it eats:
// five portions of 80 g a day per person, over the median yields of the
// dataset's vegetables given in kg/m².

#include <cstdint>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "potager/base_potager.hpp"

namespace kavelo::moteur {

// Middle value; the mean of the two middle ones for an even count; 0 for none.
double mediane(std::vector<double> valeurs);

// `personnes`: members who are not animals. `part`: 1 is 100 %.
Resultat<Json> surface_potager(const BasePotager& base, std::uint32_t personnes, double part);

}  // namespace kavelo::moteur
