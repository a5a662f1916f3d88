// Starting corpus of the route reply fuzz target: replies shaped as the
// routing service gives them, with a ferry, a roundabout and a zone.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::filesystem::path dossier = std::filesystem::path(argv[1]) / "corpus";
  std::filesystem::create_directories(dossier);
  const std::pair<const char*, std::string> graines[] = {
      {"route",
       R"({"trip":{"legs":[{"shape":"_ibE_ibE_seK_seK","maneuvers":[{"type":1,"instruction":"Partez.","begin_shape_index":0,"end_shape_index":1,"street_names":["Rue"],"length":0.15,"time":20},{"type":4,"instruction":"Vous êtes arrivé.","begin_shape_index":1,"end_shape_index":1,"length":0,"time":0}],"summary":{"length":0.15,"time":20,"has_ferry":false}}],"summary":{"length":0.15,"time":20,"has_ferry":false}}})"},
      {"ferry",
       R"({"trip":{"legs":[{"shape":"_ibE_ibE_seK_seK_seK_seK","maneuvers":[{"type":28,"travel_type":"ferry","begin_shape_index":0,"end_shape_index":1,"length":1,"time":60},{"type":29,"travel_type":"ferry","begin_shape_index":1,"end_shape_index":2},{"type":26,"roundabout_exit_count":3,"begin_shape_index":2,"end_shape_index":9}]},{"shape":"_seK_seK_ibE_ibE"}]}})"},
      {"zone", R"({"features":[{"properties":{"contour":10},"geometry":{"type":"Polygon","coordinates":[[[1,2],[3,4],[5,6],[1,2]]]}}]})"},
  };
  for (const auto& [nom, texte] : graines) std::ofstream(dossier / nom, std::ios::binary) << texte;
  return 0;
}
