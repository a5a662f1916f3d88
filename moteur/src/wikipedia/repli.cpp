#include "wikipedia/repli.hpp"

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

void replier_point(char32_t point, std::string& sortie) {
  for (const auto& v : kVariantes) {
    if (v.variantes.find(point) != std::u32string_view::npos) {
      ajouter_caractere(v.base, sortie);
      return;
    }
  }
  for (const auto& l : kLigatures) {
    if (l.caracteres.find(point) != std::u32string_view::npos) {
      for (char32_t p : l.lettres) ajouter_caractere(p, sortie);
      return;
    }
  }
  ajouter_caractere(point, sortie);
}

}  // namespace

std::size_t replier_caractere_a(std::string_view texte, std::size_t i, std::string& sortie) {
  const auto octet = static_cast<unsigned char>(texte[i]);
  if (octet < 0x80) {
    // The ASCII letters' variants are their capitals, and '_' stands for a space.
    if (octet >= 'A' && octet <= 'Z') {
      sortie += static_cast<char>(octet - 'A' + 'a');
    } else {
      sortie += octet == '_' ? ' ' : static_cast<char>(octet);
    }
    return 1;
  }
  const auto c = caractere_a(texte, i);
  if (!c) {
    sortie += texte[i];
    return 1;
  }
  // Lower case first: one character may lower to several (İ).
  const std::string bas = minuscules_unicode(texte.substr(i, c->longueur));
  std::size_t j = 0;
  while (j < bas.size()) {
    const auto b = caractere_a(bas, j);
    if (!b) {
      sortie += bas[j++];
      continue;
    }
    replier_point(b->point, sortie);
    j += b->longueur;
  }
  return c->longueur;
}

std::string replier_pour_recherche(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) i += replier_caractere_a(texte, i, sortie);
  return sortie;
}

}  // namespace kavelo::moteur
