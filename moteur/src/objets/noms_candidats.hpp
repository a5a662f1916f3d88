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

#include "objets/articles.hpp"

namespace kavelo::moteur::objets {

// The words joined by one space, in lower case by Unicode's mappings;
// accents kept: "Pâtes   COMPLÈTES" gives "pâtes complètes".
std::string cle_de_nom(std::string_view texte);

// The dictionary's entry for the name; any water article counts as the
// water entry when its name is unknown.
std::optional<ArticleReconnu> reconnaitre_article_stock(std::string_view categorie,
                                                        std::string_view nom);

enum class OrigineNom : std::uint8_t { Objet = 0, ArticleSac = 1, ArticleStock = 2 };

struct NomCandidat {
  std::string nom;
  OrigineNom origine = OrigineNom::Objet;
  std::string categorie;
  std::optional<std::string> categorie_devinee;
};

using ClesVues = std::set<std::pair<OrigineNom, std::string>>;

// Appends the name unless it has fewer than 2 or more than 80 characters
// once its words are joined, or the same key of the same origin was seen.
void ajouter_nom_candidat(ClesVues& vues, std::vector<NomCandidat>& candidats,
                          std::string_view texte, OrigineNom origine, std::string_view categorie,
                          std::optional<std::string> categorie_devinee);

}  // namespace kavelo::moteur::objets
