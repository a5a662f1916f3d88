// Writes the starting corpus of the catalogue fuzzing: the shipped catalogue's
// shapes and the faults the reader must refuse, into the folder given as the
// only argument.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path corpus = kavelo::graines::dossier_corpus(argc, argv);
  if (corpus.empty()) return 2;
  const fs::path dossier = corpus.parent_path();
  const auto catalogue = [](const std::string& pack) {
    return R"({"format":1,"adresse":"https://x","serveurs":{"us":"https://us"},"contact_terminaux":"",)"
           R"("exclus_diffusion_commerciale":["a"],"packs":[)" + pack + R"(],"terminaux":[{"x":1}]})";
  };
  const std::vector<std::string> graines = {
      catalogue(R"({"id":"p","nom":"P","categorie":"C","resume":"r"})"),
      catalogue(R"({"id":"essentiel","nom":"Base","categorie":"Base","resume":"r","contenu":["a"],"octets":2329826186,)"
                R"("gratuit":true,"temoins":["index/tembra.sqlite"],"complements":["m"],"memoire_min_go":6,)"
                R"("territoire":null,"aussi":["us","uk"],"themes":["ia"]})"),
      catalogue(R"({"id":"o","nom":"O","categorie":"C","resume":"r","inclut":["p","o"],"fonction":false,"bientot":true})"),
      catalogue(R"({"id":"p","nom":"P","categorie":"C"})"),
      catalogue(R"({"id":"p","nom":"P","categorie":"C","resume":"r","octets":18446744073709551616})"),
      catalogue(R"({"id":"p","nom":"P","categorie":"C","resume":"r","memoire_min_go":4294967296})"),
      catalogue(R"({"id":"p","nom":"P","nom":"Q","categorie":"C","resume":"r"})"),
      catalogue(R"({"id":"p","nom":"P","categorie":"C","resume":"r","x":[[[{"a":[]}]]]})") + " x",
  };
  for (std::size_t i = 0; i < graines.size(); ++i) {
    std::ofstream(dossier / "corpus" / ("graine-" + std::to_string(i)), std::ios::binary) << graines[i];
  }
  std::ofstream dico(dossier / "catalogue_packs.dict");
  for (const char* mot : {"\"id\"", "\"nom\"", "\"categorie\"", "\"resume\"", "\"contenu\"", "\"octets\"", "\"gratuit\"",
                          "\"temoins\"", "\"complements\"", "\"inclut\"", "\"avec\"", "\"fonction\"",
                          "\"memoire_min_go\"", "\"bientot\"", "\"composant\"", "\"retire\"", "\"themes\"",
                          "\"territoire\"", "\"aussi\"", "\"packs\"", "\"serveurs\"", "\"terminaux\"", "null", "true"}) {
    dico << '"';
    for (const char* c = mot; *c != 0; ++c) dico << (*c == '"' ? "\\\"" : std::string(1, *c));
    dico << "\"\n";
  }
  return 0;
}
