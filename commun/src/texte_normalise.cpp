#include "texte_normalise.hpp"

#include "casse_unicode.hpp"
#include "repli.hpp"
#include "texte_unicode.hpp"

namespace kavelo {

std::string normaliser_texte(std::string_view texte) {
  const std::string replie = replier(texte);
  std::string sortie;
  bool separe = false;
  for (std::size_t i = 0; i < replie.size();) {
    const auto c = caractere_a(replie, i);
    if (!c) {  // a byte outside UTF-8 is no letter
      separe = true;
      ++i;
      continue;
    }
    i += c->longueur;
    if (!est_lettre_ou_chiffre(c->point)) {
      separe = true;
      continue;
    }
    if (separe && !sortie.empty()) sortie += ' ';
    separe = false;
    ajouter_caractere(c->point, sortie);
  }
  return sortie;
}

}  // namespace kavelo
