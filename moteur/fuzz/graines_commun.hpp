#pragma once
// What the seed writers share: the corpus folder of the run, and one file
// per case written into it.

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

// A literal holding NUL bytes, taken whole without its final terminator.
template <std::size_t N>
std::string octets(const char (&t)[N]) {
  return std::string(t, N - 1);
}

}  // namespace kavelo::graines
