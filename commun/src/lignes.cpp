#include "lignes.hpp"

namespace kavelo {

std::vector<std::string_view> couper_lignes(std::string_view texte, ReglesLignes regles) {
  std::vector<std::string_view> lignes;
  std::size_t debut = 0;
  while (debut < texte.size() || (regles.ligne_apres_dernier_saut && debut == texte.size())) {
    const std::size_t saut = texte.find('\n', debut);
    const std::size_t fin = saut == std::string_view::npos ? texte.size() : saut;
    std::string_view ligne = texte.substr(debut, fin - debut);
    if (regles.sans_retour_chariot && ligne.ends_with('\r')) ligne.remove_suffix(1);
    lignes.push_back(ligne);
    if (saut == std::string_view::npos) break;
    debut = saut + 1;
  }
  return lignes;
}

}  // namespace kavelo
