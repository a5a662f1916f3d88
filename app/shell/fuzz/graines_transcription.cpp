// Writes the starting corpus of the speech tool's output fuzzing: what
// whisper-cli prints for a dictation (lines with leading blanks, bracketed
// noises, the subtitling credit it invents on silence) and the repetitions
// it falls into.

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
  const std::filesystem::path dossier = std::filesystem::path(argv[1]) / "corpus";
  std::filesystem::create_directories(dossier);
  std::string boucle;
  for (int i = 0; i < 60; ++i) boucle += "et puis on a ";
  const std::vector<std::string> cas = {
      " Deux bouteilles d'eau et une boîte de raviolis.\n",
      "[Musique]\n (rires)\n Sous-titres réalisés par la communauté d'Amara.org\n",
      " Bonjour à tous. Bonjour à tous. Bonjour à tous. Fin\n",
      " Merci. Merci. Merci.\n",
      " a b c d a b c d fin\r\n\n",
      " Renard pour lavoir.\n Nous sommes au point de rendez-vous, à vous.\n",
      boucle + "fini.\n",
      " «Oui», « oui » OUI! oui.\n",
  };
  int n = 0;
  for (const auto& c : cas) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(c.data(), static_cast<std::streamsize>(c.size()));
  }
  return 0;
}
