// Writes the starting corpus of the SPAKE2 finish fuzzing: a real message
// of each side, the identity element, a message with its side byte swapped
// and one with a byte changed.

#include <filesystem>
#include <fstream>
#include <string>

#include "graines_commun.hpp"
#include "reseau_local/spake2.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::moteur::reseau_local;
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  int n = 0;
  const auto ecrire = [&](const MessageSpake2& o) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  };
  static constexpr std::string_view phrase = "KAVELO123456";
  const auto p = std::span(reinterpret_cast<const std::uint8_t*>(phrase.data()), phrase.size());
  for (const CoteSpake2 cote : {CoteSpake2::A, CoteSpake2::B}) {
    std::array<std::uint8_t, 64> graine{};
    graine[0] = static_cast<std::uint8_t>(cote);
    auto s = Spake2::demarrer(cote, p, {}, {}, reduire_scalaire(graine));
    if (!s) return 1;
    MessageSpake2 m = s->message();
    ecrire(m);
    m[0] = m[0] == 'A' ? 'B' : 'A';
    ecrire(m);
    m[17] ^= 0x01;
    ecrire(m);
  }
  MessageSpake2 identite{};
  identite[0] = 'B';
  identite[1] = 1;  // the encoding of the neutral element
  ecrire(identite);
  return 0;
}
