#pragma once
// An archive's article as an HTML fragment the page can insert: only the
// body, only an allow-list of elements and attributes, no script, style or
// comment, and every address rewritten to stay inside the archive.

#include <string>
#include <string_view>

namespace kavelo::moteur {

// `html`: the article as UTF-8; `chemin_article`: its path as the reader
// resolved it ("A/France"); `base`: the resource base (the `wikipedia`
// scheme's address, the encoded file name and "/"). Never fails.
std::string nettoyer_page_article(std::string_view html, std::string_view chemin_article,
                                  std::string_view base);

// The text with the start tags that would nest beyond 256 open elements, or
// beyond 64 open formatting elements, removed with their end tags (their
// text stays). One linear pass, so that the parser's cost stays bounded.
std::string limiter_imbrication(std::string_view html);

}  // namespace kavelo::moteur
