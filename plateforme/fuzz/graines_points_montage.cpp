// Writes the starting corpus of the mountinfo fuzzing: lines as the kernel
// writes them, with escaped names, into the folder given as the only argument.

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = argv[1];
  fs::create_directories(dossier / "corpus");
  std::ofstream(dossier / "corpus" / "systeme") << "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                                   "23 22 0:5 / /proc rw - proc proc rw\n";
  std::ofstream(dossier / "corpus" / "cles")
      << "40 22 8:17 / /media/u/CL\303\211 rw,nosuid shared:30 - vfat /dev/sdb1 rw\n"
         "41 22 8:33 / /run/media/u/Ma\\040cl\\303\\251 rw master:2 - exfat /dev/sdc1 rw\n"
         "42 22 0:50 / /mnt/nas rw - nfs4 serveur:/x rw\n";
  std::ofstream(dossier / "points_montage.dict") << "\" - \"\n\"\\\\040\"\n\"/media/\"\n\"/run/media/\"\n\"/mnt\"\n";
  return 0;
}
