#include "inventaire_objets/objets_dates.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/reglages.hpp"
#include "inventaire_objets/chargement.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

class ObjetsDates : public FoyerObjets {
 protected:
  std::int64_t ligne(std::int64_t lieu, std::string_view colonnes, std::string_view valeurs) {
    sql("INSERT INTO objets (habitation_id, " + std::string(colonnes) + ") VALUES (" +
        std::to_string(lieu) + ", " + std::string(valeurs) + ")");
    return base.dernier_id();
  }

  // The narrowed reading must give the full reading's rows, grouped by place
  // in id order (by id within a place), with the same values for every field
  // it reads or works out.
  void comparer() {
    std::vector<Objet> complets = valeur(lister_objets(base, std::nullopt, false));
    std::ranges::stable_sort(complets, {}, &Objet::habitation_id);
    const std::vector<Objet> dates = valeur(lister_objets_dates(base));
    ASSERT_EQ(dates.size(), complets.size());
    for (std::size_t i = 0; i < dates.size(); ++i) {
      const Objet& c = complets[i];
      const Objet& d = dates[i];
      SCOPED_TRACE("objet " + std::to_string(c.id.value_or(0)));
      EXPECT_EQ(d.id, c.id);
      EXPECT_EQ(d.habitation_id, c.habitation_id);
      EXPECT_EQ(d.piece_uid, c.piece_uid);
      EXPECT_EQ(d.genre, c.genre);
      EXPECT_EQ(d.nom, c.nom);
      EXPECT_EQ(d.format, c.format);
      EXPECT_EQ(d.quantite, c.quantite);
      EXPECT_EQ(d.acquis_le, c.acquis_le);
      EXPECT_EQ(d.mis_en_service_le, c.mis_en_service_le);
      EXPECT_EQ(d.peremption, c.peremption);
      EXPECT_EQ(d.retire_le, c.retire_le);
      EXPECT_EQ(d.entretien_mois, c.entretien_mois);
      EXPECT_EQ(d.entretien_le, c.entretien_le);
      EXPECT_EQ(d.etat_achat, c.etat_achat);
      EXPECT_EQ(d.garantie_mois, c.garantie_mois);
      EXPECT_EQ(d.ajoute_le, c.ajoute_le);
      EXPECT_EQ(d.peremption_estimee, c.peremption_estimee);
      EXPECT_EQ(d.entretien_prevu_mois, c.entretien_prevu_mois);
      EXPECT_EQ(d.prochain_entretien, c.prochain_entretien);
      EXPECT_EQ(d.a_remplacer_le, c.a_remplacer_le);
      EXPECT_EQ(d.garantie_prevue_mois, c.garantie_prevue_mois);
      EXPECT_EQ(d.garantie_jusquau, c.garantie_jusquau);
    }
  }
};

TEST_F(ObjetsDates, GivesTheFullReadingsRowsAndDates) {
  const std::int64_t maison = lieu();
  const std::int64_t chalet = lieu({"entree"});
  // A container, an object in it and one photo: the full reading looks both
  // up beside each row, so a join here would double or drop rows.
  ligne(maison, "genre, nom, rangement", "'libre', 'Malle', 'malle-1'");
  const auto range = ligne(maison, "genre, format, range_dans, ajoute_le",
                           "'eau', 'bidon-5l', 'malle-1', '2024-01-31'");
  sql("INSERT INTO objets_photos (objet_id, photo) VALUES (" + std::to_string(range) + ", x'00')");
  ligne(chalet, "genre, mis_en_service_le, entretien_le", "'detecteur-fumee', '2020-05-15', '2024-11-02'");
  ligne(chalet, "genre, nom, entretien_mois, acquis_le, etat_achat",
        "'libre', 'Tente', 6, '2024-03-31', 'occasion'");
  ligne(maison, "genre, acquis_le, garantie_mois, peremption", "'lampe-frontale', '2024-02-29', 36, '2027-01-01'");
  ligne(maison, "genre, format, quantite, montant", "'argent-liquide', 'billet-20', 3, 10");
  ligne(chalet, "genre, nom, retire_le", "'libre', 'Donné', '2024-05-01'");
  ligne(maison, "genre, mis_en_service_le", "'voiture', '2019-06-01'");

  comparer();
  EXPECT_EQ(valeur(lister_objets_dates(base)).size(), 7u);  // the withdrawn one left out
  valeur(ecrire_reglage(base, "territoire", "us"));
  comparer();
}

TEST_F(ObjetsDates, AnEmptyInventoryGivesNoRow) {
  lieu();
  EXPECT_TRUE(valeur(lister_objets_dates(base)).empty());
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
