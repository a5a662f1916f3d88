// Writes the starting corpus of the transfer server fuzzing: requests as
// plaintexts, each after its 2-byte length (a catalogue, reads from the
// start, the end and past it, an unknown offer, a stopped one, a kind the
// server does not answer, an undecodable one).

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "message/transfert.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::radio;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(argv[1]) / "corpus";
  fs::create_directories(dossier);
  int n = 0;
  const auto ecrire = [&](const std::vector<TrameTransfert>& trames, Octets brut = {}) {
    Octets tout;
    for (const auto& t : trames) {
      const Octets clair = encoder_trame_transfert(t);
      tout.push_back(static_cast<std::uint8_t>(clair.size() >> 8));
      tout.push_back(static_cast<std::uint8_t>(clair.size()));
      tout.insert(tout.end(), clair.begin(), clair.end());
    }
    tout.insert(tout.end(), brut.begin(), brut.end());
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(tout.data()), static_cast<std::streamsize>(tout.size()));
  };
  namespace t = trame_transfert;
  ecrire({t::Catalogue{}, t::Lire{"f1", "", 0}, t::Lire{"f1", "", 200'000}});
  ecrire({t::Lire{"f1", "", 200'001}, t::Lire{"f1", "", 199'999}, t::Catalogue{}});
  ecrire({t::Lire{"autre", "x", 0}, t::Lire{"absent", "y", 0}, t::Lire{"f1", "stop", 0}});
  ecrire({t::Catalogue{}, t::Fin{}});
  ecrire({t::Catalogue{}}, {0, 1, 9});
  ecrire({}, {0, 0});
  return 0;
}
