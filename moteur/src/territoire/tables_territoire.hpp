#pragma once
// The built-in reference tables of the three territories' areas, and their
// lookups. Constant data, shared read-only by every thread.

#include <optional>
#include <span>
#include <string_view>

namespace kavelo::moteur {

// A département of metropolitan France; Corsica is "2A" and "2B".
struct Departement {
  std::string_view code;
  std::string_view nom;
};

// A state of the United States, or the District of Columbia.
struct EtatAmericain {
  std::string_view code;  // postal code, upper case
  std::string_view nom;
  std::string_view nom_francais;
  std::string_view fips;  // two digits, leading zero kept
};

struct NationBritannique {
  std::string_view code;  // ENG, NIR, SCT, WLS
  std::string_view nom;
  std::string_view nom_francais;
};

std::span<const Departement> departements();        // 96 rows, 01 … 19, 2A, 2B, 21 … 95
std::span<const EtatAmericain> etats_americains();  // 51 rows, by code
std::span<const NationBritannique> nations_britanniques();

// The row whose code is byte for byte the text: no trimming, no case folding.
std::optional<Departement> trouver_departement(std::string_view code);
// The row whose code equals the trimmed text, ASCII letter case ignored. Only
// codes are recognised: "California" finds nothing.
std::optional<EtatAmericain> trouver_etat_americain(std::string_view texte);
std::optional<NationBritannique> trouver_nation_britannique(std::string_view texte);

// Same length and same bytes once "A"–"Z" are read as "a"–"z"; every other
// byte, those of accented letters too, must be identical.
bool egal_sans_casse_ascii(std::string_view a, std::string_view b);

}  // namespace kavelo::moteur
