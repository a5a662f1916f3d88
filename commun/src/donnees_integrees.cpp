#include "donnees_integrees.hpp"

namespace kavelo {

Refus refus_donnees_integrees(std::string_view table) {
  const std::string nom(table);
  return {"Données intégrées illisibles : " + nom + ". Réinstallez Kavelo.",
          "Built-in data unreadable: " + nom + ". Reinstall Kavelo."};
}

}  // namespace kavelo
