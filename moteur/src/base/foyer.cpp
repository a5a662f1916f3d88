#include "base/foyer.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <variant>

#include "base/schema_foyer.hpp"
#include "chiffrement/chiffrement.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

Resultat<void> appliquer_cle_base(Base& base, const Cle32& cle_coffre) {
  // The key reaches SQLite through its key interface, never through SQL text.
  KAVELO_ESSAYER(base.definir_cle(cle_base_sqlcipher(cle_coffre)));

  // Reading the schema table is the first access that decrypts a page. Why it
  // failed is deliberately dropped: a wrong key and a damaged file look alike.
  auto preuve = base.preparer("SELECT count(*) FROM sqlite_master");
  if (!preuve) return echec(Erreur(std::string(kCleIncorrecte)));
  auto ligne = preuve->pas();
  if (!ligne || !*ligne || !std::holds_alternative<std::int64_t>(preuve->valeur(0))) {
    return echec(Erreur(std::string(kCleIncorrecte)));
  }
  return {};
}

namespace {

// Appends the "file:" URI of `chemin`, every byte outside the unreserved
// set escaped.
void ajouter_uri_fichier(std::string& uri, const fs::path& chemin) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  uri += "file:";
  for (unsigned char c : chemin.native()) {
    const bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    if (libre) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0x0F];
    }
  }
}

// Each page read from the file is authenticated and decrypted again; a cache
// that holds a large household's tables keeps repeated reads off that path.
Resultat<void> garder_pages_en_cache(Base& base) {
  return base.executer("PRAGMA cache_size = -16384");
}

}  // namespace

Resultat<Base> ouvrir_base_chiffree(const fs::path& chemin, const Cle32& cle_coffre) {
  if (const fs::path parent = chemin.parent_path(); !parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return echec(Erreur::systeme(ec));
  }
  auto base = Base::ouvrir(chemin, true);
  if (!base) return base;
  // On failure the connection is dropped, which closes it without a write.
  KAVELO_ESSAYER(appliquer_cle_base(*base, cle_coffre));
  KAVELO_ESSAYER(garder_pages_en_cache(*base));
  return base;
}

Resultat<Base> ouvrir_base_foyer_en_lecture(const fs::path& chemin, const Cle32& cle_coffre) {
  auto base = Base::ouvrir_en_lecture(chemin);
  if (!base) return base;
  // A reader waits out a long write's commit rather than fail.
  sqlite3_busy_timeout(base->brut(), kAttenteLectureMs);
  if (auto cle = appliquer_cle_base(*base, cle_coffre); !cle) {
    // A file in WAL mode needs its shared-memory index beside it, which a
    // folder that cannot be written cannot hold. With no log left to take
    // in, nobody can change the file there: it is read as it stands.
    std::error_code ec;
    fs::path journal = chemin;
    journal += "-wal";
    if (fs::exists(journal, ec) || ::access(chemin.parent_path().c_str(), W_OK) == 0)
      return echec(std::move(cle.error()));
    std::string uri;
    ajouter_uri_fichier(uri, chemin);
    uri += "?immutable=1";
    base = Base::ouvrir_en_lecture(fs::path(uri));  // URIs are on in this build
    if (!base) return base;
    KAVELO_ESSAYER(appliquer_cle_base(*base, cle_coffre));
  }
  KAVELO_ESSAYER(garder_pages_en_cache(*base));
  auto version = base->entier("PRAGMA user_version");
  if (!version) return echec(std::move(version.error()));
  if (version->value_or(0) != kVersionSchemaFoyer) {
    return echec(Erreur("base d'une autre version, impossible à mettre à jour en lecture seule"));
  }
  return base;
}

Resultat<Base> ouvrir_base_foyer_pour_report(const fs::path& chemin, const Cle32& cle_coffre) {
  auto base = Base::ouvrir(chemin, false);
  if (!base) return base;
  KAVELO_ESSAYER(appliquer_cle_base(*base, cle_coffre));
  return base;
}

Resultat<Base> ouvrir_base_en_memoire() {
  auto base = Base::ouvrir_en_memoire();
  if (!base) return base;
  return preparer_base_foyer(std::move(*base));
}

// ---- Copies

namespace {

Erreur erreur_errno(int code) {
  return Erreur::systeme(std::error_code(code, std::generic_category()));
}

// The first row of "PRAGMA quick_check": "ok" for a sound database.
Resultat<std::string> controle_rapide(Base& base) {
  auto texte = base.texte("PRAGMA quick_check");
  if (!texte) return echec(std::move(texte.error()));
  return texte->value_or("");
}

std::string nom_sql(std::string_view nom) {
  std::string s = "\"";
  for (char c : nom) {
    s += c;
    if (c == '"') s += '"';
  }
  return s + "\"";
}

Resultat<std::vector<std::string>> liste_tables(Base& base) {
  auto requete = base.preparer(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lire_lignes([](const Requete& r) { return Resultat<std::string>(r.texte(0)); });
}

Resultat<std::int64_t> compter_table(Base& base, const std::string& table) {
  auto n = base.entier("SELECT count(*) FROM " + nom_sql(table));
  if (!n) return echec(std::move(n.error()));
  return n->value_or(0);
}

// Counts every table of `reference` in both databases; the first difference
// is the failure, worded by `ecart(table, n, m)`.
template <class Ecart>
Resultat<void> comparer_comptes(Base& reference, Base& copie, Ecart ecart) {
  auto tables = liste_tables(reference);
  if (!tables) return echec(std::move(tables.error()));
  for (const std::string& table : *tables) {
    auto n = compter_table(reference, table);
    if (!n) return echec(std::move(n.error()));
    auto m = compter_table(copie, table);
    if (!m) return echec(std::move(m.error()).contexte("table " + table + " absente de la copie"));
    if (*n != *m) return echec(Erreur(ecart(table, *n, *m)));
  }
  return {};
}

Resultat<void> verifier_chemin_utf8(const fs::path& chemin) {
  if (!texte_est_utf8(chemin.native())) return echec(Erreur("chemin de la base non UTF-8"));
  return {};
}

// The "file:" URI that opens `chemin` under the raw key of `cle`. It holds
// the key: built in place in a buffer that is wiped, never copied around.
TexteSecret uri_avec_cle(const fs::path& chemin, const Cle32& cle) {
  const TexteSecret texte_cle = cle_base_sqlcipher(cle);
  std::string uri;
  uri.reserve(5 + 3 * chemin.native().size() + 40 + 3 * texte_cle.size());
  ajouter_uri_fichier(uri, chemin);
  uri += "?cipher=sqlcipher&legacy=4&key=";
  for (char c : texte_cle.vue()) {
    if (c == '\'')
      uri += "%27";
    else
      uri += c;
  }
  return TexteSecret(std::move(uri));
}

// VACUUM INTO does not flush what it wrote.
Resultat<void> vider_sur_disque(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return echec(erreur_errno(errno).contexte("écriture de " + texte_chemin(chemin)));
  const int rc = ::fsync(fd);
  const int code = errno;
  ::close(fd);
  if (rc != 0) return echec(erreur_errno(code).contexte("écriture de " + texte_chemin(chemin)));
  return {};
}

}  // namespace

Resultat<EtatBase> base_est_en_clair(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return EtatBase::Absente;
    return echec(erreur_errno(errno).contexte("lecture de " + texte_chemin(chemin)));
  }
  char debut[16];
  std::size_t lu = 0;
  while (lu < sizeof debut) {
    const ssize_t n = ::read(fd, debut + lu, sizeof debut - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      ::close(fd);
      return echec(erreur_errno(code));
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  ::close(fd);
  static constexpr std::string_view kEnTete("SQLite format 3\0", 16);
  if (lu == 0 || std::string_view(debut, lu) == kEnTete) return EtatBase::EnClair;
  return EtatBase::Chiffree;
}

Resultat<std::int64_t> lire_version_schema(Base& base) {
  auto version = base.entier("PRAGMA main.user_version");
  if (!version) return echec(std::move(version.error()));
  return version->value_or(0);
}

Resultat<void> exporter_vers_chiffree(Base& source, const fs::path& chemin,
                                      const Cle32& cle_copie) {
  KAVELO_ESSAYER(verifier_chemin_utf8(chemin));
  // The destination and its key travel as one bound URI, never as SQL text.
  const TexteSecret uri = uri_avec_cle(chemin, cle_copie);
  auto requete = source.preparer("VACUUM INTO ?1");
  if (!requete) return echec(std::move(requete.error()));
  KAVELO_ESSAYER(requete->lier_secret(1, uri).executer());
  return vider_sur_disque(chemin);
}

Resultat<void> verifier_copie_chiffree(Base& source, const fs::path& copie,
                                       const Cle32& cle_copie) {
  // Opened without creating: checking a missing copy must not make one.
  auto base = Base::ouvrir(copie, false);
  if (!base) return echec(std::move(base.error()));
  KAVELO_ESSAYER(appliquer_cle_base(*base, cle_copie));
  auto controle = controle_rapide(*base);
  if (!controle) return echec(std::move(controle.error()));
  if (*controle != "ok") return echec(Erreur("copie endommagée : " + *controle));
  return comparer_comptes(
      source, *base, [](const std::string& table, std::int64_t n, std::int64_t m) {
        return "table " + table + " : " + std::to_string(n) + " lignes dans la source, " +
               std::to_string(m) + " dans la copie";
      });
}

Resultat<void> copier_base_chiffree(Base& source, const fs::path& copie, const Cle32& cle_copie) {
  KAVELO_ESSAYER(verifier_chemin_utf8(copie));
  const fs::path provisoire = chemin_provisoire(copie);
  KAVELO_ESSAYER(effacer_fichier_surement(provisoire));

  auto resultat = exporter_vers_chiffree(source, provisoire, cle_copie);
  if (resultat) resultat = verifier_copie_chiffree(source, provisoire, cle_copie);
  if (resultat) {
    std::error_code ec;
    fs::rename(provisoire, copie, ec);
    if (ec) resultat = echec(Erreur::systeme(ec).contexte("écriture de " + texte_chemin(copie)));
  }
  if (!resultat) {
    (void)effacer_fichier_surement(provisoire);
    return resultat;
  }
  synchroniser_dossier(copie.parent_path().empty() ? fs::path(".") : copie.parent_path());
  return {};
}

Resultat<void> exporter_base_chiffree(const fs::path& source, const Cle32& cle_source,
                                      const Cle32& cle_copie, const fs::path& copie) {
  Resultat<void> resultat = [&]() -> Resultat<void> {
    auto base = Base::ouvrir(source, false);
    if (!base) return echec(std::move(base.error()));
    KAVELO_ESSAYER(appliquer_cle_base(*base, cle_source));
    // Another connection to the same file may be writing: wait for it.
    sqlite3_busy_timeout(base->brut(), 10000);
    // The copy is one snapshot, but its check counts the live file: a save
    // that lands in between makes them differ without any fault. Such a
    // copy is made again; a difference with no save in between is a fault.
    constexpr int kEssais = 5;
    Resultat<void> copie_faite;
    for (int essai = 0; essai < kEssais; ++essai) {
      auto avant = base->entier("PRAGMA data_version");
      if (!avant) return echec(std::move(avant.error()));
      copie_faite = copier_base_chiffree(*base, copie, cle_copie);
      if (copie_faite) return copie_faite;
      auto apres = base->entier("PRAGMA data_version");
      if (!apres) return echec(std::move(apres.error()));
      if (*apres == *avant) return copie_faite;
    }
    return copie_faite;
  }();
  if (!resultat) (void)effacer_fichier_surement(copie);
  return resultat;
}

Resultat<void> installer_base_sauvegarde(const fs::path& recue, const Cle32& cle_recue,
                                         const fs::path& destination, const Cle32& cle_appareil) {
  Resultat<void> resultat = [&]() -> Resultat<void> {
    auto base = Base::ouvrir(recue, false);
    if (!base) return echec(std::move(base.error()).contexte("base de la sauvegarde illisible"));
    if (auto cle = appliquer_cle_base(*base, cle_recue); !cle)
      return echec(std::move(cle.error()).contexte("base de la sauvegarde illisible"));
    auto controle = controle_rapide(*base);
    if (!controle) return echec(std::move(controle.error()));
    if (*controle != "ok") return echec(Erreur("base de la sauvegarde endommagée : " + *controle));
    return copier_base_chiffree(*base, destination, cle_appareil);
  }();
  auto effacement = effacer_fichier_surement(recue);
  if (!effacement) return effacement;
  return resultat;
}

Resultat<void> controler_base_chiffree(const fs::path& clair, const fs::path& chiffree,
                                       const Cle32& cle) {
  auto base_claire = Base::ouvrir_en_lecture(clair);
  if (!base_claire) return echec(std::move(base_claire.error()));
  auto base_chiffree = Base::ouvrir_en_lecture(chiffree);
  if (!base_chiffree) return echec(std::move(base_chiffree.error()));
  KAVELO_ESSAYER(appliquer_cle_base(*base_chiffree, cle));
  auto controle = controle_rapide(*base_chiffree);
  if (!controle) return echec(std::move(controle.error()));
  if (*controle != "ok") return echec(Erreur("copie chiffrée endommagée : " + *controle));
  return comparer_comptes(*base_claire, *base_chiffree,
                          [](const std::string& table, std::int64_t n, std::int64_t m) {
                            return "table " + table + " : " + std::to_string(n) +
                                   " lignes avant chiffrement, " + std::to_string(m) + " après";
                          });
}

Resultat<void> nouveau_numero_appareil(const fs::path& chemin, const Cle32& cle) {
  auto base = ouvrir_base_chiffree(chemin, cle);
  if (!base) return echec(std::move(base.error()));
  auto horloge = base->entier("SELECT count(*) FROM sqlite_master WHERE name = 'synchro_horloge'");
  if (!horloge) return echec(std::move(horloge.error()));
  if (horloge->value_or(0) < 1) return {};
  return base->executer(
      "UPDATE synchro_horloge SET appareil = 1 + abs(random() % 9007199254740990)");
}

}  // namespace kavelo::moteur
