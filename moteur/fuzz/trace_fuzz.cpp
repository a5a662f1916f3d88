// Track geometries as map elements may hold them (drawn, imported from a GPX
// file, received over the radio): any text gives its positions or none, and
// the samples of a route check stay inside the list, without a crash.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "plan_crise/trace.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto points = kavelo::moteur::points_trace(texte);
  for (std::size_t i : kavelo::moteur::indices_echantillons(points.size())) {
    if (i >= points.size()) std::abort();
  }
  return 0;
}
