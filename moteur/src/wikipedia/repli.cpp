#include "wikipedia/repli.hpp"

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

std::string replier_pour_recherche(std::string_view texte) {
  const std::string bas = minuscules_unicode(texte);
  std::string sortie;
  sortie.reserve(bas.size());
  std::size_t i = 0;
  while (i < bas.size()) {
    const auto c = caractere_a(bas, i);
    if (!c) {
      sortie += bas[i++];
      continue;
    }
    i += c->longueur;
    bool fait = false;
    for (const auto& v : kVariantes) {
      if (v.variantes.find(c->point) != std::u32string_view::npos) {
        ajouter_caractere(v.base, sortie);
        fait = true;
        break;
      }
    }
    for (const auto& l : kLigatures) {
      if (fait) break;
      if (l.caracteres.find(c->point) != std::u32string_view::npos) {
        for (char32_t p : l.lettres) ajouter_caractere(p, sortie);
        fait = true;
      }
    }
    if (!fait) ajouter_caractere(c->point, sortie);
  }
  return sortie;
}

}  // namespace kavelo::moteur
