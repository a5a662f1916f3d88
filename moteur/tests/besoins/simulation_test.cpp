#include "besoins/simulation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../inventaire_objets/objets_essai.hpp"
#include "calendrier/dates.hpp"
#include "besoins/sacs_et_renouvellement.hpp"
#include "sacs/articles_sac.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::valeur;

ArticleStock situe(std::string nom, std::string emplacement, double quantite = 1) {
  ArticleStock a;
  a.categorie = "divers";
  a.nom = std::move(nom);
  a.emplacement = std::move(emplacement);
  a.quantite = quantite;
  return a;
}

std::vector<std::string> noms(const std::vector<ArticleStock>& articles) {
  std::vector<std::string> n;
  for (const ArticleStock& a : articles) n.push_back(a.nom);
  return n;
}

TEST(ArticlesAuLieu, SelonLeLieu) {
  using G = ModeLieu::Genre;
  const std::vector<ArticleStock> stock{situe("cave", "cave"), situe("chalet", "chalet, garage"),
                                        situe("grange nord", "grange nord"),
                                        situe("granges", "Granges"),
                                        situe("grangette", "grangette"), situe("vide", "")};
  const std::vector<ArticleStock> objets{situe("objet du lieu", "Cuisine")};
  struct Cas {
    const char* cas;
    ModeLieu mode;
    std::vector<std::string> autres;
    std::vector<std::string> attendus;
  } cas[] = {
      {"at home with a Chalet",
       {G::Domicile, ""},
       {"Chalet"},
       {"cave", "grange nord", "granges", "grangette", "vide", "objet du lieu"}},
      {"at home, the other place blank",
       {G::Domicile, ""},
       {"  "},
       {"cave", "chalet", "grange nord", "granges", "grangette", "vide", "objet du lieu"}},
      {"at the Grange", {G::Refuge, "Grange"}, {"Grange"}, {"grange nord", "granges", "objet du lieu"}},
      {"at a blank refuge", {G::Refuge, " "}, {" "}, {"objet du lieu"}},
      {"on the road", {G::Chemin, ""}, {"Chalet"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(noms(articles_au_lieu(stock, c.mode, c.autres, objets)), c.attendus);
  }
}

TEST(NomsObjetsPresents, QuantitePositiveSeulement) {
  objets::Objet vide;
  vide.genre = "libre";
  vide.nom = "Vide";
  vide.quantite = 0;
  objets::Objet moitie = vide;
  moitie.nom = " Moitié ";
  moitie.quantite = 0.5;
  EXPECT_EQ(noms_objets_presents(std::vector{vide, moitie}, Territoire::France),
            (std::vector<std::string>{"Moitié"}));
}

TEST(EquipementsSimulation, DouzeClesDansLOrdre) {
  std::vector<std::string_view> cles;
  for (const auto& e : equipements_simulation()) cles.push_back(e.cle);
  EXPECT_EQ(cles, (std::vector<std::string_view>{"lampe", "piles", "radio", "batterie_externe",
                                                 "chaud", "calfeutrage", "masque", "iode",
                                                 "aliments_sans_cuisson", "sifflet",
                                                 "desinfection_eau", "rechaud"}));
}

class SimulationFoyer : public objets::test::FoyerObjets {
 protected:
  std::int64_t maison = lieu();
  std::int64_t chalet = autre_lieu("Chalet");

  std::int64_t autre_lieu(const char* nom) {
    sql(std::string("INSERT INTO habitations (nom, role, pieces) VALUES ('") + nom +
        "', 'secondaire', '[]')");
    return base.dernier_id();
  }
  void stock(std::string categorie, std::string nom, double quantite, std::string unite,
             std::string emplacement) {
    ArticleStock a;
    a.categorie = std::move(categorie);
    a.nom = std::move(nom);
    a.quantite = quantite;
    a.unite = std::move(unite);
    a.emplacement = std::move(emplacement);
    valeur(enregistrer_article_stock(base, a));
  }
  void sac(std::int64_t membre, std::string nom, double quantite, std::optional<double> litres,
           bool present, bool leger = false) {
    ArticleSac a;
    a.membre_id = membre;
    a.nom = std::move(nom);
    a.quantite = quantite;
    a.litres = litres;
    a.present = present;
    a.leger = leger;
    valeur(sauver_article_sac(base, a));
  }
  Resultat<SimulationRessources> simuler(std::string_view lieu,
                                         std::optional<std::int64_t> refuge = {},
                                         double jours = 3) {
    return simuler_ressources(base, lieu, refuge, jours, aujourdhui_en_jours());
  }
  static bool present(const SimulationRessources& s, std::string_view cle, bool sac = false) {
    for (const PresenceEquipement& p : s.equipements)
      if (p.cle == cle) return sac ? p.dans_sac : p.dans_stock;
    ADD_FAILURE() << cle;
    return false;
  }
};

TEST_F(SimulationFoyer, StockSelonLeLieuEtSacs) {
  const std::int64_t alix = membre_age("Alix", 35);
  membre_age("Noé", 40);  // a light bag with nothing and no volume
  stock("divers", "Lampe frontale", 1, "u", "cave");
  stock("eau", "Eau", 6, "L", "cellier");
  stock("eau", "Eau du chalet", 10, "L", "chalet, garage");
  sac(alix, "Eau", 1, 1.0, true);
  sac(alix, "Eau", 2, 0.5, true, true);
  sac(alix, "Radio à dynamo", 1, {}, true);
  sac(alix, "Sifflet", 0, {}, true);
  sac(alix, "Couverture de survie", 1, {}, false);

  // Alix's main bag, then the light one holding one water article; Noé's
  // main bag alone.
  const auto sacs = valeur(sacs_des_membres(base));
  ASSERT_EQ(sacs.size(), 3u);
  EXPECT_EQ(sacs[0].membre.prenom + (sacs[0].leger ? " L" : " P"), "Alix P");
  EXPECT_EQ(sacs[1].membre.prenom + (sacs[1].leger ? " L" : " P"), "Alix L");
  EXPECT_EQ(sacs[1].litres_eau, 1.0);
  EXPECT_EQ(sacs[2].membre.prenom + (sacs[2].leger ? " L" : " P"), "Noé P");

  const auto d = valeur(simuler("domicile"));
  EXPECT_EQ(d.besoins.eau.en_stock, 6.0);
  EXPECT_EQ(d.articles_sur_place, 2u);
  EXPECT_TRUE(present(d, "lampe"));
  // The main bag's water and the light bag's litre.
  EXPECT_EQ(d.eau_sacs, sacs[0].litres_eau + 1.0);
  EXPECT_TRUE(present(d, "radio", true));
  EXPECT_FALSE(present(d, "sifflet", true));  // quantity 0
  EXPECT_FALSE(present(d, "chaud", true));    // not present
  EXPECT_EQ(d.equipements.size(), 12u);

  const auto r = valeur(simuler("refuge", chalet));
  EXPECT_EQ(r.besoins.eau.en_stock, 10.0);
  EXPECT_EQ(r.articles_sur_place, 1u);
  EXPECT_FALSE(present(r, "lampe"));

  const auto c = valeur(simuler("chemin"));
  EXPECT_EQ(c.articles_sur_place, 0u);
  EXPECT_EQ(c.besoins.eau.en_stock, 0.0);
  EXPECT_TRUE(std::ranges::none_of(c.equipements, [](const auto& p) { return p.dans_stock; }));
  EXPECT_TRUE(present(c, "radio", true));
  EXPECT_EQ(c.eau_sacs, d.eau_sacs);
}

TEST_F(SimulationFoyer, ObjetsDuLieuComptentSurPlace) {
  objets::Objet o = objet(maison, "libre", "cave");
  o.nom = "Réchaud à gaz";
  enregistrer(o);
  o.nom = "Masque FFP2";
  sql("UPDATE objets SET quantite = 0 WHERE id = " + std::to_string(enregistrer(o)));
  const auto d = valeur(simuler("domicile"));
  EXPECT_TRUE(present(d, "rechaud"));
  EXPECT_FALSE(present(d, "masque"));
  EXPECT_FALSE(present(valeur(simuler("chemin")), "rechaud"));
}

TEST_F(SimulationFoyer, Refus) {
  struct Cas {
    const char* lieu;
    std::optional<std::int64_t> refuge;
    const char* francais;
    const char* anglais;
  } cas[] = {
      {"refuge", std::nullopt, "Lieu introuvable.", "Place not found."},
      {"refuge", maison, "Lieu introuvable.", "Place not found."},
      {"refuge", 999, "Lieu introuvable.", "Place not found."},
      {"Domicile", std::nullopt, "Lieu inconnu : Domicile.", "Unknown place: Domicile."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lieu);
    const auto r = simuler(c.lieu, c.refuge);
    ASSERT_FALSE(r);
    EXPECT_EQ(message_erreur_commande(r.error(), false), c.francais);
    EXPECT_EQ(message_erreur_commande(r.error(), true), c.anglais);
  }
  const auto zero = simuler("domicile", {}, 0);
  ASSERT_FALSE(zero);
  EXPECT_EQ(message_erreur_commande(zero.error(), false),
            "La durée doit être un nombre de jours positif.");
}

TEST_F(SimulationFoyer, SansLieuPrincipalLeStockCompteAuDomicile) {
  sql("DELETE FROM habitations WHERE role = 'principal'");
  stock("eau", "Eau", 6, "L", "");
  stock("eau", "Eau du chalet", 10, "L", "Chalet");
  const auto d = valeur(simuler("domicile"));
  EXPECT_EQ(d.besoins.eau.en_stock, 6.0);
  const Json j = ecrire_simulation_ressources(d);
  std::vector<std::string> cles;
  for (const auto& [cle, v] : j.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"besoins", "eau_sacs", "articles_sur_place",
                                            "equipements"}));
}

}  // namespace
}  // namespace kavelo::moteur
