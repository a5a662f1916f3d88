// The settings state, the one save, and the record the set-up starts from.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "chiffrement.hpp"
#include "dossier_temporaire.hpp"
#include "parametres.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;

// Exercises the settings record, its save into a main file and an encrypted personal file, and the
// record read at start-up. Here the caller hands the vault key to each save and to each read of
// the personal file, and a null pointer means that no key is at hand. A save also depends on the
// availability flag in the shared state, which the tests raise themselves before saving personal
// values. After each call the tests compare the state in memory with the files on disk.
Cle32 cle(std::uint8_t graine) {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine * 7 + i);
  return c;
}

// A data directory with its settings state, as the set-up builds it.
struct Donnees {
  // The order of these members matters: the paths are built from the directory, and the state from
  // the paths, which it reads at once.
  DossierTemporaire dossier;
  fs::path principal = dossier / "parametres.json";
  fs::path personnel = dossier / "parametres-personnels.json";
  EtatParametres etat{principal, personnel, parametres_au_demarrage(principal)};

  void rendre_disponibles(Personnels p = personnels_par_defaut()) {
    // The values and the flag are set under one lock, in memory alone. A test that skips this call
    // works as at start-up, with the personal part unavailable.
    etat.sous_verrou([&](EtatParametres::Contenu& c) {
      appliquer_parametres_personnels(std::move(p), c.parametres);
      c.personnels_disponibles = true;
    });
  }
  // The personal file, decrypted with the key it must have been written with.
  std::optional<Personnels> personnels_ecrits(const Cle32& k) {
    auto clair = moteur::lire_fichier_protege(personnel, &k);
    if (!clair || !clair->has_value()) return std::nullopt;
    // Decryption is not enough as proof: the raw file must also begin with the magic line, so
    // plain content gives nullopt.
    if (!moteur::commence_par_ligne_magique(kavelo::test::lire_octets(personnel))) return std::nullopt;
    return lire_parametres_personnels_json(**clair);
  }
};

Parametres avec_personnels() {
  Parametres p;
  p.messagerie.indicatif = "F4ABC";
  p.messagerie.latitude = 47.2184;
  p.messagerie.longitude = -1.5536;
  p.messagerie.messages_rapides = {"Tout va bien"};
  p.transcription.canal = "8";
  p.transcription.vocabulaire = "Kavelo, Nantes";
  p.packs.adresse = "http://192.168.1.2";
  // From here on the fields are not personal. The first test looks for both of them in the main
  // file, next to personal fields at their defaults.
  p.messagerie.port_gps = "/dev/ttyUSB1";
  p.notifications.mode_discret = true;
  return p;
}

TEST(SauverParametres, WithThePersonalPartAvailableWritesItEncryptedAndTheMainFileWithDefaults) {
  Donnees d;
  d.rendre_disponibles();
  const Cle32 k = cle(1);
  const Parametres p = avec_personnels();
  ASSERT_TRUE(sauver_parametres(d.etat, p, &k));

  EXPECT_EQ(copier_parametres(d.etat), p);
  EXPECT_EQ(d.personnels_ecrits(k), extraire_parametres_personnels(p));
  const auto principal = lire_parametres_json(d.principal);
  ASSERT_TRUE(principal);
  // Read alone, the main file must look like a record whose personal part was never filled in.
  EXPECT_EQ(extraire_parametres_personnels(*principal), personnels_par_defaut());
  EXPECT_TRUE(principal->notifications.mode_discret);
  EXPECT_EQ(principal->messagerie.port_gps, "/dev/ttyUSB1");
  const std::string texte = kavelo::test::lire(d.principal);
  EXPECT_EQ(texte.find("F4ABC"), std::string::npos);
  EXPECT_EQ(texte.find("Nantes"), std::string::npos);
  EXPECT_FALSE(fs::exists(d.dossier / "parametres.json.provisoire"));
}

TEST(SauverParametres, LockedPersonalPartRefusesAnyChangeToItAndWritesNothing) {
  Donnees d;  // as at start-up: personal part not available
  const Parametres avant = copier_parametres(d.etat);
  const auto changer = std::vector<std::function<void(Parametres&)>>{
      [](Parametres& p) { p.messagerie.indicatif = "F4ABC"; },
      [](Parametres& p) { p.messagerie.messages_rapides[0] = "Reçu"; },
      [](Parametres& p) { p.messagerie.latitude = 1.0; },
      [](Parametres& p) { p.packs.adresse = "http://x"; },
      [](Parametres& p) { p.transcription.vocabulaire = "mot"; },
  };
  const Cle32 k = cle(2);
  for (const auto& changement : changer) {
    Parametres p = avant;
    // A harmless change goes along with the personal one, to show that a refused save does not
    // keep even the part it could have written.
    p.messagerie.port = "/dev/ttyUSB0";
    changement(p);
    // The cast gives both entries the type const Cle32*, which the braced list needs to deduce its
    // element type. Having the key changes nothing: while the personal part is unavailable, both
    // passes are refused.
    for (const Cle32* cle_coffre : {static_cast<const Cle32*>(nullptr), &k}) {
      auto r = sauver_parametres(d.etat, p, cle_coffre);
      ASSERT_FALSE(r);
      EXPECT_EQ(message_erreur_commande(r.error(), false),
                "Données personnelles verrouillées : déverrouillez Kavelo.");
      EXPECT_EQ(message_erreur_commande(r.error(), true), "Personal data locked: unlock Kavelo.");
    }
  }
  EXPECT_EQ(copier_parametres(d.etat), avant);
  EXPECT_TRUE(fs::is_empty(d.dossier.chemin()));

  // Only other fields changed: the main file alone is written.
  Parametres autre = avant;
  autre.messagerie.port = "/dev/ttyUSB0";
  // A null key is enough here, because the personal fields are unchanged and their file is not
  // written.
  ASSERT_TRUE(sauver_parametres(d.etat, autre, nullptr));
  EXPECT_EQ(copier_parametres(d.etat), autre);
  EXPECT_TRUE(fs::exists(d.principal));
  EXPECT_FALSE(fs::exists(d.personnel));
}

TEST(SauverParametres, AvailableButLockedVaultIsRefused) {
  Donnees d;
  d.rendre_disponibles();
  // With the flag up, the personal file is part of the save, so a missing key refuses it even for
  // plain defaults. The empty folder shows that the refusal comes before the first write.
  auto r = sauver_parametres(d.etat, parametres_par_defaut(), nullptr);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "Données personnelles verrouillées : déverrouillez Kavelo.");
  EXPECT_TRUE(fs::is_empty(d.dossier.chemin()));
}

TEST(SauverParametres, AFailedMainWriteUndoesThePersonalWrite) {
  const Cle32 k = cle(3);
  for (const bool personnel_existant : {true, false}) {
    Donnees d;
    d.rendre_disponibles();
    if (personnel_existant) {
      // Creates the earlier personal file that the failed save must bring back. In the other pass
      // there is none, and the file must not exist afterwards either.
      ASSERT_TRUE(sauver_parametres(d.etat, parametres_par_defaut(), &k));
    }
    const auto octets_avant = kavelo::test::lire_octets(d.personnel);
    const Parametres avant = copier_parametres(d.etat);

    // A folder in the way of the main file's temporary makes its write fail.
    fs::create_directories(d.dossier / "parametres.json.provisoire");
    auto r = sauver_parametres(d.etat, avec_personnels(), &k);
    ASSERT_FALSE(r);
    // Compares the start of the message alone: the path proves that the main file's write failed,
    // not the personal one, and the text after it is left open.
    EXPECT_EQ(r.error().texte().rfind("écriture de " + (d.dossier / "parametres.json.provisoire").string(), 0),
              0u)
        << r.error().texte();
    EXPECT_EQ(copier_parametres(d.etat), avant);
    EXPECT_EQ(fs::exists(d.personnel), personnel_existant);
    if (personnel_existant) {
      // The same bytes as before, not just the same values: the earlier file itself is back in
      // place.
      EXPECT_EQ(kavelo::test::lire_octets(d.personnel), octets_avant);
      EXPECT_EQ(d.personnels_ecrits(k), personnels_par_defaut());
    }
  }
}

TEST(SauverParametres, RefusesRealsThatAreNotFiniteBeforeWritingAnything) {
  struct Cas {
    std::function<void(Parametres&)> changer;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {[](Parametres& p) { p.transcription.seuil_db = std::numeric_limits<float>::infinity(); },
       "Réglage non valable : transcription.seuil_db doit être un nombre fini."},
      {[](Parametres& p) { p.transcription.seuil_db = std::numeric_limits<float>::quiet_NaN(); },
       "Réglage non valable : transcription.seuil_db doit être un nombre fini."},
      {[](Parametres& p) { p.messagerie.longitude = -std::numeric_limits<double>::infinity(); },
       "Réglage non valable : messagerie.longitude doit être un nombre fini."},
  };
  const Cle32 k = cle(4);
  for (const auto& c : cas) {
    Donnees d;
    d.rendre_disponibles();
    Parametres p;
    c.changer(p);
    // The key is given and the flag is up, so the refusal can come from the value alone, and
    // neither file may be created.
    auto r = sauver_parametres(d.etat, p, &k);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), c.texte);
    EXPECT_TRUE(fs::is_empty(d.dossier.chemin()));
  }
}

TEST(SauverParametres, UnsignedUpdatesAreNeverHeldOrStored) {
  Donnees d;
  Parametres p;
  p.mises_a_jour.accepter_non_signes = true;
  // The record is accepted with the flag forced to false, in memory as well as on disk. No
  // personal field differs from its default, so a null key will do.
  ASSERT_TRUE(sauver_parametres(d.etat, p, nullptr));
  EXPECT_FALSE(copier_parametres(d.etat).mises_a_jour.accepter_non_signes);
  EXPECT_NE(kavelo::test::lire(d.principal).find("\"accepter_non_signes\": false"), std::string::npos);
}

TEST(SauverParametres, ConcurrentSavesAndCopiesNeverSeeAMix) {
  Donnees d;
  d.rendre_disponibles();
  const Cle32 k = cle(5);
  std::atomic<bool> fin{false};
  std::atomic<int> melanges{0};
  std::jthread lecteur([&] {
    while (!fin) {
      const Parametres p = copier_parametres(d.etat);
      // Each save below sets the call sign and the port to the same text.
      if (p.messagerie.indicatif != p.messagerie.port) ++melanges;
    }
  });
  std::vector<std::jthread> ecrivains;
  for (int t = 0; t < 4; ++t) {
    ecrivains.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        Parametres p;
        // With t from 0 to 3 and i from 0 to 9 the texts do not repeat: thread 2 writes "200" to
        // "209".
        p.messagerie.indicatif = p.messagerie.port = std::to_string(t * 100 + i);
        EXPECT_TRUE(sauver_parametres(d.etat, p, &k));
      }
    });
  }
  // Clearing the vector joins the writers, so the reader runs until the last save is done and the
  // state no longer changes when the files are compared.
  ecrivains.clear();
  fin = true;
  lecteur.join();
  EXPECT_EQ(melanges, 0);
  // The files hold the last save, like the state.
  const Parametres held = copier_parametres(d.etat);
  EXPECT_EQ(d.personnels_ecrits(k)->indicatif, held.messagerie.indicatif);
  EXPECT_EQ(lire_parametres_json(d.principal)->messagerie.port, held.messagerie.port);
}

TEST(FichierPersonnelsProtege, OnlyTheEncryptedFileIsAcceptedOnceTheFolderIsProtected) {
  DossierTemporaire d;
  const fs::path chemin = d / "parametres-personnels.json";
  Personnels p;
  p.indicatif = "F4ABC";
  const std::string texte = ecrire_parametres_personnels_json(p);
  const auto octets = std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size());
  const Cle32 k = cle(6), autre = cle(7);

  ASSERT_TRUE(moteur::ecrire_fichier_atomique(chemin, octets, &k));
  EXPECT_EQ(lire_fichier_personnels(chemin, &k), p);
  EXPECT_FALSE(lire_fichier_personnels(chemin, &autre));
  // Without a key the encrypted bytes are not usable settings, so the result is empty rather than
  // a record of defaults.
  EXPECT_FALSE(lire_fichier_personnels(chemin, nullptr));

  kavelo::test::ecrire(chemin, texte);  // a plain file dropped in its place
  // Given a key, the read insists on the encrypted form and does not fall back to plain JSON, even
  // though the same file is accepted with a null key just below.
  EXPECT_FALSE(lire_fichier_personnels(chemin, &k));
  EXPECT_EQ(lire_fichier_personnels(chemin, nullptr), p);  // folder not protected

  EXPECT_FALSE(lire_fichier_personnels(d / "absent.json", &k));
}

TEST(ParametresAuDemarrage, RecoversAnInterruptedMoveAndResetsThePersonalFields) {
  Parametres clair = avec_personnels();
  clair.messagerie.port = "/dev/ttyACM0";

  // The clear copy alone: it is moved back and read.
  {
    DossierTemporaire d;
    kavelo::test::ecrire(d / "parametres.json.clair", ecrire_parametres_json(clair));
    const Parametres p = parametres_au_demarrage(d / "parametres.json");
    EXPECT_EQ(p.messagerie.port, "/dev/ttyACM0");
    // The personal fields are reset in the returned record while the file put back still holds
    // them, so they remain there to be moved.
    EXPECT_EQ(extraire_parametres_personnels(p), personnels_par_defaut());
    EXPECT_FALSE(fs::exists(d / "parametres.json.clair"));
    EXPECT_EQ(lire_parametres_json(d / "parametres.json"), clair);  // its personal values move next
  }
  // Both files: the clear copy is redundant and deleted.
  {
    DossierTemporaire d;
    Parametres principal;
    principal.messagerie.port = "COM7";
    kavelo::test::ecrire(d / "parametres.json", ecrire_parametres_json(principal));
    kavelo::test::ecrire(d / "parametres.json.clair", ecrire_parametres_json(clair));
    // The two files have different ports, COM7 and /dev/ttyACM0, so the result tells which one was
    // read.
    EXPECT_EQ(parametres_au_demarrage(d / "parametres.json"), principal);
    EXPECT_FALSE(fs::exists(d / "parametres.json.clair"));
  }
  // Nothing on disk: the defaults.
  {
    DossierTemporaire d;
    EXPECT_EQ(parametres_au_demarrage(d / "parametres.json"), parametres_par_defaut());
    // Reading at start-up must not create a main file when there is none.
    EXPECT_TRUE(fs::is_empty(d.chemin()));
  }
}

}  // namespace
}  // namespace kavelo::app
