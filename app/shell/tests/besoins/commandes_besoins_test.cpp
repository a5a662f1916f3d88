// The needs commands, called as the dispatcher calls them, on a real
// encrypted household database.

#include "besoins/commandes_besoins.hpp"

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "calendrier/dates.hpp"
#include "commandes_foyer_essai.hpp"
#include "inventaire_objets/enregistrement.hpp"
#include "stocks/commandes_stocks.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

class CommandesBesoins : public CommandesFoyer {
 protected:
  void adulte(std::string prenom, std::int64_t age) {
    const std::int64_t annee =
        std::stoll(moteur::date_depuis_jours(moteur::aujourdhui_en_jours()).substr(0, 4));
    Json membre{{"id", nullptr},
                {"prenom", prenom},
                {"categorie", "adulte"},
                {"annee_naissance", annee - age},
                {"poids_kg", nullptr},
                {"traitements", ""},
                {"allergies", ""},
                {"notes", ""},
                {"sac_verifie_le", nullptr}};
    ASSERT_FALSE(texte(appeler(enregistrer_membre, "enregistrer_membre", Json{{"membre", membre}}))
                     .starts_with("REJET"));
  }
  void eau_pour_demain(double litres) {
    Json article{{"categorie", "eau"},
                 {"nom", "Bidons"},
                 {"quantite", litres},
                 {"unite", "L"},
                 {"emplacement", "Cellier"},
                 {"peremption", moteur::date_depuis_jours(moteur::aujourdhui_en_jours() + 1)}};
    ASSERT_FALSE(texte(appeler(enregistrer_article_stock, "enregistrer_article_stock",
                               Json{{"article", article}}))
                     .starts_with("REJET"));
  }
  void territoire(std::string_view code) {
    ASSERT_TRUE(
        foyer.ecrire([&](Base& b) { return moteur::ecrire_reglage(b, "territoire", code); }));
  }
  Json besoins(Json jours) {
    return Json::parse(texte(appeler(besoins_foyer, "besoins_foyer", Json{{"jours", jours}})));
  }
};

TEST_F(CommandesBesoins, DeuxAdultesEtDixLitresQuiPerimentDemain) {
  adulte("Alix", 30);
  adulte("Noé", 40);
  eau_pour_demain(10);

  const Json b = besoins(3);
  ASSERT_EQ(b["membres"].size(), 2u);
  EXPECT_EQ(b["membres"][0]["prenom"], "Alix");
  EXPECT_EQ(b["membres"][0]["kcal_par_jour"], 2269.0);  // 30-39 row, 9.5 MJ
  EXPECT_EQ(b["membres"][1]["hypothese_kcal"], "kcal-40");
  // 4 L a day; the 10 L last today and tomorrow: 8 used, 2 lost.
  EXPECT_EQ(b["eau"]["par_jour"], 4.0);
  EXPECT_EQ(b["eau"]["utile"], 8.0);
  EXPECT_EQ(b["eau"]["perdu"], 2.0);
  EXPECT_EQ(b["eau"]["manque"], 4.0);
  EXPECT_EQ(b["eau"]["autonomie_jours"], 2.0);
  EXPECT_EQ(b["nourriture"]["jours_couverts"], 0.0);

  const Json autonomie_foyer = Json::parse(texte(appeler(autonomie, "autonomie")));
  EXPECT_EQ(autonomie_foyer["personnes"], 2);
  EXPECT_EQ(autonomie_foyer["litres_eau_par_jour"], 4.0);
  EXPECT_EQ(autonomie_foyer["kcal_par_jour"], 2269.0 + 2221.0);

  territoire("uk");
  const Json uk = besoins(3.0);
  EXPECT_TRUE(uk["membres"][0]["kcal_par_jour"].is_null());
  std::vector<std::string> cles;
  for (const Json& h : uk["hypotheses"]) cles.push_back(h["cle"]);
  EXPECT_EQ(cles, (std::vector<std::string>{"eau-personne", "nourriture-jours", "rotation"}));
}

// The resources at the recent pace read the same real needs: two adults
// drink 4 L a day, and 2 L taken this week is a pace of 2/7 L a day.
TEST_F(CommandesBesoins, RessourcesAuRythmeAvecLesBesoinsReels) {
  adulte("Alix", 30);
  adulte("Noé", 40);
  eau_pour_demain(10);
  const Json liste = Json::parse(texte(appeler(stocks, "stocks")));
  ASSERT_EQ(liste.size(), 1u);
  ASSERT_FALSE(texte(appeler(consommer, "consommer", Json{{"id", liste[0]["id"]}, {"quantite", 2}}))
                   .starts_with("REJET"));

  const Json r = Json::parse(texte(appeler(ressources, "ressources")));
  EXPECT_EQ(r["fenetre_jours"], 7);
  EXPECT_EQ(r["autonomie"]["personnes"], 2);
  EXPECT_EQ(r["autonomie"]["litres_eau"], 8.0);
  EXPECT_EQ(r["autonomie"]["jours_eau"], 2.0);
  EXPECT_EQ(r["litres_consommes"], 2.0);
  EXPECT_DOUBLE_EQ(r["jours_eau_au_rythme"].get<double>(), 28.0);
  ASSERT_EQ(r["articles"].size(), 1u);
  const Json& ligne = r["articles"][0];
  EXPECT_EQ(ligne["consomme"], 2.0);
  EXPECT_EQ(ligne["jours_pour_le_foyer"], 2.0);
  EXPECT_TRUE(ligne["inventaire"].is_null());
  EXPECT_EQ(ligne["en_premier"], true);
}

// The main home's bottles join the household's water and give a reserve
// line of their own with the use logged for them.
TEST_F(CommandesBesoins, RessourcesAvecLesReservesDuLogementPrincipal) {
  adulte("Alix", 30);
  adulte("Noé", 40);
  eau_pour_demain(10);
  std::int64_t maison = 0;
  ASSERT_TRUE(foyer.ecrire([&](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(
        b.executer("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')"));
    maison = b.dernier_id();
    moteur::objets::Objet o;
    o.habitation_id = maison;
    o.genre = "eau";
    o.format = "bouteille";
    o.quantite = 6;
    KAVELO_ESSAYER(moteur::objets::enregistrer_objet(b, o));
    return b.executer(
        "INSERT INTO objets_consommations (habitation_id, genre, format, le, quantite) "
        "VALUES (" +
        std::to_string(maison) + ", 'eau', 'bouteille', date('now', '-1 days'), 3)");
  }));

  const Json r = Json::parse(texte(appeler(ressources, "ressources")));
  EXPECT_EQ(r["autonomie"]["litres_eau"], 19.0);
  EXPECT_EQ(r["litres_consommes"], 4.5);
  ASSERT_EQ(r["articles"].size(), 2u);
  const Json* bouteilles = nullptr;
  for (const Json& l : r["articles"])
    if (!l["inventaire"].is_null()) bouteilles = &l;
  ASSERT_NE(bouteilles, nullptr);
  EXPECT_EQ((*bouteilles)["inventaire"],
            (Json{{"habitation_id", maison}, {"genre", "eau"}, {"format", "bouteille"}}));
  EXPECT_EQ((*bouteilles)["article"]["quantite"], 6.0);
  EXPECT_EQ((*bouteilles)["article"]["litres_par_unite"], 1.5);
  EXPECT_EQ((*bouteilles)["consomme"], 3.0);
  // 9 L against 4 L a day.
  EXPECT_EQ((*bouteilles)["jours_pour_le_foyer"], 2.25);

  const Json b = besoins(3);
  EXPECT_EQ(b["eau"]["en_stock"], 19.0);
}

TEST_F(CommandesBesoins, RessourcesDUnLieuAvecLesBesoinsEtLePlanDEntretienReels) {
  adulte("Alix", 30);
  adulte("Noé", 40);
  eau_pour_demain(10);
  std::int64_t maison = 0;
  std::int64_t chalet = 0;
  ASSERT_TRUE(foyer.ecrire([&](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(
        b.executer("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')"));
    maison = b.dernier_id();
    KAVELO_ESSAYER(
        b.executer("INSERT INTO habitations (nom, role) VALUES ('Chalet', 'secondaire')"));
    chalet = b.dernier_id();
    for (const auto lieu : {maison, chalet}) {
      moteur::objets::Objet eau;
      eau.habitation_id = lieu;
      eau.genre = "eau";
      eau.format = "bouteille";
      eau.quantite = 6;
      KAVELO_ESSAYER(moteur::objets::enregistrer_objet(b, eau));
    }
    // Never checked since 2015: its yearly check is late.
    moteur::objets::Objet extincteur;
    extincteur.habitation_id = maison;
    extincteur.genre = "extincteur";
    extincteur.quantite = 2;
    extincteur.mis_en_service_le = "2015-01-10";
    KAVELO_ESSAYER(moteur::objets::enregistrer_objet(b, extincteur));
    return {};
  }));

  const Json m = Json::parse(
      texte(appeler(ressources_site, "ressources_site", Json{{"habitationId", maison}})));
  EXPECT_EQ(m["habitation_id"], maison);
  EXPECT_EQ(m["personnes"], 2);
  EXPECT_EQ(m["litres_eau"], 9.0);
  EXPECT_EQ(m["litres_stocks"], 10.0);
  ASSERT_TRUE(m["jours_eau"].is_number());
  EXPECT_GT(m["jours_eau"].get<double>(), 0.0);
  EXPECT_EQ(m["extincteurs"], (Json{{"total", 2.0}, {"a_jour", 0.0}}));
  EXPECT_GE(m["retards"].get<std::int64_t>(), 1);
  EXPECT_EQ(m["objets"], 2);

  // A second home counts its own objects, never the household's stock.
  const Json c = Json::parse(
      texte(appeler(ressources_site, "ressources_site", Json{{"habitationId", chalet}})));
  EXPECT_EQ(c["litres_eau"], 9.0);
  EXPECT_EQ(c["litres_stocks"], 0.0);
  EXPECT_EQ(c["extincteurs"], (Json{{"total", 0.0}, {"a_jour", 0.0}}));
  EXPECT_EQ(c["retards"], 0);

  EXPECT_EQ(texte(appeler(ressources_site, "ressources_site", Json{{"habitationId", 999}})),
            "REJET: Lieu introuvable.");
  EXPECT_TRUE(texte(appeler(ressources_site, "ressources_site", Json{{"habitationId", "1"}}))
                  .starts_with("REJET"));
}

TEST_F(CommandesBesoins, DureeRefuseeDansLaLangueDuTerritoire) {
  EXPECT_EQ(texte(appeler(besoins_foyer, "besoins_foyer", Json{{"jours", 0}})),
            "REJET: La durée doit être un nombre de jours positif.");
  EXPECT_EQ(texte(appeler(besoins_foyer, "besoins_foyer", Json{{"jours", 1e300}})),
            "REJET: La durée doit être un nombre de jours positif.");
  territoire("us");
  EXPECT_EQ(texte(appeler(besoins_foyer, "besoins_foyer", Json{{"jours", -1}})),
            "REJET: The duration must be a positive number of days.");
  EXPECT_TRUE(
      texte(appeler(besoins_foyer, "besoins_foyer", Json{{"jours", "3"}})).starts_with("REJET"));
}

TEST_F(CommandesBesoins, ListeDeCoursesMemeReponsePour3Et3Virgule0) {
  adulte("Alix", 30);
  eau_pour_demain(10);
  const std::string trois =
      texte(appeler(liste_de_courses, "liste_de_courses", Json{{"jours", 3}}));
  EXPECT_EQ(trois, texte(appeler(liste_de_courses, "liste_de_courses", Json{{"jours", 3.0}})));
  const Json l = Json::parse(trois);
  EXPECT_EQ(l["a_renouveler"][0]["nom"], "Bidons");
  EXPECT_EQ(l["source_traitements"]["page"], 5);
  EXPECT_EQ(texte(appeler(liste_de_courses, "liste_de_courses", Json{{"jours", -2}})),
            "REJET: La durée doit être un nombre de jours positif.");
}

TEST_F(CommandesBesoins, CatalogueEtSacsDuFoyer) {
  auto hypotheses = [&] {
    return Json::parse(
               texte(appeler(catalogue_calculateurs, "catalogue_calculateurs")))["hypotheses"]
        .size();
  };
  EXPECT_EQ(hypotheses(), 40u);
  territoire("zz");
  EXPECT_EQ(hypotheses(), 40u);
  territoire("uk");
  EXPECT_EQ(hypotheses(), 9u);
  territoire("us");
  EXPECT_EQ(hypotheses(), 56u);

  // The household's region: the recorded state read as a code, in the
  // United States only.
  const auto region = [&] {
    return Json::parse(
        texte(appeler(catalogue_calculateurs, "catalogue_calculateurs")))["region_du_foyer"];
  };
  EXPECT_TRUE(region().is_null());
  const auto etat = [&](std::string_view code) {
    ASSERT_TRUE(foyer.ecrire([&](Base& b) { return moteur::ecrire_reglage(b, "etat", code); }));
  };
  etat(" ca ");
  EXPECT_EQ(region(), "CA");
  etat("California");
  EXPECT_TRUE(region().is_null());
  etat("dc");
  EXPECT_EQ(region(), "DC");
  territoire("uk");
  EXPECT_TRUE(region().is_null());

  EXPECT_EQ(texte(appeler(sacs_du_foyer, "sacs_du_foyer")), "[]");
  adulte("Alix", 30);
  const Json sacs = Json::parse(texte(appeler(sacs_du_foyer, "sacs_du_foyer")));
  ASSERT_EQ(sacs.size(), 1u);  // the empty light bag is left out
  EXPECT_EQ(sacs[0]["leger"], false);
}

}  // namespace
}  // namespace kavelo::app
