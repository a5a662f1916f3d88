// One run of the move into the vault, on real files: its record at the end,
// with a failure in each phase reported once, after the vault's own message.
#include "documents_personnels/chargeur.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "bibliotheque/index_documents.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coquille_etats.hpp"
#include "documents_personnels/import_documents.hpp"
#include "dossier_temporaire.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

TEST(DeplacementCoffre, EachPhasesFailureOnceAfterTheVaultsOwnMessage) {
  kavelo::test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(3 * i + 1);
  {
    auto commun = moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees));
    ASSERT_TRUE(commun);
    ASSERT_TRUE(moteur::ecrire_document_index(*commun, {.id = "perso-illisible", .titre = "Illisible"}));
    ASSERT_TRUE(commun->executer(
        "INSERT INTO passages (document_id, texte) VALUES ('perso-illisible', x'00ff')"));
  }
  // A received file whose encrypted copy cannot be written beside it.
  fs::create_directories(racine / "recus" / "f.chiffrement");
  kavelo::test::ecrire(racine / "recus" / "f", "reçu en clair");

  auto coffre = std::make_shared<Coffre>(donnees);
  coffre->modifier_migration([](MigrationChiffrement& m) {
    m.en_cours = true;
    m.etape = "Documents personnels";
    m.erreur = "Fichiers de la radio : disque plein";
  });
  deplacer_documents_personnels({racine.chemin(), donnees, coffre, nullptr, cle});

  const MigrationChiffrement m = coffre->migration();
  EXPECT_FALSE(m.en_cours);
  EXPECT_EQ(m.etape, std::nullopt);
  EXPECT_EQ(m.documents_deplaces, 0u);
  ASSERT_TRUE(m.erreur);
  const std::string& e = *m.erreur;
  EXPECT_TRUE(e.starts_with("Fichiers de la radio : disque plein ; Documents personnels : ")) << e;
  const auto fichiers = e.find(" ; Fichiers reçus et enregistrements radio : ");
  EXPECT_NE(fichiers, std::string::npos) << e;
  EXPECT_EQ(e.find(" ; ", fichiers + 3), std::string::npos) << e;
  // The unreadable document stayed where it was.
  auto commun = moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees));
  ASSERT_TRUE(commun);
  EXPECT_EQ(commun->entier("SELECT count(*) FROM documents")->value_or(-1), 1);

  // Mended, the next run clears its failures and keeps the vault's message.
  ASSERT_TRUE(commun->executer("DELETE FROM passages; DELETE FROM documents;"));
  fs::remove(racine / "recus" / "f.chiffrement");
  coffre->modifier_migration([](MigrationChiffrement& n) {
    n.en_cours = true;
    n.erreur = "Fichiers de la radio : disque plein";
  });
  deplacer_documents_personnels({racine.chemin(), donnees, coffre, nullptr, cle});
  EXPECT_EQ(coffre->migration().erreur, "Fichiers de la radio : disque plein");
  EXPECT_TRUE(moteur::fichier_est_chiffre(racine / "recus" / "f"));
}

// The common index file's bytes, with its write-ahead log when one is left.
std::string octets_index(const fs::path& chemin) {
  std::string tout = kavelo::test::lire(chemin);
  if (fs::exists(chemin.string() + "-wal")) tout += kavelo::test::lire(chemin.string() + "-wal");
  return tout;
}

// After the move, nothing of the household's documents can be read in the
// common index file: their rows and their full-text entries, written over
// several segments, are merged away and overwritten.
TEST(DeplacementCoffre, TheMovedDocumentsLeaveNoWordInTheCommonIndexFile) {
  kavelo::test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  const fs::path chemin = moteur::chemin_index_commun(donnees);
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(5 * i + 2);
  {
    auto commun = moteur::ouvrir_index_commun(chemin);
    ASSERT_TRUE(commun);
    ASSERT_TRUE(moteur::ecrire_document_index(*commun, {.id = "guide", .titre = "Guide"}));
    ASSERT_TRUE(moteur::ecrire_passage_index(*commun, {.document_id = "guide", .texte = "réserve commune"}));
    ASSERT_TRUE(moteur::ecrire_document_index(*commun, {.id = "perso-carnet", .titre = "Carnet"}));
    // One write each, so that the full-text index holds one segment each.
    for (int i = 0; i < 6; ++i)
      ASSERT_TRUE(moteur::ecrire_passage_index(
          *commun, {.document_id = "perso-carnet", .texte = "zyxquartzique code " + std::to_string(i)}));
  }
  ASSERT_NE(octets_index(chemin).find("xquartzique"), std::string::npos);  // the test can see it

  // A set-up without the assistant: nothing to reload.
  plateforme::RegistreEtats registre;
  installer_registre_etats(&registre);
  struct Retrait {
    ~Retrait() { installer_registre_etats(nullptr); }
  } retrait;
  auto coffre = std::make_shared<Coffre>(donnees);
  deplacer_documents_personnels({racine.chemin(), donnees, coffre, nullptr, cle});
  const MigrationChiffrement m = coffre->migration();
  EXPECT_EQ(m.erreur, std::nullopt);
  EXPECT_EQ(m.documents_deplaces, 1u);

  EXPECT_EQ(octets_index(chemin).find("xquartzique"), std::string::npos);
  auto commun = moteur::ouvrir_index_commun(chemin);
  ASSERT_TRUE(commun);
  EXPECT_EQ(commun->entier("SELECT count(*) FROM passages_fts WHERE passages_fts MATCH 'reserve'")->value_or(-1), 1);
  EXPECT_EQ(commun->entier("SELECT count(*) FROM documents")->value_or(-1), 1);
}

// Calls of the loader during a run start no second run: the running one
// passes once more however many came; the wipe's stop waits for its end.
TEST(DeplacementCoffre, CallsDuringARunMakeOneMorePassAndTheStopWaitsForIt) {
  EtatImportDocuments etat("/nulle-part", "/nulle-part/donnees", nullptr);
  ASSERT_TRUE(etat.commencer_deplacement());
  EXPECT_FALSE(etat.commencer_deplacement());
  EXPECT_FALSE(etat.commencer_deplacement());
  EXPECT_TRUE(etat.finir_deplacement());
  EXPECT_TRUE(etat.deplacement_en_cours());

  std::atomic<bool> arrete{false};
  std::thread arret([&] {
    etat.arreter_travaux();
    arrete = true;
  });
  // Give a stop that did not wait the time to return.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(arrete);
  EXPECT_FALSE(etat.finir_deplacement());
  arret.join();
  EXPECT_TRUE(arrete);
  EXPECT_FALSE(etat.deplacement_en_cours());
  // The next call starts a run again.
  EXPECT_TRUE(etat.commencer_deplacement());
}

// The loader itself, over the set-up's states: locked, it leaves the record
// as it was; called during a run, it marks the record running at once and
// only asks the running one for another pass.
TEST(ChargeurDocuments, LockedItLeavesTheRecordAndDuringARunItStartsNoSecondOne) {
  kavelo::test::DossierTemporaire racine;
  plateforme::RegistreEtats registre;
  installer_registre_etats(&registre);
  struct Retrait {
    ~Retrait() { installer_registre_etats(nullptr); }
  } retrait;
  auto coffre = std::make_shared<Coffre>(racine / "donnees");
  auto import = std::make_shared<EtatImportDocuments>(racine.chemin(), racine / "donnees", nullptr);
  ASSERT_TRUE(registre.enregistrer(coffre));
  ASSERT_TRUE(registre.enregistrer(import));
  ASSERT_TRUE(registre.enregistrer_valeur(Chemins{racine.chemin(), racine / "donnees"}));
  coffre->modifier_migration([](MigrationChiffrement& m) {
    m.erreur = "Documents personnels : échec d'avant";
    m.documents_deplaces = 3;
  });

  ASSERT_TRUE(charger_documents_personnels());
  MigrationChiffrement m = coffre->migration();
  EXPECT_FALSE(m.en_cours);
  EXPECT_EQ(m.etape, std::nullopt);
  EXPECT_EQ(m.erreur, "Documents personnels : échec d'avant");
  EXPECT_EQ(m.documents_deplaces, 3u);

  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i + 7);
  ouvrir_coffre(*coffre, cle, NiveauProtection::Code);
  ASSERT_TRUE(import->commencer_deplacement());  // a run going
  ASSERT_TRUE(charger_documents_personnels());
  m = coffre->migration();
  EXPECT_TRUE(m.en_cours);
  EXPECT_EQ(m.etape, "Documents personnels");
  EXPECT_EQ(m.erreur, std::nullopt);
  // The running one is asked for one pass more, and no other took the run.
  EXPECT_TRUE(import->finir_deplacement());
  EXPECT_FALSE(import->finir_deplacement());
  EXPECT_FALSE(import->deplacement_en_cours());
}

}  // namespace
}  // namespace kavelo::app
