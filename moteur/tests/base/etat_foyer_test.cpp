#include "base/etat_foyer.hpp"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using namespace test_foyer;

Base base_fichier(const fs::path& chemin) {
  auto base = ouvrir_base_chiffree(chemin, cle_essai(1));
  EXPECT_TRUE(base) << base.error().texte();
  auto prete = preparer_base_foyer(std::move(*base));
  EXPECT_TRUE(prete) << prete.error().texte();
  return std::move(*prete);
}

Base base_memoire() {
  auto base = ouvrir_base_en_memoire();
  EXPECT_TRUE(base) << base.error().texte();
  return std::move(*base);
}

Resultat<std::int64_t> ajouter_membre(Base& base, std::string_view prenom) {
  auto ins = base.preparer("INSERT INTO membres (prenom, categorie) VALUES (?1, 'adulte')");
  if (!ins) return echec(ins.error());
  KAVELO_ESSAYER(ins->lier(1, prenom).executer());
  return base.dernier_id();
}

std::int64_t nombre_membres(EtatFoyer& etat) {
  return etat.lire([](Base& b) { return compter(b, "SELECT count(*) FROM membres"); });
}

TEST(EtatFoyer, LockedStateReadsAnEmptyHouseholdAndRefusesWrites) {
  EtatFoyer etat(base_memoire());
  EXPECT_TRUE(etat.en_memoire());
  EXPECT_EQ(nombre_membres(etat), 0);

  bool lance = false;
  auto r = etat.ecrire([&](Base& b) {
    lance = true;
    return ajouter_membre(b, "Aline");
  });
  ASSERT_FALSE(r);
  EXPECT_FALSE(lance);
  const auto causes = r.error().causes();
  ASSERT_EQ(causes.size(), 1u);
  const Refus& refus = std::get<Refus>(causes[0]);
  EXPECT_EQ(refus.francais, "Données verrouillées : déverrouillez d'abord.");
  EXPECT_EQ(refus.anglais, "Data locked: unlock first.");
}

TEST(EtatFoyer, WritesCommitOrRollBackWhole) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin));
  EXPECT_FALSE(etat.en_memoire());

  auto id = etat.ecrire([](Base& b) { return ajouter_membre(b, "Aline"); });
  ASSERT_TRUE(id) << id.error().texte();

  // A failure after a first write undoes that write: by the work itself, by
  // a statement SQLite refuses, or by an exception.
  auto refus_metier = etat.ecrire([](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(ajouter_membre(b, "Léo"));
    return echec(Erreur("refus de la règle"));
  });
  ASSERT_FALSE(refus_metier);
  EXPECT_EQ(refus_metier.error().texte(), "refus de la règle");

  auto refus_sql = etat.ecrire([](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(ajouter_membre(b, "Léo"));
    return b.executer("INSERT INTO membres (prenom, categorie) VALUES ('Zoé', 'ado')");
  });
  ASSERT_FALSE(refus_sql);

  EXPECT_THROW(etat.ecrire([](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(ajouter_membre(b, "Léo"));
    throw std::runtime_error("panne");
  }),
               std::runtime_error);

  EXPECT_EQ(nombre_membres(etat), 1);
  auto encore = etat.ecrire([](Base& b) { return ajouter_membre(b, "Maé"); });
  ASSERT_TRUE(encore) << encore.error().texte();

  // Locking again closes the file; what was committed is in it.
  ASSERT_TRUE(etat.revenir_en_memoire());
  EXPECT_TRUE(etat.en_memoire());
  EXPECT_EQ(nombre_membres(etat), 0);
  EXPECT_FALSE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Léo"); }));

  Base relue = base_fichier(chemin);
  EXPECT_EQ(liste(relue, "SELECT prenom FROM membres ORDER BY id"),
            (std::vector<std::string>{"Aline", "Maé"}));
}

TEST(EtatFoyer, WritersFromSeveralThreadsAreSerialised) {
  DossierTemporaire d;
  Base base = base_fichier(d / "foyer.sqlite");
  executer(base, "PRAGMA synchronous = OFF; INSERT INTO reglages VALUES ('compteur', '0');");
  EtatFoyer etat(std::move(base));

  constexpr int kFils = 4;
  constexpr int kTours = 50;
  std::vector<std::thread> fils;
  for (int f = 0; f < kFils; ++f) {
    fils.emplace_back([&] {
      for (int i = 0; i < kTours; ++i) {
        // Read, then write back: lost updates would show without the lock.
        auto r = etat.ecrire([](Base& b) -> Resultat<void> {
          auto n = b.entier("SELECT CAST(valeur AS INTEGER) FROM reglages WHERE cle = 'compteur'");
          if (!n) return echec(n.error());
          auto maj = b.preparer("UPDATE reglages SET valeur = ?1 WHERE cle = 'compteur'");
          if (!maj) return echec(maj.error());
          return maj->lier(1, std::to_string(n->value_or(0) + 1)).executer();
        });
        EXPECT_TRUE(r) << r.error().texte();
      }
    });
  }
  for (auto& t : fils) t.join();
  EXPECT_EQ(etat.lire([](Base& b) { return liste(b, "SELECT valeur FROM reglages"); }),
            std::vector<std::string>{std::to_string(kFils * kTours)});
}

// Reads of a file go through reading connections of their own: one runs
// while a write transaction is open, sees only what was committed, and the
// writing connection's lock never holds it back.
// Adds `prenom` in a write held open while a read runs: the read must end
// first, seeing only the members committed before.
void lire_pendant_une_ecriture(EtatFoyer& etat, const std::string& prenom) {
  const std::int64_t avant = nombre_membres(etat);
  std::promise<void> ecrit, lu;
  std::thread ecrivain([&] {
    auto r = etat.ecrire([&](Base& b) -> Resultat<void> {
      KAVELO_ESSAYER(ajouter_membre(b, prenom));
      ecrit.set_value();
      // The transaction stays open until the read is done.
      lu.get_future().wait();
      return {};
    });
    EXPECT_TRUE(r) << r.error().texte();
  });
  ecrit.get_future().wait();
  auto lecture = std::async(std::launch::async, [&] { return nombre_membres(etat); });
  const bool a_temps = lecture.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  lu.set_value();
  ecrivain.join();
  ASSERT_TRUE(a_temps) << "the read waited for the write";
  EXPECT_EQ(lecture.get(), avant);
  EXPECT_EQ(nombre_membres(etat), avant + 1);
}

TEST(EtatFoyer, AReadRunsBesideAnOpenWriteAndSeesOnlyWhatWasCommitted) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  const OuvreurLecture lecture = [chemin] { return ouvrir_base_foyer_en_lecture(chemin, cle_essai(1)); };
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin), lecture);
  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Aline"); }));
  lire_pendant_une_ecriture(etat, "Léo");

  // Sixteen reads at once, each on its own connection, all whole.
  std::vector<std::future<std::int64_t>> lectures;
  for (int i = 0; i < 16; ++i)
    lectures.push_back(std::async(std::launch::async, [&] { return nombre_membres(etat); }));
  for (auto& l : lectures) EXPECT_EQ(l.get(), 2);

  // Swapped under the held lock, as a restore does: reads keep connections
  // of their own.
  etat.acceder().remplacer(base_fichier(chemin), lecture);
  lire_pendant_une_ecriture(etat, "Inès");

  // Locked again: the reading connections are closed with the file.
  ASSERT_TRUE(etat.revenir_en_memoire());
  EXPECT_EQ(nombre_membres(etat), 0);
}

}  // namespace
}  // namespace kavelo::moteur
