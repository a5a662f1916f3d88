// Writes the starting corpus of the protected-file fuzzing: files made by
// the real writer under the fuzzing's key (a settings text, a picture's
// start, an empty content) and plain files, into the folder given as the
// only argument.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chiffrement/chiffrement.hpp"
#include "cle_essai.hpp"
#include "graines_commun.hpp"

int main(int argc, char** argv) {
  using namespace kavelo;
  namespace fs = std::filesystem;
  const fs::path corpus = kavelo::graines::dossier_corpus(argc, argv);
  if (corpus.empty()) return 2;
  const fs::path dossier = corpus.parent_path();
  const std::vector<std::string> contenus = {
      "", R"({"indicatif":"F4KVL","messages_rapides":["Tout va bien"]})", "\xFF\xD8\xFF\xE0", std::string(600, 'x')};
  int numero = 0;
  for (const std::string& c : contenus) {
    const std::span octets(reinterpret_cast<const std::uint8_t*>(c.data()), c.size());
    auto chiffre = moteur::chiffrer_contenu(fuzz::cle_essai(), octets);
    if (!chiffre) return 1;
    std::ofstream(dossier / "corpus" / ("chiffre-" + std::to_string(numero)), std::ios::binary)
        .write(reinterpret_cast<const char*>(chiffre->data()), static_cast<std::streamsize>(chiffre->size()));
    std::ofstream(dossier / "corpus" / ("clair-" + std::to_string(numero++)), std::ios::binary) << c;
  }
  std::ofstream(dossier / "fichier_protege.dict") << "\"KAVELO-CHIFFRE-1\\x0a\"\n";
  return 0;
}
