#pragma once
// The stock inventory as a CSV file for a spreadsheet: one row per article
// but weapons and ammunition, the headers in French whatever the interface
// language, written into `exports` under the data root.

#include <filesystem>
#include <span>
#include <string>

#include "erreur.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

// "inventaire-stocks-<date>.csv".
std::string nom_inventaire_stocks(std::string_view date);

// Writes the articles (in their listing order) to
// `<racine>/exports/inventaire-stocks-<today in UTC>.csv`, replacing the
// day's earlier export, and gives its path. An empty list is refused with
// "Aucun article en stock à exporter." and writes nothing.
Resultat<std::filesystem::path> exporter_inventaire_stocks(std::span<const ArticleStock> articles,
                                                           const std::filesystem::path& racine);

}  // namespace kavelo::moteur
