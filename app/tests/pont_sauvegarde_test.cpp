// Backup and restore through the bridge: a household backed up on one data
// root and restored on another whose vault key differs, a restore killed at
// moments spread over its course, and the wipe that leaves nothing of a
// restore behind.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "dossier_temporaire.hpp"
#include "guet_clair.hpp"
#include "json.hpp"
#include "motif.hpp"
#include "pont_foyer.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::id_de;
using test::PontFoyer;

// Pasted as it is into JSON texts by the helpers below, so it must hold no quote or backslash.
constexpr std::string_view kPhrase = "cheval pile agrafe correcte";

// The mark doubled rather than appended once per turn: megabytes of a short
// mark would otherwise be a call per copy in a test program built without
// optimisation.
std::string image(std::string_view marque, std::size_t taille) {
  // `marque` must not be empty, or the doubling would never end. For "PHOTO-Aline-" (12 bytes) and
  // a size of 4000, nine doublings give 6144 bytes, cut to size below.
  std::string repetee(marque);
  while (repetee.size() < taille) repetee += repetee;
  // The three bytes in front are those a JPEG file begins with. The mark follows them whole, so a
  // search of the disk for it finds any copy left in clear.
  std::string o = "\xFF\xD8\xFF" + repetee;
  o.resize(taille);
  return o;
}

// Contents are compared by digest, so that a mismatch prints 64 characters and not megabytes of
// image.
std::string sha256(const std::string& octets) {
  unsigned char sortie[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  EVP_Digest(octets.data(), octets.size(), sortie, &taille, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string h;
  for (unsigned i = 0; i < taille; ++i) {
    // High half first: the byte 0xAF gives "af".
    h += kHex[sortie[i] >> 4];
    h += kHex[sortie[i] & 15];
  }
  return h;
}

// The length comes first, lowest byte first, so that the reader knows where the JSON header stops
// and the raw bytes begin: a header of 300 bytes (0x012C) starts with 2C 01 00 00.
std::string encadre(const std::string& entete, const std::string& charge) {
  std::string corps;
  for (int i = 0; i < 4; ++i) corps += static_cast<char>((entete.size() >> (8 * i)) & 0xFF);
  return corps + entete + charge;
}

// What was sent to a bridge, kept in the test's memory so that a later run, or another data root,
// can be compared with it.
struct Foyer {
  std::string prenom;
  std::string photo;
  std::string scan;
  std::int64_t membre = 0;
  std::int64_t fichier = 0;
};

// A member with a photo and a paper with `scans` scans of `taille_scan` bytes.
Foyer remplir(PontFoyer& pont, std::string prenom, std::size_t taille_scan, int scans = 1) {
  // The first name is part of both marks, so the images of two households differ and a mixture of
  // them would show.
  Foyer f{prenom, image("PHOTO-" + prenom + "-", 4000), image("SCAN-" + prenom + "-", taille_scan)};
  // The name goes into the JSON unescaped, so it must hold no quote or backslash. The note carries
  // a mark of its own, searched for on disk later.
  f.membre = id_de(pont.appeler("enregistrer_membre", R"({"membre":{"prenom":")" + prenom +
                                                          R"(","categorie":"adulte","annee_naissance":1984,"poids_kg":null,)"
                                                          R"("traitements":"","allergies":"","notes":"NOTE-)" + prenom + R"("}})"));
  // The body is the raw photo, so the member's id travels in a header, here with a plus sign in
  // front that the command must accept.
  EXPECT_EQ(pont.appeler("definir_photo_membre", f.photo, "application/octet-stream",
                         {{"membre-id", "+" + std::to_string(f.membre)}}),
            "null");
  (void)id_de(pont.appeler("enregistrer_article_sac", R"({"article":{"membre_id":)" + std::to_string(f.membre) +
                                                         R"(,"nom":"Lampe","quantite":1,"present":true}})"));
  const auto papier = id_de(pont.appeler("enregistrer_papier", R"({"papier":{"membre_id":)" +
                                                                   std::to_string(f.membre) +
                                                                   R"(,"genre":"identite","intitule":"Passeport"}})"));
  for (int i = 0; i < scans; ++i) {
    // "contenu" is the size of the scan alone: with a scan of 1000 bytes, the 500 that follow are
    // the thumbnail.
    const auto fichier = id_de(pont.appeler(
        "ajouter_fichier_papier",
        encadre(R"({"papier_id":)" + std::to_string(papier) + R"(,"contenu":)" + std::to_string(f.scan.size()) + "}",
                f.scan + image("MINI", 500)),
        "application/octet-stream"));
    if (i == 0) f.fichier = fichier;
  }
  return f;
}

// The household of `pont` is exactly `f`: one member, its photo and its scan.
void verifier_foyer(PontFoyer& pont, const Foyer& f) {
  // An ASSERT here leaves this function but not its caller, which goes on with its own checks.
  const Json membres = Json::parse(pont.appeler("membres", "{}"));
  ASSERT_EQ(membres.size(), 1u);
  EXPECT_EQ(membres[0]["prenom"], f.prenom);
  // The ids are read from the bridge and not taken from `f`, so the check does not rely on a
  // restore keeping them.
  EXPECT_EQ(sha256(pont.appeler("photo_membre", R"({"membreId":)" + std::to_string(membres[0]["id"].get<std::int64_t>()) + "}")),
            sha256(f.photo));
  const Json papiers = Json::parse(pont.appeler("papiers", "{}"));
  ASSERT_EQ(papiers.size(), 1u);
  // The first file is enough even when remplir added several: all of them hold the same scan.
  const auto fichier = papiers[0]["fichiers"][0]["id"].get<std::int64_t>();
  EXPECT_EQ(sha256(pont.appeler("fichier_papier", R"({"id":)" + std::to_string(fichier) + "}")), sha256(f.scan));
}

// The answer names the file written ("chemin"), its size ("octets") and its creation time
// ("cree_le"), which the tests compare with the disk and with later states.
Json sauvegarder(PontFoyer& pont) {
  return Json::parse(pont.appeler("creer_sauvegarde", R"({"phrase":")" + std::string(kPhrase) + R"(","documents":false})"));
}

// The same framing as an upload: the passphrase in the JSON header, then the backup's bytes as
// they are on disk.
std::string corps_restauration(const fs::path& fichier, std::string_view phrase = kPhrase) {
  return encadre(R"({"phrase":")" + std::string(phrase) + R"("})", test::lire(fichier));
}

// Files under `racine` whose bytes hold one of `marques`.
std::vector<std::string> fichiers_contenant(const fs::path& racine, const std::vector<std::string>& marques) {
  // Each find is kept as "relative/path:mark", so a comparison with an empty list prints which
  // file holds what. The tests call this once the bridge has stopped, when no file can vanish
  // during the walk.
  std::vector<std::string> trouves;
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    if (!e.is_regular_file()) continue;
    const std::string contenu = test::lire(e.path());
    for (const auto& m : marques)
      if (contenu.find(m) != std::string::npos) trouves.push_back(e.path().lexically_relative(racine).string() + ":" + m);
  }
  return trouves;
}

TEST(PontSauvegarde, AHouseholdComesBackOnAnotherDataRoot) {
  test::DossierTemporaire source;
  test::DossierTemporaire cible;
  Foyer foyer;
  Json ecrite;
  {
    PontFoyer pont(source.chemin());
    ASSERT_TRUE(pont.pret());
    // Scans enough that the restore's body is spooled to a file.
    foyer = remplir(pont, "Noémie", 19'000'000, 2);
    // "court9car" has 9 characters and 12 with its spaces: the refusal shows that the spaces
    // around a phrase do not count towards the 10.
    EXPECT_EQ(pont.essayer("creer_sauvegarde", R"({"phrase":"  court9car ","documents":false})", "application/json"),
              std::make_pair(400, std::string("\"La phrase de passe doit compter au moins 10 caractères.\"")));
    // Passes when the folder is absent or empty: a refused backup leaves no partial file.
    EXPECT_FALSE(fs::exists(source / "exports") && !fs::is_empty(source / "exports"));
    ecrite = sauvegarder(pont);
    EXPECT_EQ(pont.arreter(), 0);
  }
  const fs::path fichier = ecrite["chemin"].get<std::string>();
  EXPECT_EQ(fichier.parent_path(), source / "exports");
  EXPECT_TRUE(kavelo::test::Motif(R"(kavelo-sauvegarde-\d{8}-\d{4}\.kavelo)")
                  .entier(fichier.filename().string()));
  EXPECT_EQ(fs::file_size(fichier), ecrite["octets"].get<std::uint64_t>());
  // The search covers the whole root, the backup in exports included.
  EXPECT_EQ(fichiers_contenant(source.chemin(), {"PHOTO-Noémie", "SCAN-Noémie", "NOTE-Noémie"}),
            std::vector<std::string>{});

  {
    PontFoyer pont(cible.chemin());
    ASSERT_TRUE(pont.pret());
    // The target has a household of its own, so the restore has to replace it: verifier_foyer
    // accepts one member, not two.
    remplir(pont, "Avant", 1000);
    EXPECT_EQ(pont.essayer("restaurer_sauvegarde", "{}", "application/json"),
              std::make_pair(400, std::string("\"La sauvegarde doit être envoyée en binaire.\"")));
    // Three bytes cannot even hold the 4-byte length of the framing.
    EXPECT_EQ(pont.essayer("restaurer_sauvegarde", "abc", "application/octet-stream"),
              std::make_pair(400, std::string("\"envoi incomplet\"")));
    // One text serves for a wrong phrase and for a damaged file. After these refusals the same
    // bridge must still take the right phrase.
    EXPECT_EQ(pont.essayer("restaurer_sauvegarde", corps_restauration(fichier, "une autre phrase"), "application/octet-stream"),
              std::make_pair(400, std::string("\"Phrase de passe incorrecte, ou fichier endommagé.\"")));
    const std::string corps = corps_restauration(fichier);
    ASSERT_GT(corps.size(), 32u * 1024 * 1024);
    // While the spooled body is handled, nothing of it lies in clear under
    // the root: neither the passphrase of its framing nor a run of the backup.
    test::GuetClair guet(cible.chemin(), {std::string(kPhrase), corps.substr(corps.size() / 2, 64)});
    const Json reponse = Json::parse(pont.appeler("restaurer_sauvegarde", corps, "application/octet-stream"));
    // Stopped before its results are read.
    guet.arreter();
    // Without this, a watcher that saw no spooled file would pass the next check for nothing.
    EXPECT_GT(guet.deposes_vus(), 0u);
    EXPECT_EQ(guet.clairs(), std::vector<std::string>{});
    EXPECT_TRUE(!fs::exists(cible / "televersements") || fs::is_empty(cible / "televersements"));
    // Comparing the texts also fixes the order of the keys and rules out extra ones. "fichiers" is
    // copied from the answer itself, so its value is not checked here, just its type on the next
    // line.
    EXPECT_EQ(reponse.dump(), Json({{"cree_le", ecrite["cree_le"]}, {"documents", nullptr}, {"fichiers", reponse["fichiers"]}}).dump());
    EXPECT_TRUE(reponse["fichiers"].is_number_integer());
    verifier_foyer(pont, foyer);
    EXPECT_EQ(pont.arreter(), 0);
  }
  // Nothing of the backup in the clear, nothing left of the spooled body.
  EXPECT_EQ(fichiers_contenant(cible.chemin(), {"PHOTO-Noémie", "SCAN-Noémie", "NOTE-Noémie"}),
            std::vector<std::string>{});
  EXPECT_TRUE(!fs::exists(cible / "televersements") || fs::is_empty(cible / "televersements"));
  // A new run on the same root: what was restored must open again from disk, not just from the
  // memory of the process that restored it.
  PontFoyer pont(cible.chemin());
  ASSERT_TRUE(pont.pret());
  verifier_foyer(pont, foyer);
  EXPECT_EQ(Json::parse(pont.appeler("etat_sauvegarde", "{}"))["derniere"], ecrite["cree_le"]);
  const Json chiffrement = Json::parse(pont.appeler("etat_chiffrement", "{}"));
  EXPECT_EQ(chiffrement["probleme"], nullptr);
  EXPECT_EQ(chiffrement["foyer_chiffre"], true);
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontSauvegarde, ARestoreKilledAtAnyMomentLeavesOneWholeHousehold) {
  test::DossierTemporaire source;
  Foyer nouveau;
  fs::path fichier;
  {
    PontFoyer pont(source.chemin());
    ASSERT_TRUE(pont.pret());
    // One large scan makes the restore long enough for several of the delays to fall inside it.
    nouveau = remplir(pont, "Restauré", 20'000'000);
    fichier = sauvegarder(pont)["chemin"].get<std::string>();
    EXPECT_EQ(pont.arreter(), 0);
  }
  const std::string corps = corps_restauration(fichier);
  int anciens = 0;
  int restaures = 0;
  // Each delay gets a target of its own, so no round starts from what an earlier kill left. At 0
  // ms the body may not even have arrived.
  for (const auto delai : {0ms, 150ms, 400ms, 700ms, 1000ms, 1500ms, 2200ms, 3000ms, 4500ms}) {
    test::DossierTemporaire cible;
    Foyer ancien;
    {
      PontFoyer pont(cible.chemin());
      ASSERT_TRUE(pont.pret());
      ancien = remplir(pont, "Ancien", 30'000);
      EXPECT_EQ(pont.arreter(), 0);
    }
    {
      // Run without PontFoyer, whose appeler would record a failure when the kill cuts the call
      // short.
      test::ProcessusEnfant processus(test::pont_des_essais(),
                                      {{"TEMBRA_RACINE", cible.chemin().string()},
                                       {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus"}});
      const auto ligne = processus.ligne(30s);
      ASSERT_TRUE(ligne);
      std::istringstream lecture(*ligne);
      std::string mot, adresse, jeton;
      lecture >> mot >> adresse >> jeton;
      const int port = std::stoi(adresse.substr(adresse.rfind(':') + 1));
      // The call blocks until it is answered, so it needs its own thread for the kill to land
      // during it. Its result is dropped, since a broken connection is expected.
      std::thread envoi([&] {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(60, 0);
        (void)c.Post("/ipc/restaurer_sauvegarde", {{"X-Jeton", jeton}}, corps, "application/octet-stream");
      });
      std::this_thread::sleep_for(delai);
      // The order matters: the kill breaks the connection, which lets the call return and the join
      // end. The wait comes before the next start, so that two bridges do not share the root.
      processus.signaler(SIGKILL);
      (void)processus.attendre(10s);
      envoi.join();
    }
    // This start has to settle whatever the kill left, before it answers any command.
    PontFoyer pont(cible.chemin());
    ASSERT_TRUE(pont.pret());
    const Json membres = Json::parse(pont.appeler("membres", "{}"));
    ASSERT_EQ(membres.size(), 1u) << "killed after " << delai.count() << " ms";
    const bool restaure = membres[0]["prenom"] == "Restauré";
    // Either household is right, but it must be whole: the name found decides which photo and scan
    // are expected.
    verifier_foyer(pont, restaure ? nouveau : ancien);
    (restaure ? restaures : anciens) += 1;
    EXPECT_EQ(Json::parse(pont.appeler("etat_chiffrement", "{}"))["probleme"], nullptr) << delai.count();
    // The start has finished or undone the restore, so neither its journal nor its staging folder
    // remains.
    EXPECT_FALSE(fs::exists(cible / "donnees" / "foyer" / "restauration.journal"));
    EXPECT_FALSE(fs::exists(cible / "donnees" / "foyer" / "restauration"));
    EXPECT_TRUE(!fs::exists(cible / "televersements") || fs::is_empty(cible / "televersements"));
    EXPECT_EQ(pont.arreter(), 0);
  }
  // The moments spread over the restore: some kills came before its end.
  EXPECT_GT(anciens, 0);
  // No minimum is set for the restored count: on a slow machine all nine kills may come before the
  // restore takes effect.
  std::printf("restores killed: %d found the previous household, %d the restored one\n", anciens, restaures);
}

TEST(PontSauvegarde, TheStatesSayWhatLiesOnDiskAndCountDocumentsWhileLocked) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    // On a new root these states are already true, with no personal data saved yet.
    const Json frais = Json::parse(pont.appeler("etat_chiffrement", "{}"));
    for (const char* cle : {"actif", "foyer_chiffre", "radio_chiffree", "recus_chiffres"}) EXPECT_EQ(frais[cle], true) << cle;
    EXPECT_EQ(frais["probleme"], nullptr);
    // Files in clear put under a running bridge: the next answer must report them, so the state
    // comes from the disk at each call and not from what was seen at the start.
    test::ecrire(donnees / "radio" / "contacts.json", "[]");
    test::ecrire(donnees / "parametres.json.clair", "{}");
    const Json clair = Json::parse(pont.appeler("etat_chiffrement", "{}"));
    EXPECT_EQ(clair["radio_chiffree"], false);
    EXPECT_EQ(clair["parametres_chiffres"], false);
    // Removed so that the backup and the restart below do not meet them.
    fs::remove(donnees / "radio" / "contacts.json");
    fs::remove(donnees / "parametres.json.clair");
    // The counted documents are acte.pdf (5 bytes) and carte.jpg (3): 2 documents and 8 bytes in
    // the answer below. registre.csv does not count.
    test::ecrire(donnees / "import-personnel" / "acte.pdf", "12345");
    test::ecrire(donnees / "import-personnel" / "carte.jpg", "123");
    test::ecrire(donnees / "import-personnel" / "registre.csv", "nom\n");
    (void)sauvegarder(pont);
    EXPECT_NE(Json::parse(pont.appeler("etat_sauvegarde", "{}"))["derniere"], nullptr);
    (void)pont.appeler("definir_code_verrou", R"({"actuel":null,"nouveau":"phare-de-sein-29"})");
    EXPECT_EQ(pont.arreter(), 0);
  }
  // The code was set in the run before, so this one starts locked.
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  // While locked, the backup made earlier is not told (null), yet the documents are still counted.
  EXPECT_EQ(pont.appeler("etat_sauvegarde", "{}"),
            R"({"disponible":false,"derniere":null,"documents":2,"octets_documents":8})");
  EXPECT_EQ(pont.essayer("creer_sauvegarde", R"({"phrase":"cheval pile agrafe correcte","documents":true})",
                         "application/json"),
            std::make_pair(400, std::string("\"Données personnelles verrouillées : déverrouillez Kavelo.\"")));
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontSauvegarde, TheWipeLeavesNoJournalNoStagingAndNoSpooledBody) {
  test::DossierTemporaire racine;
  // Started before the leftovers are planted: the test above shows that a start clears such
  // remains by itself, which would leave the wipe nothing to prove.
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const fs::path donnees = racine / "donnees";
  // What a restore cut short between two starts would leave.
  const std::vector<fs::path> restes = {
      donnees / "foyer" / "restauration.journal",
      donnees / "foyer" / "restauration" / "fichier-1",
      donnees / "foyer" / "restauration" / "ancien-0",
      donnees / "foyer" / "foyer.sqlite.restauration",
      donnees / "import-personnel" / "index.sqlite.restauration",
      racine / "televersements" / "corps-abcdef",
  };
  for (const auto& r : restes) {
    // Two of the leftovers lie in the staging folder, which does not exist at this point.
    fs::create_directories(r.parent_path());
    test::ecrire(r, "reste");
  }
  // A saved member leaves the household file with its write-ahead log;
  // the wipe takes both, and the new household starts empty.
  (void)remplir(pont, "Aline", 1000);
  // The log has to be there first, or its absence at the end would prove nothing about the stop.
  EXPECT_TRUE(fs::exists(donnees / "foyer" / "foyer.sqlite-wal"));
  (void)pont.appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})");
  for (const auto& r : restes) EXPECT_FALSE(fs::exists(r)) << r;
  // The bridge was not restarted: after the wipe the same process must answer from a new, empty
  // household.
  EXPECT_EQ(pont.appeler("membres", "{}"), "[]");
  EXPECT_EQ(pont.arreter(), 0);
  // Stopped in order: the log is taken into the file and goes.
  EXPECT_FALSE(fs::exists(donnees / "foyer" / "foyer.sqlite-wal"));
}

TEST(PontSauvegarde, ReadsAndSavesGoOnWhileABackupRuns) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  // Enough paper files that the backup lasts well beyond a read.
  const Foyer f = remplir(pont, "Aline", 4 << 20, 16);

  // Written by the backup's thread and read by the loop below, hence atomic.
  std::atomic<bool> fini{false};
  std::thread sauvegarde([&] {
    // Both threads can use `pont` at once: each call makes its own HTTP client and just reads the
    // port and the token.
    const auto [statut, corps] = pont.essayer(
        "creer_sauvegarde", R"({"phrase":")" + std::string(kPhrase) + R"(","documents":true})");
    EXPECT_EQ(statut, 200) << corps;
    fini = true;
  });
  // Reads answer while the backup is still being written, and a save made
  // meanwhile is kept.
  int pendant = 0;
  std::int64_t ajoute = 0;
  while (!fini) {
    const auto [statut, corps] = pont.essayer("membres", "{}");
    ASSERT_EQ(statut, 200) << corps;
    // Tested again after the answer: a read counts if the backup had still not reported its end by
    // then.
    if (!fini) ++pendant;
    // Saved once, after a first counted read, while the backup is still running as far as the test
    // can tell.
    if (ajoute == 0 && pendant > 0 && !fini) {
      ajoute = id_de(pont.appeler("enregistrer_membre",
                                  R"({"membre":{"prenom":"Basile","categorie":"adulte",)"
                                  R"("traitements":"","allergies":"","notes":""}})"));
    }
  }
  sauvegarde.join();
  EXPECT_GT(pendant, 0) << "no read answered while the backup ran";
  const Json membres = Json::parse(pont.appeler("membres", "{}"));
  // The member saved during the backup is there beside the first one, neither lost nor doubled.
  ASSERT_EQ(membres.size(), 2u);
  std::vector<std::string> prenoms;
  for (const Json& m : membres) prenoms.push_back(m["prenom"]);
  // Sorted because the order of the answer is not what is tested; "Aline" then comes before
  // "Basile".
  std::sort(prenoms.begin(), prenoms.end());
  EXPECT_EQ(prenoms, (std::vector<std::string>{f.prenom, "Basile"}));
  // id_de gives 0 on a failed save, and `ajoute` stays 0 if the loop ended before trying one, so
  // this shows the save did take place.
  EXPECT_GT(ajoute, 0);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
