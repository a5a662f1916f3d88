#pragma once
// The page's own dictionary modules whose catalogue blocks the back end
// reads, embedded at build time from front/src/langues (never a copy kept by
// hand), so that the back end and the page show the same names.

#include <span>
#include <string_view>

namespace kavelo::moteur::objets {

struct SourceLocale {
  std::string_view chemin;  // under front/src/langues, such as "fr/objets.ts"
  std::string_view texte;   // the module's exact bytes
};

std::span<const SourceLocale> sources_locales();

// The text of an embedded module; empty when none has that path.
std::string_view source_locale(std::string_view chemin);

}  // namespace kavelo::moteur::objets
