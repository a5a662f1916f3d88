// The go-bag commands, called as the dispatcher calls them.

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "membres/commandes_membres.hpp"
#include "sacs/commandes_sacs.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;
using test::kJpeg;
using test::octets;

TEST_F(CommandesFoyer, BagCommandsFillShowAndRefuse) {
  const std::int64_t adulte = membre("adulte", 40);
  const Json m = {{"membreId", adulte}};
  EXPECT_EQ(texte(appeler(remplir_liste_de_depart, "remplir_liste_de_depart", m)), "35");
  EXPECT_EQ(texte(appeler(remplir_liste_de_depart, "remplir_liste_de_depart", m)), "0");
  EXPECT_EQ(texte(appeler(sac, "sac", Json{{"membreId", 404}})), "null");
  const Json etat = Json::parse(texte(appeler(sac, "sac", m)));
  EXPECT_EQ(etat["articles"].size(), 35u);
  EXPECT_EQ(etat["articles"][0]["foyer"]["regle"], "6 L par personne pour 72 heures, fiche 3");
  EXPECT_EQ(etat["leger"], false);

  const Json article = {
      {"membre_id", adulte}, {"nom", "Sifflet"}, {"quantite", -1}, {"present", true}};
  EXPECT_EQ(texte(appeler(enregistrer_article_sac, "enregistrer_article_sac",
                          Json{{"article", article}})),
            "REJET: Quantité invalide : -1");
  Json fantome = article;
  fantome["quantite"] = 1;
  fantome["id"] = 5000;
  EXPECT_EQ(texte(appeler(enregistrer_article_sac, "enregistrer_article_sac",
                          Json{{"article", fantome}})),
            "REJET: article de sac introuvable : 5000");
  EXPECT_EQ(texte(appeler(definir_volume_sac, "definir_volume_sac",
                          Json{{"membreId", adulte}, {"litres", 25}})),
            "REJET: volume de sac inconnu : 25 L");
  EXPECT_EQ(texte(appeler(definir_volume_sac, "definir_volume_sac",
                          Json{{"membreId", adulte}, {"litres", 20}})),
            "null");
  EXPECT_EQ(texte(appeler(marquer_sac_verifie, "marquer_sac_verifie", m)), "null");
  EXPECT_EQ(Json::parse(texte(appeler(sac, "sac", m)))["verification_due"], false);
  EXPECT_EQ(
      Json::parse(texte(appeler(liste_conseillee_sac, "liste_conseillee_sac",
                                Json{{"membreId", adulte}, {"leger", false}})))[0]["dans_le_sac"],
      true);
  EXPECT_EQ(texte(appeler(definir_porteur, "definir_porteur",
                          Json{{"membreId", adulte}, {"porteurId", adulte}})),
            "REJET: seul un adulte ou un adolescent du foyer peut porter ces affaires");
}

}  // namespace
}  // namespace kavelo::app
