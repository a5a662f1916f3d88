// The commands that use up, put back and list what a place holds, called as
// the dispatcher calls them, on the real encrypted household.

#include "objets/commandes_mouvements.hpp"

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/commandes_objets.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;

class CommandesMouvements : public test::CommandesFoyer {
 protected:
  CommandesMouvements() {
    moteur::objets::brancher_catalogue_objets();
    foyer
        .ecrire([](Base& b) {
          return b.executer(
              "INSERT INTO habitations (id, nom, role) VALUES (3, 'Maison', 'principal')");
        })
        .value();
  }
  std::string enregistrer(const Json& objet) {
    return texte(appeler(enregistrer_objet, "enregistrer_objet", Json{{"objet", objet}}));
  }
  std::string reserve(test::Commande c, std::string nom, Json case_, double quantite) {
    return texte(appeler(c, std::move(nom), Json{{"case", case_}, {"quantite", quantite}}));
  }
  std::vector<std::string> journal() {
    return foyer
        .lire([](Base& b) -> Resultat<std::vector<std::string>> {
          std::vector<std::string> r;
          auto q = b.preparer(
              "SELECT format || '|' || quantite || '|' || (le = date('now')) FROM "
              "objets_consommations ORDER BY id");
          if (!q) return echec(std::move(q.error()));
          KAVELO_ESSAYER(q->pour_chaque_ligne([&](const moteur::Requete& l) {
            r.push_back(l.texte(0));
            return Resultat<void>{};
          }));
          return r;
        })
        .value();
  }
};

TEST_F(CommandesMouvements, ConsommerEtRemettreUneReserve) {
  enregistrer({{"habitation_id", 3}, {"genre", "eau"}, {"format", "bouteille"}, {"quantite", 2}});
  const Json eau = {{"habitation_id", 3}, {"genre", "eau"}};
  const auto lignes = [&](double q) {
    return Json::parse(reserve(consommer_reserve, "consommer_reserve", eau, q));
  };
  Json prises = lignes(1.5);
  ASSERT_EQ(prises.size(), 1u);
  EXPECT_EQ(prises[0]["objet_id"], 1);
  EXPECT_EQ(prises[0]["quantite"], 1.5);
  EXPECT_EQ(prises[0]["epuise"], false);
  // Keys in their order, the estimated expiry as the object's.
  EXPECT_TRUE(prises[0]["peremption"].is_string());
  EXPECT_EQ(reserve(remettre_reserve, "remettre_reserve", eau, 0.5), "null");
  EXPECT_EQ(journal(), (std::vector<std::string>{"bouteille|1.5|1", "bouteille|-0.5|1"}));
  prises = lignes(1);
  EXPECT_EQ(prises[0]["epuise"], true);
  // Used up, then brought back by a put-back.
  EXPECT_EQ(reserve(remettre_reserve, "remettre_reserve", eau, 2), "null");
  const Json liste =
      Json::parse(texte(appeler(objets, "objets", Json{{"habitationId", 3}, {"retires", false}})));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]["quantite"], 2.0);

  choisir_langue("en");
  EXPECT_EQ(
      reserve(consommer_reserve, "consommer_reserve", {{"habitation_id", 9}, {"genre", "eau"}}, 1),
      "REJET: Place not found.");
  EXPECT_EQ(
      texte(appeler(consommer_objets, "consommer_objets",
                    Json{{"habitationId", 3}, {"genre", "eau"}, {"nom", ""}, {"quantite", 2.5}})),
      "REJET: There are only 2 in this place.");
  EXPECT_EQ(reserve(consommer_reserve, "consommer_reserve", {{"genre", "eau"}}, 1),
            "REJET: invalid args `case` for command `consommer_reserve`: missing field "
            "`habitation_id`");
}

TEST_F(CommandesMouvements, InventaireEtPeremptions) {
  enregistrer({{"habitation_id", 3}, {"genre", "libre"}, {"nom", "Malle"}});
  EXPECT_EQ(
      texte(appeler(inventaire_lieu, "inventaire_lieu", Json{{"habitationId", 3}})).substr(0, 120),
      R"({"lignes":[{"genre":"libre","nom":"Malle","dans_pieces":1.0,"pieces":[{"piece_uid":"","quantite":1.0}],"dans_sacs":0.0,")");
  EXPECT_EQ(texte(appeler(peremptions_lieux, "peremptions_lieux", Json{{"jours", 30}})), "[]");
}

}  // namespace
}  // namespace kavelo::app
