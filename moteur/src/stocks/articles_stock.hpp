#pragma once
// The household's stock articles: water, food, medicines and anything else
// kept in quantity, one row of `stock_articles` each. Every feature that
// reads the stock goes through lister_articles_stock, under the household
// lock its caller holds.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct ArticleStock {
  std::optional<std::int64_t> id;
  std::string categorie;  // "eau", "nourriture", "medicaments", "armes", … or any text
  std::string nom;
  double quantite = 0;
  std::string unite;
  std::string emplacement;
  std::optional<std::string> peremption;  // declared by the user, YYYY-MM-DD
  std::optional<double> litres_par_unite;
  std::optional<double> kcal_par_unite;
  // Worked out when listing; never read from the page, never stored.
  std::optional<std::string> peremption_estimee;
};

// The compact object, the ten keys in order; absent values and reals that
// are not finite are written null.
void to_json(Json& json, const ArticleStock& article);
// A JSON object, or an array of the first nine values (the first six
// needed); `peremption_estimee` and unknown keys are ignored.
void from_json(const Json& json, ArticleStock& article);

// The litres of drinking water one unit holds: `litres_par_unite` when set,
// else 1 when the unit, trimmed, is "L" or "l", else 0. Every count of the
// household's water goes through it.
double litres_d_une_unite(const ArticleStock& article);

// The declared date, else the estimated one.
const std::optional<std::string>& date_de_l_article(const ArticleStock& article);

// Every article, by category (byte order), then the dated ones by their date
// (declared, else estimated), then the undated ones, ties by name. An
// undated article gets the estimate of the catalogue entry its name
// recognises, counted from its last restocking; an unrecognised water
// article gets the water entry's. Given categories, only their articles are
// read (the weapons review among thousands of articles), in the same order.
Resultat<std::vector<ArticleStock>> lister_articles_stock(
    Base& base, std::initializer_list<std::string_view> categories = {});

// Saves an article (inserts without id, updates with one) and gives its id.
// Refuses a quantity or per-unit value that is negative or not finite, a
// declared expiry that is not a date YYYY-MM-DD, and an id that names no
// article. The restocking date moves to today on insertion and when a
// used-up article receives a positive quantity.
Resultat<std::int64_t> enregistrer_article_stock(Base& base, const ArticleStock& article);

// Deletes an article with its consumption lines and weapon details; an
// unknown id is no error.
Resultat<void> supprimer_article_stock(Base& base, std::int64_t id);

}  // namespace kavelo::moteur
