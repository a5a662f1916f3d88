// Writes the starting corpus of the registry fuzzing: a registry as it is
// written, the smallest one read, and files that must read as no household.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "liaison/registre_foyer.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::app;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(argv[1]) / "corpus";
  fs::create_directories(dossier);
  int n = 0;
  const auto ecrire = [&](std::string_view o) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(o.data(), static_cast<std::streamsize>(o.size()));
  };
  EnregistreFoyer r;
  r.cle = std::string(43, 'A');
  r.nom = "Cuisine é";
  r.appareils = {{7, "Salon", 1798558337444ULL, 1798558337444ULL}, {18446744073709551615ULL, "", 0, std::nullopt}};
  ecrire(ecrire_registre_json(r));
  ecrire(R"({"cle":"x","actif":false})");
  ecrire(R"({"actif":true,"nom":"A"})");
  ecrire(R"({"cle":"x","actif":true,"appareils":[{"appareil":-1,"nom":"B","vu":0}]})");
  ecrire(R"({"cle":"x","cle":"y","actif":true})");
  return 0;
}
