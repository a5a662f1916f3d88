// The data root on a disk that fills up, and on one that cannot be written:
// a real tembra_pont refuses what it cannot keep with a clear text, leaves
// every file as it was, and goes on answering what it can.
//
// Where the test may mount file systems (root, here and on CI), the data
// live on a small tmpfs in a mount namespace of the test's own, and the
// read-only root is a read-only bind mount. Elsewhere the full disk is a
// file-size limit on the bridge (prlimit), and the read-only root is a tree
// the bridge, run as the unprivileged user "nobody", may only read.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::id_de;
using test::PontFoyer;

// A mount namespace of this test process: what it mounts vanishes with it.
bool espace_de_montage_prive() {
  static const bool pret = ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return pret;
}

bool monter_tmpfs(const fs::path& dossier, const std::string& taille) {
  fs::create_directories(dossier);
  return espace_de_montage_prive() &&
         ::mount("tmpfs", dossier.c_str(), "tmpfs", 0, ("size=" + taille + ",mode=0700").c_str()) == 0;
}

bool lecture_seule(const fs::path& dossier) {
  return espace_de_montage_prive() &&
         ::mount(dossier.c_str(), dossier.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, dossier.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

std::string image(char marque, std::size_t taille) {
  std::string o = "\xFF\xD8\xFF";
  o.resize(taille, marque);
  return o;
}

std::string envoi_fichier(std::int64_t papier, const std::string& fichier) {
  return test::envoi_fichier(papier, fichier, image('m', 300));
}

// Every file under the folder with its bytes. The household file's log and
// its index are left out: a refused write may leave frames that were never
// committed, and readers move the index; what the household holds is checked
// through its reads.
std::map<std::string, std::string> fichiers(const fs::path& dossier) {
  std::map<std::string, std::string> tous;
  for (const auto& e : fs::recursive_directory_iterator(dossier)) {
    const std::string nom = e.path().filename().string();
    if (nom.ends_with(".sqlite-wal") || nom.ends_with(".sqlite-shm")) continue;
    if (e.is_regular_file()) tous[fs::relative(e.path(), dossier).string()] = test::lire(e.path());
  }
  return tous;
}

// Fills the file system that holds `chemin` to its last byte.
void remplir_disque(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::string morceau(64 * 1024, 'x');
  std::size_t taille = morceau.size();
  while (taille > 0) {
    if (::write(fd, morceau.data(), taille) < static_cast<ssize_t>(taille)) taille /= 2;
  }
  ::close(fd);
}

// A household set up through the bridge: a member with a paper, settings
// with a personal value. Gives the paper's id.
std::int64_t preparer(PontFoyer& pont) {
  const std::int64_t membre = id_de(pont.appeler(
      "enregistrer_membre", R"({"membre":{"prenom":"Gwenola","categorie":"adulte","traitements":"","allergies":"","notes":"avant"}})"));
  const std::int64_t papier = id_de(pont.appeler(
      "enregistrer_papier", R"({"papier":{"membre_id":)" + std::to_string(membre) +
                                R"(,"genre":"identite","intitule":"Carte d'identité","notes":""}})"));
  Json reglages = Json::parse(pont.appeler("lire_parametres", "{}"));
  reglages["messagerie"]["indicatif"] = "F4GWN";
  pont.appeler("enregistrer_parametres", Json{{"valeur", reglages}}.dump());
  return papier;
}

const std::string kPlusDePlace = "\"Plus d'espace libre sur le disque";
const std::string kNoSpace = "\"No free space left on the disk";

TEST(PontDisque, AFullDiskRefusesWritesClearlyKeepsEveryFileAndTheNextWriteAfterFreeingSpaceSucceeds) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  const bool tmpfs = monter_tmpfs(racine, "24m");
  std::printf("full disk: %s\n", tmpfs ? "a 24 MiB tmpfs" : "a 4 MiB file-size limit on the bridge");
  test::OptionsPont options;
  // Without tmpfs, a file of the data root may not grow past 4 MiB; the
  // signal that limit raises is ignored, so the write fails as on a full disk.
  if (!tmpfs) options.prefixe = {"sh", "-c", "trap '' XFSZ; exec \"$@\"", "sh", "prlimit", "--fsize=4194304"};
  fs::create_directories(racine / "donnees");
  PontFoyer pont(racine, options);
  ASSERT_TRUE(pont.pret()) << "the bridge did not start";
  const std::int64_t papier = preparer(pont);
  Json reglages = Json::parse(pont.appeler("lire_parametres", "{}"));
  const std::string membres_avant = pont.appeler("membres", "{}");

  const fs::path remplissage = racine / "remplissage";
  if (tmpfs) remplir_disque(remplissage);
  const auto avant = fichiers(racine / "donnees");

  // What cannot be kept: a scan past the limit everywhere; with no byte
  // left, also a member and the settings.
  struct Ecriture {
    std::string commande, corps, type;
  };
  Json autres = reglages;
  autres["messagerie"]["indicatif"] = "F4ZZZ";
  autres["transcription"]["seuil_db"] = -44.0;
  std::vector<Ecriture> ecritures = {
      {"ajouter_fichier_papier", envoi_fichier(papier, image('s', 6 << 20)), "application/octet-stream"}};
  if (tmpfs) {
    ecritures.push_back({"enregistrer_membre",
                         R"({"membre":{"prenom":"Yannick","categorie":"adulte","traitements":"","allergies":"","notes":")" +
                             std::string(2'000, 'n') + "\"}}",
                         "application/json"});
    ecritures.push_back({"enregistrer_parametres", Json{{"valeur", autres}}.dump(), "application/json"});
  }
  for (const auto& [langue, texte] : {std::pair{"fr", kPlusDePlace}, std::pair{"en", kNoSpace}}) {
    pont.appeler("definir_langue", Json{{"langue", langue}}.dump());
    for (const Ecriture& e : ecritures) {
      const auto [statut, reponse] = pont.essayer(e.commande, e.corps, e.type);
      EXPECT_EQ(statut, 400) << e.commande;
      EXPECT_NE(reponse.find(texte), std::string::npos) << e.commande << ": " << reponse;
    }
  }
  // Back to French, the language the settings were first read in: the
  // default quick messages are shown in the page's language.
  pont.appeler("definir_langue", R"({"langue":"fr"})");
  // Every file as it was, no temporary file left; what is there still reads.
  EXPECT_EQ(fichiers(racine / "donnees"), avant);
  EXPECT_EQ(pont.appeler("membres", "{}"), membres_avant);
  EXPECT_EQ(Json::parse(pont.appeler("lire_parametres", "{}")), reglages);

  // Space freed: the same writes go through, with no restart.
  fs::remove(remplissage);
  if (!tmpfs) ecritures[0].corps = envoi_fichier(papier, image('s', 1 << 20));
  for (const Ecriture& e : ecritures) {
    const auto [statut, reponse] = pont.essayer(e.commande, e.corps, e.type);
    EXPECT_EQ(statut, 200) << e.commande << ": " << reponse;
  }
  if (tmpfs) {
    EXPECT_EQ(Json::parse(pont.appeler("lire_parametres", "{}")), autres);
    EXPECT_NE(pont.appeler("membres", "{}").find("Yannick"), std::string::npos);
  }
  EXPECT_EQ(Json::parse(pont.appeler("papiers", "{}"))[0]["fichiers"].size(), 1u);
  EXPECT_EQ(pont.arreter(), 0);
}

// Hands the tree to "nobody" with no write permission anywhere in it, for a
// bridge run as that user.
bool donner_en_lecture_a_personne(const fs::path& racine) {
  constexpr uid_t kPersonne = 65534;
  bool ok = ::chmod(racine.parent_path().c_str(), 0755) == 0;
  ok = ok && ::chown(racine.c_str(), kPersonne, kPersonne) == 0 && ::chmod(racine.c_str(), 0555) == 0;
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    ok = ok && ::lchown(e.path().c_str(), kPersonne, kPersonne) == 0 &&
         ::chmod(e.path().c_str(), e.is_directory() ? 0555 : 0444) == 0;
  }
  return ok;
}

// The data root, or only its household folder, cannot be written: the start
// says so and where, every file stays as it was, and what can be read is.
TEST(PontDisque, ADataRootThatCannotBeWrittenStartsSaysWhatAndWhereAndStillReads) {
  for (const std::string dossier_bloque : {"", "donnees/foyer"}) {
    SCOPED_TRACE("read-only: the data root" + (dossier_bloque.empty() ? "" : "'s " + dossier_bloque));
    test::DossierTemporaire dossier;
    const fs::path racine = dossier / "racine";
    fs::create_directories(racine / "donnees");
    {
      PontFoyer pont(racine);
      ASSERT_TRUE(pont.pret()) << "the bridge did not start";
      preparer(pont);
      ASSERT_EQ(pont.arreter(), 0);
    }
    const auto avant = fichiers(racine);
    const fs::path bloque = dossier_bloque.empty() ? racine : racine / dossier_bloque;
    test::OptionsPont options;
    options.erreurs = (dossier / "erreurs.txt").string();
    const bool monte = lecture_seule(bloque);
    if (!monte) {
      // Root ignores permission bits: the bridge runs as nobody instead.
      ASSERT_TRUE(donner_en_lecture_a_personne(racine));
      options.prefixe = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    std::printf("read-only: %s\n", monte ? "a read-only bind mount" : "a tree the bridge, run as nobody, may only read");

    PontFoyer pont(racine, options);
    ASSERT_TRUE(pont.pret()) << "the bridge did not start: " << test::lire(options.erreurs);
    const std::string erreurs = test::lire(options.erreurs);
    EXPECT_NE(erreurs.find(bloque.string()), std::string::npos) << erreurs;
    EXPECT_NE(erreurs.find("lecture seule"), std::string::npos) << erreurs;
    // What can be read is answered.
    EXPECT_NE(pont.appeler("membres", "{}").find("Gwenola"), std::string::npos);
    EXPECT_EQ(Json::parse(pont.appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "F4GWN");
    // A write is refused, saying why.
    for (const auto& [langue, texte] :
         {std::pair{"fr", "lecture seule"}, std::pair{"en", "read-only"}}) {
      pont.appeler("definir_langue", Json{{"langue", langue}}.dump());
      const auto [statut, reponse] = pont.essayer(
          "enregistrer_membre", R"({"membre":{"prenom":"Yannick","categorie":"adulte","traitements":"","allergies":"","notes":""}})");
      EXPECT_EQ(statut, 400);
      EXPECT_NE(reponse.find(texte), std::string::npos) << reponse;
    }
    EXPECT_EQ(pont.arreter(), 0);
    if (monte) ::umount2(bloque.c_str(), MNT_DETACH);
    EXPECT_EQ(fichiers(racine), avant) << "a file changed, moved or appeared";
  }
}

}  // namespace
}  // namespace kavelo
