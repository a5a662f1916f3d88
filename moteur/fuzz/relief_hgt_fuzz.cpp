// An elevation tile as a household installs it (`.hgt`, big-endian 16-bit
// samples, n × n for any n): the store reads it for a square, then the
// elevations at points across it, its contour lines over a small box and a
// map tile of the relief scheme are computed from it. The first byte picks
// whether the rest is the file as it is (of any size) or cut to the nearest
// square size, and whether the map tile (the slowest part) is drawn. Any
// crash or sanitizer report is a finding, and so is an elevation outside the
// samples' range.

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "relief/relief.hpp"
#include "relief/terrain.hpp"
#include "relief/tuiles_relief.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo::moteur;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "relief_hgt_fuzz: %s\n", texte);
  std::abort();
}

const fs::path& dossier_relief() {
  static const fs::path dossier = [] {
    std::string modele = (fs::temp_directory_path() / "relief_hgt_fuzz-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) std::abort();
    fs::create_directories(fs::path(modele) / "N45");
    return fs::path(modele);
  }();
  return dossier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  std::string contenu(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  if (donnees[0] & 1) {
    std::size_t n = 2;
    while (2 * (n + 1) * (n + 1) <= contenu.size()) ++n;
    contenu.resize(2 * n * n, '\0');
  }
  Relief relief(dossier_relief());
  const fs::path tuile = chemin_tuile_relief(relief, 45, 6, "hgt");
  std::ofstream(tuile, std::ios::binary | std::ios::trunc)
      .write(contenu.data(), static_cast<std::streamsize>(contenu.size()));

  LecteurRelief lecteur(relief);
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 8; ++j) {
      const auto h = lecteur.altitude(45.0 + i / 8.0 - (i == 8 ? 1e-9 : 0), 6.0 + j / 8.0 - (j == 8 ? 1e-9 : 0));
      if (h && (!std::isfinite(*h) || *h < -32767.5 || *h > 32767.5)) constat("an elevation outside the samples");
    }
  }
  for (const auto& courbe : calculer_courbes_niveau(relief, {6.500, 45.500, 6.505, 45.505}, 10)) {
    if (!std::isfinite(courbe.altitude_m)) constat("a contour at no elevation");
    for (const auto& p : courbe.coordonnees) {
      // The grid covers the box and may pass it by one step (30 m at least).
      if (!(p.lon >= 6.499 && p.lon <= 6.506 && p.lat >= 45.499 && p.lat <= 45.506)) constat("a contour off its box");
    }
  }
  if (donnees[0] & 2) (void)rendre_tuile_relief(relief, TuileDemandee{12, 2121, 1465});
  return 0;
}
