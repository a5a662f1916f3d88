#include "potager/plantes_toxiques.hpp"

#include <cstdio>
#include <cstdlib>

extern const unsigned char kavelo_plantes_toxiques[];
extern const std::size_t kavelo_plantes_toxiques_taille;

namespace kavelo::moteur {

namespace {

const Json& textes() {
  static const Json j = [] {
    try {
      return Json::parse(std::string_view(reinterpret_cast<const char*>(kavelo_plantes_toxiques),
                                          kavelo_plantes_toxiques_taille));
    } catch (const std::exception& e) {
      // Compiled-in data: only a broken build gets here.
      std::fprintf(stderr, "sources/potager/plantes-toxiques.json : %s\n", e.what());
      std::abort();
    }
  }();
  return j;
}

}  // namespace

const Json& fiche_plantes_toxiques(Territoire territoire) {
  switch (territoire) {
    case Territoire::EtatsUnis:
      return textes().at("US");
    case Territoire::RoyaumeUni:
      return textes().at("GB");
    case Territoire::France:
      break;
  }
  return textes().at("FR");
}

const Json& catalogue_potager_uk() { return textes().at("catalogue_uk"); }

}  // namespace kavelo::moteur
