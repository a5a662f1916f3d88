#include "objets/sources_locales.hpp"

namespace kavelo::moteur::objets {

std::string_view source_locale(std::string_view chemin) {
  for (const SourceLocale& s : sources_locales()) {
    if (s.chemin == chemin) return s.texte;
  }
  return {};
}

}  // namespace kavelo::moteur::objets
