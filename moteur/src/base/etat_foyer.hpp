#pragma once
// The household's shared state: one database connection behind one lock.
// While the vault is locked it holds an empty in-memory database with the full
// schema, so reads find an empty household; writes are then refused, since
// they would be lost when the real file is swapped in.

#include <mutex>
#include <type_traits>
#include <utility>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The refusal of a household write while the vault is locked.
Refus refus_donnees_verrouillees();

class EtatFoyer {
 public:
  // Takes a prepared connection: the in-memory stand-in or the opened file.
  explicit EtatFoyer(Base base) : base_(std::move(base)) {}
  EtatFoyer(const EtatFoyer&) = delete;
  EtatFoyer& operator=(const EtatFoyer&) = delete;

  // Runs `travail(Base&)` under the lock and gives its result.
  template <class F>
  auto lire(F&& travail) -> std::invoke_result_t<F&, Base&> {
    std::lock_guard verrou(mutex_);
    return travail(base_);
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
    return base_.transaction(travail);
  }

  // Swaps in another connection (the opened file at unlock, or a fresh
  // in-memory database). The old connection is closed under the lock.
  void remplacer_base(Base nouvelle);

  // Swaps in a fresh, empty in-memory database with the full schema.
  Resultat<void> revenir_en_memoire();

  // True while the in-memory stand-in is held.
  bool en_memoire();

  // The lock held until the access is dropped, for work that spans several
  // steps around a swap of the connection (the wipe): no household command
  // runs meanwhile.
  class Acces {
   public:
    // Swaps in another connection; the old one is closed at once.
    void remplacer(Base nouvelle) {
      Base ancienne = std::exchange(etat_->base_, std::move(nouvelle));
    }
    Base& base() { return etat_->base_; }

   private:
    friend class EtatFoyer;
    explicit Acces(EtatFoyer& etat) : verrou_(etat.mutex_), etat_(&etat) {}
    std::unique_lock<std::mutex> verrou_;
    EtatFoyer* etat_;
  };
  Acces acceder() { return Acces(*this); }

 private:
  struct GardeTransaction {
    Base& base;
    ~GardeTransaction();
  };

  std::mutex mutex_;
  Base base_;
};

}  // namespace kavelo::moteur
