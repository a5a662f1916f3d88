#pragma once
// The household that the sync fuzzing works on: an in-memory database with
// the full schema and a few rows whose identities are short and fixed, so
// that mutated batches can name them.

#include "base/foyer.hpp"
#include "synchro/synchro_foyer.hpp"

namespace kavelo::moteur::fuzz {

// Fixed identities of the seeded rows (table, local id, uid).
struct LigneGraine {
  const char* table;
  int id;
  const char* uid;
};

inline constexpr LigneGraine kLignesGraines[] = {
    {"membres", 1, "m1"},   {"membres", 2, "m2"},        {"habitations", 1, "h1"},
    {"objets", 1, "o1"},    {"stock_articles", 1, "s1"}, {"sac_articles", 1, "a1"},
    {"cave_vins", 1, "v1"}, {"cave_lots", 1, "l1"},      {"plan_contacts", 1, "c1"},
};

inline constexpr std::int64_t kAppareilEssai = 4242;

inline Resultat<Base> foyer_essai() {
  auto base = ouvrir_base_en_memoire();
  if (!base) return base;
  KAVELO_ESSAYER(base->executer(R"sql(
    UPDATE synchro_horloge SET appareil = 4242;
    INSERT INTO membres (id, prenom, categorie, notes) VALUES (1, 'Aline', 'adulte', 'note'), (2, 'Léo', 'enfant', '');
    UPDATE membres SET porte_par = 1 WHERE id = 2;
    INSERT INTO membres_photos VALUES (1, x'FFD8FF00');
    INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');
    INSERT INTO habitation_scenarios VALUES (1, 'inondation');
    INSERT INTO objets (id, habitation_id, genre) VALUES (1, 1, 'voiture');
    INSERT INTO objets_acces (objet_id, code) VALUES (1, '1234');
    INSERT INTO voitures VALUES (1, 15000);
    INSERT INTO stock_articles (id, categorie, nom, quantite, unite) VALUES (1, 'eau', 'Eau', 6, 'l');
    INSERT INTO consommations (article_id, quantite) VALUES (1, 1);
    INSERT INTO sac_articles (id, membre_id, nom) VALUES (1, 1, 'Lampe');
    INSERT INTO cave_vins (id) VALUES (1);
    INSERT INTO cave_lots (id, vin_id, habitation_id, entrees, entre_le) VALUES (1, 1, 1, 6, 'x');
    INSERT INTO cave_sorties (lot_id, le, bouteilles, motif) VALUES (1, 'x', 1, 'bue');
    INSERT INTO plan_contacts (id, nom) VALUES (1, 'Voisin');
    INSERT INTO plan_roles (tache, contact_id) VALUES ('radio', 1);
    INSERT INTO reglages VALUES ('territoire', 'fr');
    INSERT INTO notes_fiches VALUES ('guide', 1, 'texte');
    INSERT INTO spot_abonnements VALUES ('s', '', '', 1, 1);
    INSERT INTO notifications_etats (cle) VALUES ('k');
  )sql"));
  for (const LigneGraine& g : kLignesGraines) {
    auto r = base->preparer("UPDATE synchro_lignes SET uid = ?1 WHERE tab = ?2 AND rid = ?3");
    if (!r) return echec(std::move(r.error()));
    KAVELO_ESSAYER(r->lier(1, g.uid).lier(2, g.table).lier(3, g.id).executer());
  }
  return base;
}

}  // namespace kavelo::moteur::fuzz
