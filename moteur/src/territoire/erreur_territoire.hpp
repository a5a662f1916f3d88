#pragma once
// The wordings of a territory refusal (ErreurTerritoire, shared by the error
// model), with the carried code in place of the placeholder.

#include <string>

#include "erreur.hpp"

namespace kavelo::moteur {

inline std::string texte_francais_erreur_territoire(const ErreurTerritoire& erreur) {
  return erreur.francais();
}

inline std::string texte_anglais_erreur_territoire(const ErreurTerritoire& erreur) {
  return erreur.anglais();
}

}  // namespace kavelo::moteur
