#include "base/schema_foyer.hpp"

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "base/migrations.hpp"
#include "base/migrations_objets.hpp"
#include "base/migrations_sac.hpp"
#include "base/migrations_stocks.hpp"
#include "synchro/journal.hpp"
#include "synchro/synchro_foyer.hpp"

// How the household schema changes. There is no numbered history: the whole
// step runs at every opening and each statement does nothing once its work is
// done. The user version stays 1.
// - A new table or index: CREATE … IF NOT EXISTS in its table group; an index
//   after the column migration of its table, so that its columns exist on an
//   old file.
// - A new column of an existing table: in the table's CREATE TABLE and, in the
//   same place at the end, in that table's list of columns added when missing,
//   declared so that existing rows can take it (nullable, or with a default).
//   A synced table needs nothing more: its triggers follow the current columns.
// - A change of existing rows: a data migration at a fixed point of the step
//   (base/migrations*.cpp), either finding only rows in their old form, or
//   recorded once under its own key (migrer_une_fois); either way with the
//   journal suspended (avec_journal_suspendu).
// - A change an older program could not read (a rebuilt table, a narrower
//   CHECK) needs the lead's decision: it alone raises the user version.

namespace kavelo::moteur {

namespace {

// ---- Table groups. Each text only creates what is missing.

constexpr std::string_view kGroupeMembres = R"sql(
CREATE TABLE IF NOT EXISTS membres (
  id INTEGER PRIMARY KEY,
  prenom TEXT NOT NULL,
  categorie TEXT NOT NULL CHECK (categorie IN ('adulte', 'enfant', 'bebe', 'animal')),
  annee_naissance INTEGER,
  poids_kg REAL,
  traitements TEXT NOT NULL DEFAULT '',
  allergies TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT '',
  sac_verifie_le TEXT,
  porte_par INTEGER REFERENCES membres(id) ON DELETE SET NULL,
  sac_litres REAL,
  sac_leger_litres REAL
);
CREATE TABLE IF NOT EXISTS membres_photos (
  membre_id INTEGER PRIMARY KEY REFERENCES membres(id) ON DELETE CASCADE,
  photo BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS membres_avatars (
  membre_id INTEGER PRIMARY KEY REFERENCES membres(id) ON DELETE CASCADE,
  modele TEXT NOT NULL,
  origine TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS sac_articles (
  id INTEGER PRIMARY KEY,
  membre_id INTEGER NOT NULL REFERENCES membres(id) ON DELETE CASCADE,
  nom TEXT NOT NULL,
  quantite REAL NOT NULL DEFAULT 1,
  poids_g REAL,
  peremption TEXT,
  present INTEGER NOT NULL DEFAULT 0,
  litres REAL,
  energie_le TEXT,
  pile_format TEXT,
  pile_chimie TEXT,
  piles_par_jeu INTEGER,
  piles_rechange INTEGER,
  heures_par_jeu REAL,
  consommation_ma REAL,
  batterie_modele TEXT,
  confie INTEGER NOT NULL DEFAULT 0,
  leger INTEGER NOT NULL DEFAULT 0,
  ajoute_le TEXT
);
CREATE TABLE IF NOT EXISTS stock_articles (
  id INTEGER PRIMARY KEY,
  categorie TEXT NOT NULL,
  nom TEXT NOT NULL,
  quantite REAL NOT NULL,
  unite TEXT NOT NULL,
  emplacement TEXT NOT NULL DEFAULT '',
  peremption TEXT,
  litres_par_unite REAL,
  kcal_par_unite REAL,
  ajoute_le TEXT
);
CREATE INDEX IF NOT EXISTS stock_articles_categorie ON stock_articles(categorie, nom);
CREATE TABLE IF NOT EXISTS elements_carte (
  id INTEGER PRIMARY KEY,
  genre TEXT NOT NULL CHECK (genre IN ('point', 'zone', 'trace')),
  nom TEXT NOT NULL,
  notes TEXT NOT NULL DEFAULT '',
  couleur TEXT NOT NULL DEFAULT '#d9480f',
  geometrie TEXT NOT NULL,
  categorie TEXT NOT NULL DEFAULT '',
  trajet TEXT,
  objet_radio TEXT,
  lieu TEXT,
  infos TEXT
);
CREATE TABLE IF NOT EXISTS spot_abonnements (
  cle_spot TEXT PRIMARY KEY,
  nom TEXT NOT NULL DEFAULT '',
  categorie TEXT NOT NULL DEFAULT '',
  abonne_le_ms INTEGER NOT NULL,
  vu_le_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS spot_contributions (
  id INTEGER PRIMARY KEY,
  cle_spot TEXT NOT NULL,
  auteur TEXT NOT NULL DEFAULT '',
  genre TEXT NOT NULL DEFAULT 'observation',
  etat TEXT,
  gravite TEXT,
  texte TEXT NOT NULL DEFAULT '',
  le_ms INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_spot_contributions_cle ON spot_contributions(cle_spot);
CREATE TABLE IF NOT EXISTS consommations (
  id INTEGER PRIMARY KEY,
  article_id INTEGER NOT NULL REFERENCES stock_articles(id) ON DELETE CASCADE,
  le TEXT NOT NULL DEFAULT (date('now')),
  quantite REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS consommations_article_le ON consommations(article_id, le, quantite);
CREATE TABLE IF NOT EXISTS reglages (
  cle TEXT PRIMARY KEY,
  valeur TEXT NOT NULL
);
)sql";

constexpr std::string_view kGroupeHabitations = R"sql(
CREATE TABLE IF NOT EXISTS habitations (
  id INTEGER PRIMARY KEY,
  nom TEXT NOT NULL,
  role TEXT NOT NULL CHECK (role IN ('principal', 'secondaire', 'repli')),
  commune TEXT NOT NULL DEFAULT '',
  lat REAL,
  lon REAL,
  logement TEXT NOT NULL DEFAULT 'maison' CHECK (logement IN ('maison', 'appartement')),
  etage INTEGER NOT NULL DEFAULT 0,
  espace_refuge INTEGER NOT NULL DEFAULT 0,
  chauffage_combustion INTEGER NOT NULL DEFAULT 0,
  groupe_electrogene INTEGER NOT NULL DEFAULT 0,
  expositions TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT '',
  sous_sol INTEGER NOT NULL DEFAULT 0,
  puits INTEGER NOT NULL DEFAULT 0,
  adresse TEXT NOT NULL DEFAULT '',
  code_postal TEXT NOT NULL DEFAULT '',
  foyer_chauffage TEXT NOT NULL DEFAULT '',
  ramonage_le TEXT,
  duplex INTEGER NOT NULL DEFAULT 0,
  cellier INTEGER NOT NULL DEFAULT 0,
  annexe INTEGER NOT NULL DEFAULT 0,
  jardin INTEGER NOT NULL DEFAULT 0,
  panneaux_solaires INTEGER NOT NULL DEFAULT 0,
  batterie_solaire INTEGER NOT NULL DEFAULT 0,
  chaudiere TEXT NOT NULL DEFAULT '',
  entretien_chaudiere_le TEXT,
  sureleve INTEGER NOT NULL DEFAULT 0,
  protection_inondation INTEGER NOT NULL DEFAULT 0,
  toiture TEXT NOT NULL DEFAULT '',
  pieces TEXT NOT NULL DEFAULT '[]',
  structures TEXT NOT NULL DEFAULT '[]'
);
CREATE TABLE IF NOT EXISTS habitation_scenarios (
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  scenario TEXT NOT NULL,
  PRIMARY KEY (habitation_id, scenario)
);
CREATE TABLE IF NOT EXISTS taches (
  id INTEGER PRIMARY KEY,
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  scenario TEXT NOT NULL,
  cle TEXT,
  texte TEXT NOT NULL,
  fait_le TEXT
);
CREATE TABLE IF NOT EXISTS operation (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  scenario TEXT NOT NULL,
  habitation_id INTEGER REFERENCES habitations(id) ON DELETE SET NULL,
  debut TEXT NOT NULL DEFAULT (datetime('now'))
);
)sql";

// Also run again inside the rebuild of the meeting places, where it creates
// the new `plan_rendez_vous` and leaves the other four tables alone.
constexpr std::string_view kGroupePlanFamilial = R"sql(
CREATE TABLE IF NOT EXISTS plan_contacts (
  id INTEGER PRIMARY KEY,
  nom TEXT NOT NULL,
  lien TEXT NOT NULL DEFAULT '',
  telephone TEXT NOT NULL DEFAULT '',
  autre_telephone TEXT NOT NULL DEFAULT '',
  indicatif_radio TEXT NOT NULL DEFAULT '',
  adresse TEXT NOT NULL DEFAULT '',
  role TEXT NOT NULL DEFAULT '',
  hors_zone INTEGER NOT NULL DEFAULT 0,
  ordre_appel INTEGER,
  notes TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS plan_roles (
  id INTEGER PRIMARY KEY,
  tache TEXT NOT NULL,
  precision TEXT NOT NULL DEFAULT '',
  membre_id INTEGER REFERENCES membres(id) ON DELETE CASCADE,
  contact_id INTEGER REFERENCES plan_contacts(id) ON DELETE CASCADE,
  CHECK ((membre_id IS NULL) != (contact_id IS NULL))
);
CREATE TABLE IF NOT EXISTS plan_rendez_vous (
  id INTEGER PRIMARY KEY,
  niveau TEXT NOT NULL CHECK (niveau IN ('domicile', 'quartier', 'commune', 'base-arriere')),
  nom TEXT NOT NULL,
  adresse TEXT NOT NULL DEFAULT '',
  element_carte_id INTEGER,
  habitation_id INTEGER REFERENCES habitations(id) ON DELETE SET NULL,
  trajet_fait_le TEXT,
  notes TEXT NOT NULL DEFAULT '',
  contact_id INTEGER REFERENCES plan_contacts(id) ON DELETE SET NULL
);
CREATE TABLE IF NOT EXISTS plan_etablissements (
  id INTEGER PRIMARY KEY,
  nom TEXT NOT NULL,
  membre_id INTEGER REFERENCES membres(id) ON DELETE SET NULL,
  adresse TEXT NOT NULL DEFAULT '',
  telephone TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS plan_communication (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  consignes TEXT NOT NULL DEFAULT '',
  creneaux_radio TEXT NOT NULL DEFAULT '',
  frequences TEXT NOT NULL DEFAULT ''
);
)sql";

constexpr std::string_view kGroupePlansCrise = R"sql(
CREATE TABLE IF NOT EXISTS plans_crise (
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  scenario TEXT NOT NULL,
  abri TEXT NOT NULL DEFAULT '',
  destination_id INTEGER REFERENCES plan_rendez_vous(id) ON DELETE SET NULL,
  destination_secours_id INTEGER REFERENCES plan_rendez_vous(id) ON DELETE SET NULL,
  itineraire_id INTEGER,
  itineraire_secours_id INTEGER,
  deplacement TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (habitation_id, scenario)
);
CREATE TABLE IF NOT EXISTS plans_crise_reponses (
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  scenario TEXT NOT NULL,
  cle TEXT NOT NULL,
  reponse TEXT NOT NULL,
  PRIMARY KEY (habitation_id, scenario, cle)
);
)sql";

constexpr std::string_view kGroupeCarnet = R"sql(
CREATE TABLE IF NOT EXISTS carnet_de_bord (
  id INTEGER PRIMARY KEY,
  le TEXT NOT NULL DEFAULT (datetime('now')),
  categorie TEXT NOT NULL
    CHECK (categorie IN ('evenement', 'decision', 'sante', 'ressources', 'radio', 'meteo')),
  texte TEXT NOT NULL,
  lat REAL,
  lon REAL,
  auteur TEXT NOT NULL DEFAULT '',
  evenement_scenario TEXT,
  evenement_debut TEXT
);
CREATE INDEX IF NOT EXISTS carnet_de_bord_le ON carnet_de_bord(le);
)sql";

constexpr std::string_view kGroupeNotesFiches = R"sql(
CREATE TABLE IF NOT EXISTS notes_fiches (
  document TEXT NOT NULL,
  numero INTEGER NOT NULL,
  texte TEXT NOT NULL,
  PRIMARY KEY (document, numero)
);
)sql";

constexpr std::string_view kGroupePapiers = R"sql(
CREATE TABLE IF NOT EXISTS papiers (
  id INTEGER PRIMARY KEY,
  membre_id INTEGER NOT NULL REFERENCES membres(id) ON DELETE CASCADE,
  genre TEXT NOT NULL CHECK (genre IN ('identite', 'ordonnance')),
  intitule TEXT NOT NULL,
  date_document TEXT,
  expire_le TEXT,
  notes TEXT NOT NULL DEFAULT '',
  ajoute_le TEXT NOT NULL DEFAULT (date('now'))
);
CREATE INDEX IF NOT EXISTS papiers_membre ON papiers(membre_id);
CREATE TABLE IF NOT EXISTS papiers_images (
  id INTEGER PRIMARY KEY,
  papier_id INTEGER NOT NULL REFERENCES papiers(id) ON DELETE CASCADE,
  rang INTEGER NOT NULL,
  image BLOB NOT NULL,
  miniature BLOB NOT NULL,
  type_mime TEXT NOT NULL DEFAULT 'image/jpeg'
);
CREATE INDEX IF NOT EXISTS papiers_images_papier ON papiers_images(papier_id, rang);
)sql";

constexpr std::string_view kGroupeNotifications = R"sql(
CREATE TABLE IF NOT EXISTS notifications_rappels (
  id INTEGER PRIMARY KEY,
  mode TEXT NOT NULL CHECK (mode IN ('preparation', 'operations')),
  priorite TEXT NOT NULL DEFAULT 'attention' CHECK (priorite IN ('info', 'attention', 'critique')),
  titre TEXT NOT NULL,
  detail TEXT NOT NULL DEFAULT '',
  echeance TEXT NOT NULL,
  recurrence TEXT NOT NULL DEFAULT 'aucune' CHECK (recurrence IN
    ('aucune', 'horaire', 'quotidienne', 'hebdomadaire', 'mensuelle', 'semestrielle')),
  intervalle INTEGER NOT NULL DEFAULT 1,
  page TEXT,
  onglet TEXT,
  actif INTEGER NOT NULL DEFAULT 1,
  cree_le TEXT NOT NULL DEFAULT (datetime('now')),
  dernier_declenchement TEXT
);
CREATE INDEX IF NOT EXISTS notifications_rappels_echeance ON notifications_rappels(actif, echeance);
CREATE TABLE IF NOT EXISTS notifications_etats (
  cle TEXT PRIMARY KEY,
  empreinte TEXT NOT NULL DEFAULT '',
  acquittee_le TEXT,
  reportee_jusquau TEXT
);
CREATE TABLE IF NOT EXISTS notifications_journal (
  id INTEGER PRIMARY KEY,
  le TEXT NOT NULL DEFAULT (datetime('now')),
  mode TEXT NOT NULL CHECK (mode IN ('preparation', 'operations')),
  priorite TEXT NOT NULL CHECK (priorite IN ('info', 'attention', 'critique')),
  categorie TEXT NOT NULL,
  cle TEXT NOT NULL,
  titre TEXT NOT NULL,
  detail TEXT NOT NULL DEFAULT '',
  statut TEXT NOT NULL DEFAULT 'emise' CHECK (statut IN ('emise', 'acquittee', 'reportee'))
);
CREATE INDEX IF NOT EXISTS notifications_journal_le ON notifications_journal(le DESC, id DESC);
)sql";

// The chains in rank order, sealed rows only: a row is written unsealed and
// sealed before its save commits, so a full index entered each one first at
// the head of its device's chain (a NULL rank), then again at its end, two
// places written at every save instead of one. Every reader of the index asks
// for a rank that is not NULL.
constexpr std::string_view kIndexChaine =
    "CREATE INDEX IF NOT EXISTS journal_chaine ON journal(appareil, rang) WHERE rang IS NOT NULL;";

// The change journal. Its two guards are dropped and created again at every
// run so that their definition always follows this version; a suspension left
// by an interrupted run ends here. A missing state row counts as not suspended.
constexpr std::string_view kGroupeJournal = R"sql(
CREATE TABLE IF NOT EXISTS journal (
  id INTEGER PRIMARY KEY,
  le_ms INTEGER NOT NULL,
  appareil INTEGER NOT NULL,
  auteur INTEGER,
  auteur_nom TEXT NOT NULL DEFAULT '',
  sujet TEXT NOT NULL,
  sujet_uid TEXT,
  action TEXT NOT NULL CHECK (action IN ('ajout', 'modification', 'retrait')),
  avant TEXT,
  apres TEXT,
  rang INTEGER,
  empreinte TEXT
);
CREATE INDEX IF NOT EXISTS journal_sujet ON journal(sujet, sujet_uid);
CREATE INDEX IF NOT EXISTS journal_date ON journal(le_ms);
CREATE INDEX IF NOT EXISTS journal_a_sceller ON journal(appareil, id) WHERE empreinte IS NULL;
CREATE TABLE IF NOT EXISTS journal_etat (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  suspendu INTEGER NOT NULL DEFAULT 0,
  auteur INTEGER
);
INSERT OR IGNORE INTO journal_etat (id, suspendu, auteur) VALUES (1, 0, NULL);
UPDATE journal_etat SET suspendu = 0 WHERE suspendu != 0;
DROP TRIGGER IF EXISTS journal_inalterable_modif;
DROP TRIGGER IF EXISTS journal_inalterable_retrait;
CREATE TRIGGER journal_inalterable_modif BEFORE UPDATE ON journal
WHEN NOT EXISTS (SELECT 1 FROM journal_etat WHERE id = 1 AND suspendu != 0)
  AND NOT (OLD.empreinte IS NULL
    AND NEW.id IS OLD.id AND NEW.le_ms IS OLD.le_ms AND NEW.appareil IS OLD.appareil
    AND NEW.auteur IS OLD.auteur AND NEW.auteur_nom IS OLD.auteur_nom
    AND NEW.sujet IS OLD.sujet AND NEW.sujet_uid IS OLD.sujet_uid
    AND NEW.action IS OLD.action AND NEW.avant IS OLD.avant AND NEW.apres IS OLD.apres)
BEGIN
  SELECT RAISE(ABORT, 'Le journal du foyer ne se modifie pas.');
END;
CREATE TRIGGER journal_inalterable_retrait BEFORE DELETE ON journal
WHEN NOT EXISTS (SELECT 1 FROM journal_etat WHERE id = 1 AND suspendu != 0)
BEGIN
  SELECT RAISE(ABORT, 'Le journal du foyer ne s''efface pas.');
END;
)sql";

constexpr std::string_view kGroupeObjets = R"sql(
CREATE TABLE IF NOT EXISTS objets (
  id INTEGER PRIMARY KEY,
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  piece_uid TEXT NOT NULL DEFAULT '',
  genre TEXT NOT NULL,
  nom TEXT NOT NULL DEFAULT '',
  quantite REAL NOT NULL DEFAULT 1,
  x REAL,
  y REAL,
  etiquettes TEXT NOT NULL DEFAULT '[]',
  notes TEXT NOT NULL DEFAULT '',
  marque TEXT NOT NULL DEFAULT '',
  modele TEXT NOT NULL DEFAULT '',
  numero_serie TEXT NOT NULL DEFAULT '',
  acquis_le TEXT,
  mis_en_service_le TEXT,
  peremption TEXT,
  retire_le TEXT,
  motif_retrait TEXT NOT NULL DEFAULT '',
  origine TEXT,
  rangement TEXT NOT NULL DEFAULT '',
  range_dans TEXT NOT NULL DEFAULT '',
  format TEXT NOT NULL DEFAULT '',
  poids_g REAL,
  kcal REAL,
  entretien_mois INTEGER,
  entretien_le TEXT,
  montant REAL,
  remplissage REAL,
  etat_achat TEXT NOT NULL DEFAULT '',
  garantie_mois INTEGER,
  prix REAL,
  vendeur TEXT NOT NULL DEFAULT '',
  notice TEXT NOT NULL DEFAULT '',
  puissance_w REAL,
  longueur_m REAL,
  section_mm2 REAL,
  volume_l REAL,
  ajoute_le TEXT
);
CREATE INDEX IF NOT EXISTS objets_lieu ON objets(habitation_id, piece_uid);
CREATE INDEX IF NOT EXISTS objets_lieu_genre ON objets(habitation_id, genre);
CREATE TABLE IF NOT EXISTS objets_photos (
  objet_id INTEGER PRIMARY KEY REFERENCES objets(id) ON DELETE CASCADE,
  photo BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS objets_reglages (
  genre TEXT NOT NULL,
  format TEXT NOT NULL DEFAULT '',
  poids_g REAL,
  kcal REAL,
  volume_l REAL,
  notes TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (genre, format)
);
CREATE TABLE IF NOT EXISTS objets_objectifs (
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  genre TEXT NOT NULL,
  format TEXT NOT NULL DEFAULT '',
  quantite REAL NOT NULL,
  PRIMARY KEY (habitation_id, genre, format)
);
CREATE TABLE IF NOT EXISTS objets_consommations (
  id INTEGER PRIMARY KEY,
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  genre TEXT NOT NULL,
  format TEXT NOT NULL DEFAULT '',
  le TEXT NOT NULL DEFAULT (date('now')),
  quantite REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS objets_consommations_case
  ON objets_consommations(habitation_id, genre, format, le, quantite);
)sql";

constexpr std::string_view kIndexRangement =
    "CREATE INDEX IF NOT EXISTS objets_rangement ON objets(rangement) WHERE rangement != '';";
// The objects put inside another: following a container, or finding what it
// holds, reads these rows only, not every object of the household.
constexpr std::string_view kIndexContenus =
    "CREATE INDEX IF NOT EXISTS objets_contenus ON objets(range_dans) WHERE range_dans != '';";
// The objects in service by place, then by id: counting a place's objects,
// or every place's, then reads no row of the table itself.
constexpr std::string_view kIndexEnService =
    "CREATE INDEX IF NOT EXISTS objets_en_service ON objets(habitation_id, retire_le) "
    "WHERE retire_le IS NULL;";
// What the places' plans read of their objects standing in place, in id
// order: the listing of the places reads it instead of every object's row.
constexpr std::string_view kIndexEnPlace =
    "CREATE INDEX IF NOT EXISTS objets_en_place ON objets(id, habitation_id, piece_uid, genre, x, "
    "y, quantite, range_dans, retire_le) WHERE piece_uid != '' AND retire_le IS NULL AND "
    "genre != 'abri';";
// The same objects led by their place, in id order within it: a save of a
// place matches its rooms against its own objects without reading every
// place's entries.
constexpr std::string_view kIndexEnPlaceDuLieu =
    "CREATE INDEX IF NOT EXISTS objets_en_place_du_lieu ON objets(habitation_id, id, piece_uid, "
    "genre, x, y, quantite, range_dans, retire_le) WHERE piece_uid != '' AND retire_le IS NULL AND "
    "genre != 'abri';";

constexpr std::string_view kGroupeArmes = R"sql(
CREATE TABLE IF NOT EXISTS stock_armes (
  article_id INTEGER PRIMARY KEY REFERENCES stock_articles(id) ON DELETE CASCADE,
  classement TEXT NOT NULL DEFAULT '',
  type_arme TEXT NOT NULL DEFAULT '',
  conservation TEXT NOT NULL DEFAULT '',
  dechargee INTEGER,
  neutralisee INTEGER NOT NULL DEFAULT 0
);
)sql";

constexpr std::string_view kGroupeAcces = R"sql(
CREATE TABLE IF NOT EXISTS objets_acces (
  objet_id INTEGER PRIMARY KEY REFERENCES objets(id) ON DELETE CASCADE,
  cles TEXT NOT NULL DEFAULT '',
  code TEXT NOT NULL DEFAULT '',
  pose TEXT NOT NULL DEFAULT '',
  contenu TEXT NOT NULL DEFAULT ''
);
)sql";

constexpr std::string_view kGroupeEntretiens = R"sql(
CREATE TABLE IF NOT EXISTS entretiens_faits (
  id INTEGER PRIMARY KEY,
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  objet_id INTEGER REFERENCES objets(id) ON DELETE CASCADE,
  geste TEXT NOT NULL,
  le TEXT NOT NULL,
  note TEXT NOT NULL DEFAULT '',
  attestation BLOB
);
CREATE INDEX IF NOT EXISTS entretiens_faits_objet ON entretiens_faits(objet_id, geste);
CREATE INDEX IF NOT EXISTS entretiens_faits_lieu ON entretiens_faits(habitation_id);
)sql";

constexpr std::string_view kGroupeVoitures = R"sql(
CREATE TABLE IF NOT EXISTS voitures (
  objet_id INTEGER PRIMARY KEY REFERENCES objets(id) ON DELETE CASCADE,
  vidange_km INTEGER
);
CREATE TABLE IF NOT EXISTS voitures_releves (
  id INTEGER PRIMARY KEY,
  objet_id INTEGER NOT NULL REFERENCES objets(id) ON DELETE CASCADE,
  entretien_id INTEGER REFERENCES entretiens_faits(id) ON DELETE CASCADE,
  le TEXT NOT NULL,
  km INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS voitures_releves_objet ON voitures_releves(objet_id, le);
)sql";

constexpr std::string_view kGroupeCave = R"sql(
CREATE TABLE IF NOT EXISTS cave_vins (
  id INTEGER PRIMARY KEY,
  domaine TEXT NOT NULL DEFAULT '',
  cuvee TEXT NOT NULL DEFAULT '',
  appellation TEXT NOT NULL DEFAULT '',
  region TEXT NOT NULL DEFAULT '',
  couleur TEXT NOT NULL DEFAULT 'rouge',
  millesime INTEGER,
  contenance_cl INTEGER NOT NULL DEFAULT 75,
  notes TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS cave_lots (
  id INTEGER PRIMARY KEY,
  vin_id INTEGER NOT NULL REFERENCES cave_vins(id) ON DELETE CASCADE,
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  piece_uid TEXT NOT NULL DEFAULT '',
  emplacement TEXT NOT NULL DEFAULT '',
  entrees INTEGER NOT NULL,
  entre_le TEXT NOT NULL,
  provenance TEXT NOT NULL DEFAULT '',
  prix REAL,
  boire_de INTEGER,
  boire_a INTEGER,
  apogee INTEGER,
  notes TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS cave_lots_vin ON cave_lots(vin_id);
CREATE INDEX IF NOT EXISTS cave_lots_lieu ON cave_lots(habitation_id);
CREATE TABLE IF NOT EXISTS cave_sorties (
  id INTEGER PRIMARY KEY,
  lot_id INTEGER NOT NULL REFERENCES cave_lots(id) ON DELETE CASCADE,
  le TEXT NOT NULL,
  bouteilles INTEGER NOT NULL CHECK (bouteilles > 0),
  motif TEXT NOT NULL,
  note TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS cave_sorties_lot ON cave_sorties(lot_id);
)sql";

// The stock take-outs summed per article and day, so that a window of days
// reads one row per day instead of every take-out. Kept by triggers from
// the rows themselves, whoever writes them (the program, a sync, an older
// version); each day is summed again from its rows, never adjusted, so that
// it stays the sum of its rows. Derived data: out of the sync registry.
constexpr std::string_view kGroupeConsommationsJours = R"sql(
CREATE TABLE IF NOT EXISTS consommations_jours (
  id INTEGER PRIMARY KEY,
  article_id INTEGER NOT NULL,
  le TEXT NOT NULL,
  quantite REAL NOT NULL,
  UNIQUE (article_id, le)
);
CREATE INDEX IF NOT EXISTS consommations_jours_total ON consommations_jours(article_id, le, quantite);
CREATE TRIGGER IF NOT EXISTS consommations_jours_ajout AFTER INSERT ON consommations BEGIN
  INSERT OR REPLACE INTO consommations_jours (article_id, le, quantite)
    SELECT article_id, le, sum(quantite) FROM consommations
    WHERE article_id = NEW.article_id AND le = NEW.le GROUP BY article_id, le;
END;
CREATE TRIGGER IF NOT EXISTS consommations_jours_retrait AFTER DELETE ON consommations BEGIN
  DELETE FROM consommations_jours WHERE article_id = OLD.article_id AND le = OLD.le;
  INSERT INTO consommations_jours (article_id, le, quantite)
    SELECT article_id, le, sum(quantite) FROM consommations
    WHERE article_id = OLD.article_id AND le = OLD.le GROUP BY article_id, le;
END;
CREATE TRIGGER IF NOT EXISTS consommations_jours_modif
AFTER UPDATE OF article_id, le, quantite ON consommations BEGIN
  DELETE FROM consommations_jours WHERE article_id = OLD.article_id AND le = OLD.le;
  INSERT INTO consommations_jours (article_id, le, quantite)
    SELECT article_id, le, sum(quantite) FROM consommations
    WHERE article_id = OLD.article_id AND le = OLD.le GROUP BY article_id, le;
  INSERT OR REPLACE INTO consommations_jours (article_id, le, quantite)
    SELECT article_id, le, sum(quantite) FROM consommations
    WHERE article_id = NEW.article_id AND le = NEW.le GROUP BY article_id, le;
END;
)sql";

// Values the page keeps for this device (memoire_page/): never synced nor
// journaled, so the table stays out of the sync registry.
constexpr std::string_view kGroupeMemoirePage = R"sql(
CREATE TABLE IF NOT EXISTS memoire_page (
  cle TEXT PRIMARY KEY,
  valeur TEXT NOT NULL
);
)sql";

// ---- Columns that older versions lacked, added at the end of their table.

struct Colonne {
  std::string_view nom;
  std::string_view declaration;
};

constexpr std::string_view D0 = "INTEGER NOT NULL DEFAULT 0";
constexpr std::string_view DT = "TEXT NOT NULL DEFAULT ''";
constexpr std::string_view DJ = "TEXT NOT NULL DEFAULT '[]'";

constexpr Colonne kColonnesHabitations[] = {
    {"sous_sol", D0},
    {"puits", D0},
    {"adresse", DT},
    {"code_postal", DT},
    {"foyer_chauffage", DT},
    {"ramonage_le", "TEXT"},
    {"duplex", D0},
    {"cellier", D0},
    {"annexe", D0},
    {"jardin", D0},
    {"panneaux_solaires", D0},
    {"batterie_solaire", D0},
    {"chaudiere", DT},
    {"entretien_chaudiere_le", "TEXT"},
    {"sureleve", D0},
    {"protection_inondation", D0},
    {"toiture", DT},
    {"pieces", DJ},
    {"structures", DJ},
};

constexpr Colonne kColonnesElementsCarte[] = {
    {"categorie", DT}, {"trajet", "TEXT"}, {"objet_radio", "TEXT"},
    {"lieu", "TEXT"},  {"infos", "TEXT"},
};

constexpr Colonne kColonnesMembres[] = {
    {"porte_par", "INTEGER REFERENCES membres(id) ON DELETE SET NULL"},
    {"sac_litres", "REAL"},
    {"sac_leger_litres", "REAL"},
};

constexpr Colonne kColonnesSacArticles[] = {
    {"litres", "REAL"},
    {"energie_le", "TEXT"},
    {"pile_format", "TEXT"},
    {"pile_chimie", "TEXT"},
    {"piles_par_jeu", "INTEGER"},
    {"piles_rechange", "INTEGER"},
    {"heures_par_jeu", "REAL"},
    {"consommation_ma", "REAL"},
    {"batterie_modele", "TEXT"},
    {"confie", D0},
    {"leger", D0},
    {"ajoute_le", "TEXT"},
};

constexpr Colonne kColonnesStockArticles[] = {{"ajoute_le", "TEXT"}};

constexpr Colonne kColonnesPapiersImages[] = {{"type_mime", "TEXT NOT NULL DEFAULT 'image/jpeg'"}};

constexpr Colonne kColonnesObjets[] = {
    {"rangement", DT},
    {"range_dans", DT},
    {"format", DT},
    {"poids_g", "REAL"},
    {"kcal", "REAL"},
    {"entretien_mois", "INTEGER"},
    {"entretien_le", "TEXT"},
    {"montant", "REAL"},
    {"remplissage", "REAL"},
    {"etat_achat", DT},
    {"garantie_mois", "INTEGER"},
    {"prix", "REAL"},
    {"vendeur", DT},
    {"notice", DT},
    {"puissance_w", "REAL"},
    {"longueur_m", "REAL"},
    {"section_mm2", "REAL"},
    {"volume_l", "REAL"},
    {"ajoute_le", "TEXT"},
};

constexpr Colonne kColonnesObjetsReglages[] = {{"notes", DT}};

constexpr Colonne kColonnesObjetsAcces[] = {{"pose", DT}, {"contenu", DT}};

// Adds, in list order, every listed column the table lacks. Table and column
// names are this file's constants, never outside input.
Resultat<void> migrer_colonnes(Base& base, std::string_view table,
                               std::span<const Colonne> colonnes) {
  std::set<std::string, std::less<>> presentes;
  {
    auto noms = base.preparer("SELECT name FROM pragma_table_info(?1)");
    if (!noms) return echec(std::move(noms.error()));
    noms->lier(1, table);
    KAVELO_ESSAYER(noms->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
      presentes.insert(r.texte(0));
      return {};
    }));
  }
  for (const Colonne& c : colonnes) {
    if (presentes.contains(c.nom)) continue;
    std::string sql = "ALTER TABLE ";
    sql.append(table).append(" ADD COLUMN ").append(c.nom).append(" ").append(c.declaration);
    KAVELO_ESSAYER(base.executer(sql));
  }
  return {};
}

// The meeting places once had no 'base-arriere' level and no contact. SQLite
// cannot change a CHECK in place, so the table is rebuilt with its rows and
// ids. With the legacy rename and foreign keys off, the references that other
// tables hold keep naming `plan_rendez_vous`, which is the new table once it
// exists; triggers of the old table go with it.
Resultat<void> reconstruire_rendez_vous(Base& base) {
  auto definition = base.texte(
      "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'plan_rendez_vous'");
  if (!definition) return echec(std::move(definition.error()));
  if (!*definition || (*definition)->find("base-arriere") != std::string::npos) return {};

  KAVELO_ESSAYER(base.executer("PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON;"));
  std::string reconstruction =
      "BEGIN;\nALTER TABLE plan_rendez_vous RENAME TO plan_rendez_vous_ancien;\n";
  reconstruction.append(kGroupePlanFamilial);
  reconstruction.append(
      "INSERT INTO plan_rendez_vous (id, niveau, nom, adresse, element_carte_id, habitation_id, "
      "trajet_fait_le, notes) SELECT id, niveau, nom, adresse, element_carte_id, habitation_id, "
      "trajet_fait_le, notes FROM plan_rendez_vous_ancien;\n"
      "DROP TABLE plan_rendez_vous_ancien;\n"
      "COMMIT;");
  auto copie = base.executer(reconstruction);
  if (!copie) (void)base.executer("ROLLBACK;");
  auto retour = base.executer("PRAGMA legacy_alter_table = OFF; PRAGMA foreign_keys = ON;");
  if (!retour) return retour;
  return copie;
}

// A file made while the chain index held every row gets it rebuilt once, as
// sealed rows only. Recorded, so that a file whose index is already the
// partial one only records the key.
Resultat<void> restreindre_index_chaine(Base& base) {
  return migrer_une_fois(base, "journal_chaine_scellees", [](Base& b) -> Resultat<void> {
    auto partiel = b.entier(
        "SELECT partial FROM pragma_index_list('journal') WHERE name = 'journal_chaine'");
    if (!partiel) return echec(std::move(partiel.error()));
    if (partiel->value_or(0) != 0) return {};
    KAVELO_ESSAYER(b.executer("DROP INDEX IF EXISTS journal_chaine"));
    return b.executer(kIndexChaine);
  });
}

Resultat<void> verifier_version(Base& base) {
  auto version = base.entier("PRAGMA user_version");
  if (!version) return echec(std::move(version.error()));
  if (version->value_or(0) > kVersionSchemaFoyer)
    return echec(Erreur(refus_version_plus_recente()));
  return {};
}

}  // namespace

Refus refus_version_plus_recente() {
  return {
      "Ces données viennent d'une version plus récente de Kavelo : mettez Kavelo à jour pour "
      "les ouvrir.",
      "This data comes from a newer version of Kavelo: update Kavelo to open it."};
}

Resultat<void> appliquer_schema_foyer(Base& base) {
  // WAL lets reads go on beside a commit; a full sync keeps every answered
  // save through a power cut, as the rollback journal did. A file written in
  // rollback mode is converted here, at its first opening.
  // A newer file is refused before its mode is touched.
  KAVELO_ESSAYER(verifier_version(base));
  KAVELO_ESSAYER(base.executer(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"));

  // Each phase is one transaction: one journal and a few syncs instead of
  // one per statement, and a failure leaves the file as it was. The rebuild
  // of the meeting places sits between them, because foreign keys can only
  // be turned off outside a transaction.
  KAVELO_ESSAYER(base.transaction([](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(verifier_version(b));
    KAVELO_ESSAYER(b.executer(kGroupeMembres));
    KAVELO_ESSAYER(b.executer(kGroupeHabitations));
    KAVELO_ESSAYER(migrer_colonnes(b, "habitations", kColonnesHabitations));
    KAVELO_ESSAYER(migrer_colonnes(b, "elements_carte", kColonnesElementsCarte));
    KAVELO_ESSAYER(migrer_colonnes(b, "membres", kColonnesMembres));
    KAVELO_ESSAYER(migrer_colonnes(b, "sac_articles", kColonnesSacArticles));
    KAVELO_ESSAYER(migrer_articles_sac(b));
    KAVELO_ESSAYER(migrer_colonnes(b, "stock_articles", kColonnesStockArticles));
    return b.executer(kGroupePlanFamilial);
  }));

  KAVELO_ESSAYER(reconstruire_rendez_vous(base));

  return base.transaction([](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(b.executer(kGroupePlansCrise));
    KAVELO_ESSAYER(b.executer(kGroupeCarnet));
    KAVELO_ESSAYER(b.executer(kGroupeNotesFiches));
    KAVELO_ESSAYER(b.executer(kGroupePapiers));
    KAVELO_ESSAYER(migrer_colonnes(b, "papiers_images", kColonnesPapiersImages));

    KAVELO_ESSAYER(b.executer(kGroupeNotifications));
    KAVELO_ESSAYER(b.executer(kGroupeJournal));
    KAVELO_ESSAYER(b.executer(kIndexChaine));
    KAVELO_ESSAYER(restreindre_index_chaine(b));
    KAVELO_ESSAYER(b.executer(kGroupeObjets));
    KAVELO_ESSAYER(migrer_colonnes(b, "objets", kColonnesObjets));
    KAVELO_ESSAYER(migrer_colonnes(b, "objets_reglages", kColonnesObjetsReglages));
    KAVELO_ESSAYER(b.executer(kIndexRangement));
    KAVELO_ESSAYER(b.executer(kIndexContenus));
    KAVELO_ESSAYER(b.executer(kIndexEnService));
    KAVELO_ESSAYER(b.executer(kIndexEnPlace));
    KAVELO_ESSAYER(b.executer(kIndexEnPlaceDuLieu));
    KAVELO_ESSAYER(migrer_donnees_objets(b));
    KAVELO_ESSAYER(compter_bouteilles(b));
    KAVELO_ESSAYER(dater_ajouts(b));

    KAVELO_ESSAYER(b.executer(kGroupeArmes));
    KAVELO_ESSAYER(b.executer(kGroupeAcces));
    KAVELO_ESSAYER(migrer_colonnes(b, "objets_acces", kColonnesObjetsAcces));

    KAVELO_ESSAYER(b.executer(kGroupeEntretiens));
    KAVELO_ESSAYER(b.executer(kGroupeVoitures));
    KAVELO_ESSAYER(b.executer(kGroupeCave));
    KAVELO_ESSAYER(b.executer(kGroupeMemoirePage));
    // After the migrations above that change take-outs, which the first
    // filling then sums as they stand.
    KAVELO_ESSAYER(b.executer(kGroupeConsommationsJours));
    KAVELO_ESSAYER(remplir_consommations_jours(b));

    // Last, once every table and column exists: the sync triggers follow the
    // current columns, and the principal-place rule reads the registry.
    KAVELO_ESSAYER(creer_registre_synchro(b));
    KAVELO_ESSAYER(garder_un_lieu_principal(b));
    // Rows an earlier version left for its reads to seal are sealed once
    // here; a broken chain stays as it is, for the journal's check to show.
    (void)sceller_journal(b);

    return b.executer("PRAGMA user_version = " + std::to_string(kVersionSchemaFoyer) + ";");
  });
}

Resultat<Base> preparer_base_foyer(Base base) {
  // On failure `base` is dropped here, which closes the connection.
  KAVELO_ESSAYER(appliquer_schema_foyer(base));
  return base;
}

}  // namespace kavelo::moteur
