#include "bibliotheque/index_documents.hpp"

#include <bit>
#include <cstring>
#include <thread>

#include "base/foyer.hpp"
#include "casse_unicode.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "repli.hpp"
#include "sauvegarde/documents_personnels.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPragmas =
    "PRAGMA busy_timeout = 10000; PRAGMA journal_mode = DELETE; PRAGMA foreign_keys = ON;";

constexpr std::string_view kSchemaCommun = R"(
CREATE TABLE IF NOT EXISTS documents (
  id TEXT PRIMARY KEY,
  titre TEXT NOT NULL,
  editeur TEXT,
  edition TEXT,
  annee INTEGER,
  licence TEXT,
  langue TEXT,
  domaine TEXT,
  redistribuable TEXT
);
CREATE TABLE IF NOT EXISTS passages (
  id INTEGER PRIMARY KEY,
  document_id TEXT NOT NULL REFERENCES documents(id),
  page INTEGER,
  repere TEXT,
  texte TEXT NOT NULL,
  vecteur BLOB
);
CREATE INDEX IF NOT EXISTS passages_document ON passages(document_id);
CREATE VIRTUAL TABLE IF NOT EXISTS passages_fts USING fts5(
  texte,
  content = 'passages',
  content_rowid = 'id',
  tokenize = 'unicode61 remove_diacritics 2'
);
)";

// Runs first in the personal index, so that its passages take their ids from
// a sequence instead of max(rowid) + 1.
constexpr std::string_view kPassagesPersonnels = R"(
CREATE TABLE IF NOT EXISTS passages (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  document_id TEXT NOT NULL REFERENCES documents(id),
  page INTEGER,
  repere TEXT,
  texte TEXT NOT NULL,
  vecteur BLOB
);
)";

constexpr std::string_view kSequencePersonnelle =
    "INSERT INTO sqlite_sequence (name, seq) SELECT 'passages', ?1\n"
    "         WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'passages')";

constexpr std::string_view kVues = R"(
CREATE TEMP VIEW IF NOT EXISTS passages AS
  SELECT id, document_id, page, repere, texte, vecteur FROM main.passages
  UNION ALL SELECT id, document_id, page, repere, texte, vecteur FROM perso.passages;
CREATE TEMP VIEW IF NOT EXISTS documents AS
  SELECT id, titre, editeur, edition, annee, licence, langue, domaine, redistribuable FROM main.documents
  UNION ALL SELECT id, titre, editeur, edition, annee, licence, langue, domaine, redistribuable FROM perso.documents;
)";

// A title as an identifier: lower case, one ASCII piece per character, "-"
// for every character it does not spell, runs of "-" made one.
std::string base_identifiant(std::string_view titre) {
  const std::string bas = minuscules_unicode(titre);
  std::string plie;
  for (std::size_t i = 0; i < bas.size();) {
    const auto c = caractere_a(bas, i);
    if (!c) {
      plie += '-';
      ++i;
      continue;
    }
    i += c->longueur;
    if ((c->point >= 'a' && c->point <= 'z') || (c->point >= '0' && c->point <= '9')) {
      plie += static_cast<char>(c->point);
    } else if (const char* r = replier_caractere(c->point, JeuRepli::Identifiant)) {
      plie += r;
    } else {
      plie += '-';
    }
  }
  std::string joint;
  std::size_t debut = 0;
  while (debut <= plie.size()) {
    std::size_t fin = plie.find('-', debut);
    if (fin == std::string::npos) fin = plie.size();
    if (fin > debut) {
      if (!joint.empty()) joint += '-';
      joint.append(plie, debut, fin - debut);
    }
    debut = fin + 1;
  }
  if (joint.size() > 50) joint.resize(50);
  while (!joint.empty() && joint.back() == '-') joint.pop_back();
  return "perso-" + (joint.empty() ? std::string("document") : joint);
}

}  // namespace

fs::path chemin_index_commun(const fs::path& donnees) {
  return donnees / kCheminIndexCommun;
}

Resultat<Base> ouvrir_index_commun(const fs::path& chemin) {
  if (const fs::path parent = chemin.parent_path(); !parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return echec(Erreur::systeme(ec));
  }
  auto base = Base::ouvrir(chemin, true);
  if (!base) return base;
  KAVELO_ESSAYER(base->executer(kPragmas));
  KAVELO_ESSAYER(base->executer(kSchemaCommun));
  return base;
}

Resultat<Base> ouvrir_index_personnel(const fs::path& donnees, const Cle32& cle_coffre) {
  auto base = ouvrir_base_chiffree(chemin_index_personnel(donnees), cle_coffre);
  if (!base) return base;
  KAVELO_ESSAYER(base->executer(kPragmas));
  KAVELO_ESSAYER(base->executer(kPassagesPersonnels));
  KAVELO_ESSAYER(base->executer(kSchemaCommun));
  auto sequence = base->preparer(kSequencePersonnelle);
  if (!sequence) return echec(std::move(sequence.error()));
  KAVELO_ESSAYER(sequence->lier(1, kPremierIdPersonnel - 1).executer());
  return base;
}

Resultat<Base> ouvrir_index_lecture(const fs::path& donnees) {
  auto base = Base::ouvrir_en_lecture(chemin_index_commun(donnees));
  if (!base) return base;
  KAVELO_ESSAYER(base->executer("PRAGMA busy_timeout = 10000"));
  attacher_index_personnel(*base, donnees);
  return base;
}

Resultat<bool> documents_personnels_dans_index_commun(const fs::path& donnees) {
  std::error_code ec;
  if (!fs::exists(chemin_index_commun(donnees), ec)) return false;
  auto base = Base::ouvrir_en_lecture(chemin_index_commun(donnees));
  if (!base) return echec(std::move(base.error()));
  KAVELO_ESSAYER(base->executer("PRAGMA busy_timeout = 10000"));
  auto n = base->entier("SELECT count(*) FROM main.documents WHERE id LIKE 'perso-%'");
  if (!n) return echec(std::move(n.error()));
  return n->value_or(0) > 0;
}

Resultat<std::vector<std::string>> documents_personnels_du_commun(Base& base) {
  auto r = base.preparer("SELECT id FROM main.documents WHERE id LIKE 'perso-%' ORDER BY id");
  if (!r) return echec(std::move(r.error()));
  std::vector<std::string> ids;
  KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
    ids.push_back(l.texte(0));
    return {};
  }));
  return ids;
}

bool index_personnel_attache(Base& base) {
  auto n = base.entier("SELECT count(*) FROM pragma_database_list WHERE name = 'perso'");
  return n && n->value_or(0) > 0;
}

void attacher_index_personnel(Base& base, const fs::path& donnees) {
  AccesDossier acces = chercher_cle_dossier(donnees);
  if (acces.genre != AccesDossier::Genre::Ouvert || !acces.cle) return;
  const fs::path chemin = chemin_index_personnel(donnees);
  std::error_code ec;
  if (!fs::is_regular_file(chemin, ec)) return;
  if (index_personnel_attache(base)) return;
  const TexteSecret cle = cle_base_sqlcipher(*acces.cle);
  auto attache = base.preparer("ATTACH DATABASE ?1 AS perso KEY ?2");
  if (!attache) return;
  const std::string texte = chemin.string();
  if (!attache->lier(1, texte).lier_secret(2, cle).executer()) return;
  // The key is proven by a read; a file it cannot read goes away again.
  if (!base.entier("SELECT count(*) FROM perso.sqlite_master")) {
    (void)base.executer("DETACH DATABASE perso");
    return;
  }
  (void)base.executer(kVues);
}

Resultat<void> ecrire_document_index(Base& base, const DocumentIndex& d) {
  auto r = base.preparer(
      "INSERT INTO main.documents (id, titre, editeur, edition, annee, licence, langue, domaine, "
      "redistribuable) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  if (!r) return echec(std::move(r.error()));
  std::optional<std::int64_t> annee;
  if (d.annee) annee = *d.annee;
  return r->lier(1, d.id)
      .lier(2, d.titre)
      .lier(3, d.editeur)
      .lier(4, d.edition)
      .lier(5, annee)
      .lier(6, d.licence)
      .lier(7, d.langue)
      .lier(8, d.domaine)
      .lier(9, d.redistribuable)
      .executer();
}

Resultat<std::int64_t> ecrire_passage_index(Base& base, const PassageIndex& p) {
  auto r = base.preparer(
      "INSERT INTO main.passages (document_id, page, repere, texte, vecteur) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  if (!r) return echec(std::move(r.error()));
  r->lier(1, p.document_id).lier(2, p.page).lier(3, p.repere).lier(4, p.texte);
  std::vector<std::uint8_t> blob;
  if (p.vecteur) {
    blob = vecteur_en_blob(*p.vecteur);
    r->lier(5, std::span<const std::uint8_t>(blob));
  } else {
    r->lier(5, nullptr);
  }
  KAVELO_ESSAYER(r->executer());
  const std::int64_t id = base.dernier_id();
  auto fts = base.preparer("INSERT INTO main.passages_fts (rowid, texte) VALUES (?1, ?2)");
  if (!fts) return echec(std::move(fts.error()));
  KAVELO_ESSAYER(fts->lier(1, id).lier(2, p.texte).executer());
  return id;
}

Resultat<void> supprimer_lignes_document(Base& base, std::string_view document_id) {
  for (std::string_view sql : {
           "INSERT INTO passages_fts (passages_fts, rowid, texte)\n"
           "         SELECT 'delete', id, texte FROM passages WHERE document_id = ?1",
           "DELETE FROM passages WHERE document_id = ?1",
           "DELETE FROM documents WHERE id = ?1",
       }) {
    auto r = base.preparer(sql);
    if (!r) return echec(std::move(r.error()));
    KAVELO_ESSAYER(r->lier(1, document_id).executer());
  }
  return {};
}

Resultat<void> supprimer_document_index(Base& base, std::string_view document_id) {
  KAVELO_ESSAYER(base.executer("BEGIN DEFERRED"));
  auto r = supprimer_lignes_document(base, document_id);
  if (r) r = base.executer("COMMIT");
  if (!r && base.en_transaction()) (void)base.executer("ROLLBACK");
  return r;
}

std::vector<std::uint8_t> vecteur_en_blob(std::span<const float> vecteur) {
  std::vector<std::uint8_t> blob;
  blob.reserve(vecteur.size() * 4);
  for (float f : vecteur) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    for (int k = 0; k < 4; ++k) blob.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
  }
  return blob;
}

namespace {

void lire_composantes(std::span<const std::uint8_t> blob, float* sortie) {
  const std::size_t n = blob.size() / 4;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(sortie, blob.data(), n * 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      std::uint32_t bits = 0;
      for (int k = 0; k < 4; ++k) bits |= std::uint32_t{blob[i * 4 + k]} << (8 * k);
      sortie[i] = std::bit_cast<float>(bits);
    }
  }
}

}  // namespace

std::vector<float> blob_en_vecteur(std::span<const std::uint8_t> blob) {
  std::vector<float> v(blob.size() / 4);
  lire_composantes(blob, v.data());
  return v;
}

Resultat<VecteursPassages> charger_vecteurs_passages(Base& base) {
  VecteursPassages vecteurs;
  // Sized first, so that the block is allocated once and never copied.
  {
    auto taille = base.preparer(
        "SELECT count(*), coalesce(sum(length(vecteur) / 4), 0) FROM passages "
        "WHERE vecteur IS NOT NULL AND typeof(vecteur) = 'blob'");
    if (!taille) return echec(std::move(taille.error()));
    auto ligne = taille->pas();
    if (!ligne) return echec(std::move(ligne.error()));
    if (*ligne)
      vecteurs.reserver(static_cast<std::size_t>(taille->entier(0)), static_cast<std::size_t>(taille->entier(1)));
  }
  auto r = base.preparer("SELECT id, vecteur FROM passages WHERE vecteur IS NOT NULL");
  if (!r) return echec(std::move(r.error()));
  std::vector<float> ligne;
  KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
    if (l.genre(0) != GenreSql::Entier) return echec(Erreur("identifiant de passage invalide"));
    if (l.genre(1) != GenreSql::Octets)
      return echec(Erreur("vecteur du passage " + std::to_string(l.entier(0)) + " : pas un blob"));
    const Octets blob = l.octets(1);
    ligne.resize(blob.size() / 4);
    lire_composantes(std::span<const std::uint8_t>(blob), ligne.data());
    vecteurs.ajouter(l.entier(0), ligne);
    return {};
  }));
  return vecteurs;
}

Resultat<std::string> nouvel_id_document_personnel(Base& base, std::string_view titre,
                                                   std::span<const Source> registre) {
  const std::string racine = base_identifiant(titre);
  auto existe = base.preparer("SELECT EXISTS (SELECT 1 FROM documents WHERE id = ?1)");
  if (!existe) return echec(std::move(existe.error()));
  for (std::uint64_t n = 1;; ++n) {
    const std::string candidat = n == 1 ? racine : racine + "-" + std::to_string(n);
    existe->reinitialiser().lier(1, candidat);
    auto ligne = existe->pas();
    if (!ligne) return echec(std::move(ligne.error()));
    const bool pris = *ligne && existe->entier(0) != 0;
    if (pris) continue;
    bool dans_registre = false;
    for (const Source& s : registre) dans_registre = dans_registre || s.id == candidat;
    if (!dans_registre) return candidat;
  }
}

Resultat<void> compacter_index_commun(const fs::path& chemin) {
  auto base = ouvrir_index_commun(chemin);
  if (!base) return echec(std::move(base.error()));
  return base->executer(
      "PRAGMA secure_delete = ON; INSERT INTO passages_fts(passages_fts) VALUES('optimize');");
}

void compacter_index_commun_detache(fs::path chemin) {
  std::thread([chemin = std::move(chemin)] { (void)compacter_index_commun(chemin); }).detach();
}

}  // namespace kavelo::moteur
