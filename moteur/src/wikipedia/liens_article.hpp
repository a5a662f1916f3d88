#pragma once
// Addresses inside an article: relative links resolved against the
// article's own path, rewritten as "zim:" links to other articles or as
// addresses under the program's `wikipedia` scheme; anything that leaves the
// archive is dropped.

#include <optional>
#include <string>
#include <string_view>

namespace kavelo::moteur {

// What the cleaning does with one attribute.
struct DecisionAttribut {
  enum class Genre { Garder, Remplacer, Retirer };
  Genre genre = Genre::Garder;
  std::string valeur;  // Remplacer
};

struct ContexteLiens {
  std::string chemin_article;  // "A/France", or "France" in archives of namespace C
  std::string base;            // the resource base, ending with "/"
};

DecisionAttribut filtrer_attribut_article(const ContexteLiens& contexte, std::string_view element,
                                          std::string_view attribut, std::string_view valeur);

// The path inside the archive that `lien` leads to from `chemin_article`,
// none when it leaves the archive or names nothing.
std::optional<std::string> resoudre_lien_article(std::string_view chemin_article,
                                                 std::string_view lien);

// Every byte but ASCII letters, digits and "-._~/" as "%XX".
std::string encoder_pourcent(std::string_view texte);

std::string lien_zim(std::string_view chemin);

}  // namespace kavelo::moteur
