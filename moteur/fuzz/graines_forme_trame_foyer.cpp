// Writes the starting corpus of the frame shape fuzzing: the first byte of
// each case is how much longer the frame is, then the plaintext of frames a
// device sends (a summary, a batch with a value of every tag and a
// deletion, an error, a Fin), whole and cut.

#include <string>
#include <string_view>
#include <vector>

#include "graines_commun.hpp"

namespace {

// A text or bytes block: its length in one byte, then the bytes.
std::string bloc(std::string_view octets) {
  return std::string(1, static_cast<char>(octets.size())) + std::string(octets);
}

std::string octets(std::initializer_list<int> liste) {
  std::string s;
  for (int o : liste) s += static_cast<char>(o);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string sommaire =
      octets({1, 2}) + bloc("aaaa01") + octets({6, 2}) + bloc("uid-\xc3\xa9") + octets({0, 0}) + octets({0xff});
  const std::string colonnes = bloc("a") + octets({0}) + bloc("b") + octets({1, 0x7f}) + bloc("c") +
                               octets({2, 0, 0, 0, 0, 0, 0, 4, 0x40}) + bloc("d") + octets({3}) + bloc("No\xc3\xabl") +
                               bloc("e") + octets({4}) + bloc(octets({0, 0xff})) + bloc("f") + octets({5}) + bloc("u1");
  const std::string lot = octets({2}) + bloc("u1") + bloc("membres") + octets({0x0e, 4, 1, 6}) + colonnes + bloc("u2") +
                          bloc("objets") + octets({1, 2, 0});
  const std::string erreur = octets({4}) + bloc("boum") + octets({0xff});
  std::vector<std::string> cas;
  for (const std::string& c : {sommaire, lot, erreur, octets({3, 0xff, 0xff}), octets({9})}) {
    for (const int plus : {0, 16, 255}) {
      cas.push_back(octets({plus}) + c);
      cas.push_back(octets({plus}) + c.substr(0, c.size() / 2));
    }
  }
  kavelo::graines::ecrire_cas(dossier, cas);
  return 0;
}
