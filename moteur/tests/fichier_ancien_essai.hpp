#pragma once
// A household file as an older version left it, then opened by this one: the
// fixture of every schema change. The test writes the old shape or the old
// rows with plain SQL; `rouvrir` runs the whole schema step on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "base/sql.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur::test_foyer {

class FichierAncien : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
  std::filesystem::path chemin = dossier / "foyer" / "foyer.sqlite";

  // The file opened without the schema step: what an older version sees.
  Base ouvrir_sans_schema() {
    auto base = ouvrir_base_chiffree(chemin, cle_essai(7));
    EXPECT_TRUE(base) << base.error().texte();
    return std::move(*base);
  }

  // An empty file made with `sql` alone (an older shape of the schema).
  void creer_ancien(std::string_view sql) {
    Base base = ouvrir_sans_schema();
    executer(base, sql);
  }

  // Today's schema holding the rows that `sql` writes, as a file of the
  // version before the data migrations (none of them recorded yet), or, with
  // `migrations_faites`, of a version that had already run the recorded ones.
  void creer_avec_lignes(std::string_view sql, bool migrations_faites = false) {
    Base base = rouvrir();
    if (!migrations_faites) executer(base, "DROP TABLE migrations_locales");
    executer(base, sql);
  }

  Resultat<Base> ouvrir_avec_schema() {
    auto base = ouvrir_base_chiffree(chemin, cle_essai(7));
    if (!base) return base;
    return preparer_base_foyer(std::move(*base));
  }

  // Opens the file with the schema step, which must succeed.
  Base rouvrir() {
    auto base = ouvrir_avec_schema();
    EXPECT_TRUE(base) << base.error().texte();
    if (!base) return std::move(*ouvrir_base_en_memoire());
    return std::move(*base);
  }
};

// Every row of every table, table by table, as text: two equal dumps mean
// that nothing was written in between.
inline std::map<std::string, std::string> contenu_tables(Base& base) {
  std::map<std::string, std::string> contenu;
  for (const std::string& table :
       liste(base, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
    auto requete = base.preparer("SELECT * FROM \"" + table + "\" ORDER BY rowid");
    if (!requete) requete = base.preparer("SELECT * FROM \"" + table + "\"");
    EXPECT_TRUE(requete) << table;
    if (!requete) continue;
    std::string& texte = contenu[table];
    for (auto ligne = requete->pas(); ligne && *ligne; ligne = requete->pas()) {
      for (int c = 0; c < requete->nombre_colonnes(); ++c) {
        texte += requete->est_nulle(c) ? "∅" : requete->texte(c);
        texte += '|';
      }
      texte += '\n';
    }
  }
  return contenu;
}

// The columns of a table as pragma_table_info gives them, in order.
inline std::string colonnes_table(Base& base, std::string_view table) {
  std::string texte;
  auto requete = base.preparer(
      "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || coalesce(dflt_value, '∅') || "
      "' ' || pk FROM pragma_table_info(?1)");
  EXPECT_TRUE(requete);
  if (!requete) return texte;
  requete->lier(1, table);
  for (auto ligne = requete->pas(); ligne && *ligne; ligne = requete->pas()) {
    texte += requete->texte(0) + "\n";
  }
  return texte;
}

}  // namespace kavelo::moteur::test_foyer
