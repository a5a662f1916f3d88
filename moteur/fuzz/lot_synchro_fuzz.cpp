// Random batches of synced rows, read and applied as the household sync
// exchange does. Any crash or sanitizer report is a finding; so is a change
// to a table the batch has no business touching, a change to a journal row
// that was already there, or settings of the connection left changed.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "foyer_essai.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

[[noreturn]] void constat(const std::string& texte) {
  std::fprintf(stderr, "lot_synchro_fuzz: %s\n", texte.c_str());
  std::abort();
}

std::string contenu(Base& base, const std::string& sql) {
  auto requete = base.preparer(sql);
  if (!requete) constat("lecture impossible : " + requete.error().texte());
  std::string tout;
  for (;;) {
    auto pas = requete->pas();
    if (!pas) constat("lecture impossible : " + pas.error().texte());
    if (!*pas) return tout;
    for (int c = 0; c < requete->nombre_colonnes(); ++c) {
      tout += std::to_string(requete->valeur(c).index()) + ":" + requete->texte(c) + "|";
    }
    tout += "\n";
  }
}

struct Etat {
  Base base;
  std::map<std::string, std::string> tables;                 // table -> its rows
  std::map<std::string, std::set<std::string>> dependantes;  // table -> tables its deletions reach
  std::int64_t dernier_journal = 0;                          // the last journal id at the start
  std::string reglages_connexion;
};

std::string reglages_connexion(Base& base) {
  return contenu(base, "SELECT (SELECT secure_delete FROM pragma_secure_delete), "
                       "(SELECT foreign_keys FROM pragma_foreign_keys), "
                       "(SELECT suspendu FROM journal_etat)");
}

Etat preparer() {
  auto base = fuzz::foyer_essai();
  if (!base) constat("foyer d'essai : " + base.error().texte());
  Etat etat{std::move(*base), {}, {}, {}, {}};
  for (const std::string& ligne : [&] {
         std::vector<std::string> noms;
         auto r = etat.base.preparer("SELECT name FROM sqlite_master WHERE type = 'table'");
         for (auto p = r->pas(); p && *p; p = r->pas()) noms.push_back(r->texte(0));
         return noms;
       }()) {
    etat.tables[ligne] = contenu(etat.base, "SELECT * FROM \"" + ligne + "\" ORDER BY rowid");
    auto cles = etat.base.preparer("SELECT \"table\" FROM pragma_foreign_key_list(?1)");
    cles->lier(1, ligne);
    for (auto p = cles->pas(); p && *p; p = cles->pas()) etat.dependantes[cles->texte(0)].insert(ligne);
  }
  etat.dernier_journal = etat.base.entier("SELECT max(id) FROM journal")->value_or(0);
  etat.reglages_connexion = reglages_connexion(etat.base);
  return etat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  static Etat etat = preparer();
  auto lignes = lire_lot_synchro(std::span(donnees, taille));
  if (!lignes) return 0;  // rejected whole, before anything is written

  // The tables this batch may change: its own, those that its deletions
  // reach through the schema's references, and the registry.
  std::set<std::string> permises = {"synchro_lignes", "synchro_horloge"};
  std::vector<std::string> a_voir;
  for (const LigneSynchro& l : *lignes) {
    if (table_synchronisee(l.tab) != nullptr) a_voir.push_back(l.tab);
  }
  while (!a_voir.empty()) {
    const std::string t = a_voir.back();
    a_voir.pop_back();
    if (!permises.insert(t).second) continue;
    for (const std::string& d : etat.dependantes[t]) a_voir.push_back(d);
  }

  Base& base = etat.base;
  if (!base.executer("BEGIN IMMEDIATE")) constat("BEGIN refusé");
  CompteursSynchro compteurs;
  auto resultat = appliquer_lot_synchro(base, *lignes, compteurs);
  if (resultat) {
    if (compteurs.appliquees + compteurs.refusees > lignes->size()) constat("compteurs trop hauts");
    for (const auto& [table, avant] : etat.tables) {
      if (permises.contains(table)) continue;
      if (contenu(base, "SELECT * FROM \"" + table + "\" ORDER BY rowid") != avant)
        constat("table changée hors du lot : " + table);
    }
    // The journal only grows: the rows that were there stay as they were.
    const std::string journal = contenu(base, "SELECT * FROM journal WHERE id <= " +
                                                  std::to_string(etat.dernier_journal) + " ORDER BY rowid");
    if (journal != etat.tables["journal"]) constat("ligne du journal changée par la synchronisation");
    if (!contenu(base, "SELECT * FROM pragma_foreign_key_check").empty())
      constat("référence cassée après le lot");
  }
  if (reglages_connexion(base) != etat.reglages_connexion && resultat)
    constat("réglages de la connexion laissés changés");
  (void)base.executer("ROLLBACK");
  if (reglages_connexion(base) != etat.reglages_connexion) constat("réglages changés après retour");
  return 0;
}
