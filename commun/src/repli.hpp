#pragma once
// The one fold of text for searching, shared by every search of the engine
// (the page has its own copy of the rule, tested on the same table of cases).

#include <string>
#include <string_view>

namespace kavelo {

// Lower case by Unicode's mappings, then: à á â ã ä å → a, æ → ae, ç → c,
// è é ê ë → e, ì í î ï → i, ñ → n, ò ó ô õ ö ø → o, œ → oe, ù ú û ü → u,
// ý ÿ → y, ß → ss; the apostrophes ’ ‘ ʼ → '; the no-break spaces (U+00A0,
// U+202F) → a space. Every other character is kept, bytes that are not
// UTF-8 included, so that a search step on top decides what separates words.
std::string replier(std::string_view texte);
// The same, appended to `sortie`: a search folding many texts reuses one buffer.
void replier_dans(std::string_view texte, std::string& sortie);

}  // namespace kavelo
