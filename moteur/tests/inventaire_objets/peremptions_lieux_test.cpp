#include "inventaire_objets/peremptions_lieux.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

class PeremptionsLieux : public FoyerObjets {
 protected:
  std::int64_t maison = lieu({"cuisine"});
  std::int64_t aujourdhui = aujourdhui_en_jours();

  std::int64_t poser(std::string piece, std::string peremption, double quantite = 1,
                     std::string genre = "conserves") {
    auto r = base.preparer(
        "INSERT INTO objets (habitation_id, piece_uid, genre, quantite, remplissage, "
        "peremption) VALUES (?1, ?2, ?3, ?4, 50, ?5)");
    EXPECT_TRUE(r);
    EXPECT_TRUE(r->lier(1, maison)
                    .lier(2, piece)
                    .lier(3, genre)
                    .lier(4, quantite)
                    .lier(5, peremption)
                    .executer());
    return base.dernier_id();
  }
  std::string dans(std::int64_t jours) { return date_depuis_jours(aujourdhui + jours); }
  std::vector<std::int64_t> ids(std::int64_t horizon) {
    std::vector<std::int64_t> r;
    for (const auto& p : valeur(lister_peremptions_lieux(base, horizon, aujourdhui_en_jours())))
      r.push_back(p.objet_id);
    return r;
  }
};

TEST_F(PeremptionsLieux, HorizonOrdreEtPiece) {
  const auto demain = poser("cuisine", dans(1), 3);
  const auto toit = poser("toit", dans(-3));
  const auto aujourdhui_a = poser("", dans(0));
  const auto aujourdhui_b = poser("cuisine", dans(0));
  const auto loin = poser("cuisine", dans(40));
  poser("cuisine", "bientôt");
  const auto retire = poser("cuisine", dans(-1));
  valeur(marquer_objet_retire(base, retire, "perime"));

  EXPECT_EQ(ids(30), (std::vector<std::int64_t>{toit, aujourdhui_a, aujourdhui_b, demain}));
  EXPECT_EQ(ids(0), (std::vector<std::int64_t>{toit, aujourdhui_a, aujourdhui_b}));
  EXPECT_EQ(ids(-3), (std::vector<std::int64_t>{toit}));
  EXPECT_EQ(ids(-4), (std::vector<std::int64_t>{}));
  EXPECT_EQ(ids(40).back(), loin);

  const auto liste = valeur(lister_peremptions_lieux(base, 30, aujourdhui_en_jours()));
  EXPECT_EQ(liste[0].piece_uid, "toit");
  EXPECT_EQ(liste[0].piece_nom, "");
  EXPECT_EQ(liste[0].lieu, "Maison");
  EXPECT_EQ(liste[2].piece_nom, "cuisine");
  EXPECT_EQ(liste[2].piece_usage, "autre");
  EXPECT_EQ(liste[3].quantite, 3);  // as stored, not at its fill level
  EXPECT_EQ(liste[3].jours_restants, 1);
  EXPECT_FALSE(liste[3].estimee);
}

TEST_F(PeremptionsLieux, DateEstimeeSeulementSansDateStockee) {
  // Bought today, water's keeping time gives an estimate; a stored text
  // that is no date hides the object even then.
  Objet eau = objet(maison, "eau", "cuisine");
  eau.acquis_le = date_depuis_jours(aujourdhui);
  const auto estimee = enregistrer(eau);
  Objet illisible = eau;
  const auto masquee = enregistrer(illisible);
  sql("UPDATE objets SET peremption = 'un jour' WHERE id = " + std::to_string(masquee));
  const auto liste = valeur(lister_peremptions_lieux(base, 100000, aujourdhui_en_jours()));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].objet_id, estimee);
  EXPECT_TRUE(liste[0].estimee);
  const std::string json = ecrire_peremptions_lieux_json({liste[0]});
  EXPECT_EQ(json, "[{\"objet_id\":" + std::to_string(estimee) +
                      ",\"habitation_id\":" + std::to_string(maison) +
                      ",\"lieu\":\"Maison\",\"piece_uid\":\"cuisine\",\"piece_nom\":"
                      "\"cuisine\",\"piece_usage\":\"autre\",\"genre\":\"eau\",\"nom\":\"\","
                      "\"quantite\":1.0,\"peremption\":\"" +
                      liste[0].peremption + "\",\"estimee\":true,\"jours_restants\":" +
                      std::to_string(liste[0].jours_restants) + "}]");
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
