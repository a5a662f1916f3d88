// Writes the starting corpus of the sync stream fuzzing: frames sealed
// under the target's fixed receiving key, in the session's order, and the
// refused lengths.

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
  Cle32 reception;
  for (std::size_t i = 0; i < 32; ++i) reception.data()[i] = static_cast<std::uint8_t>(2 + i);
  const auto flux = std::shared_ptr<radio::FluxOctets>();
  int n = 0;
  const auto ecrire = [&](const std::vector<Octets>& clairs) {
    SessionScellee s{reception, reception, flux};
    Octets tout;
    for (const Octets& c : clairs) {
      auto t = sceller_trame_scellee(s, c);
      tout.insert(tout.end(), t->begin(), t->end());
    }
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(tout.data()), static_cast<std::streamsize>(tout.size()));
  };
  ecrire({{1, 0}, {2, 'u'}, {2}, {3}});
  ecrire({{1, 1, 1, 'a', 2, 4}, {3, 9, 9}});
  ecrire({{4, 4, 'b', 'o', 'u', 'm'}});
  ecrire({{}});
  ecrire({{9}});
  for (const Octets& brut : {Octets{0, 0, 0, 15, 1}, Octets{3, 0, 0, 1, 1}}) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(brut.data()), static_cast<std::streamsize>(brut.size()));
  }
  return 0;
}
