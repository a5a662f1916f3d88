#include "base/sql.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kavelo::moteur {

namespace {

// A full disk shows as SQLITE_FULL, or as a failed write whose system error
// says so (a file past the size limit); a file that cannot be written as
// SQLITE_READONLY. Both are refusals the household can act on.
std::optional<Refus> refus_sqlite(sqlite3* base, int code) {
  if ((code & 0xFF) == SQLITE_FULL) return refus_disque_plein();
  if ((code & 0xFF) == SQLITE_READONLY) return refus_lecture_seule();
  if (base != nullptr && (code & 0xFF) == SQLITE_IOERR) {
    const int e = sqlite3_system_errno(base);
    if (e == ENOSPC || e == EDQUOT || e == EFBIG) return refus_disque_plein();
    if (e == EROFS) return refus_lecture_seule();
  }
  return std::nullopt;
}

Erreur erreur_sqlite(sqlite3* base, int code) {
  if (auto refus = refus_sqlite(base, code)) return Erreur(std::move(*refus));
  if (base != nullptr) return Erreur(sqlite3_errmsg(base));
  return Erreur(sqlite3_errstr(code));
}

// Well-formed UTF-8 only: no overlong form, no surrogate, nothing past U+10FFFF.
bool est_utf8(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    unsigned char min2 = 0x80, max2 = 0xBF;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) min2 = 0xA0;
      if (c == 0xED) max2 = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) min2 = 0x90;
      if (c == 0xF4) max2 = 0x8F;
    } else {
      return false;
    }
    if (i + n >= t.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto s = static_cast<unsigned char>(t[i + k]);
      const unsigned char bas = k == 1 ? min2 : 0x80;
      const unsigned char haut = k == 1 ? max2 : 0xBF;
      if (s < bas || s > haut) return false;
    }
    i += n + 1;
  }
  return true;
}

}  // namespace

// Named, not anonymous: the connection's records below hold it, and the
// batched build compiles this file as part of another.
namespace tables_sql {

// The tables a statement reads and writes, as its preparation named them.
struct TablesRequete {
  std::vector<std::string> lues;
  std::vector<std::string> ecrites;
  std::vector<std::pair<std::string, std::string>> colonnes_lues;  // table, column
  void ranger() {
    for (auto* liste : {&lues, &ecrites}) {
      std::ranges::sort(*liste);
      liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
    }
    std::ranges::sort(colonnes_lues);
    colonnes_lues.erase(std::unique(colonnes_lues.begin(), colonnes_lues.end()), colonnes_lues.end());
  }
};

}  // namespace tables_sql

// What a connection keeps beside SQLite's handle: who is told the tables its
// statements touch, and the statements done with, ready to be taken again.
struct Base::Connexion {
  static constexpr std::size_t kLibresAuPlus = 192;
  struct Libre {
    std::string sql;
    sqlite3_stmt* stmt;
    tables_sql::TablesRequete tables;
  };

  ObservateurTables* observateur = nullptr;
  // While a statement is prepared: the tables it names.
  tables_sql::TablesRequete* en_preparation = nullptr;
  std::list<Libre> libres;  // the last given back first
  std::unordered_multimap<std::string_view, std::list<Libre>::iterator> index;

  ~Connexion() { vider(); }

  void vider() {
    index.clear();
    for (Libre& l : libres) sqlite3_finalize(l.stmt);
    libres.clear();
  }

  void signaler(const tables_sql::TablesRequete& tables) const {
    if (observateur == nullptr) return;
    for (const std::string& t : tables.lues) observateur->table_lue(t);
    for (const std::string& t : tables.ecrites) observateur->table_ecrite(t);
    for (const auto& [t, colonne] : tables.colonnes_lues) observateur->colonne_lue(t, colonne);
  }

  std::optional<Libre> prendre(std::string_view sql) {
    const auto trouve = index.find(sql);
    if (trouve == index.end()) return std::nullopt;
    const auto place = trouve->second;
    index.erase(trouve);
    Libre libre = std::move(*place);
    libres.erase(place);
    return libre;
  }

  void rendre(Libre libre) {
    sqlite3_reset(libre.stmt);
    sqlite3_clear_bindings(libre.stmt);
    libres.push_front(std::move(libre));
    index.emplace(std::string_view(libres.front().sql), libres.begin());
    if (libres.size() <= kLibresAuPlus) return;
    const auto derniere = std::prev(libres.end());
    for (auto [debut, fin] = index.equal_range(std::string_view(derniere->sql)); debut != fin; ++debut) {
      if (debut->second == derniere) {
        index.erase(debut);
        break;
      }
    }
    sqlite3_finalize(derniere->stmt);
    libres.erase(derniere);
  }

  // Called by SQLite for each thing a statement being prepared does, and
  // for statements prepared while one runs (a full-text table's own).
  static int autoriser(void* contexte, int action, const char* a, const char* b, const char*,
                       const char*) {
    auto& c = *static_cast<Connexion*>(contexte);
    if (a == nullptr) return SQLITE_OK;
    const bool lue = action == SQLITE_READ;
    const bool ecrite = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE;
    if (!lue && !ecrite) return SQLITE_OK;
    if (c.en_preparation != nullptr) {
      (lue ? c.en_preparation->lues : c.en_preparation->ecrites).emplace_back(a);
      if (lue) c.en_preparation->colonnes_lues.emplace_back(a, b == nullptr ? "" : b);
    } else if (c.observateur != nullptr) {
      if (lue) {
        c.observateur->table_lue(a);
        c.observateur->colonne_lue(a, b == nullptr ? "" : b);
      } else {
        c.observateur->table_ecrite(a);
      }
    }
    return SQLITE_OK;
  }
};

struct Requete::Origine {
  std::weak_ptr<Base::Connexion> connexion;
  std::string sql;
  tables_sql::TablesRequete tables;
};

bool texte_est_utf8(std::string_view texte) {
  return est_utf8(texte);
}

// ---- Requete

Requete::Requete(sqlite3* base, sqlite3_stmt* stmt, std::unique_ptr<Origine> origine)
    : base_(base), stmt_(stmt), origine_(std::move(origine)) {}

Requete::Requete(Requete&& autre) noexcept
    : base_(autre.base_),
      stmt_(std::exchange(autre.stmt_, nullptr)),
      erreur_liaison_(autre.erreur_liaison_),
      origine_(std::move(autre.origine_)) {}

namespace {
// Back to its connection's free statements while the connection lives.
void liberer_requete(sqlite3_stmt* stmt, std::unique_ptr<Requete::Origine>& origine) {
  if (stmt == nullptr) return;
  if (origine) {
    if (auto connexion = origine->connexion.lock()) {
      connexion->rendre({std::move(origine->sql), stmt, std::move(origine->tables)});
      return;
    }
  }
  sqlite3_finalize(stmt);
}
}  // namespace

Requete& Requete::operator=(Requete&& autre) noexcept {
  if (this != &autre) {
    liberer_requete(stmt_, origine_);
    base_ = autre.base_;
    stmt_ = std::exchange(autre.stmt_, nullptr);
    erreur_liaison_ = autre.erreur_liaison_;
    origine_ = std::move(autre.origine_);
  }
  return *this;
}

Requete::~Requete() {
  liberer_requete(stmt_, origine_);
}

Requete& Requete::lier(int numero, std::nullptr_t) {
  if (int rc = sqlite3_bind_null(stmt_, numero); rc != SQLITE_OK) erreur_liaison_ = rc;
  return *this;
}

Requete& Requete::lier(int numero, std::int64_t valeur) {
  if (int rc = sqlite3_bind_int64(stmt_, numero, valeur); rc != SQLITE_OK) erreur_liaison_ = rc;
  return *this;
}

Requete& Requete::lier(int numero, double valeur) {
  if (int rc = sqlite3_bind_double(stmt_, numero, valeur); rc != SQLITE_OK) erreur_liaison_ = rc;
  return *this;
}

Requete& Requete::lier(int numero, std::string_view texte) {
  const int rc =
      sqlite3_bind_text64(stmt_, numero, texte.data(), texte.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) erreur_liaison_ = rc;
  return *this;
}

Requete& Requete::lier(int numero, std::span<const std::uint8_t> octets) {
  // An empty blob must stay a blob, not become NULL.
  static const std::uint8_t kVide = 0;
  const void* donnees = octets.empty() ? &kVide : octets.data();
  const int rc = sqlite3_bind_blob64(stmt_, numero, donnees, octets.size(), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) erreur_liaison_ = rc;
  return *this;
}

Requete& Requete::lier_sans_copie(int numero, std::span<const std::uint8_t> octets) {
  static const std::uint8_t kVide = 0;
  const void* donnees = octets.empty() ? &kVide : octets.data();
  const int rc = sqlite3_bind_blob64(stmt_, numero, donnees, octets.size(), SQLITE_STATIC);
  if (rc != SQLITE_OK) erreur_liaison_ = rc;
  return *this;
}

Requete& Requete::lier(int numero, const ValeurSql& valeur) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
          lier(numero, std::string_view(v));
        else if constexpr (std::is_same_v<T, Octets>)
          lier(numero, std::span<const std::uint8_t>(v));
        else
          lier(numero, v);
      },
      valeur);
  return *this;
}

Requete& Requete::lier_secret(int numero, const TexteSecret& texte) {
  const int rc = sqlite3_bind_text64(stmt_, numero, texte.vue().data(), texte.size(), SQLITE_STATIC,
                                     SQLITE_UTF8);
  if (rc != SQLITE_OK) erreur_liaison_ = rc;
  return *this;
}

Resultat<bool> Requete::pas() {
  if (erreur_liaison_ != SQLITE_OK) return echec(erreur_sqlite(nullptr, erreur_liaison_));
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return echec(erreur_sqlite(base_, rc));
}

Resultat<void> Requete::executer() {
  for (;;) {
    auto r = pas();
    if (!r) return echec(std::move(r.error()));
    if (!*r) return {};
  }
}

Requete& Requete::reinitialiser() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  erreur_liaison_ = SQLITE_OK;
  return *this;
}

bool Requete::est_nulle(int c) const {
  return sqlite3_column_type(stmt_, c) == SQLITE_NULL;
}
std::int64_t Requete::entier(int c) const {
  return sqlite3_column_int64(stmt_, c);
}
double Requete::reel(int c) const {
  return sqlite3_column_double(stmt_, c);
}

std::string Requete::texte(int c) const {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
  return t == nullptr ? std::string()
                      : std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c)));
}

std::string_view Requete::vue(int c) const {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
  return t == nullptr ? std::string_view()
                      : std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c)));
}

Resultat<std::string> Requete::texte_utf8(int c) const {
  auto vue = vue_utf8(c);
  if (!vue) return echec(std::move(vue.error()));
  return std::string(*vue);
}

Resultat<std::string_view> Requete::vue_utf8(int c) const {
  const std::string_view v = vue(c);
  if (!est_utf8(v)) return echec(Erreur("texte non UTF-8 dans la colonne " + nom_colonne(c)));
  return v;
}

Octets Requete::octets(int c) const {
  const auto* d = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, c));
  const int n = sqlite3_column_bytes(stmt_, c);
  return d == nullptr ? Octets() : Octets(d, d + n);
}

ValeurSql Requete::valeur(int c) const {
  switch (sqlite3_column_type(stmt_, c)) {
    case SQLITE_INTEGER:
      return entier(c);
    case SQLITE_FLOAT:
      return reel(c);
    case SQLITE_TEXT:
      return texte(c);
    case SQLITE_BLOB:
      return octets(c);
    default:
      return nullptr;
  }
}

GenreSql Requete::genre(int c) const {
  switch (sqlite3_column_type(stmt_, c)) {
    case SQLITE_INTEGER:
      return GenreSql::Entier;
    case SQLITE_FLOAT:
      return GenreSql::Reel;
    case SQLITE_TEXT:
      return GenreSql::Texte;
    case SQLITE_BLOB:
      return GenreSql::Octets;
    default:
      return GenreSql::Nul;
  }
}

int Requete::nombre_colonnes() const {
  return sqlite3_column_count(stmt_);
}
std::string Requete::nom_colonne(int c) const {
  const char* n = sqlite3_column_name(stmt_, c);
  return n == nullptr ? std::string() : std::string(n);
}

// ---- Base

struct Base::Gardees {
  struct Gardee {
    std::string sql;
    Requete requete;
    bool prise = false;
  };
  // Held by pointer: a statement in use keeps its address while others join.
  std::vector<std::unique_ptr<Gardee>> liste;
};

Resultat<Base> Base::ouvrir(const std::filesystem::path& chemin, bool creer) {
  sqlite3* brut = nullptr;
  int drapeaux = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
  if (creer) drapeaux |= SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(chemin.c_str(), &brut, drapeaux, nullptr);
  if (rc != SQLITE_OK) {
    Erreur e = erreur_sqlite(brut, rc);
    sqlite3_close_v2(brut);
    return echec(std::move(e).contexte("ouverture de " + texte_chemin(chemin)));
  }
  sqlite3_extended_result_codes(brut, 1);
  sqlite3_busy_timeout(brut, 5000);
  return Base(brut);
}

Resultat<Base> Base::ouvrir_en_memoire() {
  return ouvrir(":memory:", true);
}

Resultat<Base> Base::ouvrir_en_lecture(const std::filesystem::path& chemin) {
  sqlite3* brut = nullptr;
  const int rc =
      sqlite3_open_v2(chemin.c_str(), &brut, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    Erreur e = erreur_sqlite(brut, rc);
    sqlite3_close_v2(brut);
    return echec(std::move(e).contexte("ouverture de " + texte_chemin(chemin)));
  }
  sqlite3_extended_result_codes(brut, 1);
  sqlite3_busy_timeout(brut, 5000);
  return Base(brut);
}

Base::Base(sqlite3* base) : base_(base), connexion_(std::make_shared<Connexion>()) {
  if (base_ != nullptr) sqlite3_set_authorizer(base_, &Connexion::autoriser, connexion_.get());
}

Base::Base(Base&& autre) noexcept
    : base_(std::exchange(autre.base_, nullptr)),
      gardees_(std::move(autre.gardees_)),
      connexion_(std::move(autre.connexion_)) {}

Base& Base::operator=(Base&& autre) noexcept {
  if (this != &autre) {
    gardees_.reset();
    if (connexion_) connexion_->vider();
    sqlite3_close_v2(base_);
    base_ = std::exchange(autre.base_, nullptr);
    gardees_ = std::move(autre.gardees_);
    connexion_ = std::move(autre.connexion_);
  }
  return *this;
}

Base::~Base() {
  gardees_.reset();
  if (connexion_) connexion_->vider();
  // Statements still held elsewhere find it gone and finalize themselves.
  connexion_.reset();
  sqlite3_close_v2(base_);
}

void Base::observer(ObservateurTables* observateur) {
  if (connexion_) connexion_->observateur = observateur;
}

ObservateurTables* Base::observateur() const {
  return connexion_ ? connexion_->observateur : nullptr;
}

Resultat<void> Base::definir_cle(const TexteSecret& cle) {
  const int rc = sqlite3_key_v2(base_, "main", cle.vue().data(), static_cast<int>(cle.size()));
  if (rc != SQLITE_OK) return echec(erreur_sqlite(base_, rc));
  return {};
}

Resultat<Requete> Base::preparer(std::string_view sql) {
  if (!connexion_) return echec(erreur_sqlite(base_, SQLITE_MISUSE));
  Connexion& c = *connexion_;
  if (auto libre = c.prendre(sql)) {
    c.signaler(libre->tables);
    return Requete(base_, libre->stmt,
                   std::make_unique<Requete::Origine>(
                       Requete::Origine{connexion_, std::move(libre->sql), std::move(libre->tables)}));
  }
  tables_sql::TablesRequete tables;
  c.en_preparation = &tables;
  sqlite3_stmt* stmt = nullptr;
  const int rc =
      sqlite3_prepare_v3(base_, sql.data(), static_cast<int>(sql.size()), 0, &stmt, nullptr);
  c.en_preparation = nullptr;
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return echec(erreur_sqlite(base_, rc));
  }
  tables.ranger();
  c.signaler(tables);
  // Nothing to run (only a comment): nothing to keep either.
  if (stmt == nullptr) return Requete(base_, nullptr, nullptr);
  return Requete(base_, stmt,
                 std::make_unique<Requete::Origine>(
                     Requete::Origine{connexion_, std::string(sql), std::move(tables)}));
}

Resultat<Requete*> Base::prendre_gardee(std::string_view sql) {
  if (!gardees_) gardees_ = std::make_unique<Gardees>();
  for (auto& g : gardees_->liste) {
    if (g->sql != sql) continue;
    if (g->prise) return nullptr;
    g->prise = true;
    if (connexion_ && g->requete.origine_) connexion_->signaler(g->requete.origine_->tables);
    return &g->requete;
  }
  auto requete = preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  gardees_->liste.push_back(std::make_unique<Gardees::Gardee>(
      Gardees::Gardee{std::string(sql), std::move(*requete), true}));
  return &gardees_->liste.back()->requete;
}

void Base::rendre_gardee(Requete& requete) {
  for (auto& g : gardees_->liste) {
    if (&g->requete == &requete) g->prise = false;
  }
}

Resultat<void> Base::executer(std::string_view sql) {
  const std::string texte(sql);
  char* message = nullptr;
  const int rc = sqlite3_exec(base_, texte.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    auto refus = refus_sqlite(base_, rc);
    Erreur e = refus ? Erreur(std::move(*refus))
                     : Erreur(message != nullptr ? std::string(message) : std::string(sqlite3_errstr(rc)));
    sqlite3_free(message);
    return echec(std::move(e));
  }
  return {};
}

Resultat<std::optional<std::int64_t>> Base::entier(std::string_view sql) {
  auto r = preparer(sql);
  if (!r) return echec(std::move(r.error()));
  auto ligne = r->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne || r->est_nulle(0)) return std::optional<std::int64_t>{};
  return std::optional<std::int64_t>(r->entier(0));
}

Resultat<std::optional<std::string>> Base::texte(std::string_view sql) {
  auto r = preparer(sql);
  if (!r) return echec(std::move(r.error()));
  auto ligne = r->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne || r->est_nulle(0)) return std::optional<std::string>{};
  return std::optional<std::string>(r->texte(0));
}

std::int64_t Base::dernier_id() const {
  return sqlite3_last_insert_rowid(base_);
}
int Base::lignes_changees() const {
  return sqlite3_changes(base_);
}

bool Base::en_memoire() const {
  const char* fichier = sqlite3_db_filename(base_, "main");
  return fichier == nullptr || *fichier == '\0';
}

bool Base::lecture_seule() const {
  return sqlite3_db_readonly(base_, "main") == 1;
}

bool Base::en_transaction() const {
  return sqlite3_get_autocommit(base_) == 0;
}
Erreur Base::derniere_erreur() const {
  return erreur_sqlite(base_, base_ != nullptr ? sqlite3_extended_errcode(base_) : SQLITE_ERROR);
}

}  // namespace kavelo::moteur
