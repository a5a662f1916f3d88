// Writes the starting corpus of the payload fuzzing: one payload of every
// kind and object genre, as the library writes them, into the folder given.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "message/contenu.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::radio;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(argv[1]) / "corpus";
  fs::create_directories(dossier);
  PointObjet spot;
  spot.nom = "Puits";
  spot.signale_le_min = 29'000'000;
  spot.infos = {1, 2, 1, 4, "20 L", "8h-12h", "Mairie", {"potable", "gratuit"}};
  FoyerObjet foyer{
      "Martin", 29'000'000, PointGeo{488566000, 23522000}, {{"Léa", 1, 2016}}, {{1, 40}}};
  const ContenuRadio cas[] = {
      contenu::Position{{488566000, 23522000, 35, 1'700'000'000, 80}},
      contenu::Statut{1, std::nullopt},
      contenu::Sos{7, {-1, 2147483647, 0, 0, 255}},
      contenu::Texte{"Tout le monde va bien"},
      contenu::Objet{{(7ULL << 32) | 1, 1, 7, spot}},
      contenu::Objet{{2, 3, 4, ZoneObjet{2, "Crue", {{0, 0}, {10, 10}, {-5, 20}}}}},
      contenu::Objet{{2, 3, 4, TrajetObjet{"Évacuation", {{0, 0}, {100, 100}}, {2}}}},
      contenu::Objet{{2, 3, 4, ContributionObjet{9, 3, 1, 2, 29'000'000, "Toujours là"}}},
      contenu::Objet{{2, 3, 4, foyer}},
      contenu::Objet{{2, 3, 4, RetireObjet{}}},
      contenu::Question{12, "Où trouver de l'eau ?"},
      contenu::Reponse{12, 0xCAFE, false, {3, 3, 9}, "Au puits"},
      contenu::Indicatif{"F4ABC"},
      contenu::TexteDirect{70, "Arrivé"},
      contenu::AccusesLecture{{1, 2, 3}},
      contenu::TexteGroupe{65535, "Réunion à 18 h"},
      contenu::AccusesReception{{{7, {1, 2}}, {9, {3}}}},
  };
  int n = 0;
  for (const auto& c : cas) {
    const auto octets = encoder_contenu_radio(c);
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
  }
  return 0;
}
