#include "stocks/export_stocks.hpp"

#include <array>

#include "calendrier/dates.hpp"
#include "csv.hpp"
#include "nombres.hpp"

namespace kavelo::moteur {

namespace {

std::string nombre(double valeur) {
  return formater_decimales(valeur, 3);
}
std::string nombre(const std::optional<double>& valeur) {
  return valeur ? formater_decimales(*valeur, 3) : std::string();
}

}  // namespace

std::string nom_inventaire_stocks(std::string_view date) {
  return "inventaire-stocks-" + std::string(date) + ".csv";
}

Resultat<std::filesystem::path> exporter_inventaire_stocks(std::span<const ArticleStock> articles,
                                                           const std::filesystem::path& racine) {
  if (articles.empty()) return echec(Erreur("Aucun article en stock à exporter."));
  auto ecrivain = EcrivainCsv::creer(";");
  if (!ecrivain) return echec(std::move(ecrivain.error()));
  const std::array<std::string, 8> entete = {
      "Catégorie",   "Article",    "Quantité",         "Unité",
      "Emplacement", "Péremption", "Litres par unité", "kcal par unité"};
  KAVELO_ESSAYER(ecrire_enregistrement_csv(*ecrivain, entete));
  for (const ArticleStock& a : articles) {
    if (a.categorie == "armes" || a.categorie == "munitions") continue;
    const std::array<std::string, 8> ligne = {a.categorie,
                                              a.nom,
                                              nombre(a.quantite),
                                              a.unite,
                                              a.emplacement,
                                              a.peremption.value_or(""),
                                              nombre(a.litres_par_unite),
                                              nombre(a.kcal_par_unite)};
    KAVELO_ESSAYER(ecrire_enregistrement_csv(*ecrivain, ligne));
  }
  return ecrire_export_csv(racine, nom_inventaire_stocks(date_depuis_jours(aujourdhui_en_jours())),
                           *ecrivain);
}

}  // namespace kavelo::moteur
