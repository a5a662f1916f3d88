// Writes the starting corpus of the transfer frame fuzzing: one frame of each
// kind, an offers answer of a file and a pack, and the refused examples.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "message/primitives.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::radio;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(argv[1]) / "corpus";
  fs::create_directories(dossier);
  const auto offre = [](Octets& o, std::uint8_t genre, std::string_view version) {
    ecrire_bloc_octets(o, std::string_view("f1"));
    o.push_back(genre);
    ecrire_bloc_octets(o, std::string_view("Carte du quartier"));
    ecrire_bloc_octets(o, version);
    ecrire_varint(o, 1'234'567);
    ecrire_bloc_octets(o, std::string_view(std::string(64, 'a')));
    ecrire_u32(o, 0xFFFFFFFF);
    ecrire_varint(o, 1'700'000'000'000);
  };
  Octets offres{3, 2};
  offre(offres, 1, "2");
  offre(offres, 2, "");
  Octets genre_3{3, 1};
  offre(genre_3, 3, "1");
  // An offer whose id is 65 bytes long.
  Octets id_long{3, 1};
  ecrire_bloc_octets(id_long, std::string_view(std::string(65, 'i')));
  id_long.push_back(1);
  for (int i = 0; i < 2; ++i) ecrire_bloc_octets(id_long, std::string_view(""));
  ecrire_varint(id_long, 3);
  ecrire_bloc_octets(id_long, std::string_view(""));
  ecrire_u32(id_long, 0xFFFFFFFF);
  ecrire_varint(id_long, 0);
  Octets lire{2};
  ecrire_bloc_octets(lire, std::string_view("f1"));
  ecrire_bloc_octets(lire, std::string_view("cartes/rue.pdf"));
  ecrire_varint(lire, 65536);
  const Octets cas[] = {
      {1}, lire, offres, genre_3, id_long, {3, 0x81, 0x20}, {4, 0xE8, 0x07}, {5, 2, 0, 0xFF},
      {6}, {7, 4, 'n', 'o', 'p', 'e'}, {7, 0}, {8},
  };
  int n = 0;
  for (const auto& octets : cas) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
  }
  return 0;
}
