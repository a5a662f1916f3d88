#pragma once
// A small wrapper over SQLite: one connection, prepared statements with
// numbered parameters (?1, ?2 ...), every failure returned as a value.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "erreur.hpp"
#include "fichier_atomique.hpp"
#include "secret.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace kavelo::moteur {

class Base;

// Told the name of each table a statement on the connection reads, for
// what is kept of a read to know what it came from.
class ObservateurTables {
 public:
  virtual void table_lue(std::string_view table) = 0;
  // A table a statement inserts in, updates or deletes from.
  virtual void table_ecrite(std::string_view table) = 0;
  // Each column of a table a statement reads, anywhere in it (an empty name
  // when it reads none, as a count does); told after table_lue.
  virtual void colonne_lue(std::string_view, std::string_view) {}

 protected:
  ~ObservateurTables() = default;
};

// True for well-formed UTF-8 (no overlong form, no surrogate, nothing past
// U+10FFFF): what SQLite's text columns are meant to hold.
bool texte_est_utf8(std::string_view texte);

// One value bound to a parameter or read from a column.
using ValeurSql = std::variant<std::nullptr_t, std::int64_t, double, std::string, Octets>;

// The storage class of a column's value, in the order of ValeurSql.
enum class GenreSql { Nul, Entier, Reel, Texte, Octets };

class Requete {
 public:
  Requete(Requete&& autre) noexcept;
  Requete& operator=(Requete&& autre) noexcept;
  Requete(const Requete&) = delete;
  Requete& operator=(const Requete&) = delete;
  ~Requete();

  // Parameters are numbered from 1, as ?1 in the statement.
  Requete& lier(int numero, std::nullptr_t);
  Requete& lier(int numero, std::int64_t valeur);
  Requete& lier(int numero, int valeur) { return lier(numero, static_cast<std::int64_t>(valeur)); }
  Requete& lier(int numero, double valeur);
  Requete& lier(int numero, std::string_view texte);
  Requete& lier(int numero, const char* texte) { return lier(numero, std::string_view(texte)); }
  Requete& lier(int numero, const std::string& texte) {
    return lier(numero, std::string_view(texte));
  }
  Requete& lier(int numero, std::span<const std::uint8_t> octets);
  // The same without copying the bytes: they must stay alive and unchanged
  // until the statement is reset, as inside `avec_requete_gardee`. For a
  // large picture or scan, whose copy would be one more pass over it.
  Requete& lier_sans_copie(int numero, std::span<const std::uint8_t> octets);
  Requete& lier(int numero, const ValeurSql& valeur);
  // Binds a secret text without copying it: it must outlive the statement's
  // run, and no copy is left behind in SQLite's memory.
  Requete& lier_secret(int numero, const TexteSecret& texte);
  template <class T>
  Requete& lier(int numero, const std::optional<T>& valeur) {
    return valeur ? lier(numero, *valeur) : lier(numero, nullptr);
  }

  // One step: true when a row is ready, false when the statement is done.
  Resultat<bool> pas();
  // Runs to the end, ignoring rows.
  Resultat<void> executer();
  // Hands every row to `lire` (Resultat<void>(const Requete&)); the first
  // failure, of a step or of `lire`, ends the walk and is returned.
  template <class F>
  Resultat<void> pour_chaque_ligne(F&& lire) {
    for (;;) {
      auto ligne = pas();
      if (!ligne) return echec(std::move(ligne.error()));
      if (!*ligne) return {};
      KAVELO_ESSAYER(lire(std::as_const(*this)));
    }
  }
  // Every row read by `lire` (Resultat<T>(const Requete&)), in order.
  template <class F>
  auto lire_lignes(F&& lire)
      -> Resultat<std::vector<typename std::invoke_result_t<F&, const Requete&>::value_type>> {
    std::vector<typename std::invoke_result_t<F&, const Requete&>::value_type> lignes;
    KAVELO_ESSAYER(pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
      auto valeur = lire(r);
      if (!valeur) return echec(std::move(valeur.error()));
      lignes.push_back(std::move(*valeur));
      return {};
    }));
    return lignes;
  }
  Requete& reinitialiser();

  bool est_nulle(int colonne) const;
  std::int64_t entier(int colonne) const;
  double reel(int colonne) const;
  std::string texte(int colonne) const;
  // The column's text, refused when its bytes are not valid UTF-8.
  Resultat<std::string> texte_utf8(int colonne) const;
  // The same without a copy: valid until the statement moves to another row.
  Resultat<std::string_view> vue_utf8(int colonne) const;
  // The column's text where SQLite holds it: valid until the next step.
  std::string_view vue(int colonne) const;
  Octets octets(int colonne) const;
  ValeurSql valeur(int colonne) const;
  // The storage class alone, without copying the value.
  GenreSql genre(int colonne) const;
  int nombre_colonnes() const;
  std::string nom_colonne(int colonne) const;

  struct Origine;  // the connection's own, opaque

 private:
  friend class Base;
  Requete(sqlite3* base, sqlite3_stmt* stmt, std::unique_ptr<Origine> origine);
  sqlite3* base_;
  sqlite3_stmt* stmt_;
  int erreur_liaison_ = 0;
  // Where it goes back once done with, to be taken again for the same text.
  std::unique_ptr<Origine> origine_;
};

class Base {
 public:
  // Opens (creating when missing) a database file, or ":memory:".
  static Resultat<Base> ouvrir(const std::filesystem::path& chemin, bool creer = true);
  static Resultat<Base> ouvrir_en_memoire();
  // Opens an existing database file for reading only.
  static Resultat<Base> ouvrir_en_lecture(const std::filesystem::path& chemin);

  Base(Base&& autre) noexcept;
  Base& operator=(Base&& autre) noexcept;
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;
  ~Base();

  // Gives the connection its raw key (the x'…' text); never through SQL text.
  Resultat<void> definir_cle(const TexteSecret& cle);

  // A statement done with goes back to a few kept on the connection, reset
  // and unbound, and is handed out again for the same text: a screen reads
  // through the same statements at every look.
  Resultat<Requete> preparer(std::string_view sql);
  // Hands `travail(Requete&)` the statement `sql`, kept prepared on this
  // connection from its first use: for a heavy one run often (a delete that
  // compiles its cascades and their triggers). It comes unbound and is reset
  // afterwards, so nothing read from it outlives the call. A use nested in
  // another of the same text gets a statement of its own.
  template <class F>
  auto avec_requete_gardee(std::string_view sql, F&& travail)
      -> std::invoke_result_t<F&, Requete&> {
    Requete* gardee = nullptr;
    KAVELO_LIRE(gardee, prendre_gardee(sql));
    std::optional<Requete> seule;
    if (gardee == nullptr) {
      auto preparee = preparer(sql);
      if (!preparee) return echec(std::move(preparee.error()));
      gardee = &seule.emplace(std::move(*preparee));
    }
    struct Rendre {
      Base& base;
      Requete& requete;
      bool gardee;
      ~Rendre() {
        requete.reinitialiser();
        if (gardee) base.rendre_gardee(requete);
      }
    } rendre{*this, *gardee, !seule};
    return travail(*gardee);
  }
  // Runs one or more statements without parameters.
  Resultat<void> executer(std::string_view sql);

  // Convenience reads of a single value from the first row.
  Resultat<std::optional<std::int64_t>> entier(std::string_view sql);
  Resultat<std::optional<std::string>> texte(std::string_view sql);

  std::int64_t dernier_id() const;
  int lignes_changees() const;
  // True for a database held in memory (no file behind the main schema).
  bool en_memoire() const;
  // True for a connection opened for reading only.
  bool lecture_seule() const;
  // True while a transaction is open on the connection.
  bool en_transaction() const;
  sqlite3* brut() const { return base_; }

  // Told, until set again, the tables read by what runs on the connection.
  void observer(ObservateurTables* observateur);
  ObservateurTables* observateur() const;

  // Runs `travail` inside BEGIN IMMEDIATE … COMMIT; rolls back on failure.
  template <class F>
  auto transaction(F&& travail) -> decltype(travail(*this)) {
    if (auto r = executer("BEGIN IMMEDIATE"); !r) return echec(std::move(r.error()));
    auto resultat = travail(*this);
    if (!resultat) {
      (void)executer("ROLLBACK");
      return resultat;
    }
    if (auto r = executer("COMMIT"); !r) {
      (void)executer("ROLLBACK");
      return echec(std::move(r.error()));
    }
    return resultat;
  }

  Erreur derniere_erreur() const;

  struct Connexion;  // the connection's own, opaque

 private:
  struct Gardees;
  explicit Base(sqlite3* base);
  // The kept statement for `sql`, prepared at its first use and marked in
  // use; null while it is in use already.
  Resultat<Requete*> prendre_gardee(std::string_view sql);
  void rendre_gardee(Requete& requete);
  sqlite3* base_ = nullptr;
  // Finalized before the connection closes.
  std::unique_ptr<Gardees> gardees_;
  // Shared with its statements, which find it gone once the connection is.
  std::shared_ptr<Connexion> connexion_;
};

}  // namespace kavelo::moteur
