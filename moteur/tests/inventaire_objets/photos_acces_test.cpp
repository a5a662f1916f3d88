#include "inventaire_objets/photos_acces.hpp"

#include <gtest/gtest.h>

#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

class PhotosAcces : public FoyerObjets {
 protected:
  std::int64_t maison = lieu();
  std::int64_t coffre = enregistrer(objet(maison, "libre", "cave"));
  std::int64_t torche = enregistrer(objet(maison, "lampe-torche", "cave"));

  std::string refus_photo(std::int64_t id, const Octets& photo) {
    auto r = poser_photo_objet(base, id, photo);
    return r ? "" : message_erreur_commande(r.error(), false);
  }
  std::string refus_acces(AccesObjet a) {
    auto r = enregistrer_acces_objet(base, a);
    return r ? "" : message_erreur_commande(r.error(), false);
  }
};

TEST_F(PhotosAcces, PhotoVerifieeAvantLObjetPuisRemplacee) {
  Octets grande(1'048'577, 0x20);
  std::copy_n("RIFF\0\0\0\0WEBP", 12, grande.begin());
  // Too large is refused before the (unknown) object is looked for.
  EXPECT_EQ(refus_photo(999, grande), "Photo trop lourde (1 Mo au plus).");
  EXPECT_EQ(refus_photo(coffre, Octets{0xFF, 0xD8}),
            "Photo : format non reconnu (JPEG, PNG ou WebP).");
  EXPECT_EQ(refus_photo(999, test_foyer::fichier_essai("\xFF\xD8\xFF", 10)),
            "Objet introuvable : 999");
  grande.pop_back();
  EXPECT_EQ(refus_photo(coffre, grande), "");
  const Octets seconde = test_foyer::fichier_essai("\xFF\xD8\xFF", 300, 0x41);
  EXPECT_EQ(refus_photo(coffre, seconde), "");
  EXPECT_EQ(valeur(lire_photo_objet(base, coffre)), seconde);
  EXPECT_EQ(test_foyer::compter(base, "SELECT count(*) FROM objets_photos"), 1);
  EXPECT_TRUE(valeur(lire_objet(base, coffre)).photo);

  valeur(marquer_objet_retire(base, coffre, "autre"));
  EXPECT_EQ(refus_photo(coffre, seconde), "Cet objet a été retiré : remettez-le d'abord.");
  valeur(supprimer_photo_objet(base, coffre));
  EXPECT_TRUE(valeur(lire_photo_objet(base, coffre)).empty());
  EXPECT_TRUE(valeur(lire_photo_objet(base, 999)).empty());
}

TEST_F(PhotosAcces, DonneesDAcces) {
  EXPECT_EQ(refus_acces({torche, "", "", "", ""}), "Cet objet ne se ferme ni à clé ni à code.");
  EXPECT_EQ(refus_acces({999, "", "", "", ""}), "Objet introuvable : 999");
  std::string code(65, '7');
  EXPECT_EQ(refus_acces({coffre, std::string(201, 'k'), code, "", ""}),
            "Clés : 200 caractères au plus.");
  EXPECT_EQ(refus_acces({coffre, "", code, "", ""}), "Code : 64 caractères au plus.");
  code.pop_back();
  EXPECT_EQ(refus_acces({coffre, "Chez Léa", " " + code + " ", "Cave", "Billets"}), "");
  const AccesObjet lu = valeur(lire_acces_objet(base, coffre));
  EXPECT_EQ(lu.code, code);
  EXPECT_EQ(lu.cles, "Chez Léa");
  EXPECT_EQ(refus_acces({coffre, " ", "", "\t", ""}), "");
  EXPECT_EQ(test_foyer::compter(base, "SELECT count(*) FROM objets_acces"), 0);
  const AccesObjet vide = valeur(lire_acces_objet(base, 4242));
  EXPECT_EQ(vide.objet_id, 4242);
  EXPECT_EQ(vide.code, "");
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
