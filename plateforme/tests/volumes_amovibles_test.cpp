// The removable drives read from a mountinfo text: escaped names decoded,
// only /media, /run/media and /mnt (and what lies below) taken, in byte
// order, and a drive whose file system does not answer left out.
#include <gtest/gtest.h>

#include <chrono>

#include "dossier_temporaire.hpp"
#include "volumes_amovibles.hpp"

namespace kavelo::plateforme {
namespace {

namespace fs = std::filesystem;

std::string ligne_montage(int id, std::string_view point, std::string_view type = "vfat") {
  return std::to_string(id) + " 1 8:" + std::to_string(id) + " / " + std::string(point) +
         " rw,nosuid,nodev shared:" + std::to_string(id) + " - " + std::string(type) + " /dev/sdb1 rw\n";
}

TEST(VolumesAmovibles, OnlyRemovableMountPointsInByteOrderWithTheirNamesDecoded) {
  const std::string mountinfo = ligne_montage(20, "/") + ligne_montage(21, "/home", "ext4") +
                                ligne_montage(22, "/mnt/nas", "nfs4") + ligne_montage(23, "/media/u/CL\303\211") +
                                ligne_montage(24, "/run/media/u/X") + ligne_montage(25, "/mediatheque") +
                                ligne_montage(26, "/mnt") + ligne_montage(27, "/media/u/Ma\\040cl\\303\\251") +
                                ligne_montage(28, "/media/u/absente") +
                                "pas une ligne de montage\n" + "29 1 8:1 / /media/u/coupee rw\n" +
                                "30 1 8:1 / /media/u/mal\\04 rw - vfat /dev/sdc rw\n" +
                                ligne_montage(31, "/media/u/CL\303\211") + ligne_montage(32, "/media/u/tab\\011x");
  const auto points = lire_points_montage(mountinfo);
  EXPECT_EQ(points.size(), 11u) << "three lines that do not parse are skipped";
  std::vector<fs::path> sondes;
  const auto racines = racines_amovibles(mountinfo, [&](const fs::path& p) {
    sondes.push_back(p);
    return p != "/media/u/absente";
  });
  EXPECT_EQ(racines, (std::vector<fs::path>{"/media/u/CL\303\211", "/media/u/Ma cl\303\251", "/media/u/tab\tx",
                                            "/mnt", "/mnt/nas", "/run/media/u/X"}));
  EXPECT_EQ(sondes.size(), 7u) << "each root probed once, the system's own disks never";
  for (std::string_view p : {"/", "/home", "/mediatheque", "/mnt2", "/run/mediaX", "/run"}) EXPECT_FALSE(racine_amovible(p)) << p;
  for (std::string_view p : {"/media", "/media/u/x", "/run/media", "/mnt/x/y"}) EXPECT_TRUE(racine_amovible(p)) << p;
}

TEST(VolumesAmovibles, APointWhoseFileSystemDoesNotAnswerIsLeftOut) {
  test::DossierTemporaire d;
  EXPECT_TRUE(systeme_fichiers_repond(d.chemin(), std::chrono::seconds(2)));
  EXPECT_FALSE(systeme_fichiers_repond(d / "absent", std::chrono::seconds(2)));
  // A probe that never answers in time is abandoned at the deadline.
  const auto debut = std::chrono::steady_clock::now();
  const auto r = executer_avec_delai<bool>(
      [] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return true;
      },
      std::chrono::milliseconds(200));
  EXPECT_FALSE(r);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
}

}  // namespace
}  // namespace kavelo::plateforme
