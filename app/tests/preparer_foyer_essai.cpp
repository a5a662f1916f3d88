// For the page's browser tests: prepares a household left in clear under
// <racine>/donnees, with settings given as key=value, that the program
// encrypts at its next start as it does a household of an earlier version.
// The settings table holds what no command writes yet (the territory).
//
//   preparer_foyer_essai <racine> territoire=uk
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/reglages.hpp"
#include "base/schema_foyer.hpp"
#include "base/sql.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage : preparer_foyer_essai <racine> [cle=valeur]...\n");
    return 2;
  }
  const fs::path dossier = fs::path(argv[1]) / "donnees" / "foyer";
  std::error_code code;
  fs::create_directories(dossier, code);
  auto base = kavelo::moteur::Base::ouvrir(dossier / "foyer.sqlite");
  if (base) base = kavelo::moteur::preparer_base_foyer(std::move(*base));
  if (!base) {
    std::fprintf(stderr, "preparer_foyer_essai : %s\n", base.error().texte().c_str());
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string reglage = argv[i];
    const auto egal = reglage.find('=');
    if (egal == std::string::npos || egal == 0) {
      std::fprintf(stderr, "preparer_foyer_essai : « %s » n'est pas cle=valeur\n", argv[i]);
      return 2;
    }
    auto ecrit =
        kavelo::moteur::ecrire_reglage(*base, reglage.substr(0, egal), reglage.substr(egal + 1));
    if (!ecrit) {
      std::fprintf(stderr, "preparer_foyer_essai : %s\n", ecrit.error().texte().c_str());
      return 1;
    }
  }
  return 0;
}
