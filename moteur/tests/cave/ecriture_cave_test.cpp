#include "cave/ecriture_cave.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "cave/cave_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

std::string francais(const Erreur& e) {
  return message_erreur_commande(e, false);
}

TEST_F(CaveFoyer, AWineIsCheckedInOrderAndStoredNormalised) {
  struct Cas {
    std::function<void(Vin&)> changer;
    std::string erreur;
  };
  const std::string deux_cents(200, 'e');
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "é";
  const std::vector<Cas> cas = {
      {[](Vin& v) { v.couleur = "Rouge"; }, "couleur de vin inconnue : Rouge"},
      {[](Vin& v) { v.couleur = " rouge"; }, "couleur de vin inconnue :  rouge"},
      {[](Vin& v) { v.contenance_cl = 9; }, "Contenance : de 10 cl à 30 l."},
      {[](Vin& v) { v.contenance_cl = 3001; }, "Contenance : de 10 cl à 30 l."},
      {[](Vin& v) { v.contenance_cl = 10; }, ""},
      {[](Vin& v) { v.contenance_cl = 3000; }, ""},
      {[&](Vin& v) { v.cuvee = accents; }, ""},
      {[&](Vin& v) { v.cuvee = accents + "é"; }, "Cuvée : 200 caractères au plus."},
      {[&](Vin& v) { v.region = deux_cents + "x"; }, "Région : 200 caractères au plus."},
      {[](Vin& v) { v.millesime = 1800; }, ""},
      {[](Vin& v) { v.millesime = 2200; }, ""},
      {[](Vin& v) { v.millesime = 1799; }, "Millésime : année invalide (1799)."},
      {[](Vin& v) { v.notes = std::string(2001, 'n'); }, "Notes : 2000 caractères au plus."},
      {[](Vin& v) { v.domaine = " \t "; }, "Notez au moins le domaine, la cuvée ou l'appellation."},
  };
  for (const Cas& c : cas) {
    Vin v = vin("Domaine");
    c.changer(v);
    auto r = verifier_vin(v);
    EXPECT_EQ(r ? "" : francais(r.error()), c.erreur);
  }
  Vin v = vin("  Clos du Pin  ");
  v.millesime.reset();
  const std::int64_t id = valeur(ecrire_vin(base, v));
  EXPECT_EQ(liste(base,
                  "SELECT domaine || '|' || couleur || '|' || contenance_cl || '|' || "
                  "(millesime IS NULL) FROM cave_vins")[0],
            "Clos du Pin|rouge|75|1");
  v.id = id + 1;
  auto absent = ecrire_vin(base, v);
  ASSERT_FALSE(absent);
  EXPECT_EQ(message_erreur_commande(absent.error(), true), "Wine not found.");
}

TEST_F(CaveFoyer, ALotIsCheckedInOrderBeforeAnythingIsWritten) {
  const std::int64_t maison = lieu("Maison", {"cave-1"});
  const std::int64_t autre = lieu("Chalet", {"cellier-2"});
  const std::int64_t vin_id = valeur(ecrire_vin(base, vin("Domaine")));
  struct Cas {
    std::function<void(LotCave&)> changer;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {[&](LotCave& l) { l.habitation_id = autre + 10; }, "Lieu introuvable."},
      {[](LotCave& l) { l.piece_uid = "cellier-2"; }, "Cette pièce n'existe plus dans ce lieu."},
      {[](LotCave& l) { l.piece_uid = "Cave-1"; }, "Cette pièce n'existe plus dans ce lieu."},
      {[](LotCave& l) { l.piece_uid = "cave-1"; }, ""},
      {[](LotCave& l) { l.entrees = 0; }, "Bouteilles : de 1 à 10000."},
      {[](LotCave& l) { l.entrees = 10001; }, "Bouteilles : de 1 à 10000."},
      {[](LotCave& l) { l.entrees = 10000; }, ""},
      {[](LotCave& l) { l.prix = -1; }, "Prix invalide."},
      {[](LotCave& l) { l.prix = 1000001; }, "Prix invalide."},
      {[](LotCave& l) { l.prix = 0; }, ""},
      {[](LotCave& l) { l.boire_de = 1700; }, "À boire à partir de : année invalide (1700)."},
      {[](LotCave& l) { l.boire_a = 2201; }, "À boire jusqu'à : année invalide (2201)."},
      {[](LotCave& l) { l.boire_de = 2031, l.boire_a = 2030, l.apogee = 1000; },
       "Apogée : année invalide (1000)."},
      {[](LotCave& l) { l.boire_de = 2031, l.boire_a = 2030, l.apogee = 2040; },
       "La période pour le boire finit avant de commencer."},
      {[](LotCave& l) { l.boire_de = 2030, l.boire_a = 2030, l.apogee = 2030; }, ""},
      {[](LotCave& l) { l.boire_a = 2030, l.apogee = 2031; },
       "L'apogée doit être dans la période pour le boire."},
      {[](LotCave& l) { l.boire_a = 2030, l.apogee = 1900; }, ""},
      {[](LotCave& l) { l.boire_de = 2030, l.apogee = 2029; },
       "L'apogée doit être dans la période pour le boire."},
      {[](LotCave& l) { l.emplacement = std::string(201, 'c'); },
       "Emplacement : 200 caractères au plus."},
      {[](LotCave& l) { l.entre_le = "2024-1-5"; }, "Entrée : date invalide (2024-1-5)."},
      {[](LotCave& l) { l.entre_le = "2024-01-1-"; }, "Entrée : date invalide (2024-01-1-)."},
      {[](LotCave& l) { l.entre_le = "2024-13-05"; }, "Entrée : date invalide (2024-13-05)."},
      {[](LotCave& l) { l.entre_le = " 2023-02-30 "; }, ""},
      {[&](LotCave& l) { l.entre_le = dans(1); }, ""},
      {[&](LotCave& l) { l.entre_le = dans(2); }, "Entrée : la date est à venir."},
      {[](LotCave& l) { l.provenance = std::string(201, 'p'); },
       "Provenance : 200 caractères au plus."},
      {[](LotCave& l) { l.vin_id.reset(); }, "Choisissez le vin du lot."},
      {[&](LotCave& l) { l.vin_id = vin_id + 5; }, "FOREIGN KEY constraint failed"},
  };
  std::int64_t acceptes = 0;
  for (const Cas& c : cas) {
    LotCave l = lot(maison);
    l.vin_id = vin_id;
    c.changer(l);
    auto r = ecrire_lot_cave(base, l);
    const std::string texte = r ? "" : francais(r.error());
    EXPECT_NE(texte.find(c.erreur), std::string::npos) << "'" << texte << "' for '" << c.erreur;
    if (c.erreur.empty()) {
      EXPECT_TRUE(r);
      ++acceptes;
    }
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_lots"), acceptes);
  EXPECT_EQ(liste(base, "SELECT entre_le FROM cave_lots WHERE piece_uid = 'cave-1'")[0], dans(0));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_lots WHERE entre_le = '2023-02-30'"), 1);

  auto anglais = ecrire_lot_cave(base, lot(autre + 10));
  EXPECT_EQ(message_erreur_commande(anglais.error(), true), "Place not found.");
}

TEST_F(CaveFoyer, ALotIsNeverCorrectedBelowTheBottlesGone) {
  const std::int64_t maison = lieu("Maison");
  const std::int64_t id = entrer(vin("Domaine"), lot(maison, 6));
  sortir(id, 2);
  sortir(id, 2);
  LotCave l = lot(maison, 3);
  l.id = id;
  l.vin_id = 1;
  auto r = ecrire_lot_cave(base, l);
  ASSERT_FALSE(r);
  EXPECT_EQ(francais(r.error()), "Plus de bouteilles sont déjà sorties de ce lot.");
  l.entrees = 4;
  EXPECT_EQ(valeur(ecrire_lot_cave(base, l)), id);
  l.id = id + 40;
  EXPECT_EQ(francais(ecrire_lot_cave(base, l).error()), "Lot introuvable.");
}

TEST_F(CaveFoyer, EnteringFindsTheSameWineAsSQLFoldsCase) {
  const std::int64_t maison = lieu("Maison");
  entrer(vin("Domaine de la Pierre"), lot(maison));
  entrer(vin("DOMAINE DE LA PIERRE"), lot(maison));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_vins"), 1);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_lots"), 2);

  entrer(vin("Élise"), lot(maison));
  entrer(vin("élise"), lot(maison));  // lower() folds ASCII letters only
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_vins"), 3);

  entrer(vin("Sans millésime", std::nullopt), lot(maison));
  entrer(vin("Sans millésime", std::nullopt), lot(maison));
  entrer(vin("Sans millésime", 2019), lot(maison));
  Vin blanc = vin("Sans millésime", std::nullopt);
  blanc.couleur = "blanc";
  entrer(blanc, lot(maison));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_vins WHERE domaine = 'Sans millésime'"), 3);
}

TEST_F(CaveFoyer, EnteringByReferenceOverwritingOrWithTheLastWindow) {
  const std::int64_t maison = lieu("Maison");
  LotCave premier = lot(maison);
  premier.boire_de = 2025;
  premier.boire_a = 2035;
  premier.apogee = 2030;
  premier.entre_le = "2024-05-01";
  const std::int64_t lot1 = entrer(vin("Domaine"), premier);

  // By id alone: the row stays; the lot takes the wine's last window.
  Vin reference;
  reference.id = 1;
  const std::int64_t lot2 = entrer(reference, lot(maison));
  EXPECT_EQ(liste(base,
                  "SELECT boire_de || '-' || boire_a || '-' || apogee FROM cave_lots "
                  "WHERE id = " +
                      std::to_string(lot2))[0],
            "2025-2035-2030");
  // A lot with only `boire_de` keeps its own window.
  LotCave propre = lot(maison);
  propre.boire_de = 2027;
  const std::int64_t lot3 = entrer(reference, propre);
  EXPECT_EQ(liste(base,
                  "SELECT boire_de || '-' || (boire_a IS NULL) || '-' || (apogee IS NULL) "
                  "FROM cave_lots WHERE id = " +
                      std::to_string(lot3))[0],
            "2027-1-1");
  EXPECT_NE(lot1, lot2);

  reference.id = 99;
  EXPECT_EQ(francais(entrer_en_cave(base, EntreeCave{reference, lot(maison)}).error()),
            "Vin introuvable.");

  // An id with any other field overwrites the whole row.
  Vin complet = vin(" Autre nom ");
  complet.id = 1;
  entrer(complet, lot(maison));
  EXPECT_EQ(
      liste(base, "SELECT domaine || '|' || couleur || '|' || contenance_cl FROM cave_vins")[0],
      "Autre nom|rouge|75");
  // The entry's lot id and wine id are never kept.
  LotCave avec_ids = lot(maison);
  avec_ids.id = lot1;
  avec_ids.vin_id = 77;
  reference.id = 1;
  const std::int64_t lot5 = entrer(reference, avec_ids);
  EXPECT_GT(lot5, lot3);
  EXPECT_EQ(compter(base, "SELECT vin_id FROM cave_lots WHERE id = " + std::to_string(lot5)), 1);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM cave_lots"), 5);
}

}  // namespace
}  // namespace kavelo::moteur
