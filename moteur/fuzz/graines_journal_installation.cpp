// Writes the starting corpus of the installation-journal fuzzing: journals
// as the installer writes them, before and after its commit, into the folder
// given as the only argument.

#include <filesystem>
#include <fstream>

#include "graines_commun.hpp"
#include "packs/journal_installation.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::moteur::packs;
  namespace fs = std::filesystem;
  const fs::path corpus = kavelo::graines::dossier_corpus(argc, argv);
  if (corpus.empty()) return 2;
  const fs::path dossier = corpus.parent_path();
  JournalInstallation j;
  j.dossier = "/media/u/CLÉ/paquets/suisse-1";
  j.poses = {{"donnees/carte/lieux-suisse.sqlite", GenrePose::copie},
             {"donnees/carte/tuiles/suisse.pmtiles", GenrePose::deplacement},
             {"outils/x", GenrePose::copie_entre_volumes}};
  j.manifeste = R"({"format":1,"nom":"Suisse","version":"1","fichiers":[]})";
  std::ofstream(dossier / "corpus" / "preparation") << ecrire_journal_installation(j);
  j.etat = EtatJournalInstallation::mise_en_place;
  j.ligne = R"({"le":1774000000,"nom":"Suisse","version":"1","fichiers":3,"octets":12})";
  j.signature = std::vector<std::uint8_t>(64, 7);
  std::ofstream(dossier / "corpus" / "mise-en-place") << ecrire_journal_installation(j);
  return 0;
}
