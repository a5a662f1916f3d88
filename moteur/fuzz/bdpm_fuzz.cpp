// The public medicine database's four tab files as the household puts them
// in its library folder: the composition, the prescription conditions, the
// generic groups and the medicines, in that order in the input, cut at each
// pair of unit separators (a file left out is a file missing). Each is
// decoded (UTF-8, UTF-16 with its mark, windows-1252) and joined on its
// code. Any crash or sanitizer report is a finding, and so is a medicine
// whose normalised substances do not match its substances.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "medicaments/bdpm.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path& dossier_bdpm() {
  static const fs::path dossier = [] {
    std::string modele = (fs::temp_directory_path() / "bdpm_fuzz-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) std::abort();
    return fs::path(modele);
  }();
  return dossier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur;
  static constexpr const char* kFichiers[] = {"CIS_COMPO_bdpm.txt", "CIS_CPD_bdpm.txt", "CIS_GENER_bdpm.txt",
                                              "CIS_bdpm.txt"};
  const fs::path& dossier = dossier_bdpm();
  std::string_view reste(reinterpret_cast<const char*>(donnees), taille);
  for (const char* nom : kFichiers) {
    std::error_code ec;
    fs::remove(dossier / nom, ec);
    if (reste.empty()) continue;
    const auto fin = reste.find("\x1F\x1F");
    const std::string_view contenu = reste.substr(0, fin);
    reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 2);
    std::ofstream(dossier / nom, std::ios::binary).write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
  }
  auto catalogue = importer_bdpm(dossier);
  if (!catalogue) return 0;
  for (const auto& m : catalogue->medicaments) {
    if (m.substances_normalisees.size() != m.substances.size()) {
      std::fprintf(stderr, "bdpm_fuzz: substances and their normalised forms differ in number\n");
      std::abort();
    }
  }
  return 0;
}
