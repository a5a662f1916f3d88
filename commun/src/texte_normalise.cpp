#include "texte_normalise.hpp"

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo {

namespace {

// The folded form of a lower-case letter, or none when it stays.
const char* replie(char32_t c) {
  switch (c) {
    case U'à':
    case U'á':
    case U'â':
    case U'ã':
    case U'ä':
      return "a";
    case U'æ':
      return "ae";
    case U'ç':
      return "c";
    case U'è':
    case U'é':
    case U'ê':
    case U'ë':
      return "e";
    case U'í':
    case U'î':
    case U'ï':
      return "i";
    case U'ó':
    case U'ô':
    case U'ö':
      return "o";
    case U'ù':
    case U'ú':
    case U'û':
    case U'ü':
      return "u";
    case U'ÿ':
      return "y";
    case U'œ':
      return "oe";
    default:
      return nullptr;
  }
}

}  // namespace

std::string normaliser_texte(std::string_view texte) {
  const std::string bas = minuscules_unicode(texte);
  std::string sortie;
  bool separe = false;
  for (std::size_t i = 0; i < bas.size();) {
    const auto c = caractere_a(bas, i);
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
    if (const char* r = replie(c->point))
      sortie += r;
    else
      ajouter_caractere(c->point, sortie);
  }
  return sortie;
}

}  // namespace kavelo
