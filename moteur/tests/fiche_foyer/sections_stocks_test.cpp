#include "fiche_foyer/sections_stocks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendrier/dates.hpp"
#include "lieux/lieu_essai.hpp"

namespace kavelo::moteur::fiche_foyer {
namespace {

using test_foyer::maison;
using test_foyer::valeur;

TEST(CategoriesStockDemandees, SubjectsChooseCategoriesNeverWeapons) {
  const auto demandees = [](bool SujetsQuestion::*sujet) {
    SujetsQuestion s;
    if (sujet != nullptr) s.*sujet = true;
    const auto c = categories_stock_demandees(s);
    return std::vector<std::string>(c.begin(), c.end());
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(demandees(nullptr), V{});
  EXPECT_EQ(demandees(&SujetsQuestion::sujet_eau), V{"eau"});
  EXPECT_EQ(demandees(&SujetsQuestion::sujet_sante), V{"medicaments"});
  EXPECT_EQ(demandees(&SujetsQuestion::sujet_semences), V{"semences"});
  EXPECT_EQ(demandees(&SujetsQuestion::sujet_stock),
            (V{"eau", "nourriture", "medicaments", "hygiene", "energie", "outillage", "semences",
               "autre"}));
  EXPECT_EQ(libelle_categorie_stock("energie", false), "Énergie");
  EXPECT_EQ(libelle_categorie_stock("armes", true), "armes");
  EXPECT_EQ(libelle_categorie_stock("bocaux", true), "bocaux");
}

class SectionsStocks : public test_foyer::LieuxEssai {
 protected:
  const std::int64_t aujourdhui = aujourdhui_en_jours();
  std::string dans(std::int64_t jours) { return date_depuis_jours(aujourdhui + jours); }

  void stock(std::string categorie, std::string nom, std::string quantite, std::string unite,
             std::string emplacement = "", std::string peremption = "NULL") {
    sql("INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement, peremption, "
        "ajoute_le) VALUES ('" +
        categorie + "', '" + nom + "', " + quantite + ", '" + unite + "', '" + emplacement + "', " +
        peremption + ", date('now'))");
  }
  void article_sac(std::int64_t membre, std::string nom, bool present, double poids_g,
                   std::string autres_colonnes = "", std::string autres_valeurs = "") {
    sql("INSERT INTO sac_articles (membre_id, nom, present, poids_g" + autres_colonnes +
        ") VALUES (" + std::to_string(membre) + ", '" + nom + "', " + (present ? "1" : "0") + ", " +
        std::to_string(poids_g) + autres_valeurs + ")");
  }
  std::vector<std::string> stocks(std::vector<std::string_view> categories, bool sujet_stock,
                                  bool anglais = false) {
    return valeur(section_stocks(base, aujourdhui, anglais, categories, sujet_stock)).lignes;
  }
};

TEST_F(SectionsStocks, WaterQuestionWithNoWaterGivesTheEmptyLineThenBagExpiries) {
  const std::int64_t lea = ajouter_membre("Léa");
  article_sac(lea, "Barre de céréales", true, 50, ", peremption", ", '" + dans(3) + "'");
  article_sac(lea, "Sifflet", true, 10, ", peremption", ", '" + dans(90) + "'");
  stock("eau", "Bidon vide", "0", "L");
  stock("nourriture", "Riz", "2", "kg");

  EXPECT_EQ(stocks({"eau"}, false), (std::vector<std::string>{
                                        "- Rien en stock en : Eau.",
                                        "- Dans le sac de Léa — Barre de céréales : périme le " +
                                            dans(3) + " (dans 3 jours).",
                                    }));
  EXPECT_EQ(stocks({"eau"}, false, true)[1],
            "- In Léa's bag — Barre de céréales: expires " + dans(3) + " (in 3 days).");
  // Medicines alone do not bring the go-bag expiries.
  EXPECT_EQ(stocks({"medicaments"}, false),
            std::vector<std::string>{"- Rien en stock en : Médicaments."});
}

TEST_F(SectionsStocks, StockQuestionListsEveryCategoryButWeapons) {
  stock("nourriture", "Thon", "12", "boîtes", " cellier ", "'" + dans(-2) + "'");
  stock("eau", "Eau plate", "1.5", "", "", "'" + dans(0) + "'");
  stock("armes", "Carabine", "1", "u");
  stock("bocaux", "Confiture", "3", "pots");
  const auto categories = categories_stock_demandees({.sujet_stock = true});
  EXPECT_EQ(stocks(categories, true),
            (std::vector<std::string>{
                "- Rien en stock en : Médicaments, Hygiène, Énergie, Outillage, Semences, Autre.",
                "- Eau — Eau plate : 1,5, périme le " + dans(0) + " (aujourd'hui).",
                "- Nourriture — Thon : 12 boîtes, cellier, périme le " + dans(-2) +
                    " (dépassé de 2 jours).",
            }));
  EXPECT_EQ(stocks({"eau"}, false, true),
            std::vector<std::string>{"- Water — Eau plate: 1.5, expires " + dans(0) + " (today)."});
}

TEST_F(SectionsStocks, AnEstimatedExpiryIsTheLatestDate) {
  // Undated water gets the estimate of the catalogue's water entry.
  stock("eau", "Bidons", "10", "L");
  const std::vector<std::string> l = stocks({"eau"}, false);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_TRUE(l[0].starts_with("- Eau — Bidons : 10 L, périme au plus tard le ")) << l[0];
}

TEST_F(SectionsStocks, GoBagsPerMember) {
  EXPECT_EQ(valeur(section_sacs(base, false, {})).lignes,
            std::vector<std::string>{"- Aucun sac d'évacuation rempli."});
  const std::int64_t lea = ajouter_membre("Léa");
  ajouter_membre("Tom");
  // The weight is the bag screens' one figure: what is in the bag, not the
  // whole list (1.5 kg, never 9.26).
  article_sac(lea, "Sifflet", true, 1500);
  article_sac(lea, "Couteau", false, 7760);
  const std::vector<Membre> membres = valeur(lister_membres(base));
  EXPECT_EQ(valeur(section_sacs(base, false, membres)).lignes,
            std::vector<std::string>{"- Sac de Léa : 2 articles dont 1 prêts, 1,5 kg ; jamais "
                                     "vérifié. Prêts : Sifflet. À compléter : Couteau."});
  sql("UPDATE membres SET sac_verifie_le = '2020-01-01'");
  EXPECT_EQ(valeur(section_sacs(base, true, valeur(lister_membres(base)))).lignes,
            std::vector<std::string>{"- Bag of Léa: 2 items, 1 ready, 1.5 kg; check due (last on "
                                     "2020-01-01). Ready: Sifflet. Missing: Couteau."});
}

TEST_F(SectionsStocks, PowerAndHeating) {
  EXPECT_TRUE(valeur(section_energie(base, aujourdhui, false, {})).lignes.empty());

  Habitation h = maison("Maison");
  h.chauffage_combustion = true;
  h.foyer_chauffage = "ferme";
  h.ramonage_le = "2024-02-29";
  h.chaudiere = "bois";
  h.entretien_chaudiere_le = "2024-03-10";
  Habitation autre = maison("Chalet", "secondaire");
  autre.chaudiere = "charbon";
  const std::vector<Habitation> lieux = {h, autre};
  const std::int64_t jour = *jours_depuis_date("2025-02-20");
  const std::int64_t lea = ajouter_membre("Léa");
  article_sac(lea, "Lampe frontale", true, 80,
              ", pile_format, pile_chimie, piles_par_jeu, piles_rechange, energie_le",
              ", 'AA', 'alcaline', 3, 6, '" + date_depuis_jours(jour - 175) + "'");

  // The section's day is the one its due items are counted from too.
  const std::vector<std::string> l = valeur(section_energie(base, jour, false, lieux)).lignes;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0],
            "- « Maison » : chauffage à combustion, dernier ramonage le 2024-02-29, prochain "
            "ramonage le 2025-02-28 (dans 8 jours).");
  EXPECT_EQ(l[1],
            "- « Maison » : chaudière au bois, dernier entretien le 2024-03-10, prochain entretien "
            "le 2025-03-10 (dans 18 jours).");
  EXPECT_EQ(l[2], "- Piles AA alcaline : 1 appareils, 3 dans les appareils, 6 de rechange.");
  EXPECT_TRUE(l[3].starts_with("- Lampe frontale (sac de Léa) : piles à changer avant le "))
      << l[3];

  const std::vector<std::string> en = valeur(section_energie(base, jour, true, lieux)).lignes;
  EXPECT_EQ(en[0],
            "- « Maison »: fuel-burning heating, chimney last swept on 2024-02-29, next sweep due "
            "2025-02-28 (in 8 days).");
  EXPECT_EQ(en[2], "- AA alcaline batteries: 1 devices, 3 in devices, 6 spares.");
  EXPECT_TRUE(en[3].starts_with("- Lampe frontale (Léa's bag): batteries to replace by ")) << en[3];
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
