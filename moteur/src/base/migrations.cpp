#include "base/migrations.hpp"

#include <string>

#include "synchro/synchro_foyer.hpp"

namespace kavelo::moteur {

Resultat<void> avec_journal_suspendu(Base& base, const TravailMigration& travail) {
  auto journal = base.entier(
      "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'journal_etat'");
  if (!journal) return echec(std::move(journal.error()));
  if (journal->value_or(0) == 0) return travail(base);
  KAVELO_ESSAYER(suspendre_journal(base, true));
  auto fait = travail(base);
  auto repris = suspendre_journal(base, false);
  if (!repris) return repris;
  return fait;
}

Resultat<bool> migration_faite(Base& base, std::string_view cle) {
  KAVELO_ESSAYER(
      base.executer("CREATE TABLE IF NOT EXISTS migrations_locales (cle TEXT PRIMARY KEY)"));
  auto requete = base.preparer("SELECT EXISTS (SELECT 1 FROM migrations_locales WHERE cle = ?1)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, cle);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  return *ligne && requete->entier(0) != 0;
}

Resultat<void> dans_un_point_de_sauvegarde(Base& base, std::string_view nom,
                                           const TravailMigration& travail) {
  const std::string n(nom);
  KAVELO_ESSAYER(base.executer("SAVEPOINT " + n));
  auto fait = travail(base);
  if (!fait) {
    auto annule = base.executer("ROLLBACK TO " + n + "; RELEASE " + n);
    if (!annule) return annule;
    return fait;
  }
  return base.executer("RELEASE " + n);
}

Resultat<void> migrer_une_fois(Base& base, std::string_view cle, const TravailMigration& travail) {
  bool faite = false;
  KAVELO_LIRE(faite, migration_faite(base, cle));
  if (faite) return {};
  return avec_journal_suspendu(base, [&](Base& b) {
    return dans_un_point_de_sauvegarde(b, "migration_locale", [&](Base& s) -> Resultat<void> {
      KAVELO_ESSAYER(travail(s));
      auto note = s.preparer("INSERT INTO migrations_locales (cle) VALUES (?1)");
      if (!note) return echec(std::move(note.error()));
      return note->lier(1, cle).executer();
    });
  });
}

}  // namespace kavelo::moteur
