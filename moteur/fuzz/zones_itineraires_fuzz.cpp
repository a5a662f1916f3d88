// Random zone files read as a region of a routing pack. Any crash or
// sanitizer report is a finding; so is a network that is not the first word
// of the stamp, or a stamp with blanks around it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "packs/zones_itineraires.hpp"
#include "texte_unicode.hpp"

namespace {

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "zones_itineraires_fuzz: %s\n", texte);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo;
  const std::string contenu(reinterpret_cast<const char*>(donnees), taille);
  // The first byte chooses the name's form, the rest is the file.
  const std::string nom = taille > 0 && donnees[0] % 2 == 0 ? "us-region" : "france";
  const auto zone = moteur::zone_depuis_texte(nom, contenu);
  if (zone.nom != nom) constat("name changed");
  if (rogner_blancs(zone.construction) != zone.construction) constat("stamp not trimmed");
  if (zone.construction.empty()) {
    if (!zone.reseau.empty() && zone.reseau != "us" && zone.reseau != "reseau") constat("network without stamp");
  } else {
    if (!zone.construction.starts_with(zone.reseau) || zone.reseau.empty()) constat("network not the first word");
    if (couper_blancs(zone.reseau).size() != 1) constat("network of several words");
  }
  return 0;
}
