#include "bibliotheque/passage.hpp"

namespace kavelo::moteur {

std::string libeller_source_citee(const Passage& passage) {
  std::string libelle = passage.titre;
  if (passage.annee) libelle += " (" + std::to_string(*passage.annee) + ")";
  if (passage.page) libelle += ", p. " + std::to_string(*passage.page);
  if (passage.repere) libelle += ", " + *passage.repere;
  return libelle;
}

}  // namespace kavelo::moteur
