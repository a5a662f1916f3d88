#pragma once
// Whether two free texts of the household speak of the same thing: a
// medicine and a treatment, an article and a recommended one, a location and
// a place.

#include <array>
#include <string>
#include <string_view>

namespace kavelo::moteur {

// Words that never identify an article on their own (forms, packagings,
// times of day), in comparable form.
extern const std::array<std::string_view, 35> mots_de_forme;

// The normal form of the text, each word put in a simple singular, with one
// space before and after: " comprime d aspirine ".
std::string forme_comparable(std::string_view texte);

// Whether a significant word of `nom` (four characters or more, not only
// digits, not a form word) occurs whole in `texte`.
bool nom_dans_texte(std::string_view nom, std::string_view texte);

// The same, on texts already in comparable form: what matches many names
// against a few texts puts each in that form once.
bool nom_dans_forme(std::string_view nom, std::string_view texte);

// Whether the location text names the place: its words whole, consecutive,
// in order.
bool lieu_dans_texte(std::string_view texte, std::string_view lieu);

}  // namespace kavelo::moteur
