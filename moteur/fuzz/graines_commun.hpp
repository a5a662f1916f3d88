#pragma once
// What the seed writers share: the corpus folder of the run, one file per
// case written into it, and the dictionary beside it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::graines {

// The corpus folder under the one folder given as the only argument; empty
// after printing the usage on any other command line.
inline std::filesystem::path dossier_corpus(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return {};
  }
  const std::filesystem::path dossier = std::filesystem::path(argv[1]) / "corpus";
  std::filesystem::create_directories(dossier);
  return dossier;
}

inline void ecrire_cas(const std::filesystem::path& dossier, const std::vector<std::string>& cas) {
  int n = 0;
  for (const auto& c : cas) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(c.data(), static_cast<std::streamsize>(c.size()));
  }
}

// The dictionary `<nom>.dict` beside the corpus folder, one quoted word a
// line, its quotes and backslashes escaped as libFuzzer reads them.
inline void ecrire_dictionnaire(const std::filesystem::path& corpus, std::string_view nom,
                                const std::vector<std::string_view>& mots) {
  std::ofstream dict(corpus.parent_path() / (std::string(nom) + ".dict"));
  for (const std::string_view mot : mots) {
    dict << '"';
    for (const char c : mot) {
      if (c == '"' || c == '\\') dict << '\\';
      dict << c;
    }
    dict << "\"\n";
  }
}

// A literal holding NUL bytes, taken whole without its final terminator.
template <std::size_t N>
std::string octets(const char (&t)[N]) {
  return std::string(t, N - 1);
}

}  // namespace kavelo::graines
