/*
 * Turns one hexadecimal public key, set by the build or by a test variable, into the list of
 * signers that the rest of the program shares, decoded at the first call.
 */
#include "packs/signataires.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "noyau/variables_essais.hpp"

#ifndef KAVELO_CLE_PAQUETS
#define KAVELO_CLE_PAQUETS ""
#endif

namespace kavelo::app {

namespace {

std::vector<moteur::packs::Signataire> lire_signataires_de_confiance() {
  std::string cle = KAVELO_CLE_PAQUETS;
  if (const char* essai = variable_essai("TEMBRA_CLE_PAQUETS")) cle = essai;
  if (cle.empty()) return {};
  const auto octets = moteur::packs::lire_cle_publique_hex(cle);
  if (!octets) {
    std::fprintf(stderr, "clé des paquets illisible (64 chiffres hexadécimaux attendus) : aucun paquet n'est reconnu\n");
    return {};
  }
  return {moteur::packs::Signataire{std::string(kNomSignatairePaquets), *octets}};
}

}  // namespace

std::span<const moteur::packs::Signataire> signataires_de_confiance() {
  // A function-local static is initialised once even when several threads arrive together, and the
  // span stays valid because the vector never changes.
  static const std::vector<moteur::packs::Signataire> signataires = lire_signataires_de_confiance();
  return signataires;
}

}  // namespace kavelo::app
