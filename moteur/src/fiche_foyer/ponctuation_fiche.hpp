#pragma once
// The punctuation that every line of the household sheet shares, in its two
// languages.

#include <span>
#include <string>
#include <string_view>

#include "texte_unicode.hpp"

namespace kavelo::moteur::fiche_foyer {

// Between a label and its value.
inline std::string_view sep_libelle(bool anglais) {
  return anglais ? ": " : " : ";
}

// Between the parts of one line.
inline std::string_view sep_parties(bool anglais) {
  return anglais ? "; " : " ; ";
}

// Empty once white space is removed at both ends.
inline bool est_blanc(std::string_view texte) {
  return rogner_blancs(texte).empty();
}

inline std::string joindre_textes(std::span<const std::string> parties, std::string_view entre) {
  std::string r;
  for (const std::string& p : parties) {
    if (!r.empty()) r += entre;
    r += p;
  }
  return r;
}

}  // namespace kavelo::moteur::fiche_foyer
