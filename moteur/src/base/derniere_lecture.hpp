#pragma once
// The last result of a costly read kept under the key it was worked out for:
// the household file as opened (EtatFoyer::epoque_lue) and every other input
// it depends on, such as the days. A key that differs in anything finds
// nothing. Within a household read, the result also keeps where it came
// from, every table the read had read by then at its version, and answers
// only while none of them has changed: a save of the members leaves the
// objects' findings standing, and never the other way round.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

class Base;

// What one connection saw of its file: the connection, by a number no other
// connection of the process is ever given, and SQLite's data_version, which
// moves whenever another connection or process has committed to the file
// since that connection last read. On a connection that never writes, the
// same pair means the same contents, whoever wrote them.
struct FichierVu {
  std::uint64_t connexion = 0;
  std::int64_t changements = 0;
  bool operator==(const FichierVu&) const = default;
};

// For a read under way on `base`: what it sees, as of its snapshot. None
// when that cannot be told: what is read then is not to be kept.
std::optional<FichierVu> fichier_vu(Base& base);

// What a kept result was worked out from.
struct Provenance {
  const void* foyer = nullptr;  // none: outside any household read
  std::uint64_t epoque = 0;
  std::vector<std::pair<std::string, std::uint64_t>> tables;
  // Of those, the small ones also kept by their rows, as far as the read
  // read them: one whose version moved still stands while those columns of
  // its rows are the same (a member's note saved leaves the needs).
  struct Contenu {
    std::string table;
    std::vector<std::string> colonnes;  // "*": all of them
    std::string lignes;
  };
  std::vector<Contenu> contenus;
  bool valable = true;
};

// For a result about to be kept: the household tables the read running on
// this thread has read so far, each at the version its snapshot holds.
std::shared_ptr<const Provenance> provenance_courante();

// True when none of those tables has changed in the snapshot of the read
// running on this thread; what that read keeps next then depends on them too.
bool provenance_a_jour(const Provenance& provenance);

// While it lives on a thread inside a household read, what that read keeps
// stands only on the tables read since it began (kept answers found since
// included), and of the members on the columns read since, not on all the
// read has read before: for a part of a command
// whose result depends on nothing worked out before it but its key. The
// tables read inside still count for the read around it. Scopes nest.
class PorteeLecture {
 public:
  PorteeLecture();
  ~PorteeLecture();
  PorteeLecture(const PorteeLecture&) = delete;
  PorteeLecture& operator=(const PorteeLecture&) = delete;

  struct Tables;

 private:
  std::unique_ptr<Tables> tables_;  // none outside a read that tells its tables
};

// A result read once in a household read and used by several scoped parts
// of it (PorteeLecture): each use makes what the part keeps stand on the
// tables the result was read from, as if the part had read it itself.
template <class T>
class LuEnPartage {
 public:
  template <class Lire>
  static Resultat<LuEnPartage> lire(Lire&& lire) {
    PorteeLecture portee;
    Resultat<T> lu = lire();
    if (!lu) return echec(std::move(lu.error()));
    return LuEnPartage(std::move(*lu), provenance_courante());
  }

  const T& utiliser() const {
    (void)provenance_a_jour(*provenance_);
    return valeur_;
  }

 private:
  LuEnPartage(T valeur, std::shared_ptr<const Provenance> provenance)
      : valeur_(std::move(valeur)), provenance_(std::move(provenance)) {}
  T valeur_;
  std::shared_ptr<const Provenance> provenance_;
};

class LectureGardee {
 public:
  virtual void oublier() = 0;

 protected:
  LectureGardee();
  ~LectureGardee();
  LectureGardee(const LectureGardee&) = delete;
  LectureGardee& operator=(const LectureGardee&) = delete;
};

// Drops every kept result: nothing of a household stays in memory once its
// file is swapped out (locked, restored, wiped).
void oublier_lectures_gardees();

template <class Cle, class Valeur>
class DerniereLecture final : public LectureGardee {
 public:
  std::shared_ptr<const Valeur> chercher(const Cle& cle) const {
    std::shared_ptr<const Valeur> valeur;
    std::shared_ptr<const Provenance> provenance;
    {
      std::lock_guard verrou(mutex_);
      if (!cle_ || !(*cle_ == cle)) return nullptr;
      valeur = valeur_;
      provenance = provenance_;
    }
    if (!provenance || !provenance_a_jour(*provenance)) return nullptr;
    return valeur;
  }

  // Gives back what it keeps, for the caller to read without a copy.
  std::shared_ptr<const Valeur> garder(Cle cle, Valeur valeur) {
    auto gardee = std::make_shared<const Valeur>(std::move(valeur));
    auto provenance = provenance_courante();
    std::lock_guard verrou(mutex_);
    cle_ = std::move(cle);
    valeur_ = gardee;
    provenance_ = std::move(provenance);
    return gardee;
  }

  void oublier() override {
    std::shared_ptr<const Valeur> ancienne;
    std::lock_guard verrou(mutex_);
    cle_.reset();
    provenance_.reset();
    ancienne = std::exchange(valeur_, nullptr);
  }

 private:
  mutable std::mutex mutex_;
  std::optional<Cle> cle_;
  std::shared_ptr<const Valeur> valeur_;
  std::shared_ptr<const Provenance> provenance_;
};

// What `garde` keeps under `cle`, else what `lire()` gives, kept under `cle`
// when `encore_valable()` still holds once it is read (the day has not
// changed meanwhile). Without a key (a read outside the household's state,
// or inputs that nothing settles) it reads every time and keeps nothing.
template <class Cle, class Valeur, class Lire, class Valable>
Resultat<std::shared_ptr<const Valeur>> reprendre_ou_lire(DerniereLecture<Cle, Valeur>& garde,
                                                          const std::optional<Cle>& cle,
                                                          Lire&& lire, Valable&& encore_valable) {
  if (cle) {
    if (auto gardee = garde.chercher(*cle)) return gardee;
  }
  Resultat<Valeur> lu = lire();
  if (!lu) return echec(std::move(lu.error()));
  if (cle && encore_valable()) return garde.garder(*cle, std::move(*lu));
  return std::make_shared<const Valeur>(std::move(*lu));
}

// The same for one part of a larger read: what it keeps stands only on the
// tables the part itself reads, so a save elsewhere leaves it standing.
template <class Cle, class Valeur, class Lire, class Valable>
Resultat<std::shared_ptr<const Valeur>> reprendre_ou_lire_a_part(DerniereLecture<Cle, Valeur>& garde,
                                                                 const std::optional<Cle>& cle,
                                                                 Lire&& lire, Valable&& encore_valable) {
  PorteeLecture portee;
  return reprendre_ou_lire(garde, cle, std::forward<Lire>(lire), std::forward<Valable>(encore_valable));
}

}  // namespace kavelo::moteur
