// Writes the starting corpus of the announce fuzzing: announces sealed under
// the target's fixed key (the smallest, a long name, the largest numbers)
// and a few that must be refused.

#include <filesystem>
#include <fstream>

#include "graines_commun.hpp"
#include "reseau_local/balise_foyer.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::moteur::reseau_local;
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  kavelo::Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
  const IdentifiantFoyer identifiant = deriver_identifiant_foyer(cle);
  const kavelo::Cle32 balise = deriver_cle_balise(cle);
  int n = 0;
  const auto ecrire = [&](const kavelo::radio::Octets& o) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  };
  ecrire(*construire_balise(balise, identifiant, 1, "A", std::nullopt, 48871));
  ecrire(*construire_balise(balise, identifiant, 9007199254740990ULL, std::string(70, 'e'), ~0ULL, 65535));
  ecrire(*construire_balise(balise, identifiant, 7, "Cuisine é", 0x141cfc9842c4b0e3ULL, 0));
  auto courte = *construire_balise(balise, identifiant, 1, "A", std::nullopt, 48871);
  courte.resize(39);
  ecrire(courte);
  return 0;
}
