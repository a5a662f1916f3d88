#pragma once
// Tables compiled into the program, read once on first use. A table that
// does not read is a refusal for the commands that need it; everything else
// goes on working, so a damaged install never stops the whole program.

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo {

// "Données intégrées illisibles : {table}. Réinstallez Kavelo."
Refus refus_donnees_integrees(std::string_view table);

// What every built-in table offers whatever its record: its name, whether
// it reads, and the tests' seam.
class TableIntegreeBase {
 public:
  virtual ~TableIntegreeBase() = default;
  virtual std::string_view nom() const = 0;
  // The compiled-in bytes, for the tests that damage a copy.
  virtual std::string_view octets() const = 0;
  virtual Resultat<void> verifier() const = 0;
  // For the tests: read this text instead of the compiled-in bytes (none
  // gives them back). Earlier readings stay alive for references still held.
  virtual void remplacer_pour_essai(std::optional<std::string> texte) const = 0;
};

// One built-in table: its name (the data file, as the refusal shows it), its
// compiled-in bytes and the reader that makes the record from them. The
// reader may throw or return a failure; either becomes the refusal, the
// detail going to the error stream.
template <class T>
class TableIntegree final : public TableIntegreeBase {
 public:
  using Lecteur = Resultat<T> (*)(std::string_view texte);

  TableIntegree(std::string_view nom, std::string_view octets, Lecteur lire)
      : nom_(nom), octets_(octets), lire_(lire) {}

  TableIntegree(const TableIntegree&) = delete;
  TableIntegree& operator=(const TableIntegree&) = delete;

  std::string_view nom() const override { return nom_; }
  std::string_view octets() const override { return octets_; }

  Resultat<void> verifier() const override {
    const Resultat<T>& lu = lire();
    if (!lu) return echec(lu.error());
    return {};
  }

  // The table, or the refusal. Read once; later calls do not lock.
  const Resultat<T>& lire() const {
    if (const Resultat<T>* lu = courant_.load(std::memory_order_acquire)) return *lu;
    std::lock_guard verrou(mutex_);
    if (const Resultat<T>* lu = courant_.load(std::memory_order_relaxed)) return *lu;
    return publier(
        lire_texte(remplacement_ != nullptr ? std::string_view(*remplacement_) : octets_));
  }

  // The table by address, or the refusal: cheap to pass along.
  Resultat<const T*> acces() const {
    const Resultat<T>& lu = lire();
    if (!lu) return echec(lu.error());
    return &*lu;
  }

  void remplacer_pour_essai(std::optional<std::string> texte) const override {
    std::lock_guard verrou(mutex_);
    // Kept as long as the table: a record may hold views into its text.
    if (texte) {
      textes_.push_back(std::make_unique<std::string>(std::move(*texte)));
      remplacement_ = textes_.back().get();
    } else {
      remplacement_ = nullptr;
    }
    courant_.store(nullptr, std::memory_order_release);
  }

 private:
  Resultat<T> lire_texte(std::string_view texte) const {
    std::string detail;
    try {
      auto lu = lire_(texte);
      if (lu) return lu;
      detail = lu.error().texte();
    } catch (const std::exception& e) {
      detail = e.what();
    }
    std::fprintf(stderr, "%.*s : %s\n", static_cast<int>(nom_.size()), nom_.data(), detail.c_str());
    return echec(Erreur(refus_donnees_integrees(nom_)));
  }

  const Resultat<T>& publier(Resultat<T> lu) const {
    lectures_.push_back(std::make_unique<Resultat<T>>(std::move(lu)));
    courant_.store(lectures_.back().get(), std::memory_order_release);
    return *lectures_.back();
  }

  std::string_view nom_;
  std::string_view octets_;
  Lecteur lire_;
  mutable std::mutex mutex_;
  mutable std::atomic<const Resultat<T>*> courant_{nullptr};
  mutable std::vector<std::unique_ptr<Resultat<T>>> lectures_;
  mutable std::vector<std::unique_ptr<std::string>> textes_;
  mutable const std::string* remplacement_ = nullptr;
};

}  // namespace kavelo
