#pragma once
// Free-text article names recognised as a catalogue genre and format, and
// the expiry that a genre's keeping time gives from a date.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kavelo::moteur::objets {

// Folded by `replier` (repli.hpp: "é" to "e", "œ" to "oe"); any other letter
// or digit kept; every other character one space (leading and trailing ones
// too).
std::string replier_texte(std::string_view texte);

// The folded text's words joined by single spaces: "Boîte de thon (1/5,
// 160 g)" gives "boite de thon 1 5 160 g".
std::string cle_de_recherche(std::string_view texte);

struct ArticleReconnu {
  std::string_view genre;
  std::string_view format;  // empty for a genre alone
  bool operator==(const ArticleReconnu&) const = default;
};

// The food or water genre and format whose label, in any language of the
// page's dictionaries, has the same search key as `nom`: case, folded
// accents, punctuation and spacing are the only differences ignored. The
// dictionary of labels is built at first use.
std::optional<ArticleReconnu> reconnaitre_article(std::string_view nom);

// The date plus the keeping time of the genre and format (the format's own,
// else the genre's); none for an unknown genre, a genre with no keeping
// time, no date, or a date that is not a real calendar date.
std::optional<std::string> peremption_estimee(std::string_view genre, std::string_view format,
                                              std::optional<std::string_view> date);

}  // namespace kavelo::moteur::objets
