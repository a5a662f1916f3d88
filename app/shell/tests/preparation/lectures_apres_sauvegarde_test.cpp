// The reads that give back their last answer while what they read stands:
// after each kind of save, every answer equals the one read afresh with
// nothing kept, whether the save touched what the read reads or not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/derniere_lecture.hpp"
#include "besoins/commandes_besoins.hpp"
#include "carnet/commandes_carnet.hpp"
#include "commandes_foyer_essai.hpp"
#include "medicaments/commandes_medicaments.hpp"
#include "objets/commandes_mouvements.hpp"
#include "reactions/commandes_reactions.hpp"
#include "stocks/commandes_stocks.hpp"

namespace kavelo::app {
namespace {

class LecturesApresSauvegarde : public test::CommandesFoyer {
 protected:
  LecturesApresSauvegarde() {
    ecrire(
        "INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');"
        "INSERT INTO membres (id, prenom, categorie, annee_naissance, traitements, notes) VALUES "
        "(1, 'Aline', 'adulte', 1980, 'Doliprane le soir', 'Asthme'), "
        "(2, 'Théo', 'enfant', 2016, '', 'Peur du noir');"
        "INSERT INTO objets (id, habitation_id, genre, nom, quantite, peremption) VALUES "
        "(1, 1, 'lampe', 'Lampe frontale', 2, NULL), "
        "(2, 1, 'eau', 'Bidons', 12, date('now', '+20 days')), "
        "(3, 1, 'medicaments', 'Doliprane', 2, date('now', '+10 days'));"
        "INSERT INTO stock_articles (id, categorie, nom, quantite, unite, peremption) VALUES "
        "(1, 'medicaments', 'Doliprane 500', 16, 'u', date('now', '+15 days')), "
        "(2, 'eau', 'Eau minérale', 24, 'L', date('now', '+25 days'));"
        "INSERT INTO consommations (article_id, le, quantite) VALUES (1, date('now', '-3 days'), 4);"
        "INSERT INTO sac_articles (membre_id, nom, quantite, peremption, present, litres) VALUES "
        "(1, 'Gourde', 1, date('now', '+5 days'), 1, 1);"
        "INSERT INTO carnet_de_bord (categorie, texte, auteur) VALUES "
        "('evenement', 'La rivière monte', 'Aline'), ('decision', 'On reste', 'Théo');");
  }

  void ecrire(const std::string& sql) {
    auto fait = foyer.ecrire([&](moteur::Base& b) { return b.executer(sql); });
    ASSERT_TRUE(fait) << sql << ": " << fait.error().texte();
  }

  struct Lecture {
    test::Commande commande;
    std::string nom;
    Json corps;
  };

  std::vector<std::string> reponses() {
    const std::vector<Lecture> lectures = {
        {rotation_medicaments, "rotation_medicaments", Json::object()},
        {entrees_carnet, "entrees_carnet", {{"filtre", Json::object()}}},
        {entrees_carnet, "entrees_carnet", {{"filtre", {{"recherche", "rivière"}}}}},
        {peremptions, "peremptions", {{"jours", 30}}},
        {inventaire_lieu, "inventaire_lieu", {{"habitationId", 1}}},
        {liste_de_courses, "liste_de_courses", {{"jours", 3}}},
        {preparer_reactions,
         "preparer_reactions",
         {{"habitationId", 1}, {"scenario", "inondation"}, {"depart", "rester"}, {"situation", ""}}},
    };
    std::vector<std::string> textes;
    for (const Lecture& l : lectures) textes.push_back(l.nom + " " + texte(appeler(l.commande, l.nom, l.corps)));
    return textes;
  }
};

TEST_F(LecturesApresSauvegarde, EveryKeptAnswerEqualsAFreshReadAfterEachSave) {
  struct Sauvegarde {
    std::string sql;
    bool se_voit;  // in at least one answer
  };
  const std::vector<Sauvegarde> sauvegardes = {
      // Shown only on the reaction sheet: the others keep their answer.
      {"UPDATE membres SET notes = 'Asthme, ventoline' WHERE id = 1", true},
      {"UPDATE membres SET notes = notes WHERE id = 2", false},
      {"UPDATE membres SET traitements = 'Doliprane et Spasfon' WHERE id = 2", true},
      {"UPDATE membres SET prenom = 'Aline-Marie' WHERE id = 1", true},
      {"UPDATE objets SET quantite = 5 WHERE id = 1", true},
      {"UPDATE objets SET peremption = date('now', '+2 days') WHERE id = 3", true},
      {"INSERT INTO objets_consommations (habitation_id, genre, format, quantite) "
       "VALUES (1, 'medicaments', '', 1)",
       true},
      {"UPDATE stock_articles SET quantite = 3 WHERE id = 1", true},
      {"INSERT INTO consommations (article_id, quantite) VALUES (1, 2)", true},
      {"UPDATE sac_articles SET peremption = date('now', '+1 days')", true},
      {"INSERT INTO carnet_de_bord (categorie, texte) VALUES ('sante', 'La rivière déborde')", true},
      {"UPDATE habitations SET nom = 'Maison bleue'", false},
      {"DELETE FROM membres WHERE id = 2", true},
  };
  (void)reponses();
  for (const auto& [sql, se_voit] : sauvegardes) {
    const std::vector<std::string> avant = reponses();
    ecrire(sql);
    const std::vector<std::string> apres = reponses();
    moteur::oublier_lectures_gardees();
    const std::vector<std::string> a_neuf = reponses();
    ASSERT_EQ(apres.size(), a_neuf.size());
    for (std::size_t i = 0; i < apres.size(); ++i) EXPECT_EQ(apres[i], a_neuf[i]) << sql;
    if (se_voit) {
      EXPECT_NE(apres, avant) << sql << ": the save shows in some answer";
    }
    // Asked again with nothing changed: the kept answer, the same.
    EXPECT_EQ(reponses(), a_neuf) << sql;
  }
}

TEST_F(LecturesApresSauvegarde, AKeptAnswerIsNeverGivenForAnotherRequest) {
  const auto carnet = [&](const Json& filtre) {
    return texte(appeler(entrees_carnet, "entrees_carnet", Json{{"filtre", filtre}}));
  };
  const std::string tout = carnet(Json::object());
  const std::string riviere = carnet({{"recherche", "rivière"}});
  EXPECT_NE(tout, riviere);
  EXPECT_EQ(carnet({{"categorie", "decision"}}).find("rivière"), std::string::npos);
  EXPECT_EQ(carnet({{"recherche", "rivière"}}), riviere);
  EXPECT_EQ(carnet(Json::object()), tout);

  const auto echeances = [&](int jours) {
    return texte(appeler(peremptions, "peremptions", Json{{"jours", jours}}));
  };
  const std::string dix = echeances(10);
  const std::string trente = echeances(30);
  EXPECT_NE(dix, trente);
  EXPECT_EQ(echeances(10), dix);

  const auto inventaire = [&](std::int64_t lieu) {
    return texte(appeler(inventaire_lieu, "inventaire_lieu", Json{{"habitationId", lieu}}));
  };
  const std::string maison = inventaire(1);
  EXPECT_NE(inventaire(99), maison);
  EXPECT_EQ(inventaire(1), maison);
}

}  // namespace
}  // namespace kavelo::app
