// The change journal: sealing into hash chains, verification, listing.

#include "synchro/journal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <limits>
#include <thread>

#include "aide_foyer.hpp"
#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "dossier_temporaire.hpp"
#include "fichier_ancien_essai.hpp"
#include "synchro/synchro_foyer.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

constexpr std::int64_t kIci = 42;

Base base_neuve() {
  auto base = ouvrir_base_en_memoire();
  EXPECT_TRUE(base) << base.error().texte();
  EXPECT_TRUE(base->executer("UPDATE synchro_horloge SET appareil = 42"));
  return std::move(*base);
}

BilanJournal verifier(Base& base) {
  auto bilan = verifier_chaines(base);
  EXPECT_TRUE(bilan) << bilan.error().texte();
  return bilan.value_or(BilanJournal{});
}

std::string resume(const BilanJournal& b) {
  return json_compact(Json(b));
}

// A journal row written directly, as only the triggers or sync would.
void inserer(Base& base, std::int64_t id, std::int64_t le_ms, std::int64_t appareil,
             std::optional<std::int64_t> rang = std::nullopt,
             std::optional<std::string> empreinte = std::nullopt, std::string sujet = "membres",
             std::string apres = "{}") {
  auto r = base.preparer(
      "INSERT INTO journal (id, le_ms, appareil, sujet, sujet_uid, action, apres, rang, empreinte) "
      "VALUES (?1, ?2, ?3, ?4, 'u' || ?1, 'ajout', ?5, ?6, ?7)");
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->lier(1, id)
                  .lier(2, le_ms)
                  .lier(3, appareil)
                  .lier(4, sujet)
                  .lier(5, apres)
                  .lier(6, rang)
                  .lier(7, empreinte)
                  .executer());
}

void avec_journal_suspendu(Base& base, std::string_view sql) {
  executer(base, "UPDATE journal_etat SET suspendu = 1");
  executer(base, sql);
  executer(base, "UPDATE journal_etat SET suspendu = 0");
}

TEST(EntierEnTexte, WritesEverySigned64BitValue) {
  const std::pair<std::int64_t, const char*> cas[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {1700000000000, "1700000000000"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& [n, texte] : cas) EXPECT_EQ(entier_en_texte(n), texte);
}

TEST(EmpreinteMaillon, CoversEveryFieldWithNullsApartFromEmptyTexts) {
  // Known answers, computed outside the program from the byte layout.
  LigneJournal l;
  l.id = 9;
  l.le_ms = 1700000000000;
  l.appareil = 42;
  l.auteur_nom = "Aline";
  l.sujet = "membres";
  l.sujet_uid = "0123abcd";
  l.action = "modification";
  l.avant = R"({"notes":true})";
  std::string precedente;
  for (int i = 0; i < 32; ++i) precedente += "ab";
  EXPECT_EQ(empreinte_maillon(2, precedente, l),
            "eebebf46055929274c99ba1cf513a68d14953889acf442a8aa9be348ded7674f");

  LigneJournal m;
  m.le_ms = -5;
  m.appareil = std::numeric_limits<std::int64_t>::max();
  m.sujet = "reglages";
  m.action = "ajout";
  m.apres = "{}";
  EXPECT_EQ(empreinte_maillon(1, "", m),
            "8fc68111ca0ea4bac9de8b3ffe77cd746e95792bd37c69b4ec5c385f05c3f514");

  // The row id and the author id do not enter; a null differs from "".
  LigneJournal autre = m;
  autre.id = 77;
  EXPECT_EQ(empreinte_maillon(1, "", autre), empreinte_maillon(1, "", m));
  for (auto champ : {&LigneJournal::sujet_uid, &LigneJournal::avant}) {
    LigneJournal vide = m;
    vide.*champ = "";
    EXPECT_NE(empreinte_maillon(1, "", vide), empreinte_maillon(1, "", m));
  }
}

TEST(SceauJournal, OneSealingHashesEachRowAloneWhateverTheRowsBeforeIt) {
  // Known answers, computed outside the program: three rows sealed by one
  // context in turn, the middle one with an image long enough to be hashed
  // where it lies, so that nothing of one row's message reaches the next.
  Base base = base_neuve();
  std::string longue = R"({"notes":")";
  for (int i = 0; i < 150; ++i) longue += "é";
  longue += std::string(20, 'x') + R"("})";
  ASSERT_EQ(longue.size(), 332u);
  inserer(base, 1, 1000, kIci, std::nullopt, std::nullopt, "membres", "{}");
  inserer(base, 2, 2000, kIci, std::nullopt, std::nullopt, "membres", longue);
  inserer(base, 3, 3000, kIci, std::nullopt, std::nullopt, "membres", R"({"a":1})");
  ASSERT_TRUE(sceller_journal(base));
  EXPECT_EQ(liste(base, "SELECT rang || ' ' || empreinte FROM journal ORDER BY id"),
            (std::vector<std::string>{
                "1 7b003822b3c2ef42d175c30b91e328b785e42202c382cf689f936eb27e711eb8",
                "2 e19826f82fadb8a79c71f2140795ce1ef2645c8a56a1aaee5d01d93336511e03",
                "3 cce9ea395a063871c82487f3f994dc37dd383230d011ea3b4e1aa0432742fd73"}));
  EXPECT_TRUE(verifier(base).intact);
}

TEST(SceauJournal, AnEmptyJournalVerifiesIntact) {
  Base base = base_neuve();
  ASSERT_TRUE(sceller_journal(base));
  EXPECT_EQ(resume(verifier(base)), R"({"entrees":0,"non_scellees":0,"chaines":[],"intact":true})");
}

TEST(SceauJournal, SealedInBatchesIntoOneChainThatShowsTampering) {
  Base base = base_neuve();
  executer(base,
           "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte');"
           "INSERT INTO cave_vins (id) VALUES (1);"
           "UPDATE membres SET prenom = 'Aline B.';");
  ASSERT_TRUE(sceller_journal(base));
  executer(base, "INSERT INTO cave_vins (id) VALUES (2); DELETE FROM cave_vins WHERE id = 1;");
  ASSERT_TRUE(sceller_journal(base));

  EXPECT_EQ(
      liste(base, "SELECT group_concat(rang, ',') FROM (SELECT rang FROM journal ORDER BY id)"),
      std::vector<std::string>{"1,2,3,4,5"});
  // Each fingerprint is built on the one before it.
  std::string precedente;
  auto requete = base.preparer(
      "SELECT id, rang, le_ms, appareil, auteur_nom, sujet, sujet_uid, action, avant, apres, "
      "empreinte FROM journal ORDER BY rang");
  ASSERT_TRUE(requete);
  for (auto l = requete->pas(); l && *l; l = requete->pas()) {
    LigneJournal ligne{requete->entier(0), requete->entier(1), requete->entier(2),
                       requete->entier(3), requete->texte(4),  requete->texte(5),
                       requete->texte(6),  requete->texte(7),  std::nullopt,
                       std::nullopt,       std::nullopt};
    if (!requete->est_nulle(8)) ligne.avant = requete->texte(8);
    if (!requete->est_nulle(9)) ligne.apres = requete->texte(9);
    EXPECT_EQ(requete->texte(10), empreinte_maillon(*ligne.rang, precedente, ligne));
    precedente = requete->texte(10);
  }
  EXPECT_EQ(resume(verifier(base)),
            R"({"entrees":5,"non_scellees":0,"chaines":[{"appareil":42,"local":true,"entrees":5,)"
            R"("dernier_rang":5,"manquantes":0,"rompue_au_rang":null}],"intact":true})");

  // An edit made behind the triggers' back breaks that rank, and only it:
  // the next link is checked against the fingerprint stored before it.
  avec_journal_suspendu(base, "UPDATE journal SET auteur_nom = 'Mallory' WHERE rang = 3");
  const BilanJournal bilan = verifier(base);
  EXPECT_FALSE(bilan.intact);
  ASSERT_EQ(bilan.chaines.size(), 1u);
  EXPECT_EQ(bilan.chaines[0].rompue_au_rang, 3);

  // In another device's chain (never sealed again here), a ranked row whose
  // fingerprint was wiped counts as broken; the row after it has nothing to
  // be checked against.
  avec_journal_suspendu(base, "UPDATE synchro_horloge SET appareil = 43");
  executer(base, "INSERT INTO cave_vins (id) VALUES (3)");
  ASSERT_TRUE(sceller_journal(base));
  avec_journal_suspendu(base,
                        "UPDATE journal SET auteur_nom = '' WHERE rang = 3 AND appareil = 42;"
                        "UPDATE journal SET empreinte = NULL WHERE rang = 2 AND appareil = 42");
  const BilanJournal trou = verifier(base);
  ASSERT_EQ(trou.chaines.size(), 2u);
  EXPECT_EQ(trou.chaines[0].rompue_au_rang, 2);
  EXPECT_FALSE(trou.chaines[0].local);
  EXPECT_EQ(trou.chaines[1].rompue_au_rang, std::nullopt);
  EXPECT_EQ(trou.chaines[1].entrees, 1);
  EXPECT_EQ(trou.non_scellees, 1);
}

TEST(SceauJournal, OnlyThisDevicesRowsAreSealedAndEachChainIsReported) {
  Base base = base_neuve();
  std::string p;
  for (int i = 0; i < 32; ++i) p += "00";
  // An earlier number of this installation: never sealed here.
  inserer(base, 1, 100, 7);
  inserer(base, 2, 110, 7);
  // A linked device's chain with ranks 1, 2 and 4, and one starting at 3.
  inserer(base, 3, 120, 9, 1, p);
  inserer(base, 4, 130, 9, 2, p);
  inserer(base, 5, 140, 9, 4, p);
  inserer(base, 6, 150, 11, 3, p);
  inserer(base, 7, 160, kIci);

  const BilanJournal bilan = verifier(base);
  EXPECT_EQ(liste(base, "SELECT id || ':' || coalesce(rang, '-') FROM journal ORDER BY id"),
            (std::vector<std::string>{"1:-", "2:-", "3:1", "4:2", "5:4", "6:3", "7:1"}));
  EXPECT_EQ(
      resume(bilan),
      R"({"entrees":7,"non_scellees":2,"chaines":[)"
      R"({"appareil":9,"local":false,"entrees":3,"dernier_rang":4,"manquantes":1,"rompue_au_rang":1},)"
      R"({"appareil":11,"local":false,"entrees":1,"dernier_rang":3,"manquantes":2,"rompue_au_rang":null},)"
      R"({"appareil":42,"local":true,"entrees":1,"dernier_rang":1,"manquantes":0,"rompue_au_rang":null}],)"
      R"("intact":false})");
}

TEST(SceauJournal, MissingRanksAloneKeepTheJournalIntact) {
  Base base = base_neuve();
  // A real chain of three, whose second link is then taken out.
  executer(base, "INSERT INTO cave_vins (id) VALUES (1), (2), (3)");
  ASSERT_TRUE(sceller_journal(base));
  avec_journal_suspendu(base, "DELETE FROM journal WHERE rang = 2");
  const BilanJournal bilan = verifier(base);
  EXPECT_TRUE(bilan.intact);
  EXPECT_EQ(bilan.chaines[0].manquantes, 1);
  EXPECT_EQ(bilan.chaines[0].dernier_rang, 3);
}

TEST(SceauJournal, AFailingUpdateKeepsWhatWasSealedBeforeIt) {
  Base base = base_neuve();
  executer(base, "INSERT INTO cave_vins (id) VALUES (1), (2), (3), (4)");
  executer(base,
           "CREATE TRIGGER piege BEFORE UPDATE ON journal WHEN NEW.rang = 3 "
           "BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
  auto r = sceller_journal(base);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "disque plein");
  EXPECT_FALSE(base.en_transaction());
  EXPECT_EQ(liste(base, "SELECT count(rang) FROM journal"), std::vector<std::string>{"2"});

  executer(base, "DROP TRIGGER piege");
  EXPECT_TRUE(verifier(base).intact);
  EXPECT_EQ(
      liste(base, "SELECT group_concat(rang, ',') FROM (SELECT rang FROM journal ORDER BY id)"),
      std::vector<std::string>{"1,2,3,4"});
}

class SceauAOuverture : public FichierAncien {};

// An earlier version left its rows for its reads to seal: the opening seals
// them all, in several batches, onto the chain already there.
TEST_F(SceauAOuverture, TheOpeningSealsThousandsOfRowsOntoTheChain) {
  constexpr int kNouvelles = 3001;
  {
    Base base = rouvrir();
    executer(base, "INSERT INTO cave_vins (id) VALUES (1), (2), (3)");
    ASSERT_TRUE(sceller_journal(base));
    executer(base, "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                       std::to_string(3 + kNouvelles) +
                       ") INSERT INTO cave_vins (id) SELECT i FROM n");
    // Another device's row is not this device's to seal.
    inserer(base, 100000, 5, 9);
  }
  Base base = rouvrir();
  const std::int64_t ici = compter(base, "SELECT appareil FROM synchro_horloge");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM journal WHERE empreinte IS NULL AND appareil = " +
                              std::to_string(ici)),
            0);
  std::string rangs;
  for (int r = 1; r <= 3 + kNouvelles; ++r) rangs += (r > 1 ? "," : "") + std::to_string(r);
  EXPECT_EQ(liste(base,
                  "SELECT group_concat(rang, ',') FROM (SELECT rang FROM journal WHERE "
                  "appareil = " +
                      std::to_string(ici) + " ORDER BY id)"),
            std::vector<std::string>{rangs});

  const BilanJournal bilan = verifier(base);
  EXPECT_TRUE(bilan.intact);
  EXPECT_EQ(bilan.non_scellees, 1);
  ASSERT_EQ(bilan.chaines.size(), 1u);
  const BilanChaine& locale = bilan.chaines[0];
  EXPECT_TRUE(locale.local);
  EXPECT_EQ(locale.entrees, 3 + kNouvelles);
  EXPECT_EQ(locale.dernier_rang, 3 + kNouvelles);
  EXPECT_EQ(locale.manquantes, 0);
  EXPECT_FALSE(locale.rompue_au_rang);
}

TEST(SceauJournal, ALastLinkWithoutFingerprintStopsEveryRead) {
  Base base = base_neuve();
  executer(base, "INSERT INTO cave_vins (id) VALUES (1)");
  ASSERT_TRUE(sceller_journal(base));
  avec_journal_suspendu(base, "UPDATE journal SET empreinte = NULL");
  executer(base, "INSERT INTO cave_vins (id) VALUES (2)");
  auto r = sceller_journal(base);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "colonne empreinte du journal : texte attendu");
  EXPECT_FALSE(verifier_chaines(base));
  EXPECT_FALSE(lister_journal(base, {}));

  // A row of the wrong type fails the read the same way.
  Base autre = base_neuve();
  inserer(autre, 1, 100, kIci);
  avec_journal_suspendu(autre, "UPDATE journal SET le_ms = 'hier'");
  auto lu = verifier_chaines(autre);
  ASSERT_FALSE(lu);
  EXPECT_EQ(lu.error().texte(), "colonne le_ms du journal : entier attendu");
}

// ---- The check split across connections

// A household file with one sealed chain of 300 links, read as the program
// reads it: a pool of reading connections beside the writer.
struct FoyerEnTranches {
  test::DossierTemporaire dossier;
  EtatFoyer etat{ouvrir_base_en_memoire().value()};

  std::filesystem::path chemin() const { return dossier / "foyer.sqlite"; }

  FoyerEnTranches() {
    const auto chemin = this->chemin();
    auto ouverte = ouvrir_base_chiffree(chemin, cle_essai(3));
    EXPECT_TRUE(ouverte) << ouverte.error().texte();
    auto prete = preparer_base_foyer(std::move(*ouverte));
    EXPECT_TRUE(prete) << prete.error().texte();
    etat.remplacer_base(std::move(*prete), [chemin] {
      return ouvrir_base_foyer_en_lecture(chemin, cle_essai(3));
    });
    EXPECT_TRUE(etat.ecrire([](Base& b) {
      return b.executer(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
          "INSERT INTO cave_vins (id) SELECT i FROM n");
    }));
  }

  // Behind the program's back: no save follows to seal a row again.
  void alterer(const std::string& sql) {
    auto acces = etat.acceder();
    avec_journal_suspendu(acces.base(), sql);
  }

  Resultat<BilanJournal> en_tranches(std::size_t* aides = nullptr) {
    return etat.lire_a_plusieurs(3, [&](Base& b, std::span<Base> a) {
      if (aides) *aides = a.size();
      return verifier_chaines(b, a);
    });
  }
};

std::string texte_bilan(const Resultat<BilanJournal>& r) {
  return r ? resume(*r) : "échec : " + r.error().texte();
}

// A linked device's chain of 120 sound links, as sync would bring it.
std::string chaine_liee() {
  std::string sql, precedente;
  for (std::int64_t r = 1; r <= 120; ++r) {
    LigneJournal l;
    l.le_ms = 1000 + r;
    l.appareil = -7;
    l.sujet = "membres";
    l.action = "ajout";
    l.apres = "{}";
    precedente = empreinte_maillon(r, precedente, l);
    sql += "INSERT INTO journal (le_ms, appareil, sujet, action, apres, rang, empreinte) VALUES (" +
           std::to_string(l.le_ms) + ", -7, 'membres', 'ajout', '{}', " + std::to_string(r) +
           ", '" + precedente + "');";
  }
  return sql;
}

// Slices start near ranks 76, 151 and 226 of the chain alone, and near rank
// 106 of the linked one beside it: cases sit on either side of them.
TEST(JournalEnTranches, EveryTamperingIsFoundAsByOneWalkWithTheSameFirstBrokenLink) {
  struct Cas {
    const char* nom;
    std::string sql;
    std::optional<std::int64_t> rompue;
    std::int64_t manquantes = 0;
    std::optional<std::int64_t> rompue_liee = std::nullopt;
    std::string erreur = "";
  };
  const std::string liee = chaine_liee();
  const Cas cas[] = {
      {"untouched", "SELECT 1", std::nullopt},
      {"content changed", "UPDATE journal SET apres = '{\"x\":1}' WHERE rang = 150", 150},
      {"content changed, first of a slice", "UPDATE journal SET auteur_nom = 'M' WHERE rang = 76",
       76},
      {"content changed in two slices",
       "UPDATE journal SET le_ms = le_ms + 1 WHERE rang IN (40, 260)", 40},
      {"hash changed, last of a slice",
       "UPDATE journal SET empreinte = '" + std::string(64, 'a') + "' WHERE rang = 150", 150},
      {"entry removed", "DELETE FROM journal WHERE rang = 100", std::nullopt, 1},
      {"entries removed at the cuts", "DELETE FROM journal WHERE rang IN (75, 76, 151)",
       std::nullopt, 3},
      {"entries reordered",
       "UPDATE journal SET rang = CASE rang WHEN 200 THEN 201 ELSE 200 END WHERE rang IN (200, 201)",
       200},
      {"entries reordered across a cut",
       "UPDATE journal SET rang = CASE rang WHEN 75 THEN 76 ELSE 75 END WHERE rang IN (75, 76)",
       75},
      {"wrong type", "UPDATE journal SET le_ms = 'hier' WHERE rang = 280", std::nullopt, 0,
       std::nullopt, "colonne le_ms du journal : entier attendu"},
      {"wrong types in two slices, the first met is given",
       "UPDATE journal SET auteur_nom = x'00' WHERE rang = 60;"
       "UPDATE journal SET le_ms = 'hier' WHERE rang = 250",
       std::nullopt, 0, std::nullopt, "colonne auteur_nom du journal : texte attendu"},
      {"a linked device's chain", liee, std::nullopt},
      {"a linked device's hash removed before a cut",
       liee + "UPDATE journal SET empreinte = NULL WHERE appareil = -7 AND rang = 105",
       std::nullopt, 0, 105},
      {"a linked device's content changed after a cut",
       liee + "UPDATE journal SET sujet = 'papiers' WHERE appareil = -7 AND rang = 107",
       std::nullopt, 0, 107},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FoyerEnTranches foyer;
    foyer.alterer(c.sql);
    std::size_t aides = 0;
    const auto bilan = foyer.en_tranches(&aides);
    EXPECT_EQ(aides, 3u) << "the check ran on a single connection";
    // One walk on one connection gives the same answer, or the same failure.
    EXPECT_EQ(texte_bilan(bilan),
              texte_bilan(foyer.etat.lire([](Base& b) { return verifier_chaines(b); })));
    if (!c.erreur.empty()) {
      EXPECT_EQ(texte_bilan(bilan), "échec : " + c.erreur);
      continue;
    }
    ASSERT_TRUE(bilan);
    const BilanChaine& locale = bilan->chaines.back();
    EXPECT_TRUE(locale.local);
    EXPECT_EQ(locale.manquantes, c.manquantes);
    EXPECT_EQ(locale.dernier_rang, 300);
    EXPECT_EQ(locale.rompue_au_rang, c.rompue);
    if (bilan->chaines.size() == 2) {
      const BilanChaine& autre = bilan->chaines.front();
      EXPECT_EQ(autre.appareil, -7);
      EXPECT_EQ(autre.entrees, 120);
      EXPECT_EQ(autre.rompue_au_rang, c.rompue_liee);
    }
    EXPECT_EQ(bilan->intact, !c.rompue && !c.rompue_liee);
  }
}

// ---- The check walks each time it is asked

// The written check as the command gives it, its walks counted: `en_tranches`
// walks in slices, else on the read's connection alone.
struct VerificationComptee {
  FoyerEnTranches& foyer;
  bool en_tranches = true;
  int parcours = 0;

  std::string operator()() {
    auto ecrite = foyer.etat.lire([&](Base& b) {
      return ecrire_verification_chaines([&] {
        ++parcours;
        return en_tranches ? foyer.en_tranches() : verifier_chaines(b);
      });
    });
    return ecrite ? *ecrite : "échec : " + ecrite.error().texte();
  }
};

// One walk on a connection of its own, outside the household's state.
std::string verification_neuve(const FoyerEnTranches& foyer) {
  auto lecteur = ouvrir_base_foyer_en_lecture(foyer.chemin(), cle_essai(3));
  if (!lecteur) return "échec : " + lecteur.error().texte();
  return texte_bilan(verifier_chaines(*lecteur));
}

// Another program's connection to the same file.
void alterer_ailleurs(const FoyerEnTranches& foyer, std::string_view sql) {
  auto autre = ouvrir_base_chiffree(foyer.chemin(), cle_essai(3));
  ASSERT_TRUE(autre) << autre.error().texte();
  avec_journal_suspendu(*autre, sql);
}

// No answer is kept from one check to the next, whoever changed the file and
// however: each call is a walk of its own, and sees what changed.
TEST(VerificationJournal, EveryCheckWalksTheChainsAndSeesWhoeverChangedTheFile) {
  struct Cas {
    const char* nom;
    std::function<void(FoyerEnTranches&)> changer;
    std::optional<std::int64_t> rompue;
    std::int64_t manquantes = 0;
  };
  const Cas cas[] = {
      {"a save through the state",
       [](FoyerEnTranches& f) {
         ASSERT_TRUE(f.etat.ecrire(
             [](Base& b) { return b.executer("INSERT INTO cave_vins (id) VALUES (301)"); }));
       },
       std::nullopt},
      {"a row changed under the state's exclusive access",
       [](FoyerEnTranches& f) { f.alterer("UPDATE journal SET apres = '{\"x\":1}' WHERE rang = 150"); },
       150},
      {"a row changed by another connection",
       [](FoyerEnTranches& f) {
         alterer_ailleurs(f, "UPDATE journal SET apres = '{\"x\":1}' WHERE rang = 150");
       },
       150},
      {"a seal changed by another connection",
       [](FoyerEnTranches& f) {
         alterer_ailleurs(f, "UPDATE journal SET empreinte = '" + std::string(64, 'a') +
                                 "' WHERE rang = 20");
       },
       20},
      {"a row removed by another connection",
       [](FoyerEnTranches& f) { alterer_ailleurs(f, "DELETE FROM journal WHERE rang = 100"); },
       std::nullopt, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FoyerEnTranches foyer;
    VerificationComptee verifier{foyer};
    const std::string avant = verifier();
    EXPECT_EQ(avant, verification_neuve(foyer));
    EXPECT_EQ(verifier(), avant);
    EXPECT_EQ(verifier.parcours, 2) << "the unchanged file was not walked again";

    c.changer(foyer);
    const std::string apres = verifier();
    EXPECT_EQ(verifier.parcours, 3);
    EXPECT_NE(apres, avant);
    // Byte for byte what a walk of its own gives.
    EXPECT_EQ(apres, verification_neuve(foyer));
    const Json bilan = Json::parse(apres);
    const Json& locale = bilan["chaines"].back();
    EXPECT_EQ(locale["rompue_au_rang"], c.rompue ? Json(*c.rompue) : Json(nullptr));
    EXPECT_EQ(locale["manquantes"], c.manquantes);
    EXPECT_EQ(bilan["intact"], !c.rompue);

    EXPECT_EQ(verifier(), apres);
    EXPECT_EQ(verifier.parcours, 4);
  }
}

// What another connection commits is seen by a second reading connection,
// taken while the first one is busy.
TEST(VerificationJournal, AnotherReadingConnectionWalksWhatItHasNotSeen) {
  FoyerEnTranches foyer;
  VerificationComptee verifier{foyer, false};
  const std::string avant = verifier();
  alterer_ailleurs(foyer, "UPDATE journal SET le_ms = le_ms + 1 WHERE rang = 42");

  std::promise<void> pris, relache;
  std::thread occupe([&] {
    foyer.etat.lire([&](Base& b) {
      (void)b.entier("SELECT count(*) FROM journal");
      pris.set_value();
      relache.get_future().wait();
      return 0;
    });
  });
  pris.get_future().wait();
  const std::string apres = verifier();
  relache.set_value();
  occupe.join();

  EXPECT_EQ(verifier.parcours, 2);
  EXPECT_EQ(apres, verification_neuve(foyer));
  EXPECT_EQ(Json::parse(apres)["chaines"].back()["rompue_au_rang"], 42);
  EXPECT_NE(apres, avant);
}

// ---- Listing

std::string ids(const Resultat<std::vector<EntreeJournal>>& entrees) {
  EXPECT_TRUE(entrees) << entrees.error().texte();
  std::string s;
  for (const auto& e : entrees.value_or(std::vector<EntreeJournal>{})) {
    if (!s.empty()) s += ",";
    s += std::to_string(e.id);
  }
  return s;
}

TEST(ListerJournal, NewestFirstWithinTheLimitAndPagedByKey) {
  Base base = base_neuve();
  for (int i = 1; i <= 205; ++i) inserer(base, i, 1000 + i, kIci);
  inserer(base, 300, 1100, kIci);  // same instant as row 100

  struct Cas {
    const char* nom;
    FiltreJournal filtre;
    std::size_t nombre;
    std::string premiers;  // the first ids, comma-separated
  };
  const std::vector<Cas> cas = {
      {"empty", {}, 200, "205,204,203"},
      {"limit 0", {.limite = 0}, 1, "205"},
      {"negative limit", {.limite = -5}, 1, "205"},
      {"limit 1000", {.limite = 1000}, 200, "205"},
      {"only avant_le_ms", {.avant_le_ms = 1003, .limite = 3}, 3, "205,204,203"},
      {"page after 101", {.avant_le_ms = 1101, .avant_id = 101, .limite = 3}, 3, "300,100,99"},
      {"page after 300", {.avant_le_ms = 1100, .avant_id = 300, .limite = 2}, 2, "100,99"},
      {"window", {.depuis_ms = 1010, .jusqu_ms = 1012}, 3, "12,11,10"},
  };
  for (const Cas& c : cas) {
    auto entrees = lister_journal(base, c.filtre);
    ASSERT_TRUE(entrees) << c.nom;
    EXPECT_EQ(entrees->size(), c.nombre) << c.nom;
    EXPECT_TRUE(ids(entrees).starts_with(c.premiers)) << c.nom << ": " << ids(entrees);
  }
  // Reading seals.
  EXPECT_EQ(compter(base, "SELECT count(*) FROM journal WHERE empreinte IS NULL"), 0);
}

TEST(ListerJournal, EntriesCarryTheirAuthorImagesAndSeal) {
  Base base = base_neuve();
  executer(base,
           "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte'), (2, 'Léo', "
           "'enfant');"
           "UPDATE journal_etat SET auteur = 2;"
           "UPDATE membres SET poids_kg = 61.5 WHERE id = 1;"
           "UPDATE journal_etat SET auteur = NULL;");
  inserer(base, 100, 1, 9, std::nullopt, std::nullopt, "cave_vins", R"({"notes":"coupé)");
  executer(base, "DELETE FROM membres WHERE id = 2");  // the author is gone

  auto entrees = lister_journal(base, {.sujet = "membres"});
  ASSERT_TRUE(entrees);
  ASSERT_EQ(entrees->size(), 4u);
  const Json modification = (*entrees)[1];
  EXPECT_EQ(modification["action"], "modification");
  EXPECT_EQ(modification["auteur"], nullptr);  // member 2 no longer exists
  EXPECT_EQ(modification["auteur_nom"], "Léo");
  EXPECT_EQ(modification["local"], true);
  EXPECT_EQ(modification["scellee"], true);
  // Images come with their members in order of name.
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : modification["apres"].items()) cles.push_back(cle);
  EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
  EXPECT_EQ(modification["apres"]["poids_kg"], 61.5);
  EXPECT_EQ(modification["apres"]["notes"], false);

  // A damaged image reads as null; the rest of the entry is there.
  auto coupee = lister_journal(base, {.sujet = "cave_vins"});
  ASSERT_TRUE(coupee);
  ASSERT_EQ(coupee->size(), 1u);
  EXPECT_EQ(json_compact(Json((*coupee)[0])),
            R"({"id":100,"le_ms":1,"appareil":9,"local":false,"auteur":null,"auteur_nom":"",)"
            R"("sujet":"cave_vins","sujet_uid":"u100","action":"ajout","avant":null,"apres":null,)"
            R"("scellee":false})");
}

TEST(ListerJournal, AnImageNestedWithoutEndReadsAsNull) {
  Base base = base_neuve();
  const auto imbrique = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  inserer(base, 1, 1, 9, std::nullopt, std::nullopt, "cave_vins", imbrique(64));
  inserer(base, 2, 2, 9, std::nullopt, std::nullopt, "cave_vins", imbrique(200'000));
  inserer(base, 3, 3, 9, std::nullopt, std::nullopt, "cave_vins",
          R"({"a":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})");
  auto entrees = lister_journal(base, {});
  ASSERT_TRUE(entrees) << entrees.error().texte();
  ASSERT_EQ(entrees->size(), 3u);
  EXPECT_TRUE((*entrees)[0].apres.is_object());  // brackets inside a text do not count
  EXPECT_TRUE((*entrees)[1].apres.is_null());
  EXPECT_TRUE((*entrees)[2].apres.is_array());
  EXPECT_FALSE(json_compact(Json(*entrees)).empty());
}

TEST(ListerJournal, APlaceGathersItsOwnRowsAndWhatHangsOnThem) {
  Base base = base_neuve();
  executer(base, R"sql(
    INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal'), (2, 'Chalet', 'secondaire');
    INSERT INTO objets (id, habitation_id, genre) VALUES (10, 1, 'voiture'), (20, 2, 'voiture');
    INSERT INTO objets_photos VALUES (10, x'FF'), (20, x'FF');
    INSERT INTO voitures VALUES (10, 1000);
    INSERT INTO cave_vins (id) VALUES (1);
    INSERT INTO cave_lots (id, vin_id, habitation_id, entrees, entre_le) VALUES (5, 1, 1, 6, 'x'), (6, 1, 2, 6, 'x');
    INSERT INTO cave_sorties (lot_id, le, bouteilles, motif) VALUES (5, 'x', 1, 'bue'), (6, 'x', 1, 'bue');
    UPDATE habitations SET nom = 'Maison bleue' WHERE id = 1;
    DELETE FROM objets_photos WHERE objet_id = 10;
  )sql");
  inserer(base, 999, 1, kIci, std::nullopt, std::nullopt, "objets", "pas du JSON");

  auto entrees = lister_journal(base, {.habitation_id = 1});
  ASSERT_TRUE(entrees) << entrees.error().texte();
  std::vector<std::string> vues;
  for (const auto& e : *entrees) vues.push_back(e.sujet + " " + e.action);
  EXPECT_EQ(vues,
            (std::vector<std::string>{"objets_photos retrait", "habitations modification",
                                      "cave_sorties ajout", "cave_lots ajout", "voitures ajout",
                                      "objets_photos ajout", "objets ajout", "habitations ajout"}));

  // Combined with other fields, each value keeps its own number.
  auto combine =
      lister_journal(base, {.sujet = "objets_photos", .habitation_id = 2, .jusqu_ms = 1LL << 60});
  EXPECT_EQ(combine->size(), 1u);
}

TEST(ListerJournal, TheHistoryOfOneRow) {
  Base base = base_neuve();
  executer(base,
           "INSERT INTO cave_vins (id, cuvee) VALUES (1, 'a'), (2, 'b');"
           "UPDATE cave_vins SET cuvee = 'c' WHERE id = 1;");
  auto h = historique_ligne(base, "cave_vins", 1);
  ASSERT_TRUE(h);
  ASSERT_EQ(h->size(), 2u);
  EXPECT_EQ((*h)[0].action, "modification");
  EXPECT_EQ((*h)[1].action, "ajout");

  // Without a sync identity: nothing, and nothing sealed.
  executer(base, "INSERT INTO cave_vins (id) VALUES (3)");
  const std::int64_t non_scellees =
      compter(base, "SELECT count(*) FROM journal WHERE empreinte IS NULL");
  auto vide = historique_ligne(base, "cave_vins", 99);
  ASSERT_TRUE(vide);
  EXPECT_TRUE(vide->empty());
  EXPECT_EQ(compter(base, "SELECT count(*) FROM journal WHERE empreinte IS NULL"), non_scellees);

  // Once removed, the row's id no longer leads to its entries; its uid does.
  const std::string uid =
      liste(base, "SELECT uid FROM synchro_lignes WHERE tab = 'cave_vins' AND rid = 1").front();
  executer(base, "DELETE FROM cave_vins WHERE id = 1");
  EXPECT_TRUE(historique_ligne(base, "cave_vins", 1)->empty());
  EXPECT_EQ(lister_journal(base, {.sujet_uid = uid})->size(), 3u);
}

TEST(AuteurJournal, SetClearedAndForgottenWithItsMember) {
  Base base = base_neuve();
  executer(base, "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte')");
  EXPECT_EQ(*auteur_du_journal(base), std::nullopt);
  ASSERT_TRUE(definir_auteur_du_journal(base, 1));
  EXPECT_EQ(*auteur_du_journal(base), 1);

  auto refus = definir_auteur_du_journal(base, 999);
  ASSERT_FALSE(refus);
  EXPECT_EQ(message_erreur_commande(refus.error(), false), "membre introuvable : 999");
  EXPECT_EQ(message_erreur_commande(refus.error(), true), "household member not found: 999");
  EXPECT_EQ(*auteur_du_journal(base), 1);

  ASSERT_TRUE(definir_auteur_du_journal(base, std::nullopt));
  EXPECT_EQ(*auteur_du_journal(base), std::nullopt);

  ASSERT_TRUE(definir_auteur_du_journal(base, 1));
  executer(base, "DELETE FROM membres");
  EXPECT_EQ(*auteur_du_journal(base), std::nullopt);
  EXPECT_EQ(compter(base, "SELECT auteur FROM journal_etat"), 1);
}

TEST(FiltreJournal, ReadFromAnObjectOrAnArray) {
  struct Cas {
    Json json;
    std::string lu;  // the filter as read, or the error text
  };
  const auto decrire = [](const FiltreJournal& f) {
    std::string s;
    const auto champ = [&](const char* nom, const auto& v) {
      if (v)
        s += std::string(nom) + "=" + [&] {
          if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, std::string>)
            return *v;
          else
            return std::to_string(*v);
        }() + " ";
    };
    champ("sujet", f.sujet);
    champ("sujet_uid", f.sujet_uid);
    champ("habitation_id", f.habitation_id);
    champ("depuis_ms", f.depuis_ms);
    champ("jusqu_ms", f.jusqu_ms);
    champ("avant_le_ms", f.avant_le_ms);
    champ("avant_id", f.avant_id);
    champ("limite", f.limite);
    return s;
  };
  const std::vector<Cas> cas = {
      {Json::object(), ""},
      {Json{{"sujet", "membres"}, {"limite", 5}, {"autre", true}, {"jusqu_ms", nullptr}},
       "sujet=membres limite=5 "},
      {Json::array({"objets", nullptr, 3, nullptr, nullptr, nullptr, nullptr, 9}),
       "sujet=objets habitation_id=3 limite=9 "},
      {Json{{"avant_id", -9223372036854775807LL - 1}}, "avant_id=-9223372036854775808 "},
      {Json{{"limite", 1.5}}, "field `limite`: type must be an integer, but is number"},
      {Json{{"limite", 2.0}}, "field `limite`: type must be an integer, but is number"},
      {Json{{"depuis_ms", 9223372036854775808ULL}},
       "field `depuis_ms`: type must be an integer within 64 bits, but is number"},
      {Json{{"sujet", 3}}, "field `sujet`: type must be string, but is number"},
      {Json{{"sujet_uid", Json::array()}}, "field `sujet_uid`: type must be string, but is array"},
      {Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9}), "invalid length 9, expected at most 8 values"},
      {Json(nullptr), "type must be object or array, but is null"},
      {Json("membres"), "type must be object or array, but is string"},
  };
  for (const Cas& c : cas) {
    try {
      EXPECT_EQ(decrire(c.json.get<FiltreJournal>()), c.lu) << c.json;
    } catch (const Json::exception& e) {
      const std::string texte = e.what();
      EXPECT_EQ(texte.substr(texte.find("] ") + 2), c.lu) << c.json;
    }
  }
}

// The journal command's text is written without the entries' Json list: it
// must hold the very bytes that list dumps to, whatever the images hold.
TEST(EcrireJournal, GivesTheBytesOfTheListedEntries) {
  Base base = base_neuve();
  executer(base,
           "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte');"
           "UPDATE journal_etat SET auteur = 1;"
           "UPDATE membres SET poids_kg = 61.5, notes = 'ligne 1\nligne \"2\"' WHERE id = 1;"
           "UPDATE journal_etat SET auteur = NULL;");
  const auto imbrique = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  const std::string images[] = {
      R"({"z":1,"a":"\u00e9t\u00e9 \ud83d\ude00","m":null,"b":true})",  // escapes, key order
      R"({"x":1e400,"y":-0,"w":0.1,"v":12345678901234567890,"u":-9223372036854775809})",
      R"({"k":1,"k":2})",                                                   // a key twice
      R"({"a!":1,"a":2,"a b":3,"":4,"é":5,"z":6})",                        // keys sorted unquoted
      R"({"r":-0.0,"s":1E2,"t":-1.5e-7,"u":0,"v":-0,"w":007,"x":1.,"y":123456789012345678})",
      R"({"p":-123456789012345678,"q":1234567890123456789,"o":1e-400,"n":2.2250738585072014e-308})",
      R"({"a":"é"} )",
      "{\"s\":\"\xed\xa0\x80\",\"t\":\"\xc0\xaf\"}",  // a surrogate and an overlong form
      "{\"del\":\"\x7f\",\"tab\":\"\t\"}",
      R"({"vide":""})",
      R"({})",
      R"({"a":1,})",
      R"({"a"})",
      R"({"a":tru})",
      R"({"t":"\u0000 \/ \b\f\n\r\t"})",
      R"( { "espace" : [ 1 , 2.50 , "x" ] } )",
      "{\"brut\":\"\xff\xfe\"}",  // not UTF-8: refused by the parser
      R"({"notes":"coupé)",
      imbrique(64),
      imbrique(70),
      "",
      "null",
      "3.0",
  };
  std::int64_t id = 100;
  for (const std::string& image : images) {
    inserer(base, id, id, 9, std::nullopt, std::nullopt, "cave_vins", image);
    ++id;
  }
  executer(base, "UPDATE journal_etat SET suspendu = 1;"
                 "INSERT INTO journal (id, le_ms, appareil, auteur_nom, sujet, action, avant) VALUES "
                 "(200, 500, 42, 'L\xc3\xa9o \xff', 'cave_vins', 'retrait', '{\"a\":1}');"
                 "UPDATE journal_etat SET suspendu = 0;");
  for (const FiltreJournal& filtre :
       {FiltreJournal{}, FiltreJournal{.sujet = "membres"}, FiltreJournal{.sujet = "cave_vins", .limite = 3},
        FiltreJournal{.sujet = "aucun"}}) {
    auto listees = lister_journal(base, filtre);
    ASSERT_TRUE(listees) << listees.error().texte();
    auto ecrites = ecrire_journal(base, filtre);
    ASSERT_TRUE(ecrites) << ecrites.error().texte();
    EXPECT_EQ(*ecrites, json_compact(Json(*listees)));
  }
  auto tout = ecrire_journal(base, {});
  ASSERT_TRUE(tout);
  EXPECT_NE(tout->find(R"("apres":{"a":"été 😀","b":true,"m":null,"z":1})"), std::string::npos) << *tout;
}

}  // namespace
}  // namespace kavelo::moteur
