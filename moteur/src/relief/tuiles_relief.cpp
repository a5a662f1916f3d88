#include "relief/tuiles_relief.hpp"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kavelo::moteur {

namespace {

std::optional<std::uint32_t> lire_u32(std::string_view texte) {
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  if (texte.empty()) return std::nullopt;
  std::uint64_t valeur = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + static_cast<std::uint64_t>(c - '0');
    if (valeur > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(valeur);
}

void ajouter_u32(std::vector<std::uint8_t>& sortie, std::uint32_t v) {
  for (int decalage = 24; decalage >= 0; decalage -= 8)
    sortie.push_back(static_cast<std::uint8_t>(v >> decalage));
}

void ajouter_bloc(std::vector<std::uint8_t>& sortie, const char type[4],
                  const std::uint8_t* donnees, std::size_t taille) {
  ajouter_u32(sortie, static_cast<std::uint32_t>(taille));
  const std::size_t debut = sortie.size();
  sortie.insert(sortie.end(), type, type + 4);
  sortie.insert(sortie.end(), donnees, donnees + taille);
  const uLong crc = crc32(0L, sortie.data() + debut, static_cast<uInt>(taille + 4));
  ajouter_u32(sortie, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::optional<TuileDemandee> lire_chemin_tuile_relief(std::string_view chemin) {
  while (!chemin.empty() && chemin.front() == '/') chemin.remove_prefix(1);
  while (!chemin.empty() && chemin.back() == '/') chemin.remove_suffix(1);
  std::string_view parties[3];
  for (int k = 0; k < 3; ++k) {
    const auto barre = chemin.find('/');
    if (k < 2 && barre == std::string_view::npos) return std::nullopt;
    if (k == 2 && barre != std::string_view::npos) return std::nullopt;
    parties[k] = chemin.substr(0, barre);
    chemin = barre == std::string_view::npos ? std::string_view() : chemin.substr(barre + 1);
  }
  while (parties[2].ends_with(".png")) parties[2].remove_suffix(4);
  const auto z = lire_u32(parties[0]);
  const auto x = lire_u32(parties[1]);
  const auto y = lire_u32(parties[2]);
  if (!z || !x || !y || *z < 10 || *z > 12) return std::nullopt;
  const std::uint32_t cote = 1u << *z;
  if (*x >= cote || *y >= cote) return std::nullopt;
  return TuileDemandee{*z, *x, *y};
}

std::array<std::uint8_t, 3> encoder_terrarium(double metres) {
  double v = metres + 32768.0;
  if (!(v >= 0)) v = 0;
  if (v > 65535.99) v = 65535.99;
  const double entier = std::floor(v);
  const auto e = static_cast<std::uint32_t>(entier);
  const double fraction = std::floor((v - entier) * 256.0);
  return {static_cast<std::uint8_t>(std::min<std::uint32_t>(e / 256, 255)),
          static_cast<std::uint8_t>(e % 256),
          static_cast<std::uint8_t>(std::clamp(fraction, 0.0, 255.0))};
}

std::optional<std::vector<std::uint8_t>> encoder_png_rgb(const std::vector<std::uint8_t>& pixels,
                                                         std::uint32_t largeur,
                                                         std::uint32_t hauteur) {
  const std::size_t ligne = static_cast<std::size_t>(largeur) * 3;
  if (pixels.size() != ligne * hauteur) return std::nullopt;
  // Filter "none" before each row.
  std::vector<std::uint8_t> brut;
  brut.reserve((ligne + 1) * hauteur);
  for (std::uint32_t r = 0; r < hauteur; ++r) {
    brut.push_back(0);
    brut.insert(brut.end(), pixels.begin() + static_cast<std::ptrdiff_t>(r * ligne),
                pixels.begin() + static_cast<std::ptrdiff_t>((r + 1) * ligne));
  }
  uLongf taille = compressBound(static_cast<uLong>(brut.size()));
  std::vector<std::uint8_t> compresse(taille);
  if (compress2(compresse.data(), &taille, brut.data(), static_cast<uLong>(brut.size()), 6) != Z_OK)
    return std::nullopt;
  compresse.resize(taille);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  ajouter_u32(ihdr, largeur);
  ajouter_u32(ihdr, hauteur);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  ajouter_bloc(png, "IHDR", ihdr.data(), ihdr.size());
  ajouter_bloc(png, "IDAT", compresse.data(), compresse.size());
  ajouter_bloc(png, "IEND", nullptr, 0);
  return png;
}

std::optional<std::vector<std::uint8_t>> rendre_tuile_relief(Relief& relief,
                                                             const TuileDemandee& tuile) {
  constexpr double kPi = 3.141592653589793;
  LecteurRelief lecteur(relief);
  std::vector<std::uint8_t> pixels(256 * 256 * 3, 0);
  const double cote = std::ldexp(1.0, static_cast<int>(tuile.z));
  bool une_donnee = false;
  const auto zero = encoder_terrarium(0.0);
  for (int t = 0; t < 256; ++t) {
    const double lat =
        std::atan(std::sinh(kPi * (1.0 - 2.0 * (tuile.y + (t + 0.5) / 256.0) / cote))) *
        57.29577951308232;
    for (int i = 0; i < 256; ++i) {
      const double lon = (tuile.x + (i + 0.5) / 256.0) / cote * 360.0 - 180.0;
      const auto h = altitude_relief(lecteur, lat, lon);
      const auto rgb = h ? encoder_terrarium(*h) : zero;
      if (h) une_donnee = true;
      const std::size_t o = (static_cast<std::size_t>(t) * 256 + i) * 3;
      pixels[o] = rgb[0];
      pixels[o + 1] = rgb[1];
      pixels[o + 2] = rgb[2];
    }
  }
  if (!une_donnee) return std::nullopt;
  return encoder_png_rgb(pixels, 256, 256);
}

}  // namespace kavelo::moteur
