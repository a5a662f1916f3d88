#pragma once
// An encyclopedia article cut into short passages of running text, each with
// the name of its section, for the assistant to quote: boxes, tables,
// figures and pictures removed, the closing sections left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur {

struct PassageArticle {
  std::optional<std::string> section;  // none before the first heading
  std::string texte;
};

inline constexpr std::size_t kPassagesParArticle = 256;

std::vector<PassageArticle> decouper_article_en_passages(std::string_view html, std::string_view titre);

// The text without the `balise` elements whose class names a box class.
std::string retirer_blocs_par_classe(std::string_view html, std::string_view balise);

}  // namespace kavelo::moteur
