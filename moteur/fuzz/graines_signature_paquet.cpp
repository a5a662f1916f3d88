// Writes the starting corpus of the signature-file fuzzing: the raw and the
// hexadecimal forms and their near misses, into the folder given as the
// only argument.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path corpus = kavelo::graines::dossier_corpus(argc, argv);
  if (corpus.empty()) return 2;
  const fs::path dossier = corpus.parent_path();
  std::string hex;
  for (int i = 0; i < 64; ++i) hex += "0123456789ABCDEF"[i % 16], hex += "fedcba9876543210"[i % 16];
  const std::vector<std::string> graines = {std::string(64, '\x07'), hex, hex + "\n", hex + "\r\n",
                                            "\xC2\xA0" + hex + "\xE2\x80\xA8", hex.substr(0, 126), hex + "ab",
                                            "0x" + hex, "", hex.substr(0, 64) + " " + hex.substr(64)};
  int n = 0;
  for (const std::string& g : graines) std::ofstream(dossier / "corpus" / ("s" + std::to_string(n++)), std::ios::binary) << g;
  return 0;
}
