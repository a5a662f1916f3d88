#pragma once
// Numbers, distances and quantities written the way a household reads them:
// as few decimals as the size needs, a unit that suits the size, and for the
// United States the customary wording followed by the metric one.

#include <string>

namespace kavelo::moteur {

// The base unit of each kind: litres, metres, kilograms, a count of ounces
// (with a factor in kilograms per ounce), degrees Fahrenheit.
enum class GenreMesure { Volume, Longueur, Masse, Once, Fahrenheit };

// 0 for x ≤ 0; no decimal from 10 up, one from 1, up to four below 1;
// trailing zeros and point removed. Decimal point.
std::string nombre_lisible(double x);
// The same with a decimal comma.
std::string nombre_lisible_virgule(double x);

// valeur × facteur in the unit that suits its size ("500 mL", "1.5 km").
std::string formater_quantite_unite(double valeur, GenreMesure genre, double facteur, bool anglais);

// A French distance in kilometres, without the unit: one decimal below 10
// ("2,0"), none from 10 up.
std::string distance_km_texte(double km);

// "6.2 mi (10 km)": the customary number and unit, then the metric wording.
// `genre` is masse, volume or longueur, `x` in its base unit.
std::string mesure_usuelle_us(double x, GenreMesure genre);

}  // namespace kavelo::moteur
