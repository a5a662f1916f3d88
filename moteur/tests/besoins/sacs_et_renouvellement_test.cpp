#include "besoins/sacs_et_renouvellement.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"

namespace kavelo::moteur {
namespace {

ArticleStock date(std::string nom, std::optional<std::string> peremption, double quantite = 1) {
  ArticleStock a;
  a.categorie = "nourriture";
  a.nom = std::move(nom);
  a.quantite = quantite;
  a.peremption = std::move(peremption);
  return a;
}

TEST(ArticlesARenouveler, AvantLeDernierJourDeLaPeriode) {
  const std::int64_t aujourdhui = *jours_depuis_date("2025-06-10");
  const std::vector<ArticleStock> articles{
      date("dernier jour", "2025-06-12"), date("demain", "2025-06-11"),
      date("juillet A", "2025-07-01"),    date("périmé", "2025-06-01"),
      date("aujourd'hui", "2025-06-10"),  date("vide", "2025-06-01", 0),
      date("sans date", std::nullopt),    date("court", "2025-6-1"),
      date("mois seul", "2027-05"),       date("juillet B", "2025-07-01"),
      date("fin juin", "2025-06-30"),
  };
  auto noms = [&](std::int64_t jours) {
    std::vector<std::string> n;
    for (const ArticleARenouveler& a : articles_a_renouveler(articles, aujourdhui, jours))
      n.push_back(a.nom + (a.deja_perime ? "*" : ""));
    return n;
  };
  EXPECT_EQ(noms(3), (std::vector<std::string>{"périmé*", "aujourd'hui", "demain"}));
  EXPECT_EQ(noms(1), (std::vector<std::string>{"périmé*"}));
  EXPECT_EQ(noms(30), (std::vector<std::string>{"périmé*", "aujourd'hui", "demain", "dernier jour",
                                                "fin juin", "juillet A", "juillet B"}));
}

TEST(SourcesDesArticles, FichesEtGuides) {
  EXPECT_EQ(source_fiches_fr(4),
            (ReferenceSource{"kavelo-preparation", "Kavelo, fiches de préparation", 4, {}}));
  EXPECT_EQ(source_guides_uk(2).libelle, "Kavelo Preparedness Guides (UK)");
}

}  // namespace
}  // namespace kavelo::moteur
