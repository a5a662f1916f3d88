#pragma once
// Elevation tiles for the page's map: 256 × 256 PNG images in the Terrarium
// encoding, rendered on demand from the elevation store, zooms 10 to 12.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "relief/relief.hpp"

namespace kavelo::moteur {

struct TuileDemandee {
  std::uint32_t z = 0, x = 0, y = 0;
};

// "/{z}/{x}/{y}.png" (the suffix optional); none for any other path or for
// a tile outside zooms 10 to 12.
std::optional<TuileDemandee> lire_chemin_tuile_relief(std::string_view chemin);

// R, G, B of an elevation in metres.
std::array<std::uint8_t, 3> encoder_terrarium(double metres);

// A PNG of 8-bit RGB rows; none when compression fails.
std::optional<std::vector<std::uint8_t>> encoder_png_rgb(const std::vector<std::uint8_t>& pixels,
                                                         std::uint32_t largeur,
                                                         std::uint32_t hauteur);

// The PNG of the tile, or none when no pixel of it has elevation data.
std::optional<std::vector<std::uint8_t>> rendre_tuile_relief(Relief& relief,
                                                             const TuileDemandee& tuile);

}  // namespace kavelo::moteur
