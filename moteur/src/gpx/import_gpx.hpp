#pragma once
// GPX files brought in by the household or received from another terminal:
// every waypoint becomes a point element, every route and every track
// segment a trace element. The file is read in one forward pass, never as a
// tree, within three limits; every refusal is a French text.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "cartes/elements_carte.hpp"

namespace kavelo::moteur::gpx {

struct LimitesImportGpx {
  std::uint64_t octets_max = 0;
  std::uint64_t points_max = 0;
  std::uint64_t elements_max = 0;
};

// The limits of every import: 50 MiB, 500,000 points, 2,000 elements.
inline constexpr LimitesImportGpx kLimitesGpx{52'428'800, 500'000, 2'000};

// The elements of the file, without id, in the order they were completed;
// `nom_fichier` is quoted in their names and notes.
Resultat<std::vector<ElementCarte>> lire_fichier_gpx(std::string_view octets,
                                                     std::string_view nom_fichier,
                                                     const LimitesImportGpx& limites);

// The refusal of a file of `taille` bytes, or none when it is within the
// limit: a spooled upload is measured before it is read.
std::optional<Erreur> refus_taille_gpx(std::uint64_t taille, const LimitesImportGpx& limites);

// A decimal number as GPX writes it: an optional sign, digits with an
// optional point, an optional exponent; nothing else (no "nan", no "inf").
std::optional<double> lire_decimal(std::string_view texte);

}  // namespace kavelo::moteur::gpx
