// Starting corpus of the request fuzz target: requests the service answers.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::filesystem::path dossier = std::filesystem::path(argv[1]) / "corpus";
  std::filesystem::create_directories(dossier);
  const std::string lieux = R"("locations":[{"lat":45.0001,"lon":5.0001},{"lat":45.004,"lon":5.005}])";
  const std::pair<const char*, std::string> graines[] = {
      {"route", "0{" + lieux + R"(,"costing":"auto","costing_options":{"auto":{"use_ferry":0.0}},"exclude_polygons":[],"units":"kilometers","language":"fr-FR"})"},
      {"pied", "0{" + lieux + R"(,"costing":"pedestrian","exclude_polygons":[[[5.001,45.001],[5.002,45.001],[5.002,45.002]]]})"},
      {"isochrone", R"(1{"locations":[{"lat":45.002,"lon":5.002}],"costing":"bicycle","contours":[{"time":5}],"polygons":true,"denoise":0.5,"generalize":50})"},
  };
  for (const auto& [nom, texte] : graines) std::ofstream(dossier / nom, std::ios::binary) << texte;
  return 0;
}
