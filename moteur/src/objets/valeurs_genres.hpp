#pragma once
// The expected values of every genre: the weight, energy and volume of one
// unit, the upkeep gestures with their periods, the formats it comes in with
// their own values, and three importance levels. Constant data; keys are
// compared byte for byte.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kavelo::moteur::objets {

// The gesture kinds, in the order a genre's gestures follow. "peremption"
// is no gesture: its period is the genre's keeping time.
inline constexpr std::array<std::string_view, 8> kGestes = {
    "verifier",  "piles",      "recharger", "revision",
    "remplacer", "peremption", "vidange",   "controle-technique"};

struct GesteEntretien {
  std::string_view geste;
  std::uint16_t mois;
  std::optional<std::uint8_t> fiche;
};

struct FormatGenre {
  std::string_view cle;
  double poids_g;
  std::optional<double> kcal;
  std::optional<double> volume_l;
  std::optional<std::uint16_t> conservation_mois;  // else the genre's keeping time
};

struct ValeursGenre {
  std::string_view genre;
  double poids_g;  // with formats: those of the first format, as kcal and volume_l
  std::optional<double> kcal;
  std::optional<double> volume_l;
  std::span<const GesteEntretien> entretien;
  std::span<const FormatGenre> formats;    // the first is the default format
  std::array<std::uint8_t, 3> importance;  // 0 to 3 each, 3 the most important
};

// One entry per catalogue genre.
std::span<const ValeursGenre> valeurs_genres();

// The values of a genre; none for any other text.
const ValeursGenre* valeurs_genre(std::string_view genre);

// The format of a genre with that key; none when it has no such format.
const FormatGenre* format_du_genre(const ValeursGenre& valeurs, std::string_view cle);

}  // namespace kavelo::moteur::objets
