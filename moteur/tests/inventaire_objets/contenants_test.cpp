#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

class Contenants : public FoyerObjets {
 protected:
  std::int64_t maison = lieu({"cuisine", "cave", "garage"});

  std::int64_t dans(std::int64_t contenant, std::string nom = "Boîte",
                    std::string genre = "libre") {
    Objet o = objet(maison, std::move(genre), "cuisine");
    o.nom = std::move(nom);
    o.contenant_id = contenant;
    return enregistrer(o);
  }
  std::string refus_de_ranger(Objet o, std::int64_t contenant) {
    o.contenant_id = contenant;
    auto r = enregistrer_objet(base, o);
    return r ? "" : refus_de(r.error()).francais;
  }
  Objet lu(std::int64_t id) { return valeur(lire_objet(base, id)); }
  std::string rangement(std::int64_t id) {
    return test_foyer::liste(base, "SELECT rangement FROM objets WHERE id = " + std::to_string(id))
        .front();
  }
};

TEST_F(Contenants, CleDeRangementCreeeUneFoisPuisReprise) {
  const auto coffre = enregistrer(objet(maison, "libre", "cave"));
  EXPECT_EQ(rangement(coffre), "");
  const auto a = dans(coffre);
  const std::string cle = rangement(coffre);
  EXPECT_EQ(cle.size(), 32u);
  EXPECT_EQ(cle.find_first_not_of("0123456789abcdef"), std::string::npos);
  const auto b = dans(coffre);
  EXPECT_EQ(rangement(coffre), cle);
  // A new object put into the chest stands where the chest stands.
  for (const auto id : {a, b}) {
    const Objet o = lu(id);
    EXPECT_EQ(o.contenant_id, coffre);
    EXPECT_EQ(o.piece_uid, "cave");
    EXPECT_FALSE(o.x);
  }
}

TEST_F(Contenants, RefusDeRangement) {
  const auto a = enregistrer(objet(maison, "libre", "cave"));
  const auto b = dans(a);
  Objet a_modifie = lu(a);
  EXPECT_EQ(refus_de_ranger(a_modifie, b), "Un objet ne se range pas dans ce qu'il contient.");
  EXPECT_EQ(refus_de_ranger(a_modifie, a), "Un objet ne se range pas dans ce qu'il contient.");
  const auto frontale = enregistrer(objet(maison, "lampe-frontale", "cave"));
  EXPECT_EQ(refus_de_ranger(objet(maison, "libre"), frontale), "On ne range rien dans cet objet.");
  valeur(marquer_objet_retire(base, a, "perdu"));
  EXPECT_EQ(refus_de_ranger(objet(maison, "libre"), a),
            "Cet objet a été retiré : remettez-le d'abord.");
  EXPECT_EQ(refus_de_ranger(objet(maison, "libre"), 999), "Objet introuvable : 999");
  valeur(annuler_retrait_objet(base, a));
  EXPECT_EQ(refus_de_ranger(objet(maison, "libre"), a), "");
}

TEST_F(Contenants, HuitNiveauxAuPlus) {
  std::int64_t haut = enregistrer(objet(maison, "libre", "cave"));
  for (int i = 1; i < 8; ++i) haut = dans(haut);
  EXPECT_EQ(refus_de_ranger(objet(maison, "libre"), haut), "");
  const auto neuvieme = dans(haut);
  EXPECT_EQ(refus_de_ranger(objet(maison, "libre"), neuvieme),
            "Un objet ne se range pas dans ce qu'il contient.");
}

TEST_F(Contenants, LeContenuSuitSonContenantSurTroisNiveaux) {
  const auto armoire = enregistrer(objet(maison, "libre", "cuisine"));
  const auto sac = dans(armoire);
  const auto boite = dans(sac);
  valeur(appliquer_deplacement_objet(base, armoire, maison, "garage", 0.5, 0.5));
  for (const auto id : {sac, boite}) {
    EXPECT_EQ(lu(id).piece_uid, "garage");
    EXPECT_FALSE(lu(id).x);
  }
  // Moving what lay in a container takes it out.
  valeur(appliquer_deplacement_objet(base, boite, maison, "cave", std::nullopt, std::nullopt));
  EXPECT_FALSE(lu(boite).contenant_id);
}

TEST_F(Contenants, DeplacementRefuse) {
  const auto frontale = enregistrer(objet(maison, "lampe-frontale", "cave"));
  const auto autre = lieu({"salon"});
  const struct {
    std::int64_t lieu;
    std::string piece;
    std::optional<double> x, y;
    std::string attendu;
  } cas[] = {
      {maison, "toit", std::nullopt, std::nullopt, "Cet objet ne se pose pas sur le toit."},
      {maison, "salon", std::nullopt, std::nullopt, "Cette pièce n'existe plus dans ce lieu."},
      {maison, "cave", 0.5, std::nullopt, "place d'objet hors de la pièce"},
      {maison, "cave", 1.01, 0.5, "place d'objet hors de la pièce"},
      {maison, "cave", 1, 0, ""},
      {autre, "salon", std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cas) {
    auto r = appliquer_deplacement_objet(base, frontale, c.lieu, c.piece, c.x, c.y);
    EXPECT_EQ(r ? "" : message_erreur_commande(r.error(), false), c.attendu) << c.piece;
  }
  EXPECT_EQ(lu(frontale).habitation_id, autre);
}

TEST_F(Contenants, RetraitEtRemise) {
  const auto coffre = enregistrer(objet(maison, "libre", "cave"));
  const auto billets = dans(coffre, "Billets");
  auto vendu = marquer_objet_retire(base, coffre, "vendu");
  ASSERT_FALSE(vendu);
  EXPECT_EQ(vendu.error().texte(), "motif de retrait inconnu : vendu");
  EXPECT_FALSE(marquer_objet_retire(base, coffre, "Perdu"));
  valeur(marquer_objet_retire(base, coffre, "perdu"));
  auto deux = marquer_objet_retire(base, coffre, "perdu");
  ASSERT_FALSE(deux);
  EXPECT_EQ(refus_de(deux.error()).francais, "Cet objet a été retiré : remettez-le d'abord.");
  EXPECT_EQ(lu(coffre).retire_le, date_depuis_jours(aujourdhui_en_jours()));
  EXPECT_FALSE(lu(billets).contenant_id);
  EXPECT_EQ(rangement(coffre).size(), 32u);
  // Changing a withdrawn object is refused.
  auto change = enregistrer_objet(base, lu(coffre));
  ASSERT_FALSE(change);
  EXPECT_EQ(refus_de(change.error()).francais, "Cet objet a été retiré : remettez-le d'abord.");

  valeur(annuler_retrait_objet(base, coffre));
  EXPECT_EQ(lu(billets).contenant_id, coffre);
  EXPECT_EQ(lu(coffre).motif_retrait, "");
}

TEST_F(Contenants, RemiseDansUnePieceDisparue) {
  const auto pompe = enregistrer(objet(maison, "libre", "garage"));
  const auto frontale = enregistrer(objet(maison, "lampe-frontale", "cave"));
  valeur(marquer_objet_retire(base, pompe, "hors-service"));
  sql("UPDATE habitations SET pieces = '[]' WHERE id = " + std::to_string(maison));
  valeur(annuler_retrait_objet(base, pompe));
  EXPECT_EQ(lu(pompe).piece_uid, "");
  EXPECT_EQ(lu(pompe).habitation_id, maison);
  // In service: nothing changes, not even its vanished room.
  valeur(annuler_retrait_objet(base, frontale));
  EXPECT_EQ(lu(frontale).piece_uid, "cave");
}

TEST(QuantiteEffective, NiveauDuDernierBidon) {
  const struct {
    double quantite;
    std::optional<double> remplissage;
    double attendu;
  } cas[] = {{3, 50, 2.5}, {0.5, 50, 0.5}, {2, std::nullopt, 2}, {1, 0, 0}};
  for (const auto& c : cas) {
    Objet o;
    o.quantite = c.quantite;
    o.remplissage = c.remplissage;
    EXPECT_DOUBLE_EQ(quantite_effective(o), c.attendu);
  }
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
