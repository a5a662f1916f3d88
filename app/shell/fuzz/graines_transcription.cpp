// Writes the starting corpus of the speech tool's output fuzzing: what
// whisper-cli prints for a dictation (lines with leading blanks, bracketed
// noises, the subtitling credit it invents on silence) and the repetitions
// it falls into.

#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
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
  kavelo::graines::ecrire_cas(dossier, cas);
  return 0;
}
