#include "inventaire_objets/verification.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "calendrier/dates.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

std::string jour(std::int64_t decalage) {
  return date_depuis_jours(aujourdhui_en_jours() + decalage);
}

std::string accents(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "é";
  return t;
}

class VerificationObjet : public FoyerObjets {
 protected:
  std::int64_t maison = lieu();

  // The French text of the failure, or "" when the object passes.
  std::string refus(const std::function<void(Objet&)>& regler, std::string genre = "libre") {
    Objet o = objet(maison, std::move(genre));
    regler(o);
    auto r = verifier_objet(base, o);
    if (r) return "";
    return message_erreur_commande(r.error(), false);
  }
};

TEST_F(VerificationObjet, RefusDansLOrdreDesControles) {
  const struct {
    std::string genre;
    std::function<void(Objet&)> regler;
    std::string attendu;
  } cas[] = {
      {"libre", [](Objet& o) { o.nom = "   "; }, "Donnez un nom à l'objet."},
      {"lampe-torche", [](Objet& o) { o.nom = ""; }, ""},
      {"libre", [](Objet& o) { o.nom = accents(81); }, "Nom : 80 caractères au plus."},
      {"libre", [](Objet& o) { o.nom = accents(80); }, ""},
      {"libre", [](Objet& o) { o.quantite = 0; }, "Quantité invalide : 0"},
      {"libre", [](Objet& o) { o.quantite = 1'000'001; }, "Quantité invalide : 1000001"},
      {"libre", [](Objet& o) { o.quantite = 1'000'000; }, ""},
      {"libre", [](Objet& o) { o.x = 0.5; }, "place d'objet hors de la pièce"},
      {"libre", [](Objet& o) { o.y = 0.5; }, "place d'objet hors de la pièce"},
      {"libre", [](Objet& o) { o.x = o.y = 1; }, ""},
      {"abri", [](Objet&) {}, "genre d'objet inconnu : abri"},
      {" libre", [](Objet&) {}, "genre d'objet inconnu :  libre"},
      // The roof is checked before the name.
      {"lampe-torche",
       [](Objet& o) {
         o.piece_uid = "toit";
         o.nom = accents(81);
       },
       "Cet objet ne se pose pas sur le toit."},
      {"eolienne", [](Objet& o) { o.piece_uid = "toit"; }, ""},
      {"libre", [](Objet& o) { o.piece_uid = "grenier"; },
       "Cette pièce n'existe plus dans ce lieu."},
      {"libre", [](Objet& o) { o.habitation_id = 999; }, "Lieu d'habitation introuvable."},
      {"piles", [](Objet& o) { o.format = "AA"; }, "format inconnu pour piles : AA"},
      {"piles", [](Objet& o) { o.format = " aa "; }, ""},
      {"libre", [](Objet& o) { o.garantie_mois = 601; }, "Garantie : de 0 à 600 mois."},
      {"libre", [](Objet& o) { o.poids_g = 0; }, "Poids unitaire invalide."},
      {"libre",
       [](Objet& o) {
         o.kcal = 0;
         o.prix = 0;
         o.montant = 0;
         o.remplissage = 0;
       },
       ""},
      {"libre", [](Objet& o) { o.volume_l = 0; }, "Contenance invalide."},
      {"libre", [](Objet& o) { o.etat_achat = "usé"; }, "état d'achat inconnu : usé"},
      {"libre", [](Objet& o) { o.acquis_le = jour(1); }, ""},
      {"libre", [](Objet& o) { o.acquis_le = jour(2); }, "Date d'achat : la date est à venir."},
      {"libre", [](Objet& o) { o.acquis_le = "2024-1-005"; },
       "Date d'achat : date invalide (2024-1-005)."},
      {"libre", [](Objet& o) { o.acquis_le = "2024-13-01"; },
       "Date d'achat : date invalide (2024-13-01)."},
      {"libre", [](Objet& o) { o.acquis_le = "2024-02-31"; }, ""},
      {"libre", [](Objet& o) { o.peremption = jour(3650); }, ""},
      // A future date is refused even where purchase data do not apply.
      {"tableau-electrique", [](Objet& o) { o.acquis_le = jour(5); },
       "Date d'achat : la date est à venir."},
  };
  for (const auto& c : cas) EXPECT_EQ(refus(c.regler, c.genre), c.attendu) << c.genre;
}

TEST_F(VerificationObjet, LeRefusSuitLaLangue) {
  Objet o = objet(maison, "libre");
  o.nom = " ";
  auto r = verifier_objet(base, o);
  ASSERT_FALSE(r);
  EXPECT_EQ(message_erreur_commande(r.error(), true), "Give the item a name.");
}

TEST_F(VerificationObjet, NettoieCeQuiNeSAppliquePasAuGenre) {
  Objet libre = objet(maison, "libre");
  libre.etiquettes = {" Cave ", "cave", "", "Urgence"};
  libre.garantie_mois = 600;
  libre.puissance_w = 60;
  libre.acquis_le = "  ";
  auto l = verifier_objet(base, libre);
  ASSERT_TRUE(l) << l.error().texte();
  EXPECT_EQ(l->etiquettes, (std::vector<std::string>{"Cave", "Urgence"}));
  EXPECT_EQ(l->garantie_mois, 600);
  EXPECT_EQ(l->puissance_w, 60.0);
  EXPECT_FALSE(l->acquis_le);

  Objet conserves = objet(maison, "conserves");
  conserves.garantie_mois = 600;
  conserves.puissance_w = 60;
  conserves.remplissage = 40;
  auto c = verifier_objet(base, conserves);
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->garantie_mois);
  EXPECT_FALSE(c->puissance_w);
  EXPECT_FALSE(c->remplissage);

  Objet jerrican = objet(maison, "jerrican");
  jerrican.remplissage = 100;
  EXPECT_FALSE(valeur(verifier_objet(base, jerrican)).remplissage);
  jerrican.remplissage = 99.5;
  EXPECT_EQ(valeur(verifier_objet(base, jerrican)).remplissage, 99.5);

  Objet rallonge = objet(maison, "rallonge");
  rallonge.longueur_m = 25;
  EXPECT_EQ(valeur(verifier_objet(base, rallonge)).longueur_m, 25.0);
  Objet multiprise = objet(maison, "multiprise");
  multiprise.longueur_m = 25;
  EXPECT_FALSE(valeur(verifier_objet(base, multiprise)).longueur_m);
}

TEST_F(VerificationObjet, VingtEtiquettesDistinctesAuPlus) {
  Objet o = objet(maison, "libre");
  for (int i = 0; i < 21; ++i) o.etiquettes.push_back("e" + std::to_string(i));
  EXPECT_EQ(refus([&](Objet& x) { x.etiquettes = o.etiquettes; }), "20 étiquettes au plus.");
  o.etiquettes.resize(20);
  for (int i = 0; i < 5; ++i) o.etiquettes.push_back("E" + std::to_string(i));
  EXPECT_EQ(refus([&](Objet& x) { x.etiquettes = o.etiquettes; }), "");
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
