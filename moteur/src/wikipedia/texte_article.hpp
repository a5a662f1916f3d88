#pragma once
// Article HTML as plain text, in one forward pass without a document tree:
// for the full-text index, the search excerpts and the assistant's passages.

#include <string>
#include <string_view>

namespace kavelo::moteur {

// The readable text, block elements on lines of their own, white space
// collapsed line by line; scripts, styles, formulas, drawings and
// reference call-outs dropped. Never fails.
std::string extraire_texte_article(std::string_view html);

// The body's content, or the whole text when it has no body.
std::string_view extraire_corps_html(std::string_view html);

// Appends `texte` to `sortie` with the common character references decoded.
void decoder_entites_html(std::string_view texte, std::string& sortie);

// The text before its first end-matter heading line ("Voir aussi",
// "References" ...), the whole text when it has none.
std::string_view couper_fin_article(std::string_view texte);

}  // namespace kavelo::moteur
