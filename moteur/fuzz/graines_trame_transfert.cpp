// Writes the starting corpus of the transfer stream fuzzing: frames sealed
// under the target's fixed key (a catalogue, a read, pieces of a file, an
// error) and the lengths at the reading bound.

#include <filesystem>
#include <fstream>

#include "graines_commun.hpp"
#include "reseau_local/session_scellee.hpp"

int main(int argc, char** argv) {
  using namespace kavelo;
  using namespace kavelo::moteur::reseau_local;
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(5 + i);
  int n = 0;
  const auto ecrire = [&](const std::vector<Octets>& clairs) {
    SessionScellee s{cle, cle, nullptr};
    Octets tout;
    for (const Octets& c : clairs) {
      auto t = sceller_trame_scellee(s, c);
      tout.insert(tout.end(), t->begin(), t->end());
    }
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(tout.data()), static_cast<std::streamsize>(tout.size()));
  };
  Octets donnees{5, 0xec, 0x87, 0x04};
  donnees.resize(66'544, 0x66);
  ecrire({{1}, {2, 1, 'o', 0, 0}, {4, 0x80, 0x01}, donnees, {6}});
  ecrire({{3, 1, 2, 'i', 'd', 2, 1, 'f', 0, 3, 0, 0xff, 0xff, 0xff, 0xff, 0}});
  ecrire({{7, 4, 'N', 'o', 'n', '.'}});
  ecrire({{9}});
  ecrire({{}});
  return 0;
}
