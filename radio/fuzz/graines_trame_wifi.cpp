// Writes the starting corpus of the Wi-Fi frame fuzzing: one frame of every
// kind, as the library writes them, and the refused ones of the format's own
// examples, into the folder given.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "message/trame_wifi.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::radio;
  using namespace kavelo::radio::trame_wifi;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(argv[1]) / "corpus";
  fs::create_directories(dossier);
  PointObjet puits;
  puits.nom = "Puits";
  const TrameWifiGroupe cas[] = {
      Presence{"F4ABC", 0x0123456789ABCDEFULL, 7},
      Defi{Octets(16, 0x5A)},
      ReponseDefi{Octets(16, 0x5A)},
      EnvoiWifi{9, 0xFFFFFFFF, encoder_contenu_radio(contenu::Texte{"Tout va bien"})},
      EnvoiWifi{0, 7, Octets{13, 1, 2}},
      AccuseWifi{0},
      SommaireObjets{0, ~0ULL, {{(7ULL << 32) | 1, 2, 7}, {(7ULL << 32) | 2, 1, 7}}},
      Objets{{{1, 1, 7, puits}, {2, 3, 7, ZoneObjet{2, "Crue", {{0, 0}, {10, 10}, {-5, 20}}}}}},
      SommaireMessages{0, ~0ULL, {1, 2, 3}},
      MessagesGroupe{{{7, 1'700'000'000'000, contenu::TexteGroupe{3, "Réunion à 18 h"}}}},
      PositionsNoeuds{{{7, "F4ABC", 488566000, 23522000, 1'700'000'000'000}}},
      Morceau{1, 0, 2, Octets(1168, 1)},
  };
  int n = 0;
  const auto ecrire = [&](const Octets& octets) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
  };
  for (const auto& c : cas) ecrire(encoder_trame_wifi(c));
  // Refusals: a list of 513, a latitude of 2^31, a piece index of 65,536.
  ecrire(Octets{7, 0x81, 0x04});
  ecrire(Octets{10, 1, 7, 0, 0, 0, 1, 'A', 0x80, 0x80, 0x80, 0x80, 0x10, 0, 0});
  ecrire(Octets{11, 1, 0x80, 0x80, 0x04, 1, 0});
  return 0;
}
