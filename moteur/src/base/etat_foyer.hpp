#pragma once
// The household's shared state: one writing connection behind the write
// lock, and a small pool of reading connections to the same file, so that
// reads wait neither for one another nor for a write being prepared. While
// the vault is locked it holds an empty in-memory database with the full
// schema, so reads find an empty household; writes are then refused, since
// they would be lost when the real file is swapped in.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <optional>
#include <shared_mutex>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/derniere_lecture.hpp"
#include "base/report_journal.hpp"
#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The refusal of a household write while the vault is locked.
Refus refus_donnees_verrouillees();

// Opens one more reading connection to the household's file.
using OuvreurLecture = std::function<Resultat<Base>()>;

class EtatFoyer {
  // Gives the state a new version when it goes, committed or not; with
  // `epoque`, the file counts as another one (swapped, or changed in ways
  // that cannot be told table by table).
  struct NouvelleVersion {
    EtatFoyer& etat;
    bool epoque = false;
    ~NouvelleVersion() {
      if (epoque) etat.nouvelle_epoque();
      etat.version_.store(version_suivante(), std::memory_order_release);
    }
  };
  // Even, never given twice in the process.
  static std::uint64_t version_suivante();

 public:
  // Takes a prepared connection: the in-memory stand-in or the opened file,
  // with, for a file, how to open reading connections to it and the one
  // that takes its log back into it (none: the commits do, as in SQLite).
  explicit EtatFoyer(Base base, OuvreurLecture ouvrir_lecture = {},
                     OuvreurReport ouvrir_report = {})
      : base_(std::move(base)), ouvrir_lecture_(std::move(ouvrir_lecture)) {
    suivre_ecrivain();
    reporter(std::move(ouvrir_report));
  }
  EtatFoyer(const EtatFoyer&) = delete;
  EtatFoyer& operator=(const EtatFoyer&) = delete;

  // Runs `travail(Base&)` and gives its result: on a reading connection of
  // its own, inside one read transaction (one consistent snapshot), or on the
  // writing connection under the lock when there is none (in memory).
  // A read nested in another read on the same thread runs in the outer one's
  // snapshot: taking a second connection could wait for ever once every
  // connection of the bounded pool is held by an outer read.
  template <class F>
  auto lire(F&& travail) -> std::invoke_result_t<F&, Base&> {
    using R = std::invoke_result_t<F&, Base&>;
    if (Base* en_cours = lecture_en_cours()) return travail(*en_cours);
    std::shared_lock bascule(bascule_);
    if (std::optional<Base> lecteur = prendre_lecteur()) {
      // Taken before the snapshot begins: see version_lue.
      const std::uint64_t version = version_.load(std::memory_order_acquire);
      // Outlives the read's connection, which tells it what is read.
      SuiviLecture suivi;
      Lecture lecture{*this, std::move(*lecteur), &suivi};
      LectureCourante courante{*this, lecture.base, version, &suivi};
      // Reading outside a snapshot could mix two commits: the failure is
      // the answer.
      if constexpr (std::is_constructible_v<R, std::unexpected<Erreur>>) {
        if (!lecture.debut) return echec(std::move(lecture.debut.error()));
      }
      return travail(lecture.base);
    }
    std::lock_guard verrou(mutex_);
    LectureCourante courante{*this, base_};
    return travail(base_);
  }

  // Runs `travail(Base&, std::span<Base>)` as one read, handing it besides
  // its connection up to `aides` more, each reading the same snapshot, for
  // work split across threads. Only connections free at once are taken, so a
  // busy pool never makes it wait: the span may be empty.
  template <class F>
  auto lire_a_plusieurs(std::size_t aides, F&& travail) -> std::invoke_result_t<F&, Base&, std::span<Base>> {
    return lire([&](Base& b) {
      std::vector<Base> prises = prendre_aides(b, aides);
      auto resultat = travail(b, std::span<Base>(prises));
      rendre_aides(std::move(prises));
      return resultat;
    });
  }

  // Runs `travail(Base&)` under the lock inside one BEGIN IMMEDIATE … COMMIT
  // transaction, rolled back when it fails. `travail` gives a Resultat; while
  // the in-memory stand-in is held it is not run and the write is refused.
  template <class F>
  auto ecrire(F&& travail) -> std::invoke_result_t<F&, Base&> {
    std::lock_guard verrou(mutex_);
    if (base_.en_memoire()) return echec(Erreur(refus_donnees_verrouillees()));
    // Should `travail` throw, the transaction must not stay open for the
    // next holder of the lock.
    GardeTransaction garde{base_};
    NouvelleVersion apres{*this};
    // Declared after: the tables it changed are renewed before the version.
    ChangementsNotes notes{*this};
    return base_.transaction([&](Base& b) -> std::invoke_result_t<F&, Base&> {
      auto resultat = travail(b);
      // The journal rows this write added are sealed with it, so that reads
      // of the journal have nothing left to write. A seal that fails leaves
      // them pending, as a broken chain always has, without losing the save.
      if (resultat) sceller_apres_ecriture(b);
      // From here to the new version, the commit is under way.
      version_.store(version_.load(std::memory_order_relaxed) | 1, std::memory_order_release);
      return resultat;
    });
  }

  // For a read running on this thread on `base` (a reading connection of a
  // household's file): a number naming the committed state its snapshot
  // holds, different for every commit and swap of any household state in
  // the process. None outside such a read, nor when a commit was under way
  // or has ended since the read began, so that what is kept under that
  // number can only ever answer for the very same state.
  static std::optional<std::uint64_t> version_lue(Base& base);

  // The same for the household file as opened: a number that changes at
  // every swap of any household state in the process, and at a save whose
  // changes cannot be told table by table, but not at an ordinary save. The
  // key of a kept read, whose result is further checked table by table.
  static std::optional<std::uint64_t> epoque_lue(Base& base);

  // Swaps in another connection (the opened file at unlock, or a fresh
  // in-memory database), with how to open reading connections to it and the
  // one that takes its log in. The old connections are closed once the reads
  // under way are done.
  void remplacer_base(Base nouvelle, OuvreurLecture ouvrir_lecture = {},
                      OuvreurReport ouvrir_report = {});

  // Swaps in a fresh, empty in-memory database with the full schema.
  Resultat<void> revenir_en_memoire();

  // True while the in-memory stand-in is held.
  bool en_memoire();

  // Held by work that reads the household's file through a connection of
  // its own (a backup): reads and saves go on meanwhile, but the file is not
  // swapped (lock, restore, wipe) until it is dropped.
  std::shared_lock<std::shared_mutex> garder_fichier() { return std::shared_lock(bascule_); }

  // The lock held until the access is dropped, for work that spans several
  // steps around a swap of the connection (the wipe): no household command
  // runs meanwhile, reads included.
  class Acces {
   public:
    // Swaps in another connection, with how to open reading connections to
    // it (none: reads go through it) and the one that takes its log in; the
    // old ones are closed at once.
    void remplacer(Base nouvelle, OuvreurLecture ouvrir_lecture = {},
                   OuvreurReport ouvrir_report = {});
    Base& base() { return etat_->base_; }

   private:
    friend class EtatFoyer;
    explicit Acces(EtatFoyer& etat)
        : bascule_(etat.bascule_), verrou_(etat.mutex_), etat_(&etat), apres_{etat, true} {}
    std::unique_lock<std::shared_mutex> bascule_;
    std::unique_lock<std::mutex> verrou_;
    EtatFoyer* etat_;
    // Whatever was done meanwhile, the state after is another one; declared
    // last, so renewed before the locks are released.
    NouvelleVersion apres_;
  };
  Acces acceder() { return Acces(*this); }

 private:
  friend std::shared_ptr<const Provenance> provenance_courante();
  friend bool provenance_a_jour(const Provenance& provenance);
  friend class PorteeLecture;

  struct GardeTransaction {
    Base& base;
    ~GardeTransaction();
  };

  // The tables a read on a reading connection has read, as SQLite names
  // them while it prepares its statements.
  struct SuiviLecture final : ObservateurTables {
    using Colonnes = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;
    // What a read, or a scope of it, has read: its tables and, of those
    // kept by their rows, the columns.
    struct Appui {
      std::set<std::string, std::less<>> tables;
      Colonnes colonnes;
    };
    std::mutex mutex;  // helpers on other threads read for it too
    Appui lu;
    // The scopes open in this read, innermost last (PorteeLecture): a
    // scope's kept answer checks the columns read inside it, not those the
    // read around it read before.
    std::vector<Appui*> portees;
    void table_lue(std::string_view table) override {
      std::lock_guard verrou(mutex);
      noter(table);
    }
    void colonne_lue(std::string_view table, std::string_view colonne) override;
    void table_ecrite(std::string_view) override {}
    // Under `mutex`.
    void noter(std::string_view table) {
      if (!lu.tables.contains(table)) lu.tables.emplace(table);
      for (auto* portee : portees)
        if (!portee->tables.contains(table)) portee->tables.emplace(table);
    }
    // Under `mutex`.
    void noter_colonne(std::string_view table, std::string_view colonne) {
      const auto noter_dans = [&](Colonnes& colonnes) {
        auto t = colonnes.find(table);
        if (t == colonnes.end()) t = colonnes.emplace(std::string(table), std::set<std::string, std::less<>>()).first;
        if (!t->second.contains(colonne)) t->second.emplace(colonne);
      };
      noter_dans(lu.colonnes);
      for (auto* portee : portees) noter_dans(portee->colonnes);
    }
    // Under `mutex`: what a result kept now stands on.
    const Appui& appui() const { return portees.empty() ? lu : *portees.back(); }
  };

  // What the save under way changes, under `mutex_`: the tables its
  // statements write, as named when prepared and as SQLite reports each row
  // (the triggers' and cascades' too), and how many rows were reported.
  struct Changements final : ObservateurTables {
    std::vector<std::string> tables;
    std::int64_t lignes = 0;
    std::int64_t total_avant = 0;
    std::optional<std::int64_t> schema_avant;
    void table_lue(std::string_view) override {}
    void table_ecrite(std::string_view table) override { tables.emplace_back(table); }
  };
  struct ChangementsNotes {
    EtatFoyer& etat;
    explicit ChangementsNotes(EtatFoyer& e);
    ~ChangementsNotes();
  };
  // The writer's connection reports its changes to `changements_`.
  void suivre_ecrivain();
  static void ligne_changee(void* etat, int action, const char* base, const char* table,
                            long long ligne);
  void nouvelle_epoque();

  // One read on a reading connection: its transaction is ended and the
  // connection given back to the pool, whatever the work did.
  struct Lecture {
    EtatFoyer& etat;
    Base base;
    Resultat<void> debut;
    Lecture(EtatFoyer& e, Base b, ObservateurTables* suivi)
        : etat(e), base(std::move(b)), debut(base.executer("BEGIN")) {
      base.observer(suivi);
    }
    ~Lecture() {
      base.observer(nullptr);
      if (base.en_transaction() && !base.executer("COMMIT")) (void)base.executer("ROLLBACK");
      // One still inside a transaction would hold its snapshot for ever: it
      // is closed instead.
      if (base.en_transaction()) {
        etat.oublier_lecteur();
      } else {
        etat.rendre_lecteur(std::move(base));
      }
    }
  };

  static void sceller_apres_ecriture(Base& base);

  // The read this thread is running, for reads nested in it; restored to
  // the outer one (of another household state, say) when it ends.
  struct LectureCourante {
    const EtatFoyer* etat;
    Base* base;
    std::optional<std::uint64_t> version;  // when on a reading connection
    SuiviLecture* suivi;                    // the same
    LectureCourante* precedente;
    LectureCourante(const EtatFoyer& e, Base& b, std::optional<std::uint64_t> v = std::nullopt,
                    SuiviLecture* s = nullptr)
        : etat(&e), base(&b), version(v), suivi(s), precedente(courante_) {
      courante_ = this;
    }
    ~LectureCourante() { courante_ = precedente; }
    LectureCourante(const LectureCourante&) = delete;
    LectureCourante& operator=(const LectureCourante&) = delete;
  };
  static thread_local LectureCourante* courante_;
  Base* lecture_en_cours() const {
    for (LectureCourante* l = courante_; l; l = l->precedente)
      if (l->etat == this) return l->base;
    return nullptr;
  }

  // A reading connection from the pool, a new one while fewer than the
  // bound are open, or else the next one given back; none without a file.
  std::optional<Base> prendre_lecteur();
  void rendre_lecteur(Base lecteur);
  // A reading connection closed instead of given back.
  void oublier_lecteur();
  // Reading connections free at once (or opened under the bound), each
  // inside a read of the snapshot `principale` reads; none for a connection
  // that is not a reading one.
  std::vector<Base> prendre_aides(Base& principale, std::size_t nombre);
  void rendre_aides(std::vector<Base> aides);

  // Under the exclusive hold of `bascule_`: the pool emptied, and the next
  // reading connections opened by `suivant`.
  void fermer_lecteurs(OuvreurLecture suivant = {});
  // Under `mutex_`: the writer's log taken in by a connection `ouvrir`
  // opens, for a file.
  void reporter(OuvreurReport ouvrir);

  // Taken shared by every read on a reading connection, exclusively by a swap
  // of the connections: no read runs on a file being swapped out. Always
  // taken before `mutex_`.
  std::shared_mutex bascule_;
  std::mutex mutex_;  // the writing connection
  // Renewed after every write and swap; odd while a commit is under way.
  std::atomic<std::uint64_t> version_{version_suivante()};
  // Renewed at every swap; each table changed since has a version of its
  // own, renewed by every save that changes it (none: the epoch's).
  std::mutex mutex_tables_;
  std::atomic<std::uint64_t> epoque_{version_suivante()};
  std::map<std::string, std::uint64_t, std::less<>> versions_tables_;
  Changements changements_;
  Base base_;
  std::mutex mutex_lecteurs_;
  std::condition_variable lecteur_rendu_;
  OuvreurLecture ouvrir_lecture_;
  std::vector<Base> lecteurs_;  // idle reading connections
  std::size_t lecteurs_ouverts_ = 0;  // idle or lent out
  // Last: stopped, and its connection closed, before the writer is.
  std::unique_ptr<ReportJournal> report_;
};

}  // namespace kavelo::moteur
