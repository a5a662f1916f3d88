#pragma once
// A text cut into its lines, the one way every reader of line-based text
// does it.

#include <string_view>
#include <vector>

namespace kavelo {

struct ReglesLignes {
  // A text that ends with "\n" has one more, empty, line after it, and an
  // empty text is one empty line; otherwise neither counts.
  bool ligne_apres_dernier_saut = false;
  // A "\r" that ends a line is not part of it.
  bool sans_retour_chariot = true;
};

// The pieces of the text between "\n" line feeds, without them.
std::vector<std::string_view> couper_lignes(std::string_view texte, ReglesLignes regles = {});

}  // namespace kavelo
