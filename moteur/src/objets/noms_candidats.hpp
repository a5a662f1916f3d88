#pragma once
// Names the household typed freely, compared and gathered: the key two
// spellings of one name share, the recognition of a stock article with its
// category, and the list of distinct names the built-in dictionary does not
// know, one per origin, in the spelling met first.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json.hpp"
#include "objets/articles.hpp"

namespace kavelo::moteur::objets {

// The words joined by one space, in lower case by Unicode's mappings;
// accents kept: "Pâtes   COMPLÈTES" gives "pâtes complètes".
std::string cle_de_nom(std::string_view texte);

// The dictionary's entry for the name; any water article counts as the
// water entry when its name is unknown.
std::optional<ArticleReconnu> reconnaitre_article_stock(std::string_view categorie,
                                                        std::string_view nom);

// Where a name the household made up was found: an object of the inventory,
// an article of a go-bag, a stock article.
enum class OrigineNom : std::uint8_t { Objet = 0, ArticleSac = 1, ArticleStock = 2 };

// "inventaire", "sac" or "stock".
std::string_view mot_origine(OrigineNom origine);

// One entry the household created outside the catalogue: its name with its
// white space collapsed, its origin, a stock article's category (empty
// otherwise) and the nearest catalogue genre found for it.
struct ObjetCree {
  std::string nom;
  OrigineNom origine = OrigineNom::Objet;
  std::string categorie;
  std::optional<std::string> genre_proche;

  bool operator==(const ObjetCree&) const = default;
};

// {"nom", "origine", "categorie", "genre_proche"}, the last null when none.
void to_json(Json& j, const ObjetCree& objet);

using ClesVues = std::set<std::pair<OrigineNom, std::string>>;

// Appends the name unless it has fewer than 2 or more than 80 characters
// once its words are joined, or the same key of the same origin was seen.
void ajouter_nom_candidat(ClesVues& vues, std::vector<ObjetCree>& candidats,
                          std::string_view texte, OrigineNom origine, std::string_view categorie,
                          std::optional<std::string> genre_proche);

}  // namespace kavelo::moteur::objets
