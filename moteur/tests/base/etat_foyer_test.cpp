#include "base/etat_foyer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <latch>
#include <span>
#include <stdexcept>
#include <thread>

#include "aide_foyer.hpp"
#include "base/derniere_lecture.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "dossier_temporaire.hpp"
#include "synchro/journal.hpp"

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

// Saves member number `n` with long notes, as one save of its own.
Resultat<void> enregistrer_membre_notes(EtatFoyer& etat, int n, const std::string& notes) {
  return etat.ecrire([&](Base& b) -> Resultat<void> {
    auto ins = b.preparer("INSERT INTO membres (prenom, categorie, notes) VALUES (?1, 'adulte', ?2)");
    if (!ins) return echec(ins.error());
    return ins->lier(1, "M" + std::to_string(n)).lier(2, notes).executer();
  });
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

// A reading connection of the household file, as the program opens them.
OuvreurLecture lecteurs_de(const fs::path& chemin) {
  return [chemin] { return ouvrir_base_foyer_en_lecture(chemin, cle_essai(1)); };
}

TEST(EtatFoyer, ASaveCommitsWhileAReadHoldsItsSnapshot) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin));
  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Aline"); }));

  std::promise<void> commence, enregistre;
  std::shared_future<void> fin = enregistre.get_future().share();
  auto lecture = std::async(std::launch::async, [&] {
    return etat.lire([&](Base& b) -> std::pair<std::int64_t, std::int64_t> {
      const std::int64_t avant = compter(b, "SELECT count(*) FROM membres");
      commence.set_value();
      // The snapshot is held until the save has answered.
      fin.wait_for(std::chrono::seconds(20));
      return {avant, compter(b, "SELECT count(*) FROM membres")};
    });
  });
  commence.get_future().wait();
  auto sauvegarde =
      std::async(std::launch::async, [&] { return etat.ecrire([](Base& b) { return ajouter_membre(b, "Léo"); }); });
  const bool a_temps = sauvegarde.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  enregistre.set_value();
  ASSERT_TRUE(a_temps) << "the save waited for the read";
  EXPECT_TRUE(sauvegarde.get());
  // The long read saw the household as of its start, before and after.
  EXPECT_EQ(lecture.get(), (std::pair<std::int64_t, std::int64_t>{1, 1}));
  EXPECT_EQ(nombre_membres(etat), 2);
}

TEST(EtatFoyer, AReadsVersionNamesOnlyTheCommittedStateItsSnapshotHolds) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  using Version = std::optional<std::uint64_t>;
  const auto version = [&] { return etat.lire([](Base& b) { return EtatFoyer::version_lue(b); }); };
  // In memory every read runs on the writer: nothing to name.
  EXPECT_EQ(version(), std::nullopt);

  etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin));
  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Aline"); }));
  const Version premiere = version();
  ASSERT_TRUE(premiere);
  EXPECT_EQ(version(), premiere) << "no save in between";
  {
    Base autre = base_fichier(d / "autre.sqlite");
    EXPECT_EQ(EtatFoyer::version_lue(autre), std::nullopt) << "outside a read";
  }

  // Every save, even one that failed and was rolled back, names another
  // state; so does a swap of the file.
  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Léo"); }));
  const Version apres_sauvegarde = version();
  EXPECT_NE(apres_sauvegarde, premiere);
  (void)etat.ecrire([](Base&) -> Resultat<void> { return echec(Erreur("refusé")); });
  const Version apres_refus = version();
  EXPECT_NE(apres_refus, apres_sauvegarde);
  etat.acceder().remplacer(base_fichier(chemin), lecteurs_de(chemin));
  const Version apres_remplacement = version();
  ASSERT_TRUE(apres_remplacement);
  EXPECT_NE(apres_remplacement, apres_refus);

  // A read whose snapshot was taken before a save commits names nothing
  // once it has, though it still reads the older state; a nested read names
  // its outer one's.
  const auto tenue = etat.lire([&](Base& b) -> std::pair<Version, Version> {
    EXPECT_EQ(compter(b, "SELECT count(*) FROM membres"), 2);
    const Version avant = EtatFoyer::version_lue(b);
    EXPECT_EQ(etat.lire([](Base& n) { return EtatFoyer::version_lue(n); }), avant);
    auto ecrit = std::async(std::launch::async, [&] {
      return etat.ecrire([](Base& e) { return ajouter_membre(e, "Inès"); });
    }).get();
    EXPECT_TRUE(ecrit);
    EXPECT_EQ(compter(b, "SELECT count(*) FROM membres"), 2);
    return {avant, EtatFoyer::version_lue(b)};
  });
  EXPECT_EQ(tenue.first, apres_remplacement);
  EXPECT_EQ(tenue.second, std::nullopt);
  EXPECT_NE(version(), apres_remplacement);

  // A second household never shares a version with the first.
  const fs::path chemin2 = d / "foyer2.sqlite";
  EtatFoyer second(base_memoire());
  second.remplacer_base(base_fichier(chemin2), lecteurs_de(chemin2));
  const Version du_second = second.lire([](Base& b) { return EtatFoyer::version_lue(b); });
  ASSERT_TRUE(du_second);
  EXPECT_NE(du_second, version());

  // What reads kept of a household is dropped when its file is swapped out,
  // under the held lock as at a restore, or back to the stand-in at lock.
  DerniereLecture<std::uint64_t, std::string> gardee;
  gardee.garder(*du_second, "Aline");
  ASSERT_TRUE(gardee.chercher(*du_second));
  second.acceder().remplacer(base_fichier(chemin2), lecteurs_de(chemin2));
  EXPECT_EQ(gardee.chercher(*du_second), nullptr);
  gardee.garder(*du_second, "Aline");
  ASSERT_TRUE(second.revenir_en_memoire());
  EXPECT_EQ(gardee.chercher(*du_second), nullptr);
}

TEST(EtatFoyer, ReadsStartedWhileSavesCommitAreWholeAndConsistent) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin));

  // Each save adds two members at once: a read that saw half a save would
  // count an odd number.
  std::atomic<bool> fini = false;
  std::thread ecrivain([&] {
    for (int i = 0; i < 60; ++i) {
      auto r = etat.ecrire([&](Base& b) -> Resultat<void> {
        KAVELO_ESSAYER(ajouter_membre(b, "A" + std::to_string(i)));
        KAVELO_ESSAYER(ajouter_membre(b, "B" + std::to_string(i)));
        return {};
      });
      EXPECT_TRUE(r) << r.error().texte();
    }
    fini = true;
  });
  std::vector<std::future<bool>> lectures;
  for (int i = 0; i < 16; ++i) {
    lectures.push_back(std::async(std::launch::async, [&] {
      bool sain = true;
      do {
        auto lu = etat.lire([](Base& b) -> Resultat<std::pair<std::int64_t, std::int64_t>> {
          auto n = b.entier("SELECT count(*) FROM membres");
          if (!n) return echec(std::move(n.error()));
          auto m = b.entier("SELECT count(*) FROM membres WHERE prenom LIKE 'B%'");
          if (!m) return echec(std::move(m.error()));
          return std::pair(n->value_or(-1), m->value_or(-1));
        });
        sain = sain && lu && lu->first % 2 == 0 && lu->second * 2 == lu->first;
      } while (!fini && sain);
      return sain;
    }));
  }
  ecrivain.join();
  for (auto& l : lectures) EXPECT_TRUE(l.get());
  EXPECT_EQ(nombre_membres(etat), 120);
}

TEST(EtatFoyer, AReadNestedInAReadUsesItsSnapshotEvenWithEveryConnectionHeld) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin));
  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Aline"); }));

  // As many outer reads as the pool holds connections, all open before any
  // nests: a nested read that took a connection of its own would wait for
  // ever. A save commits between each outer read's start and its nested read.
  const std::ptrdiff_t n = std::max(2u, std::thread::hardware_concurrency());
  std::latch ouvertes(n), enregistre(1);
  std::vector<std::future<std::pair<std::int64_t, std::int64_t>>> lectures;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    lectures.push_back(std::async(std::launch::async, [&] {
      return etat.lire([&](Base& b) {
        const std::int64_t avant = compter(b, "SELECT count(*) FROM membres");
        ouvertes.count_down();
        enregistre.wait();
        return std::pair(avant, nombre_membres(etat));
      });
    }));
  }
  ouvertes.wait();
  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Léo"); }));
  enregistre.count_down();
  for (auto& l : lectures) {
    if (l.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      ADD_FAILURE() << "a nested read waited for a free connection";
      std::_Exit(1);  // the blocked reads would hold the test for ever
    }
    EXPECT_EQ(l.get(), (std::pair<std::int64_t, std::int64_t>{1, 1}));
  }
  EXPECT_EQ(nombre_membres(etat), 2);

  // Two household states: a read of one nested in a read of the other is
  // the other's own read.
  DossierTemporaire d2;
  EtatFoyer autre(base_memoire());
  autre.remplacer_base(base_fichier(d2 / "foyer.sqlite"), lecteurs_de(d2 / "foyer.sqlite"));
  EXPECT_EQ(etat.lire([&](Base&) { return nombre_membres(autre); }), 0);
}

// Helper connections read the snapshot of the read that takes them, even
// after a save has committed since it began; with none free the work still
// runs, on its own connection.
TEST(EtatFoyer, HelperConnectionsReadTheSnapshotOfTheirReadAndNeverWait) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin));
  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Aline"); }));

  const auto comptes = etat.lire([&](Base& b) {
    const std::int64_t avant = compter(b, "SELECT count(*) FROM membres");
    EXPECT_TRUE(std::async(std::launch::async, [&] {
                  return etat.ecrire([](Base& e) { return ajouter_membre(e, "Léo"); });
                }).get());
    // Nested: the outer read's snapshot, now behind the last save.
    return etat.lire_a_plusieurs(3, [&](Base& principale, std::span<Base> aides) {
      std::vector<std::int64_t> vus{avant, compter(principale, "SELECT count(*) FROM membres")};
      for (Base& a : aides) vus.push_back(compter(a, "SELECT count(*) FROM membres"));
      return vus;
    });
  });
  EXPECT_EQ(comptes, (std::vector<std::int64_t>{1, 1, 1, 1, 1}));
  // Given back: a read afterwards sees the last save.
  EXPECT_EQ(etat.lire_a_plusieurs(3, [&](Base& b, std::span<Base> aides) {
    std::int64_t somme = compter(b, "SELECT count(*) FROM membres");
    for (Base& a : aides) somme += compter(a, "SELECT count(*) FROM membres");
    return somme;
  }), 8);

  // Every connection of the pool held by other reads: none is waited for.
  const std::ptrdiff_t n = std::max(2u, std::thread::hardware_concurrency());
  std::latch ouvertes(n - 1), fini(1);
  std::vector<std::future<std::int64_t>> lectures;
  for (std::ptrdiff_t i = 0; i < n - 1; ++i) {
    lectures.push_back(std::async(std::launch::async, [&] {
      return etat.lire([&](Base& b) {
        const std::int64_t vu = compter(b, "SELECT count(*) FROM membres");
        ouvertes.count_down();
        fini.wait();
        return vu;
      });
    }));
  }
  ouvertes.wait();
  auto seule = std::async(std::launch::async, [&] {
    return etat.lire_a_plusieurs(3, [](Base& b, std::span<Base> aides) {
      return std::pair<std::int64_t, std::size_t>(compter(b, "SELECT count(*) FROM membres"),
                                                 aides.size());
    });
  });
  const bool a_temps = seule.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  fini.count_down();
  for (auto& l : lectures) EXPECT_EQ(l.get(), 2);
  ASSERT_TRUE(a_temps) << "the read waited for helper connections";
  EXPECT_EQ(seule.get(), (std::pair<std::int64_t, std::size_t>{2, 0}));

  // In memory there is no pool: the work runs alone.
  ASSERT_TRUE(etat.revenir_en_memoire());
  EXPECT_EQ(etat.lire_a_plusieurs(3, [](Base&, std::span<Base> aides) { return aides.size(); }),
            0u);
}

// The log is taken back into the file as saves go on: by a connection of its
// own beside the writer or, when that one cannot be opened, by the commits
// themselves as SQLite does; locking leaves nothing of it beside the file.
TEST(EtatFoyer, TheLogIsTakenIntoTheFileAsSavesGoOnAndNothingIsLeftAtLock) {
  struct Cas {
    const char* nom;
    bool connexion_propre;
  };
  for (const Cas& cas : {Cas{"own connection", true}, Cas{"own connection refused", false}}) {
    SCOPED_TRACE(cas.nom);
    DossierTemporaire d;
    const fs::path chemin = d / "foyer.sqlite";
    OuvreurReport report = [chemin, propre = cas.connexion_propre]() -> Resultat<Base> {
      if (!propre) return echec(Erreur("connexion refusée"));
      return ouvrir_base_foyer_pour_report(chemin, cle_essai(1));
    };
    EtatFoyer etat(base_memoire());
    etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin), std::move(report));
    const std::int64_t page = etat.lire([](Base& b) { return compter(b, "PRAGMA page_size"); });
    const std::uintmax_t avant = fs::file_size(chemin);

    // Ten thresholds' worth of pages in the members' notes, saved one right
    // after the other.
    const std::string notes(256 * 1024, 'n');
    const std::int64_t voulu = 10 * kPagesAvantReport * page;
    std::uintmax_t plus_long_journal = 0;
    int enregistres = 0;
    for (std::int64_t ecrit = 0; ecrit < voulu; ecrit += static_cast<std::int64_t>(notes.size())) {
      auto r = enregistrer_membre_notes(etat, enregistres, notes);
      ASSERT_TRUE(r) << r.error().texte();
      ++enregistres;
      std::error_code ec;
      plus_long_journal = std::max(plus_long_journal, fs::file_size(d / "foyer.sqlite-wal", ec));
    }
    // The log starts again once taken in, instead of holding every save.
    EXPECT_LT(plus_long_journal, static_cast<std::uintmax_t>(6 * kPagesAvantReport * (page + 24)));
    // The copies run beside the saves: the file grows once they are done.
    const std::uintmax_t attendu =
        avant + static_cast<std::uintmax_t>(2 * kPagesAvantReport * page);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (fs::file_size(chemin) < attendu && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(fs::file_size(chemin), attendu) << "the log was never taken into the file";

    ASSERT_TRUE(etat.revenir_en_memoire());
    EXPECT_FALSE(fs::exists(d / "foyer.sqlite-wal"));
    EXPECT_FALSE(fs::exists(d / "foyer.sqlite-shm"));
    Base relue = base_fichier(chemin);
    EXPECT_EQ(liste(relue, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(compter(relue, "SELECT count(*) FROM membres WHERE length(notes) = 262144"),
              enregistres);
  }
}

// The log's frames and how many of them are already in the file, as its
// index beside it (the -shm file) records them, in the machine's byte order.
struct IndexJournal {
  std::uint32_t pages = 0;
  std::uint32_t reportees = 0;
};
IndexJournal lire_index_journal(const fs::path& shm) {
  std::array<char, 100> entete{};
  std::ifstream f(shm, std::ios::binary);
  f.read(entete.data(), entete.size());
  IndexJournal i;
  std::memcpy(&i.pages, entete.data() + 16, sizeof i.pages);
  std::memcpy(&i.reportees, entete.data() + 96, sizeof i.reportees);
  return i;
}

// Saves made one at a time never copy the log: when they pause, the thread
// takes in what is left, and the next save starts the log again.
TEST(EtatFoyer, APauseInTheSavesLetsTheLogBeTakenInWholeAndStartAgain) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  const fs::path shm = d / "foyer.sqlite-shm";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin), [chemin] {
    return ouvrir_base_foyer_pour_report(chemin, cle_essai(1));
  });
  // Past twice the threshold, short of the bound where commits copy.
  const std::string notes(64 * 1024, 'n');
  int enregistres = 0;
  while (lire_index_journal(shm).pages < 5 * kPagesAvantReport / 2) {
    auto r = enregistrer_membre_notes(etat, enregistres, notes);
    ASSERT_TRUE(r) << r.error().texte();
    ++enregistres;
  }
  ASSERT_LT(lire_index_journal(shm).pages, static_cast<std::uint32_t>(kPagesAuPlus));

  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  IndexJournal i = lire_index_journal(shm);
  while (i.reportees < i.pages && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    i = lire_index_journal(shm);
  }
  EXPECT_EQ(i.reportees, i.pages) << "the pages left after the saves were never taken in";

  ASSERT_TRUE(etat.ecrire([](Base& b) { return ajouter_membre(b, "Léo"); }));
  EXPECT_LT(lire_index_journal(shm).pages, 100u) << "the log did not start again";
  EXPECT_EQ(nombre_membres(etat), enregistres + 1);
}

// Saves that follow one another a few milliseconds apart never leave the
// writer idle long enough for a quiet spell, yet the log starts again well
// short of the bound where the commits copy it themselves: the thread takes
// in what was committed during its copy in a gap between two saves.
TEST(EtatFoyer, SavesAFewMillisecondsApartLetTheLogStartAgainShortOfItsBound) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  const fs::path shm = d / "foyer.sqlite-shm";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin), [chemin] {
    return ouvrir_base_foyer_pour_report(chemin, cle_essai(1));
  });
  const std::int64_t page = etat.lire([](Base& b) { return compter(b, "PRAGMA page_size"); });
  const std::string notes(64 * 1024, 'n');
  const std::int64_t voulu = 3 * (kPagesAuPlus + kPagesAvantReport) * page;
  std::uint32_t plus_long = 0;
  int enregistres = 0;
  int departs = 0;
  for (std::int64_t ecrit = 0; ecrit < voulu; ecrit += static_cast<std::int64_t>(notes.size())) {
    auto r = enregistrer_membre_notes(etat, enregistres, notes);
    ASSERT_TRUE(r) << r.error().texte();
    ++enregistres;
    const std::uint32_t pages = lire_index_journal(shm).pages;
    if (pages < plus_long) ++departs;
    plus_long = std::max(plus_long, pages);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  EXPECT_GT(departs, 0) << "the log never started again";
  EXPECT_LT(plus_long, static_cast<std::uint32_t>(kPagesAuPlus))
      << "the log only started again once the commits copied it";
  EXPECT_EQ(nombre_membres(etat), enregistres);
  ASSERT_TRUE(etat.revenir_en_memoire());
  Base relue = base_fichier(chemin);
  EXPECT_EQ(liste(relue, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
  EXPECT_EQ(compter(relue, "SELECT count(*) FROM membres WHERE length(notes) = 65536"),
            enregistres);
}

TEST(EtatFoyer, TheFileIsInWalAndARollbackFileIsConvertedWhole) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  {
    // As an earlier version left it: rollback journal, change journal rows
    // never sealed.
    Base base = base_fichier(chemin);
    ASSERT_TRUE(base.executer("PRAGMA journal_mode = DELETE"));
    ASSERT_TRUE(base.executer(
        "UPDATE synchro_horloge SET appareil = 42;"
        "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte');"
        "INSERT INTO cave_vins (id, cuvee) VALUES (1, 'Réserve');"
        "UPDATE membres SET notes = 'lunettes' WHERE id = 1;"));
    EXPECT_EQ(liste(base, "PRAGMA journal_mode"), std::vector<std::string>{"delete"});
    EXPECT_GT(compter(base, "SELECT count(*) FROM journal WHERE empreinte IS NULL"), 0);
  }
  EXPECT_FALSE(fs::exists(d / "foyer.sqlite-wal"));
  for (int ouverture = 0; ouverture < 2; ++ouverture) {
    EtatFoyer etat(base_memoire());
    etat.remplacer_base(base_fichier(chemin), lecteurs_de(chemin));
    etat.lire([&](Base& b) {
      EXPECT_EQ(liste(b, "PRAGMA journal_mode"), std::vector<std::string>{"wal"}) << ouverture;
      EXPECT_EQ(liste(b, "SELECT prenom || '/' || notes FROM membres"),
                std::vector<std::string>{"Aline/lunettes"});
      EXPECT_EQ(compter(b, "SELECT count(*) FROM cave_vins"), 1);
      // Sealed once at the opening, the chain whole: a plain read now.
      auto bilan = verifier_chaines(b);
      EXPECT_TRUE(bilan) << bilan.error().texte();
      if (bilan) {
        EXPECT_EQ(bilan->entrees, 3);
        EXPECT_EQ(bilan->non_scellees, 0);
        EXPECT_TRUE(bilan->intact);
      }
      return 0;
    });
  }
  // Every connection closed: the log was taken into the file.
  EXPECT_FALSE(fs::exists(d / "foyer.sqlite-wal"));
}

}  // namespace
}  // namespace kavelo::moteur

namespace kavelo::moteur {
namespace {

// A household file with a few tables of its own beside the household's: a
// plain one, one filled by a trigger, one emptied by a cascade, one emptied
// at once by SQLite (no trigger, no key).
Base base_avec_tables(const fs::path& chemin) {
  Base base = base_fichier(chemin);
  EXPECT_TRUE(base.executer(
      "CREATE TABLE a (id INTEGER PRIMARY KEY, x TEXT);"
      "CREATE TABLE b (id INTEGER PRIMARY KEY, y TEXT);"
      "CREATE TABLE trace (id INTEGER PRIMARY KEY, quoi TEXT);"
      "CREATE TRIGGER b_trace AFTER INSERT ON b BEGIN INSERT INTO trace (quoi) VALUES (new.y); END;"
      "CREATE TABLE fille (id INTEGER PRIMARY KEY, a_id INTEGER REFERENCES a(id) ON DELETE CASCADE, z TEXT);"
      "CREATE TABLE seule (v TEXT);"
      "INSERT INTO a (id, x) VALUES (1, 'a1'); INSERT INTO b (y) VALUES ('b1');"
      "INSERT INTO fille (a_id, z) VALUES (1, 'f1'); INSERT INTO seule VALUES ('s1');"));
  return base;
}

// One kept read: `sql`'s first column, every row joined, kept under the
// file's epoch; counts how often it was worked out.
struct LectureEssai {
  DerniereLecture<std::uint64_t, std::string> garde;
  std::string sql;
  int calculs = 0;

  Resultat<std::string> lire(Base& b) {
    const auto epoque = EtatFoyer::epoque_lue(b);
    if (epoque) {
      if (auto gardee = garde.chercher(*epoque)) return *gardee;
    }
    ++calculs;
    std::string texte;
    auto q = b.preparer(sql);
    if (!q) return echec(q.error());
    KAVELO_ESSAYER(q->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
      texte += r.texte(0) + ";";
      return {};
    }));
    if (epoque) garde.garder(*epoque, texte);
    return texte;
  }
};

// A part read after other tables keeps what it reads alone; the answer
// built around it still goes with the part's tables.
TEST(LectureGardee, APartKeepsWhatItReadsApartFromWhatWasReadBeforeIt) {
  struct Cas {
    std::string quoi;
    std::string sauvegarde;
    bool partie_recalculee, tout_recalcule;
  };
  const std::vector<Cas> cas = {
      {"read before the part, saved", "INSERT INTO b (y) VALUES ('b2')", false, true},
      {"read by the part, saved", "UPDATE a SET x = 'A1'", true, true},
      {"read by neither, saved", "INSERT INTO seule VALUES ('s2')", false, false},
  };
  for (const Cas& c : cas) {
    DossierTemporaire d;
    const fs::path chemin = d / "foyer.sqlite";
    EtatFoyer etat(base_memoire());
    etat.remplacer_base(base_avec_tables(chemin), lecteurs_de(chemin));
    LectureEssai partie{{}, "SELECT x FROM a"};
    DerniereLecture<std::uint64_t, std::string> tout;
    int calculs_tout = 0;
    const auto lire = [&] {
      return etat.lire([&](Base& b) -> Resultat<std::string> {
        const auto epoque = EtatFoyer::epoque_lue(b);
        if (!epoque) return echec(Erreur("no epoch"));
        if (auto gardee = tout.chercher(*epoque)) return *gardee;
        ++calculs_tout;
        auto y = b.texte("SELECT group_concat(y) FROM b");
        if (!y) return echec(y.error());
        std::string texte = y->value_or("") + ";";
        {
          PorteeLecture a_part;
          std::string x;
          KAVELO_LIRE(x, partie.lire(b));
          texte += x;
        }
        tout.garder(*epoque, texte);
        return texte;
      });
    };
    ASSERT_TRUE(lire()) << c.quoi;
    ASSERT_TRUE(etat.ecrire([&](Base& b) { return b.executer(c.sauvegarde); })) << c.quoi;
    const auto apres = lire();
    ASSERT_TRUE(apres) << c.quoi;
    EXPECT_EQ(partie.calculs, c.partie_recalculee ? 2 : 1) << c.quoi;
    EXPECT_EQ(calculs_tout, c.tout_recalcule ? 2 : 1) << c.quoi;
    oublier_lectures_gardees();
    EXPECT_EQ(*apres, lire().value_or("?")) << c.quoi << ": the same as read afresh";
  }
}

TEST(LectureGardee, AKeptAnswerStandsWhileItsTablesDoAndGoesWhenOneChanges) {
  struct Cas {
    std::string quoi;
    std::string lecture;
    std::string sauvegarde;
    bool recalcule;
  };
  const std::vector<Cas> cas = {
      {"another table saved", "SELECT x FROM a", "INSERT INTO b (y) VALUES ('b2')", false},
      {"a row added", "SELECT x FROM a", "INSERT INTO a (x) VALUES ('a2')", true},
      {"a row changed", "SELECT x FROM a", "UPDATE a SET x = 'A1' WHERE id = 1", true},
      {"a count, a row removed", "SELECT count(*) FROM fille", "DELETE FROM fille WHERE id = 1", true},
      {"a table filled by a trigger", "SELECT quoi FROM trace", "INSERT INTO b (y) VALUES ('b3')", true},
      {"a table emptied by a cascade", "SELECT z FROM fille", "DELETE FROM a WHERE id = 1", true},
      {"a table emptied at once", "SELECT v FROM seule", "DELETE FROM seule", true},
      {"read through a view", "SELECT y FROM vue_b",
       "INSERT INTO b (y) VALUES ('b4')", true},
      {"a member saved, the objects read", "SELECT count(*) FROM objets",
       "INSERT INTO membres (prenom, categorie) VALUES ('Aline', 'adulte')", false},
  };
  for (const Cas& c : cas) {
    DossierTemporaire d;
    const fs::path chemin = d / "foyer.sqlite";
    Base base = base_avec_tables(chemin);
    ASSERT_TRUE(base.executer("CREATE VIEW vue_b AS SELECT y FROM b"));
    EtatFoyer etat(base_memoire());
    etat.remplacer_base(std::move(base), lecteurs_de(chemin));
    LectureEssai lecture{{}, c.lecture};
    const auto lire = [&] { return etat.lire([&](Base& b) { return lecture.lire(b); }); };
    const auto neuf = [&] {
      return etat.lire([&](Base& b) -> Resultat<std::string> {
        LectureEssai autre{{}, c.lecture};
        return autre.lire(b);
      });
    };

    const auto avant = lire();
    ASSERT_TRUE(avant) << c.quoi << ": " << avant.error().texte();
    ASSERT_EQ(lire().value_or(""), *avant) << c.quoi;
    ASSERT_EQ(lecture.calculs, 1) << c.quoi << ": asked again on the same state";

    ASSERT_TRUE(etat.ecrire([&](Base& b) { return b.executer(c.sauvegarde); })) << c.quoi;
    const auto apres = lire();
    ASSERT_TRUE(apres) << c.quoi;
    EXPECT_EQ(*apres, neuf().value_or("?")) << c.quoi;
    EXPECT_EQ(lecture.calculs, c.recalcule ? 2 : 1) << c.quoi;
    if (c.recalcule) {
      EXPECT_NE(*apres, *avant) << c.quoi;
    }
  }
}

// The members are kept by their rows, not their version: an answer stands
// through a save that leaves the columns it read, anywhere in its
// statements, reading the same in every row, and goes on any difference of
// value, of a row or of the rows' number; past the bound, by version.
TEST(LectureGardee, TheMembersKeptByTheirRowsStandWhileEveryRowReadsTheSame) {
  struct Cas {
    std::string quoi;
    std::string lecture;
    std::string sauvegarde;
    bool recalcule;
    std::string avant = {};  // besides the one member
  };
  const std::string plusieurs =
      "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
      "INSERT INTO membres (id, prenom, categorie) SELECT i, 'M' || i, 'adulte' FROM n";
  const std::vector<Cas> cas = {
      {"a form saved unchanged", "SELECT prenom FROM membres",
       "UPDATE membres SET prenom = prenom, poids_kg = poids_kg, notes = notes", false},
      {"removed and put back as it was", "SELECT prenom FROM membres",
       "DELETE FROM membres; INSERT INTO membres (id, prenom, categorie, poids_kg, notes) "
       "VALUES (1, 'Aline', 'adulte', 70.0, 'A')",
       false},
      {"a weight one bit heavier", "SELECT poids_kg = 70.0 FROM membres",
       "UPDATE membres SET poids_kg = 70.00000000000001", true},
      {"the same row under another id", "SELECT id FROM membres", "UPDATE membres SET id = 99", true},
      {"a note changed, the notes read", "SELECT notes FROM membres", "UPDATE membres SET notes = 'B'",
       true},
      {"a note changed, the names read", "SELECT prenom FROM membres",
       "UPDATE membres SET notes = 'B'", false},
      {"a weight changed, read only to choose the rows",
       "SELECT prenom FROM membres WHERE poids_kg > 60", "UPDATE membres SET poids_kg = 50", true},
      {"a name changed, read through a view", "SELECT p FROM vue_m", "UPDATE membres SET prenom = 'Eve'",
       true},
      {"a note changed, the names read through a view", "SELECT p FROM vue_m",
       "UPDATE membres SET notes = 'B'", false},
      {"a count, a member added", "SELECT count(*) FROM membres",
       "INSERT INTO membres (prenom, categorie) VALUES ('Basile', 'enfant')", true},
      {"a count, a note changed", "SELECT count(*) FROM membres", "UPDATE membres SET notes = 'B'",
       false},
      {"past the bound, a form saved unchanged", "SELECT count(*) FROM membres",
       "UPDATE membres SET prenom = prenom WHERE id = 1", true, plusieurs},
  };
  for (const Cas& c : cas) {
    DossierTemporaire d;
    const fs::path chemin = d / "foyer.sqlite";
    Base base = base_avec_tables(chemin);
    ASSERT_TRUE(base.executer("INSERT INTO membres (id, prenom, categorie, poids_kg, notes) "
                              "VALUES (1, 'Aline', 'adulte', 70.0, 'A');"
                              "CREATE VIEW vue_m AS SELECT prenom AS p FROM membres"));
    if (!c.avant.empty()) {
      ASSERT_TRUE(base.executer(c.avant)) << c.quoi;
    }
    EtatFoyer etat(base_memoire());
    etat.remplacer_base(std::move(base), lecteurs_de(chemin));
    LectureEssai lecture{{}, c.lecture};
    const auto lire = [&] { return etat.lire([&](Base& b) { return lecture.lire(b); }); };
    const auto neuf = [&] {
      return etat.lire([&](Base& b) -> Resultat<std::string> {
        LectureEssai autre{{}, c.lecture};
        return autre.lire(b);
      });
    };

    const auto avant = lire();
    ASSERT_TRUE(avant) << c.quoi << ": " << avant.error().texte();
    ASSERT_EQ(lire().value_or(""), *avant) << c.quoi;
    ASSERT_EQ(lecture.calculs, 1) << c.quoi;

    ASSERT_TRUE(etat.ecrire([&](Base& b) { return b.executer(c.sauvegarde); })) << c.quoi;
    const auto apres = lire();
    ASSERT_TRUE(apres) << c.quoi;
    EXPECT_EQ(*apres, neuf().value_or("?")) << c.quoi;
    EXPECT_EQ(lecture.calculs, c.recalcule ? 2 : 1) << c.quoi;
    // Asked again: kept once more, on the rows as they now read.
    EXPECT_EQ(lire().value_or("?"), *apres) << c.quoi;
    EXPECT_EQ(lecture.calculs, c.recalcule ? 2 : 1) << c.quoi;
  }

  // An answer built on a kept one stands on the columns that one read too:
  // the outer reads the names, the inner the notes.
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  Base base = base_avec_tables(chemin);
  ASSERT_TRUE(base.executer("INSERT INTO membres (id, prenom, categorie, notes) VALUES (1, 'Aline', "
                            "'adulte', 'A')"));
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(std::move(base), lecteurs_de(chemin));
  LectureEssai notes{{}, "SELECT notes FROM membres"};
  LectureEssai dehors{{}, "SELECT prenom FROM membres"};
  DerniereLecture<std::uint64_t, std::string> garde_dehors;
  int calculs_dehors = 0;
  const auto lire_dehors = [&] {
    return etat.lire([&](Base& b) -> Resultat<std::string> {
      const auto epoque = EtatFoyer::epoque_lue(b);
      if (!epoque) return echec(Erreur("no epoch"));
      if (auto gardee = garde_dehors.chercher(*epoque)) return *gardee;
      ++calculs_dehors;
      std::string texte;
      KAVELO_LIRE(texte, notes.lire(b));
      std::string prenoms;
      KAVELO_LIRE(prenoms, dehors.lire(b));
      garde_dehors.garder(*epoque, texte + prenoms);
      return texte + prenoms;
    });
  };
  ASSERT_TRUE(etat.lire([&](Base& b) { return notes.lire(b); }));
  ASSERT_EQ(lire_dehors().value_or(""), "A;Aline;");
  ASSERT_EQ(notes.calculs, 1) << "the inner answer was kept";
  ASSERT_TRUE(etat.ecrire([](Base& b) { return b.executer("UPDATE membres SET notes = 'B'"); }));
  EXPECT_EQ(lire_dehors().value_or(""), "B;Aline;");
  EXPECT_EQ(calculs_dehors, 2);
}

TEST(LectureGardee, AnAnswerBuiltOnAKeptOneGoesWithWhatThatOneRead) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_avec_tables(chemin), lecteurs_de(chemin));
  LectureEssai dedans{{}, "SELECT x FROM a"};
  DerniereLecture<std::uint64_t, std::string> dehors;
  int calculs_dehors = 0;
  // The outer answer reads b itself and a only through the inner kept one.
  const auto lire_dehors = [&] {
    return etat.lire([&](Base& b) -> Resultat<std::string> {
      const auto epoque = EtatFoyer::epoque_lue(b);
      if (!epoque) return echec(Erreur("no epoch"));
      if (auto gardee = dehors.chercher(*epoque)) return *gardee;
      ++calculs_dehors;
      std::string texte;
      KAVELO_LIRE(texte, dedans.lire(b));
      auto y = b.texte("SELECT group_concat(y) FROM b");
      if (!y) return echec(y.error());
      texte += y->value_or("");
      dehors.garder(*epoque, texte);
      return texte;
    });
  };
  ASSERT_TRUE(etat.lire([&](Base& b) { return dedans.lire(b); }));
  ASSERT_EQ(lire_dehors().value_or(""), "a1;b1");
  ASSERT_EQ(dedans.calculs, 1) << "the inner answer was kept";
  ASSERT_TRUE(etat.ecrire([](Base& b) { return b.executer("UPDATE a SET x = 'A1'"); }));
  EXPECT_EQ(lire_dehors().value_or(""), "A1;b1");
  EXPECT_EQ(calculs_dehors, 2);

  // Nothing is kept from a read that a save overtook, nor across households.
  LectureEssai seule{{}, "SELECT y FROM b"};
  auto pendant = etat.lire([&](Base& b) -> Resultat<std::string> {
    (void)b.entier("SELECT count(*) FROM b");
    auto ecrit = std::async(std::launch::async, [&] {
      return etat.ecrire([](Base& e) { return e.executer("INSERT INTO b (y) VALUES ('b2')"); });
    }).get();
    if (!ecrit) return echec(ecrit.error());
    return seule.lire(b);
  });
  ASSERT_TRUE(pendant);
  EXPECT_EQ(*pendant, "b1;") << "the read's own snapshot";
  EXPECT_EQ(etat.lire([&](Base& b) { return seule.lire(b); }).value_or(""), "b1;b2;");

  const fs::path chemin2 = d / "foyer2.sqlite";
  EtatFoyer second(base_memoire());
  second.remplacer_base(base_avec_tables(chemin2), lecteurs_de(chemin2));
  ASSERT_TRUE(second.ecrire([](Base& b) { return b.executer("UPDATE b SET y = 'autre'"); }));
  EXPECT_EQ(second.lire([&](Base& b) { return seule.lire(b); }).value_or(""), "autre;");
}

TEST(LectureGardee, AScopedAnswerStandsOnWhatItReadAndOnTheSharedReadsItUses) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  EtatFoyer etat(base_memoire());
  etat.remplacer_base(base_avec_tables(chemin), lecteurs_de(chemin));
  // One command: b read first for everyone, then two parts each kept in a
  // scope of its own: a's rows alone, and a's rows with b's shared read.
  LectureEssai seule_a{{}, "SELECT x FROM a"};
  DerniereLecture<std::uint64_t, std::string> avec_b;
  int calculs_avec_b = 0;
  const auto commande = [&] {
    return etat.lire([&](Base& b) -> Resultat<std::string> {
      const auto epoque = EtatFoyer::epoque_lue(b);
      if (!epoque) return echec(Erreur("no epoch"));
      std::optional<LuEnPartage<std::string>> partage_b;
      KAVELO_LIRE(partage_b, LuEnPartage<std::string>::lire([&]() -> Resultat<std::string> {
        auto y = b.texte("SELECT group_concat(y) FROM b");
        if (!y) return echec(y.error());
        return y->value_or("");
      }));
      std::string texte;
      {
        const PorteeLecture portee;
        KAVELO_LIRE(texte, seule_a.lire(b));
      }
      const PorteeLecture portee;
      if (auto gardee = avec_b.chercher(*epoque)) return texte + "|" + *gardee;
      ++calculs_avec_b;
      // Read inside a nested scope: counts for this one too.
      std::string x;
      {
        const PorteeLecture dedans;
        auto lu = b.texte("SELECT group_concat(x) FROM a");
        if (!lu) return echec(lu.error());
        x = lu->value_or("");
      }
      const std::string valeur = x + "+" + partage_b->utiliser();
      avec_b.garder(*epoque, valeur);
      return texte + "|" + valeur;
    });
  };
  const auto ecrire = [&](const char* sql) {
    return etat.ecrire([&](Base& b) { return b.executer(sql); });
  };
  ASSERT_EQ(commande().value_or("?"), "a1;|a1+b1");
  ASSERT_EQ(commande().value_or("?"), "a1;|a1+b1");
  ASSERT_EQ(seule_a.calculs, 1);
  ASSERT_EQ(calculs_avec_b, 1);

  // b read by the command before the scope: a's own answer stands; the part
  // that used b's shared read goes.
  ASSERT_TRUE(ecrire("INSERT INTO b (y) VALUES ('b2')"));
  EXPECT_EQ(commande().value_or("?"), "a1;|a1+b1,b2");
  EXPECT_EQ(seule_a.calculs, 1);
  EXPECT_EQ(calculs_avec_b, 2);

  // a, read in the nested scope too: both go.
  ASSERT_TRUE(ecrire("UPDATE a SET x = 'A1'"));
  EXPECT_EQ(commande().value_or("?"), "A1;|A1+b1,b2");
  EXPECT_EQ(seule_a.calculs, 2);
  EXPECT_EQ(calculs_avec_b, 3);

  // Another table: both stand.
  ASSERT_TRUE(ecrire("INSERT INTO seule VALUES ('s2')"));
  EXPECT_EQ(commande().value_or("?"), "A1;|A1+b1,b2");
  EXPECT_EQ(seule_a.calculs, 2);
  EXPECT_EQ(calculs_avec_b, 3);
}

// Of the members, a scoped part checks the columns read inside it (its
// nested scopes and the shared reads it uses included), not those the
// command read before it: a note read for the whole command leaves a part
// that reads only names standing when a note is saved.
TEST(LectureGardee, AScopedPartChecksTheMemberColumnsReadInsideIt) {
  struct Cas {
    std::string quoi;
    std::string sauvegarde;
    bool notes_dedans;    // the notes read in a scope nested in the part
    bool notes_partage;   // the notes read by a shared read the part uses
    bool recalcule;
  };
  const std::vector<Cas> cas = {
      {"a note saved, read before the part", "UPDATE membres SET notes = 'B'", false, false, false},
      {"a name saved", "UPDATE membres SET prenom = 'Eve'", false, false, true},
      {"a note saved, read in a nested scope", "UPDATE membres SET notes = 'B'", true, false, true},
      {"a note saved, read by a shared read used", "UPDATE membres SET notes = 'B'", false, true, true},
      {"a member added", "INSERT INTO membres (prenom, categorie) VALUES ('Léo', 'adulte')", false, false,
       true},
  };
  for (const Cas& c : cas) {
    DossierTemporaire d;
    const fs::path chemin = d / "foyer.sqlite";
    Base base = base_avec_tables(chemin);
    ASSERT_TRUE(base.executer("INSERT INTO membres (id, prenom, categorie, notes) VALUES (1, 'Aline', "
                              "'adulte', 'A')"));
    EtatFoyer etat(base_memoire());
    etat.remplacer_base(std::move(base), lecteurs_de(chemin));
    DerniereLecture<std::uint64_t, std::string> partie;
    int calculs = 0;
    const auto commande = [&] {
      return etat.lire([&](Base& b) -> Resultat<std::string> {
        const auto epoque = EtatFoyer::epoque_lue(b);
        if (!epoque) return echec(Erreur("no epoch"));
        std::optional<LuEnPartage<std::string>> notes_partagees;
        KAVELO_LIRE(notes_partagees, LuEnPartage<std::string>::lire([&]() -> Resultat<std::string> {
          auto n = b.texte("SELECT group_concat(notes) FROM membres");
          if (!n) return echec(n.error());
          return n->value_or("");
        }));
        auto toutes = b.texte("SELECT group_concat(notes) FROM membres");
        if (!toutes) return echec(toutes.error());
        const std::string avant = toutes->value_or("") + "|";
        const PorteeLecture portee;
        if (auto gardee = partie.chercher(*epoque)) return avant + *gardee;
        ++calculs;
        auto prenoms = b.texte("SELECT group_concat(prenom) FROM membres");
        if (!prenoms) return echec(prenoms.error());
        std::string valeur = prenoms->value_or("");
        if (c.notes_dedans) {
          const PorteeLecture dedans;
          auto n = b.texte("SELECT group_concat(notes) FROM membres");
          if (!n) return echec(n.error());
          valeur += "+" + n->value_or("");
        }
        if (c.notes_partage) valeur += "+" + notes_partagees->utiliser();
        partie.garder(*epoque, valeur);
        return avant + valeur;
      });
    };
    const auto neuf = [&] {
      oublier_lectures_gardees();
      const int avant = calculs;
      auto lu = commande();
      calculs = avant;
      return lu;
    };
    ASSERT_TRUE(commande()) << c.quoi;
    ASSERT_TRUE(commande()) << c.quoi;
    ASSERT_EQ(calculs, 1) << c.quoi;
    ASSERT_TRUE(etat.ecrire([&](Base& b) { return b.executer(c.sauvegarde); })) << c.quoi;
    const auto apres = commande();
    ASSERT_TRUE(apres) << c.quoi;
    EXPECT_EQ(calculs, c.recalcule ? 2 : 1) << c.quoi;
    // Asked again, on the rows as they now read: kept.
    EXPECT_EQ(commande().value_or("?"), *apres) << c.quoi;
    EXPECT_EQ(calculs, c.recalcule ? 2 : 1) << c.quoi;
    EXPECT_EQ(*apres, neuf().value_or("?")) << c.quoi << ": the same as read afresh";
  }
}

}  // namespace
}  // namespace kavelo::moteur
