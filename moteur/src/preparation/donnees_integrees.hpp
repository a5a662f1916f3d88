#pragma once
// The engine's data files kept apart from the code (moteur/donnees), embedded
// at build time with their exact bytes.

#include <span>
#include <string_view>

namespace kavelo::moteur::preparation {

struct DonneeIntegree {
  std::string_view chemin;  // under moteur/donnees, such as "preparation/taches.tsv"
  std::string_view texte;
};

std::span<const DonneeIntegree> donnees_integrees();

}  // namespace kavelo::moteur::preparation
