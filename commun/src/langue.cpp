#include "langue.hpp"

#include "texte_unicode.hpp"

namespace kavelo {

std::atomic<bool> anglais_actif{false};

bool langue_est_francais(std::string_view langue) {
  const std::string_view reste = rogner_blancs(langue);
  return reste.size() == 2 && (reste[0] == 'f' || reste[0] == 'F') &&
         (reste[1] == 'r' || reste[1] == 'R');
}

void choisir_langue(std::string_view langue) {
  anglais_actif.store(!langue_est_francais(langue), std::memory_order_relaxed);
}

}  // namespace kavelo
