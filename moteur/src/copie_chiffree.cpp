#include "copie_chiffree.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "chiffrement.hpp"
#include "fichier_atomique.hpp"
#include "foyer.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

fs::path avec_suffixe(const fs::path& chemin, std::string_view suffixe) {
  fs::path p = chemin;
  p += suffixe;
  return p;
}

Erreur erreur_errno() {
  return Erreur::systeme({errno, std::generic_category()});
}

// The SQLite URI of a file: every byte but the unreserved ones and "/" is
// percent-encoded, so "?", "#" and "%" in a name keep their meaning.
std::string uri_fichier(const fs::path& chemin) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : chemin.native()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~' || c == '/') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0x0F];
    }
  }
  return uri;
}

// A name between double quotes, its own double quotes doubled.
std::string nom_sql(std::string_view nom) {
  std::string t = "\"";
  for (char c : nom) {
    t += c;
    if (c == '"') t += '"';
  }
  return t + "\"";
}

Resultat<std::int64_t> compter(Base& base, const std::string& table) {
  auto r = base.entier("SELECT count(*) FROM " + nom_sql(table));
  if (!r) return echec(std::move(r.error()));
  return r->value_or(0);
}

Resultat<void> synchroniser_fichier(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return echec(erreur_errno());
  const int rc = ::fsync(fd);
  const Erreur e = erreur_errno();
  ::close(fd);
  if (rc != 0) return echec(e);
  return {};
}

Resultat<void> renommer(const fs::path& de, const fs::path& vers) {
  if (::rename(de.c_str(), vers.c_str()) != 0) return echec(erreur_errno());
  synchroniser_dossier(vers.parent_path());
  return {};
}

bool existe(const fs::path& chemin) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(chemin, ec));
}

// B: the plain database is copied, checked, and the copy takes its name.
Resultat<void> deplacer_en_chiffre(const fs::path& base, const fs::path& copie,
                                   const fs::path& clair, const Cle32& cle) {
  KAVELO_ESSAYER(supprimer_fichier(copie));
  KAVELO_ESSAYER(supprimer_fichier(avec_suffixe(copie, "-journal")));
  {
    auto source = Base::ouvrir(base, true);
    if (!source) return echec(std::move(source.error()));
    KAVELO_ESSAYER(source->executer("PRAGMA busy_timeout = 10000"));
    if (!est_utf8_valide(copie.native())) return echec(Erreur("chemin de la base non UTF-8"));
    KAVELO_ESSAYER(exporter_vers_chiffree(*source, copie, cle));
  }
  if (auto controle = controler_base_chiffree(base, copie, cle); !controle) {
    return echec(std::move(controle.error()).contexte("contrôle de la base chiffrée"));
  }
  KAVELO_ESSAYER(synchroniser_fichier(copie));
  KAVELO_ESSAYER(renommer(base, clair));
  KAVELO_ESSAYER(renommer(copie, base));
  return effacer_fichier_surement(clair);
}

}  // namespace

Resultat<EtatBase> base_est_en_clair(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return EtatBase::Absente;
    return echec(erreur_errno().contexte("lecture de " + texte_chemin(chemin)));
  }
  char debut[16];
  std::size_t lu = 0;
  while (lu < sizeof debut) {
    const ssize_t n = ::read(fd, debut + lu, sizeof debut - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const Erreur e = erreur_errno();
      ::close(fd);
      return echec(e);
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  ::close(fd);
  static constexpr std::string_view kEnTete("SQLite format 3\0", 16);
  if (lu == 0 || (lu == sizeof debut && std::string_view(debut, lu) == kEnTete))
    return EtatBase::EnClair;
  return EtatBase::Chiffree;
}

Resultat<std::int64_t> lire_version_schema(Base& base) {
  auto r = base.entier("PRAGMA main.user_version");
  if (!r) return echec(std::move(r.error()));
  return r->value_or(0);
}

Resultat<void> exporter_vers_chiffree(Base& source, const fs::path& copie, const Cle32& cle) {
  // SQLite copies the whole database, schema, rows and header values such as
  // user_version included, into a new file opened with the URI's cipher and
  // raw key (x'…', percent-encoded).
  const TexteSecret cle_base = cle_base_sqlcipher(cle);
  const std::string_view hex = cle_base.vue().substr(2, 64);
  std::string brut = uri_fichier(copie) + "?cipher=sqlcipher&legacy=4&key=x%27";
  brut += hex;
  brut += "%27";
  const TexteSecret uri(std::move(brut));
  auto vacuum = source.preparer("VACUUM INTO ?1");
  if (!vacuum) return echec(std::move(vacuum.error()));
  vacuum->lier(1, uri.vue());
  auto fait = vacuum->executer();
  vacuum->reinitialiser();  // drops the bound key text held by SQLite
  if (!fait) return echec(std::move(fait.error()));
  // Checked, not assumed: the copy keeps the version the schema step relies on.
  auto version = lire_version_schema(source);
  if (!version) return echec(std::move(version.error()));
  auto relue = ouvrir_base_chiffree(copie, cle);
  if (!relue) return echec(std::move(relue.error()));
  auto version_copie = lire_version_schema(*relue);
  if (!version_copie) return echec(std::move(version_copie.error()));
  if (*version_copie != *version) {
    KAVELO_ESSAYER(relue->executer("PRAGMA main.user_version = " + std::to_string(*version)));
  }
  return {};
}

Resultat<void> controler_base_chiffree(const fs::path& clair, const fs::path& chiffree,
                                       const Cle32& cle) {
  auto source = Base::ouvrir(uri_fichier(clair) + "?mode=ro", false);
  if (!source) return echec(std::move(source.error()));
  auto copie = Base::ouvrir(uri_fichier(chiffree) + "?mode=ro", false);
  if (!copie) return echec(std::move(copie.error()));
  KAVELO_ESSAYER(appliquer_cle_base(*copie, cle));
  auto controle = copie->texte("PRAGMA quick_check");
  if (!controle) return echec(std::move(controle.error()));
  if (controle->value_or("") != "ok")
    return echec(Erreur("copie chiffrée endommagée : " + controle->value_or("")));

  auto tables = source->preparer(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  if (!tables) return echec(std::move(tables.error()));
  for (;;) {
    auto ligne = tables->pas();
    if (!ligne) return echec(std::move(ligne.error()));
    if (!*ligne) break;
    const std::string table = tables->texte(0);
    auto n = compter(*source, table);
    if (!n) return echec(std::move(n.error()));
    auto m = compter(*copie, table);
    if (!m) return echec(std::move(m.error()).contexte("table " + table + " absente de la copie"));
    if (*n != *m) {
      return echec(Erreur("table " + table + " : " + std::to_string(*n) +
                          " lignes avant chiffrement, " + std::to_string(*m) + " après"));
    }
  }
  return {};
}

Resultat<void> chiffrer_base_en_place(const fs::path& base, const Cle32& cle) {
  const fs::path copie = avec_suffixe(base, ".chiffrement");
  const fs::path clair = avec_suffixe(base, ".clair");
  // At most two rounds: C can put the plain file back once, then B moves it.
  for (int tour = 0; tour < 3; ++tour) {
    if (!existe(clair)) {
      auto etat = base_est_en_clair(base);
      if (!etat) return echec(std::move(etat.error()));
      if (*etat != EtatBase::EnClair) return supprimer_fichier(copie);
      return deplacer_en_chiffre(base, copie, clair, cle);
    }
    // An earlier move stopped after the plain file was set aside.
    auto etat = base_est_en_clair(base);
    if (!etat) return echec(std::move(etat.error()));
    switch (*etat) {
      case EtatBase::Chiffree: {
        {
          auto relue = ouvrir_base_chiffree(base, cle);
          if (!relue) {
            return echec(
                std::move(relue.error())
                    .contexte(texte_chemin(base) + " n'a pas pu être relue après chiffrement"));
          }
        }
        KAVELO_ESSAYER(effacer_fichier_surement(clair));
        return supprimer_fichier(copie);
      }
      case EtatBase::EnClair:
        return echec(
            Erreur(texte_chemin(base) + " et " + texte_chemin(clair) +
                   " sont tous deux en clair : à départager à la main avant de chiffrer."));
      case EtatBase::Absente:
        if (existe(copie) && controler_base_chiffree(clair, copie, cle)) {
          KAVELO_ESSAYER(renommer(copie, base));
          return effacer_fichier_surement(clair);
        }
        // No sound copy: the plain file takes its name back and moves again.
        KAVELO_ESSAYER(renommer(clair, base));
        break;
    }
  }
  return echec(Erreur("déplacement de la base en boucle"));
}

}  // namespace kavelo::moteur
