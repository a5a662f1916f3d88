// Article pages come from outside: any text cleans to a fragment with no
// script, style, frame, form or drawing element, and its plain text is extracted,
// within libFuzzer's time and memory limits.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "texte_unicode.hpp"
#include "wikipedia/nettoyage_article.hpp"
#include "wikipedia/texte_article.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur;
  const std::string html =
      kavelo::utf8_avec_remplacement(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  const std::string propre = nettoyer_page_article(html, "A/Article", "/schemes/wikipedia/a.zim/");
  // Text is escaped, so every "<" left opens an element of the allow-list.
  for (const char* interdit : {"<script", "<style", "<iframe", "<svg", "<form", "<meta"})
    if (propre.find(interdit) != std::string::npos) std::abort();
  (void)extraire_texte_article(html);
  return 0;
}
