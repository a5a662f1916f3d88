#pragma once
// What the shopping list and the bags overview gather: every member's bags,
// the articles that expire within the period, and the sheet or guide an
// item of the list cites.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "sacs/etat_sac.hpp"
#include "sources/reference_source.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

// The day number of a date text, which must hold at least ten characters:
// "2027-05" has no date.
std::optional<std::int64_t> jour_de_date(std::string_view texte);

// Each member's main bag, then its light bag when that holds an article or
// has a volume. Nothing partial on a failure.
// Without `fiches_entieres`, as etats_sacs_foyer gives them.
Resultat<std::vector<EtatSac>> sacs_des_membres(Base& base, bool fiches_entieres = true);

struct ArticleARenouveler {
  std::string categorie;
  std::string nom;
  double quantite = 0;
  std::string unite;
  std::string emplacement;
  std::string peremption;
  bool deja_perime = false;
};
void to_json(Json& json, const ArticleARenouveler& article);

// Articles in stock dated before the last day of a period of `jours` whole
// days from today, by their date text.
std::vector<ArticleARenouveler> articles_a_renouveler(std::span<const ArticleStock> articles,
                                                      std::int64_t aujourdhui, std::int64_t jours);

ReferenceSource source_fiches_fr(std::int64_t numero);
ReferenceSource source_guides_uk(std::int64_t numero);

}  // namespace kavelo::moteur
