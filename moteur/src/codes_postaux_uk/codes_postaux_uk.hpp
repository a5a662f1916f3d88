#pragma once
// United Kingdom postcodes and councils from the pack's database
// `carte/codes-postaux-uk.sqlite`: postcode normalisation, search by prefix,
// the council whose outline holds a point, the nearest postcode.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/base_lecture.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct ConseilUk {
  std::string code;
  std::string nom;
  std::string nom_cy;
  std::string nation;
};

struct CodePostalUk {
  std::string code;
  double lon = 0;
  double lat = 0;
  std::optional<ConseilUk> conseil;
  double distance_m = 0;  // set by the nearest-postcode lookup only
};

// {"code","nom","nom_cy","nation"}, null for none.
Json ecrire_json_conseil_uk(const std::optional<ConseilUk>& conseil);

// None when the file is not there; the database error when it does not open
// or has no councils.
Resultat<std::optional<BaseLecture>> ouvrir_base_codes_postaux_uk(const std::filesystem::path& donnees);

// "ab1c2de" gives "AB1C 2DE"; none for what is not a full postcode.
std::optional<std::string> normaliser_code_postal_uk(std::string_view texte);

// Up to 10 postcodes beginning with the typed text, in postcode order.
Resultat<std::vector<CodePostalUk>> chercher_codes_postaux_uk(BaseLecture& base, std::string_view texte);

Resultat<std::optional<ConseilUk>> conseil_par_code(BaseLecture& base, std::string_view code);

// The council whose outline holds the point (smaller outline id first).
Resultat<std::optional<ConseilUk>> trouver_conseil_au_point(BaseLecture& base, double lon, double lat);

// The nearest postcode within 8 cells, with its distance.
Resultat<std::optional<CodePostalUk>> code_postal_le_plus_proche(BaseLecture& base, double lat,
                                                                 double lon);

// One postcode looked up whole: none when it is not normalised or unknown.
Resultat<std::optional<CodePostalUk>> code_postal_exact(BaseLecture& base, std::string_view texte);

}  // namespace kavelo::moteur
