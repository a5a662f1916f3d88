// Writes the starting corpus of the service reply fuzzing (the error bodies
// a web service answers, one per file) and its dictionary, into the folder
// given as the only argument.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = argv[1];
  fs::create_directories(dossier / "corpus");
  const std::vector<std::string> corps = {
      R"({"erreur":"Adresse refusée"})",
      R"({"erreur":"x","code":400})",
      R"({"erreur":")" + std::string(600, 'e') + "\"}",
      R"({"erreur":5})",
      R"({"erreur":null})",
      R"({"message":"occupé"})",
      R"(["erreur","x"])",
      R"({"erreur":"a","erreur":"b"})",
      "<!doctype html><title>404</title><p>Introuvable</p>",
      R"({"erreur":"\u00e9\ud83d\ude00"})",
      "",
  };
  for (std::size_t i = 0; i < corps.size(); ++i) {
    std::ofstream(dossier / "corpus" / ("reponse-" + std::to_string(i))) << corps[i];
  }
  std::ofstream dictionnaire(dossier / "reponse_service.dict");
  for (const char* mot : {"\"erreur\"", "{", "}", "[", "]", ":", ",", "\"", "\\u", "null", "true"}) {
    std::string echappe;
    for (const char* c = mot; *c; ++c) {
      if (*c == '"' || *c == '\\') echappe += '\\';
      echappe += *c;
    }
    dictionnaire << '"' << echappe << "\"\n";
  }
  return 0;
}
