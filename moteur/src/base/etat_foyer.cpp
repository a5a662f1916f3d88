#include "base/etat_foyer.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <thread>

#include "base/derniere_lecture.hpp"
#include "base/foyer.hpp"
#include "synchro/journal.hpp"

namespace kavelo::moteur {

namespace {
// Each reading connection keeps its own page cache: no more are open than
// reads can run side by side.
std::size_t lecteurs_au_plus() {
  return std::max<std::size_t>(2, std::thread::hardware_concurrency());
}
}  // namespace

thread_local EtatFoyer::LectureCourante* EtatFoyer::courante_ = nullptr;

Refus refus_donnees_verrouillees() {
  return {"Données verrouillées : déverrouillez d'abord.", "Data locked: unlock first."};
}

EtatFoyer::GardeTransaction::~GardeTransaction() {
  if (base.en_transaction()) (void)base.executer("ROLLBACK");
}

void EtatFoyer::remplacer_base(Base nouvelle, OuvreurLecture ouvrir_lecture,
                               OuvreurReport ouvrir_report) {
  std::unique_lock bascule(bascule_);
  std::lock_guard verrou(mutex_);
  fermer_lecteurs(std::move(ouvrir_lecture));
  NouvelleVersion apres{*this, true};
  // Declared after the lock, so destroyed (closed) before it is released.
  Base ancienne = std::exchange(base_, std::move(nouvelle));
  ancienne.observer(nullptr);
  suivre_ecrivain();
  reporter(std::move(ouvrir_report));
  oublier_lectures_gardees();
}

void EtatFoyer::Acces::remplacer(Base nouvelle, OuvreurLecture ouvrir_lecture,
                                 OuvreurReport ouvrir_report) {
  etat_->fermer_lecteurs(std::move(ouvrir_lecture));
  Base ancienne = std::exchange(etat_->base_, std::move(nouvelle));
  ancienne.observer(nullptr);
  etat_->suivre_ecrivain();
  etat_->reporter(std::move(ouvrir_report));
  oublier_lectures_gardees();
}

void EtatFoyer::suivre_ecrivain() {
  base_.observer(&changements_);
  if (base_.brut() != nullptr) sqlite3_update_hook(base_.brut(), &EtatFoyer::ligne_changee, this);
}

void EtatFoyer::ligne_changee(void* etat, int, const char* base, const char* table, long long) {
  auto& changements = static_cast<EtatFoyer*>(etat)->changements_;
  ++changements.lignes;
  if (table == nullptr || (base != nullptr && std::string_view(base) == "temp")) return;
  // A statement changes its rows one after the other: one name for them all.
  if (changements.tables.empty() || changements.tables.back() != table)
    changements.tables.emplace_back(table);
}

void EtatFoyer::nouvelle_epoque() {
  std::lock_guard verrou(mutex_tables_);
  epoque_.store(version_suivante(), std::memory_order_release);
  versions_tables_.clear();
}

namespace {
std::optional<std::int64_t> version_schema_ecrivain(Base& base) {
  auto lue = base.entier("PRAGMA schema_version");
  if (!lue || !*lue) return std::nullopt;
  return **lue;
}
}  // namespace

EtatFoyer::ChangementsNotes::ChangementsNotes(EtatFoyer& e) : etat(e) {
  Changements& c = etat.changements_;
  c.tables.clear();
  c.lignes = 0;
  c.total_avant = sqlite3_total_changes64(etat.base_.brut());
  c.schema_avant = version_schema_ecrivain(etat.base_);
}

EtatFoyer::ChangementsNotes::~ChangementsNotes() {
  Changements& c = etat.changements_;
  const std::int64_t lignes = sqlite3_total_changes64(etat.base_.brut()) - c.total_avant;
  // Rows SQLite changed without reporting them (a table emptied at once),
  // or a schema changed: nothing can be told table by table.
  const bool inconnu = !c.schema_avant || version_schema_ecrivain(etat.base_) != c.schema_avant ||
                       lignes > c.lignes;
  if (inconnu) {
    etat.nouvelle_epoque();
  } else if (!c.tables.empty()) {
    const std::uint64_t version = version_suivante();
    std::lock_guard verrou(etat.mutex_tables_);
    for (std::string_view table : c.tables) {
      // A full-text or spatial index's own tables are named after it: a
      // change to "x_data" is a change to "x" (and to "x_…" read through it).
      for (std::size_t fin = table.find('_'); fin != std::string_view::npos;
           fin = table.find('_', fin + 1))
        etat.versions_tables_.insert_or_assign(std::string(table.substr(0, fin)), version);
      etat.versions_tables_.insert_or_assign(std::string(table), version);
    }
  }
  c.tables.clear();
}

std::uint64_t EtatFoyer::version_suivante() {
  static std::atomic<std::uint64_t> derniere{0};
  return derniere.fetch_add(2, std::memory_order_relaxed) + 2;
}

std::optional<std::uint64_t> EtatFoyer::version_lue(Base& base) {
  for (LectureCourante* l = courante_; l; l = l->precedente) {
    if (l->base != &base) continue;
    if (!l->version || (*l->version & 1) != 0) return std::nullopt;
    // The snapshot is fixed at the read's first statement: once it is
    // surely taken, a version unchanged since before it began means no
    // commit came in between.
    if (!base.entier("PRAGMA schema_version")) return std::nullopt;
    if (l->etat->version_.load(std::memory_order_acquire) != *l->version) return std::nullopt;
    return l->version;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> EtatFoyer::epoque_lue(Base& base) {
  for (LectureCourante* l = courante_; l; l = l->precedente) {
    if (l->base != &base) continue;
    if (!version_lue(base)) return std::nullopt;
    return l->etat->epoque_.load(std::memory_order_acquire);
  }
  return std::nullopt;
}

namespace {
// Another household read nested in the innermost one: its tables would be
// told apart from the other's by nothing.
template <class L>
bool plusieurs_foyers(const L* l) {
  for (const L* p = l->precedente; p; p = p->precedente)
    if (p->etat != l->etat) return true;
  return false;
}

// The household's persons: a handful of rows that a member's form saved
// unchanged rewrites, and that the needs of most screens are worked out
// from. Beyond the bound, comparing rows would cost more than reading again.
constexpr std::string_view kTablesParContenu[] = {"membres"};
constexpr int kLignesParContenu = 256;

bool gardee_par_contenu(std::string_view table) {
  return std::ranges::find(kTablesParContenu, table) != std::end(kTablesParContenu);
}

void ajouter_octets(std::string& s, const void* p, std::size_t n) {
  s.append(static_cast<const char*>(p), n);
}

constexpr std::string_view kToutesColonnes = "*";

bool nomme_la_ligne(std::string_view colonne) {
  std::string c(colonne);
  std::ranges::transform(c, c.begin(), [](unsigned char x) { return std::tolower(x); });
  return c.empty() || c == "rowid" || c == "oid" || c == "_rowid_";
}

// The rows as the read's snapshot holds them, by rowid, with the columns
// named (all with "*"), each value with its storage class and exact bytes
// (a real by its bits): equal only when every row reads the same.
std::optional<std::string> contenu_table(Base& base, std::string_view table,
                                         std::span<const std::string> colonnes) {
  // The table comes from the list above, the columns from SQLite's own
  // names for what a statement read: quoted all the same.
  std::string sql = "SELECT rowid";
  if (colonnes.empty() || std::ranges::find(colonnes, kToutesColonnes) != colonnes.end()) {
    sql += ", *";
  } else {
    for (const std::string& c : colonnes) {
      if (nomme_la_ligne(c)) continue;
      sql += ", \"";
      for (const char x : c) sql += x == '"' ? std::string("\"\"") : std::string(1, x);
      sql += '"';
    }
  }
  sql += " FROM " + std::string(table) + " ORDER BY rowid";
  auto requete = base.preparer(sql);
  if (!requete) return std::nullopt;
  std::string contenu;
  int lignes = 0;
  for (;;) {
    auto pas = requete->pas();
    if (!pas) return std::nullopt;
    if (!*pas) break;
    if (++lignes > kLignesParContenu) return std::nullopt;
    const int colonnes = requete->nombre_colonnes();
    for (int c = 0; c < colonnes; ++c) {
      const auto genre = static_cast<char>(requete->genre(c));
      contenu.push_back(genre);
      switch (requete->genre(c)) {
        case GenreSql::Nul:
          break;
        case GenreSql::Entier: {
          const std::int64_t v = requete->entier(c);
          ajouter_octets(contenu, &v, sizeof v);
          break;
        }
        case GenreSql::Reel: {
          const double v = requete->reel(c);
          ajouter_octets(contenu, &v, sizeof v);
          break;
        }
        case GenreSql::Texte:
        case GenreSql::Octets: {
          const std::string_view v = requete->vue(c);
          const std::uint64_t n = v.size();
          ajouter_octets(contenu, &n, sizeof n);
          contenu.append(v);
          break;
        }
      }
    }
  }
  return contenu;
}
}  // namespace

void EtatFoyer::SuiviLecture::colonne_lue(std::string_view table, std::string_view colonne) {
  if (!gardee_par_contenu(table)) return;
  std::lock_guard verrou(mutex);
  noter_colonne(table, colonne);
}

std::shared_ptr<const Provenance> provenance_courante() {
  auto provenance = std::make_shared<Provenance>();
  const EtatFoyer::LectureCourante* l = EtatFoyer::courante_;
  // Outside a read on a reading connection nothing of a household is kept
  // (its key needs the read's epoch): what is kept comes from elsewhere.
  if (l == nullptr || l->suivi == nullptr) return provenance;
  auto& etat = const_cast<EtatFoyer&>(*l->etat);
  provenance->foyer = l->etat;
  if (!l->version || (*l->version & 1) != 0 || plusieurs_foyers(l)) {
    provenance->valable = false;
    return provenance;
  }
  {
    std::lock_guard verrou(l->suivi->mutex);
    const auto& appui = l->suivi->appui();
    provenance->tables.reserve(appui.tables.size());
    for (const std::string& t : appui.tables) {
      provenance->tables.emplace_back(t, 0);
      if (!gardee_par_contenu(t)) continue;
      // Told the table but none of its columns: all of them.
      Provenance::Contenu& c = provenance->contenus.emplace_back();
      c.table = t;
      const auto colonnes = appui.colonnes.find(t);
      if (colonnes == appui.colonnes.end() || colonnes->second.empty()) {
        c.colonnes.emplace_back(kToutesColonnes);
      } else {
        c.colonnes.assign(colonnes->second.begin(), colonnes->second.end());
      }
    }
  }
  {
    std::lock_guard verrou(etat.mutex_tables_);
    provenance->epoque = etat.epoque_.load(std::memory_order_acquire);
    for (auto& [table, version] : provenance->tables) {
      const auto trouvee = etat.versions_tables_.find(table);
      if (trouvee != etat.versions_tables_.end()) version = trouvee->second;
    }
  }
  // One whose rows cannot be read is kept by its version alone.
  std::erase_if(provenance->contenus, [&](Provenance::Contenu& c) {
    auto lignes = contenu_table(*l->base, c.table, c.colonnes);
    if (!lignes) return true;
    c.lignes = std::move(*lignes);
    return false;
  });
  // Those versions are the snapshot's only while no commit came since it.
  if (etat.version_.load(std::memory_order_acquire) != *l->version) provenance->valable = false;
  return provenance;
}

bool provenance_a_jour(const Provenance& provenance) {
  if (!provenance.valable) return false;
  if (provenance.foyer == nullptr) return true;
  const EtatFoyer::LectureCourante* l = EtatFoyer::courante_;
  if (l == nullptr || l->etat != provenance.foyer || l->suivi == nullptr || !l->version ||
      (*l->version & 1) != 0 || plusieurs_foyers(l))
    return false;
  auto& etat = const_cast<EtatFoyer&>(*l->etat);
  std::vector<const std::string*> changees;
  {
    std::lock_guard verrou(etat.mutex_tables_);
    if (etat.epoque_.load(std::memory_order_acquire) != provenance.epoque) return false;
    for (const auto& [table, version] : provenance.tables) {
      const auto trouvee = etat.versions_tables_.find(table);
      if ((trouvee == etat.versions_tables_.end() ? 0 : trouvee->second) == version) continue;
      if (!gardee_par_contenu(table)) return false;
      changees.push_back(&table);
    }
  }
  // Read in this read's snapshot, outside the lock.
  for (const std::string* table : changees) {
    const auto gardee = std::ranges::find(provenance.contenus, *table, &Provenance::Contenu::table);
    if (gardee == provenance.contenus.end()) return false;
    const auto lignes = contenu_table(*l->base, *table, gardee->colonnes);
    if (!lignes || *lignes != gardee->lignes) return false;
  }
  if (etat.version_.load(std::memory_order_acquire) != *l->version) return false;
  // What this read keeps from now on stands on those tables too.
  std::lock_guard verrou(l->suivi->mutex);
  for (const auto& [table, version] : provenance.tables) {
    l->suivi->noter(table);
    if (!gardee_par_contenu(table)) continue;
    // And on the columns it read of those kept by their rows: all of them
    // when it kept none.
    const auto gardee = std::ranges::find(provenance.contenus, table, &Provenance::Contenu::table);
    if (gardee == provenance.contenus.end()) {
      l->suivi->noter_colonne(table, kToutesColonnes);
    } else {
      for (const std::string& c : gardee->colonnes) l->suivi->noter_colonne(table, c);
    }
  }
  return true;
}

struct PorteeLecture::Tables {
  EtatFoyer::SuiviLecture* suivi;
  EtatFoyer::SuiviLecture::Appui lues;
};

PorteeLecture::PorteeLecture() {
  const EtatFoyer::LectureCourante* l = EtatFoyer::courante_;
  if (l == nullptr || l->suivi == nullptr) return;
  tables_ = std::make_unique<Tables>(Tables{l->suivi, {}});
  std::lock_guard verrou(l->suivi->mutex);
  l->suivi->portees.push_back(&tables_->lues);
}

PorteeLecture::~PorteeLecture() {
  if (tables_ == nullptr) return;
  std::lock_guard verrou(tables_->suivi->mutex);
  std::erase(tables_->suivi->portees, &tables_->lues);
}

void EtatFoyer::reporter(OuvreurReport ouvrir) {
  if (ouvrir && !base_.en_memoire())
    report_ = std::make_unique<ReportJournal>(base_, std::move(ouvrir), &mutex_);
}

Resultat<void> EtatFoyer::revenir_en_memoire() {
  auto base = ouvrir_base_en_memoire();
  if (!base) return echec(std::move(base.error()));
  remplacer_base(std::move(*base));
  return {};
}

bool EtatFoyer::en_memoire() {
  std::lock_guard verrou(mutex_);
  return base_.en_memoire();
}

void EtatFoyer::sceller_apres_ecriture(Base& base) { (void)sceller_journal(base); }

std::optional<Base> EtatFoyer::prendre_lecteur() {
  OuvreurLecture ouvrir;
  {
    std::unique_lock verrou(mutex_lecteurs_);
    if (!ouvrir_lecture_) return std::nullopt;
    lecteur_rendu_.wait(verrou, [&] {
      return !ouvrir_lecture_ || !lecteurs_.empty() || lecteurs_ouverts_ < lecteurs_au_plus();
    });
    if (!ouvrir_lecture_) return std::nullopt;
    if (!lecteurs_.empty()) {
      Base lecteur = std::move(lecteurs_.back());
      lecteurs_.pop_back();
      return lecteur;
    }
    ouvrir = ouvrir_lecture_;
    ++lecteurs_ouverts_;
  }
  // Opened outside the pool's lock: other reads go on meanwhile. A failure
  // leaves the read to the writing connection.
  auto ouvert = ouvrir();
  if (!ouvert) {
    oublier_lecteur();
    return std::nullopt;
  }
  return std::move(*ouvert);
}

std::vector<Base> EtatFoyer::prendre_aides(Base& principale, std::size_t nombre) {
  std::vector<Base> aides;
  if (nombre == 0 || !principale.lecture_seule()) return aides;
  // The snapshot exists once the read has read something.
  if (!principale.entier("PRAGMA schema_version")) return aides;
  sqlite3_snapshot* instantane = nullptr;
  if (sqlite3_snapshot_get(principale.brut(), "main", &instantane) != SQLITE_OK) return aides;
  while (aides.size() < nombre) {
    std::optional<Base> lecteur;
    OuvreurLecture ouvrir;
    {
      std::lock_guard verrou(mutex_lecteurs_);
      if (!ouvrir_lecture_) break;
      if (!lecteurs_.empty()) {
        lecteur = std::move(lecteurs_.back());
        lecteurs_.pop_back();
      } else if (lecteurs_ouverts_ < lecteurs_au_plus()) {
        ouvrir = ouvrir_lecture_;
        ++lecteurs_ouverts_;
      } else {
        break;
      }
    }
    if (!lecteur) {
      auto ouvert = ouvrir();
      if (!ouvert) {
        oublier_lecteur();
        break;
      }
      lecteur = std::move(*ouvert);
    }
    lecteur->observer(principale.observateur());
    if (!lecteur->executer("BEGIN") ||
        sqlite3_snapshot_open(lecteur->brut(), "main", instantane) != SQLITE_OK) {
      // Its snapshot is gone (the log started again): the work goes on with
      // the connections it has.
      std::vector<Base> rendue;
      rendue.push_back(std::move(*lecteur));
      rendre_aides(std::move(rendue));
      break;
    }
    aides.push_back(std::move(*lecteur));
  }
  sqlite3_snapshot_free(instantane);
  return aides;
}

void EtatFoyer::rendre_aides(std::vector<Base> aides) {
  for (Base& aide : aides) {
    aide.observer(nullptr);
    if (aide.en_transaction() && !aide.executer("COMMIT")) (void)aide.executer("ROLLBACK");
    if (aide.en_transaction()) {
      oublier_lecteur();
    } else {
      rendre_lecteur(std::move(aide));
    }
  }
}

void EtatFoyer::rendre_lecteur(Base lecteur) {
  lecteur.observer(nullptr);
  {
    std::lock_guard verrou(mutex_lecteurs_);
    if (!ouvrir_lecture_) return;
    lecteurs_.push_back(std::move(lecteur));
  }
  lecteur_rendu_.notify_one();
}

void EtatFoyer::oublier_lecteur() {
  {
    std::lock_guard verrou(mutex_lecteurs_);
    if (lecteurs_ouverts_ > 0) --lecteurs_ouverts_;
  }
  lecteur_rendu_.notify_one();
}

void EtatFoyer::fermer_lecteurs(OuvreurLecture suivant) {
  {
    std::lock_guard verrou(mutex_lecteurs_);
    lecteurs_.clear();
    lecteurs_ouverts_ = 0;
    ouvrir_lecture_ = std::move(suivant);
  }
  lecteur_rendu_.notify_all();
  // No copy of the log may run beside the last one, nor keep the file open
  // once the writer closes.
  report_.reset();
  // The writer about to be swapped out takes its log into the file and
  // empties it, so that nothing of the household is left in the log when the
  // file is locked, replaced or wiped.
  if (!base_.en_memoire()) (void)base_.executer("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace kavelo::moteur
