#include "base/migrations_sac.hpp"

#include "base/migrations.hpp"
#include "sacs/catalogue_sac_donnees.hpp"

namespace kavelo::moteur {

Resultat<void> scinder_articles_sac(Base& base) {
  return base.executer(R"sql(
INSERT INTO sac_articles (membre_id, nom)
  SELECT membre_id, 'Filtre à eau adapté à la gourde ou à la poche' FROM sac_articles
  WHERE nom = 'Gourde et filtre à eau' ORDER BY id;
UPDATE sac_articles SET nom = 'Gourde rigide ou poche à eau (type Camelbak)'
  WHERE nom = 'Gourde et filtre à eau';
INSERT INTO sac_articles (membre_id, nom, quantite, present, confie)
  SELECT a.membre_id, 'Boussole', a.quantite, a.present, a.confie FROM sac_articles a
  WHERE a.nom = 'Carte routière papier et boussole' AND NOT EXISTS (
    SELECT 1 FROM sac_articles b WHERE b.membre_id = a.membre_id AND b.nom = 'Boussole')
  ORDER BY a.id;
UPDATE sac_articles SET nom = 'Carte routière papier' WHERE nom = 'Carte routière papier et boussole';
UPDATE sac_articles SET nom = 'Mousqueton', poids_g = CASE WHEN poids_g = 60 THEN 30 ELSE poids_g END
  WHERE nom = 'Mousquetons';
UPDATE sac_articles SET nom = 'Carabiner', poids_g = CASE WHEN poids_g = 60 THEN 30 ELSE poids_g END
  WHERE nom = 'Carabiners';
)sql");
}

namespace {

// Sets the catalogue's weight, row by row of the table in its order, on the
// articles of that name that `condition` selects.
Resultat<void> poids_du_catalogue(Base& base, std::string_view condition, double poids_minimal) {
  std::string sql = "UPDATE sac_articles SET poids_g = ?1 WHERE nom = ?2 AND ";
  sql.append(condition);
  auto requete = base.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  for (const auto& p : donnees_sac::poids_articles) {
    if (p.poids_g < poids_minimal) continue;
    requete->reinitialiser();
    KAVELO_ESSAYER(requete->lier(1, p.poids_g).lier(2, p.nom).executer());
  }
  return {};
}

}  // namespace

Resultat<void> poser_poids_sac(Base& base) {
  // The key is recorded with the weights: a failure among them leaves
  // neither, and the next opening gives them (it only fills empty weights).
  return migrer_une_fois(base, kMigrationPoidsPrevisionnel, [](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(b.executer("DELETE FROM reglages WHERE cle = 'poids-previsionnel'"));
    if (b.lignes_changees() > 0) return {};
    KAVELO_ESSAYER(poids_du_catalogue(b, "poids_g IS NULL", 0));
    return b.executer(
        "UPDATE sac_articles SET poids_g = round(litres * 1000) "
        "WHERE litres IS NOT NULL AND poids_g IS NULL");
  });
}

Resultat<void> corriger_poids_sac(Base& base) {
  return migrer_une_fois(base, kMigrationPoidsEauMinuscule, [](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(poids_du_catalogue(b, "poids_g > 0 AND poids_g < 10", 100));
    return b.executer(
        "UPDATE sac_articles SET poids_g = round(litres * 1000) "
        "WHERE litres IS NOT NULL AND litres >= 0.25 AND poids_g > 0 AND poids_g < 50 "
        "AND poids_g < litres * 200");
  });
}

Resultat<void> migrer_articles_sac(Base& base) {
  return avec_journal_suspendu(base, [](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(scinder_articles_sac(b));
    KAVELO_ESSAYER(poser_poids_sac(b));
    return corriger_poids_sac(b);
  });
}

}  // namespace kavelo::moteur
