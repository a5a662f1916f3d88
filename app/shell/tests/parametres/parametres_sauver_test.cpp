// The settings state, the one save, and the record the set-up starts from.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;

// Exercises saving and loading of a settings record that lives in two files: a main one and a
// personal one, the latter encrypted once its folder is registered with a key. Most tests build a
// Donnees over a temporary directory, register that directory as open or locked, mark the personal
// part available, then save or load and compare the record in memory with what is on disk. The key
// is not passed to the save or the load: it comes from the registration, so a test must register
// the folder before the call that depends on it. Leftover files from an interrupted save or move
// are laid out by hand, then a start is replayed over them.
Cle32 cle(std::uint8_t graine) {
  Cle32 c;
  // Byte i is graine * 7 + i, so cle(1) runs from 7 to 38 and cle(2) from 14 to 45. Since 7 is
  // odd, two different seeds differ already in their first byte, which the wrong-key checks need.
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine * 7 + i);
  return c;
}

// A data directory with its settings state, as the set-up builds it, and
// its registration with the protected folders as the vault makes it.
struct Donnees {
  // Members are initialised in the order of declaration: the directory first, then the two paths
  // built from it, then the state that reads the main path. Moving etat up would hand it paths not
  // yet built.
  DossierTemporaire dossier;
  fs::path principal = dossier / "parametres.json";
  fs::path personnel = dossier / "parametres-personnels.json";
  // The start-up record is read while Donnees is being built, when the directory is still empty.
  // Files that a test writes afterwards reach the state through charger_parametres.
  EtatParametres etat{principal, personnel, parametres_au_demarrage(principal)};

  void ouvrir(const Cle32& k) { moteur::enregistrer_dossier_protege(dossier.chemin(), &k); }
  // A null key still registers the folder, as protected but locked. That differs from not
  // registering it at all, where the personal file is read and written in plain form.
  void verrouiller() { moteur::enregistrer_dossier_protege(dossier.chemin(), nullptr); }
  bool disponibles() {
    return etat.sous_verrou(
        [](const EtatParametres::Contenu& c) { return c.personnels_disponibles; });
  }
  // Puts the state where a successful load would leave it, without touching the disk. The values
  // and the flag change inside one sous_verrou call, so the flag is not raised over values that
  // have yet to be applied.
  void rendre_disponibles(Personnels p = personnels_par_defaut()) {
    etat.sous_verrou([&](EtatParametres::Contenu& c) {
      appliquer_parametres_personnels(std::move(p), c.parametres);
      c.personnels_disponibles = true;
    });
  }
  // The personal file, decrypted with the key it must have been written with.
  std::optional<Personnels> personnels_ecrits(const Cle32& k) {
    auto clair = moteur::lire_fichier_protege(personnel, &k);
    // The read has two levels: the outer one fails on an error, the inner one is empty when there
    // is no content. Both must hold before the double dereference below.
    if (!clair || !clair->has_value()) return std::nullopt;
    // Looks at the raw bytes, so a file left in plain text gives nullopt even if the read above
    // returned its content. Without this, a save that forgot to encrypt could pass.
    if (!moteur::commence_par_ligne_magique(kavelo::test::lire_octets(personnel)))
      return std::nullopt;
    return lire_parametres_personnels_json(**clair);
  }
};

// Fills fields from both sides of the split with values the tests can tell from the defaults.
// "F4ABC" and "Nantes" also serve as text to search for in the main file.
Parametres avec_personnels() {
  Parametres p;
  p.messagerie.indicatif = "F4ABC";
  p.messagerie.latitude = 47.2184;
  p.messagerie.longitude = -1.5536;
  p.messagerie.messages_rapides = {"Tout va bien"};
  p.transcription.canal = "8";
  p.transcription.vocabulaire = "Kavelo, Nantes";
  p.packs.adresse = "http://192.168.1.2";
  // This field and mode_discret are not personal: they must survive in the main file when the
  // personal fields there are reset to their defaults.
  p.messagerie.port_gps = "/dev/ttyUSB1";
  p.notifications.mode_discret = true;
  return p;
}

TEST(SauverParametres, WithThePersonalPartAvailableWritesItEncryptedAndTheMainFileWithDefaults) {
  Donnees d;
  const Cle32 k = cle(1);
  d.ouvrir(k);
  d.rendre_disponibles();
  const Parametres p = avec_personnels();
  ASSERT_TRUE(sauver_parametres(d.etat, p));

  // The state holds the whole record, personal values included, although the disk splits it in
  // two.
  EXPECT_EQ(copier_parametres(d.etat), p);
  EXPECT_EQ(d.personnels_ecrits(k), extraire_parametres_personnels(p));
  const auto principal = lire_parametres_json(d.principal);
  ASSERT_TRUE(principal);
  EXPECT_EQ(extraire_parametres_personnels(*principal), personnels_par_defaut());
  EXPECT_TRUE(principal->notifications.mode_discret);
  EXPECT_EQ(principal->messagerie.port_gps, "/dev/ttyUSB1");
  // Searching the raw text also catches a personal value written under a key that the JSON reader
  // would ignore.
  const std::string texte = kavelo::test::lire(d.principal);
  EXPECT_EQ(texte.find("F4ABC"), std::string::npos);
  EXPECT_EQ(texte.find("Nantes"), std::string::npos);
  EXPECT_FALSE(fs::exists(d.dossier / "parametres.json.provisoire"));
}

TEST(SauverParametres, LockedPersonalPartRefusesAnyChangeToItAndWritesNothing) {
  Donnees d;  // as at start-up: personal part not available
  const Parametres avant = copier_parametres(d.etat);
  // One change per entry, so each field is shown to trigger the refusal by itself. The second
  // entry writes messages_rapides[0], so the default list must hold at least one message.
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
    // This change would be accepted alone. Mixed with a personal one it must be refused too: a
    // save is taken whole or not at all.
    p.messagerie.port = "/dev/ttyUSB0";
    changement(p);
    // An open folder does not lift the refusal. What counts is personnels_disponibles, still false
    // here because the personal values have not been loaded, so saving over them could lose what
    // the file holds.
    for (const bool ouvert : {false, true}) {
      if (ouvert) {
        d.ouvrir(k);
      } else {
        d.verrouiller();
      }
      auto r = sauver_parametres(d.etat, p);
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
  // The last pass of the loop left the folder open with k, so a key is at hand and still no
  // personal file may appear.
  autre.messagerie.port = "/dev/ttyUSB0";
  ASSERT_TRUE(sauver_parametres(d.etat, autre));
  EXPECT_EQ(copier_parametres(d.etat), autre);
  EXPECT_TRUE(fs::exists(d.principal));
  EXPECT_FALSE(fs::exists(d.personnel));
}

// The opposite case: the flag is up but the folder has no key. Even a record equal to the defaults
// is refused, since with the flag up a save writes the personal file too, and the empty folder
// shows that the main file was not written first.
TEST(SauverParametres, AvailableButLockedVaultIsRefused) {
  Donnees d;
  d.verrouiller();
  d.rendre_disponibles();
  auto r = sauver_parametres(d.etat, parametres_par_defaut());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "Données personnelles verrouillées : déverrouillez Kavelo.");
  EXPECT_TRUE(fs::is_empty(d.dossier.chemin()));
}

TEST(SauverParametres, AFailedMainWriteUndoesThePersonalWrite) {
  const Cle32 k = cle(3);
  // The two passes differ in what undoing means: the old personal file must stay as it was, or no
  // personal file may appear.
  for (const bool personnel_existant : {true, false}) {
    Donnees d;
    d.ouvrir(k);
    d.rendre_disponibles();
    if (personnel_existant) {
      ASSERT_TRUE(sauver_parametres(d.etat, parametres_par_defaut()));
    }
    // In the second pass the file does not exist, and this value is not used.
    const auto octets_avant = kavelo::test::lire_octets(d.personnel);
    const Parametres avant = copier_parametres(d.etat);

    // A folder in the way of the main file's temporary makes its write fail.
    fs::create_directories(d.dossier / "parametres.json.suivant.provisoire");
    auto r = sauver_parametres(d.etat, avec_personnels());
    ASSERT_FALSE(r);
    // rfind with position 0 can match just at the start, so this compares a prefix and leaves the
    // rest of the message, after the path, free.
    EXPECT_EQ(r.error().texte().rfind(
                  "écriture de " + (d.dossier / "parametres.json.suivant.provisoire").string(), 0),
              0u)
        << r.error().texte();
    // The new personal content waits under its .suivant name until the main one is ready too.
    // After the failure that file must be gone and no mark set, or the next start could take up
    // half a save.
    EXPECT_FALSE(fs::exists(d.dossier / "parametres-personnels.json.suivant"));
    EXPECT_FALSE(fs::exists(d.dossier / "parametres.bascule"));
    EXPECT_EQ(copier_parametres(d.etat), avant);
    EXPECT_EQ(fs::exists(d.personnel), personnel_existant);
    if (personnel_existant) {
      EXPECT_EQ(kavelo::test::lire_octets(d.personnel), octets_avant);
      EXPECT_EQ(d.personnels_ecrits(k), personnels_par_defaut());
    }
  }
}

// The two files change together. A save cut before its mark leaves both old
// files (its new ones are dropped at the next start); one cut after it is
// finished at the next start, both files new.
TEST(SauverParametres, ASaveCutByACrashIsDroppedOrFinishedWholeAtTheNextStart) {
  const Cle32 k = cle(4);
  // The files of the save that gets cut, made by a whole save elsewhere.
  Donnees modele;
  // The same key as below is needed, because these files are copied into another directory and
  // decrypted there.
  modele.ouvrir(k);
  modele.rendre_disponibles();
  ASSERT_TRUE(sauver_parametres(modele.etat, avec_personnels()));
  // A completed save leaves neither its mark nor its .suivant files behind.
  EXPECT_FALSE(fs::exists(modele.dossier / "parametres.bascule"));
  EXPECT_FALSE(fs::exists(modele.dossier / "parametres.json.suivant"));

  for (const bool decide : {false, true}) {
    SCOPED_TRACE(decide ? "cut after the mark" : "cut before the mark");
    Donnees d;
    d.ouvrir(k);
    d.rendre_disponibles();
    // Gives the directory an old pair of files holding the defaults, which differ from the pair in
    // modele.
    ASSERT_TRUE(sauver_parametres(d.etat, parametres_par_defaut()));
    const std::string principal = kavelo::test::lire(d.principal);
    const std::string personnel = kavelo::test::lire(d.personnel);
    fs::copy_file(modele.principal, chemin_suivant(d.principal));
    fs::copy_file(modele.personnel, chemin_suivant(d.personnel));
    // The mark is the point of no return. Both .suivant files are there in either pass, and its
    // presence alone decides whether they replace the old pair or are dropped.
    if (decide) kavelo::test::ecrire(chemin_bascule(d.principal), "parametres\n");

    // A second state over the same paths plays the restart, with the start-up read first and the
    // load after it, in the order a start needs.
    EtatParametres apres{d.principal, d.personnel, parametres_au_demarrage(d.principal)};
    ASSERT_TRUE(charger_parametres(apres));
    EXPECT_EQ(copier_parametres(apres), decide ? avec_personnels() : parametres_par_defaut());
    // Comparing text rather than parsed records shows that the chosen files are put in place as
    // they are, not written anew.
    EXPECT_EQ(kavelo::test::lire(d.principal), decide ? kavelo::test::lire(modele.principal) : principal);
    EXPECT_EQ(kavelo::test::lire(d.personnel), decide ? kavelo::test::lire(modele.personnel) : personnel);
    for (const char* reste : {"parametres.bascule", "parametres.json.suivant", "parametres-personnels.json.suivant"})
      EXPECT_FALSE(fs::exists(d.dossier / reste)) << reste;
  }
}

// JSON has no notation for infinity or NaN, so such a value could not be read back. The cases
// cover a float and a double, and the message names the field at fault.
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
    d.ouvrir(k);
    // With the folder open and the personal part available, the value itself is the one reason
    // left to refuse.
    d.rendre_disponibles();
    Parametres p;
    c.changer(p);
    auto r = sauver_parametres(d.etat, p);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), c.texte);
    EXPECT_TRUE(fs::is_empty(d.dossier.chemin()));
  }
}

// The save succeeds and turns the flag off, rather than refusing the record. The other fields keep
// their defaults, so the personal part need not be available.
TEST(SauverParametres, UnsignedUpdatesAreNeverHeldOrStored) {
  Donnees d;
  Parametres p;
  p.mises_a_jour.accepter_non_signes = true;
  ASSERT_TRUE(sauver_parametres(d.etat, p));
  EXPECT_FALSE(copier_parametres(d.etat).mises_a_jour.accepter_non_signes);
  // The match includes the space after the colon, so it depends on how the writer lays out its
  // JSON.
  EXPECT_NE(kavelo::test::lire(d.principal).find("\"accepter_non_signes\": false"),
            std::string::npos);
}

TEST(SauverParametres, ConcurrentSavesAndCopiesNeverSeeAMix) {
  Donnees d;
  const Cle32 k = cle(5);
  d.ouvrir(k);
  d.rendre_disponibles();
  std::atomic<bool> fin{false};
  std::atomic<int> melanges{0};
  // The reader starts before the first save, so the default call sign and port must be equal, or
  // the untouched record would count as a mix.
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
        // Each save has its own text, from "0" to "309" (t = 3, i = 9). One field goes to the
        // personal file and the other to the main file, so a record torn between two saves shows
        // up as a difference.
        p.messagerie.indicatif = p.messagerie.port = std::to_string(t * 100 + i);
        EXPECT_TRUE(sauver_parametres(d.etat, p));
      }
    });
  }
  // Destroying a jthread joins it, so the 40 saves are over before fin is set. The reader watches
  // fin and not a stop token, so fin must be set before its join.
  ecrivains.clear();
  fin = true;
  lecteur.join();
  EXPECT_EQ(melanges, 0);
  // The files hold the last save, like the state.
  const Parametres held = copier_parametres(d.etat);
  EXPECT_EQ(d.personnels_ecrits(k)->indicatif, held.messagerie.indicatif);
  EXPECT_EQ(lire_parametres_json(d.principal)->messagerie.port, held.messagerie.port);
}

// An unregistered folder accepts the save that a locked one refuses. The bytes are parsed without
// any decryption, which proves the file is plain.
TEST(SauverParametres, OutsideAnyProtectedFolderThePersonalFileIsPlain) {
  Donnees d;  // nothing registered
  d.rendre_disponibles();
  ASSERT_TRUE(sauver_parametres(d.etat, avec_personnels()));
  EXPECT_EQ(lire_parametres_personnels_json(kavelo::test::lire_octets(d.personnel)),
            extraire_parametres_personnels(avec_personnels()));
}

TEST(FichierPersonnelsProtege, OnlyTheEncryptedFileIsAcceptedOnceTheFolderIsProtected) {
  Donnees d;
  Personnels p;
  p.indicatif = "F4ABC";
  const std::string texte = ecrire_parametres_personnels_json(p);
  // The span does not own the bytes: texte must stay alive and unchanged while octets is used.
  const auto octets = std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size());
  const Cle32 k = cle(6), autre = cle(7);

  // The key is given to this call directly, so the encrypted file can be made before the folder is
  // registered.
  ASSERT_TRUE(moteur::ecrire_fichier_atomique(d.personnel, octets, &k));
  d.ouvrir(k);
  EXPECT_EQ(lire_fichier_personnels(d.personnel), p);
  // Registering the same folder again replaces its key, and the file that could just be read is
  // now refused.
  d.ouvrir(autre);
  EXPECT_FALSE(lire_fichier_personnels(d.personnel));
  d.verrouiller();
  EXPECT_FALSE(lire_fichier_personnels(d.personnel));

  kavelo::test::ecrire(d.personnel, texte);  // a plain file dropped in its place
  d.ouvrir(k);
  // The JSON is valid and the folder open, yet plain content is refused: otherwise anyone able to
  // write there could replace the personal values without the key.
  EXPECT_FALSE(lire_fichier_personnels(d.personnel));
  EXPECT_FALSE(lire_fichier_personnels(d.dossier / "absent.json"));

  // Outside every protected folder the plain file is the household's own.
  DossierTemporaire ailleurs;
  kavelo::test::ecrire(ailleurs / "parametres-personnels.json", texte);
  EXPECT_EQ(lire_fichier_personnels(ailleurs / "parametres-personnels.json"), p);
  // Without a registration there is no key to decrypt with, so here the encrypted form is the one
  // refused.
  ASSERT_TRUE(moteur::ecrire_fichier_atomique(ailleurs / "parametres-personnels.json", octets, &k));
  EXPECT_FALSE(lire_fichier_personnels(ailleurs / "parametres-personnels.json"));
}

TEST(ChargerParametres, WithTheFolderLockedThePersonalFieldsHoldTheirDefaults) {
  Donnees d;
  const Cle32 k = cle(8);
  d.ouvrir(k);
  // Personal values are in memory and flagged available, so the load has to clear both rather than
  // find them already at their defaults.
  d.rendre_disponibles(extraire_parametres_personnels(avec_personnels()));
  d.etat.sous_verrou([](EtatParametres::Contenu& c) { c.parametres.messagerie.port = "COM9"; });
  // The file has no port, so COM9 below can come from the held record alone: a field absent from
  // the main file keeps its held value.
  kavelo::test::ecrire(d.principal, "{}");
  d.verrouiller();
  ASSERT_TRUE(charger_parametres(d.etat));
  EXPECT_FALSE(d.disponibles());
  const Parametres tenu = copier_parametres(d.etat);
  EXPECT_EQ(extraire_parametres_personnels(tenu), personnels_par_defaut());
  EXPECT_EQ(tenu.messagerie.port, "COM9");
  EXPECT_EQ(kavelo::test::lire(d.principal), "{}");
  EXPECT_FALSE(fs::exists(d.personnel));
}

TEST(ChargerParametres, ValuesStillInClearMoveIntoTheEncryptedFile) {
  const Cle32 k = cle(9);
  const Parametres ancien = avec_personnels();
  // No personal file yet, or one that cannot be used: the clear values are moved.
  for (const std::string personnel : {"", "abîmé", "{\"indicatif\": \"F1OLD\"}"}) {
    Donnees d;
    kavelo::test::ecrire(d.principal, ecrire_parametres_json(ancien));
    // The last text is valid JSON, but plain in a protected folder. The call sign must therefore
    // come out as F4ABC from the main file and not as F1OLD.
    if (!personnel.empty()) kavelo::test::ecrire(d.personnel, personnel);  // plain: not accepted
    d.ouvrir(k);
    ASSERT_TRUE(charger_parametres(d.etat)) << personnel;
    EXPECT_TRUE(d.disponibles());
    EXPECT_EQ(copier_parametres(d.etat), ancien);
    EXPECT_EQ(d.personnels_ecrits(k), extraire_parametres_personnels(ancien));
    const auto principal = lire_parametres_json(d.principal);
    ASSERT_TRUE(principal);
    EXPECT_EQ(extraire_parametres_personnels(*principal), personnels_par_defaut());
    EXPECT_EQ(principal->messagerie.port_gps, ancien.messagerie.port_gps);
    EXPECT_EQ(kavelo::test::lire(d.principal).find("F4ABC"), std::string::npos);
    // The .clair copy holds the old main file during the move. Left behind, it would keep the
    // personal values readable.
    EXPECT_FALSE(fs::exists(d.dossier / "parametres.json.clair"));
  }
  // A readable personal file wins; the clear values only leave the main file.
  Donnees d;
  Personnels fichier;
  fichier.indicatif = "F5NEW";
  const std::string texte = ecrire_parametres_personnels_json(fichier);
  ASSERT_TRUE(moteur::ecrire_fichier_atomique(
      d.personnel, std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()),
      &k));
  kavelo::test::ecrire(d.principal, ecrire_parametres_json(ancien));
  d.ouvrir(k);
  ASSERT_TRUE(charger_parametres(d.etat));
  EXPECT_EQ(copier_parametres(d.etat).messagerie.indicatif, "F5NEW");
  EXPECT_EQ(copier_parametres(d.etat).messagerie.port_gps, ancien.messagerie.port_gps);
  // The file is kept as it was, with no merge: fields it leaves at their defaults are not filled
  // from the clear values.
  EXPECT_EQ(d.personnels_ecrits(k), fichier);
  EXPECT_EQ(lire_parametres_json(d.principal)->messagerie.indicatif, "");
}

TEST(ChargerParametres, AnUnusablePersonalFileWithoutClearValuesGivesTheDefaultsAndIsLeftAlone) {
  const Cle32 k = cle(10);
  Donnees d;
  kavelo::test::ecrire(d.principal, "{}");
  kavelo::test::ecrire(d.personnel, "pas du JSON");
  d.ouvrir(k);
  ASSERT_TRUE(charger_parametres(d.etat));
  // The part counts as available although the file could not be used. Without that, the save
  // further down would be refused and the bad file could not be replaced.
  EXPECT_TRUE(d.disponibles());
  EXPECT_EQ(copier_parametres(d.etat), parametres_par_defaut());
  EXPECT_EQ(kavelo::test::lire(d.personnel), "pas du JSON");
  EXPECT_EQ(kavelo::test::lire(d.principal), "{}");

  // The next save replaces it.
  Parametres p;
  p.messagerie.indicatif = "F4ABC";
  ASSERT_TRUE(sauver_parametres(d.etat, p));
  EXPECT_EQ(d.personnels_ecrits(k)->indicatif, "F4ABC");
}

TEST(ChargerParametres, AMissingMainFileKeepsTheHeldRecordAndReadsThePersonalFile) {
  const Cle32 k = cle(11);
  Donnees d;
  // Set in memory and in no file, so finding COM2 after the load proves that the held record was
  // kept.
  d.etat.sous_verrou([](EtatParametres::Contenu& c) { c.parametres.messagerie.port = "COM2"; });
  Personnels fichier;
  fichier.vocabulaire = "Kavelo";
  const std::string texte = ecrire_parametres_personnels_json(fichier);
  ASSERT_TRUE(moteur::ecrire_fichier_atomique(
      d.personnel, std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()),
      &k));
  d.ouvrir(k);
  ASSERT_TRUE(charger_parametres(d.etat));
  const Parametres tenu = copier_parametres(d.etat);
  EXPECT_EQ(tenu.messagerie.port, "COM2");
  EXPECT_EQ(tenu.transcription.vocabulaire, "Kavelo");
  EXPECT_FALSE(fs::exists(d.principal));
}

TEST(ChargerParametres, AFailedMoveLeavesTheStateAndTheMainFileAsTheyWere) {
  const Cle32 k = cle(12);
  Donnees d;
  const std::string ancien = ecrire_parametres_json(avec_personnels());
  kavelo::test::ecrire(d.principal, ancien);
  // A folder with the name of the personal file's temporary makes that write fail, before the
  // clear values may leave the main file.
  fs::create_directories(d.dossier / "parametres-personnels.json.provisoire");
  d.ouvrir(k);
  auto r = charger_parametres(d.etat);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte().rfind("écriture de ", 0), 0u) << r.error().texte();
  // The flag stays down, so a later save cannot write defaults over values that were not moved.
  // The main file still holds them for another try.
  EXPECT_FALSE(d.disponibles());
  EXPECT_EQ(copier_parametres(d.etat).messagerie.indicatif, "");
  EXPECT_EQ(kavelo::test::lire(d.principal), ancien);
}

TEST(ChargerParametres, AStartThatFindsOnlyTheClearCopyMovesItsValuesAgain) {
  const Cle32 k = cle(13);
  DossierTemporaire dossier;
  kavelo::test::ecrire(dossier / "parametres.json.clair",
                       ecrire_parametres_json(avec_personnels()));
  // Donnees is not used because the .clair copy must exist before the state is built. The start-up
  // read puts it back as the main file, then the load, once the folder is registered, moves the
  // personal values out of it.
  EtatParametres etat(dossier / "parametres.json", dossier / "parametres-personnels.json",
                      parametres_au_demarrage(dossier / "parametres.json"));
  moteur::enregistrer_dossier_protege(dossier.chemin(), &k);
  ASSERT_TRUE(charger_parametres(etat));
  EXPECT_EQ(copier_parametres(etat), avec_personnels());
  EXPECT_FALSE(fs::exists(dossier / "parametres.json.clair"));
  EXPECT_EQ(lire_parametres_json(dossier / "parametres.json")->messagerie.indicatif, "");
  EXPECT_TRUE(moteur::fichier_est_chiffre(dossier / "parametres-personnels.json"));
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
    EXPECT_EQ(extraire_parametres_personnels(p), personnels_par_defaut());
    EXPECT_FALSE(fs::exists(d / "parametres.json.clair"));
    // The returned record has its personal fields reset, but the file keeps them: no key is
    // involved yet, so dropping them here would lose them.
    EXPECT_EQ(lire_parametres_json(d / "parametres.json"), clair);  // its personal values move next
  }
  // Both files: the clear copy is redundant and deleted.
  {
    DossierTemporaire d;
    Parametres principal;
    principal.messagerie.port = "COM7";
    kavelo::test::ecrire(d / "parametres.json", ecrire_parametres_json(principal));
    kavelo::test::ecrire(d / "parametres.json.clair", ecrire_parametres_json(clair));
    // COM7 and not /dev/ttyACM0 shows that the main file wins when both exist. It holds no
    // personal values, so the record comes back unchanged.
    EXPECT_EQ(parametres_au_demarrage(d / "parametres.json"), principal);
    EXPECT_FALSE(fs::exists(d / "parametres.json.clair"));
  }
  // Nothing on disk: the defaults.
  {
    DossierTemporaire d;
    EXPECT_EQ(parametres_au_demarrage(d / "parametres.json"), parametres_par_defaut());
    EXPECT_TRUE(fs::is_empty(d.chemin()));
  }
}

}  // namespace
}  // namespace kavelo::app
