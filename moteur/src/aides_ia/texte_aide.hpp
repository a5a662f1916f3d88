#pragma once
// Plain text out of what a model wrote for a writing aid.

#include <string>
#include <string_view>

namespace kavelo::moteur {

// Headings' "#", bold "**" and "__", leading spaces and wrapping straight
// double quotes removed; list markers, single "*" or "_" and blank lines kept.
std::string retirer_markdown(std::string_view texte);

// The non-empty trimmed lines joined by single spaces.
std::string sur_une_ligne(std::string_view texte);

}  // namespace kavelo::moteur
