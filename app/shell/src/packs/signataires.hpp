#pragma once
// The trusted signers of packs and update packages: one publisher, named
// "Équipe Kavelo (2026)", whose public key is the build's setting
// KAVELO_CLE_PAQUETS. In the tests' programs alone, TEMBRA_CLE_PAQUETS
// replaces it when the program starts (noyau/variables_essais.hpp); a
// household's program takes no signer from its environment, and nothing
// else adds, removes or replaces one. A build with no key trusts no package.

#include <span>
#include <string_view>

#include "packs/signature.hpp"

namespace kavelo::app {

inline constexpr std::string_view kNomSignatairePaquets = "Équipe Kavelo (2026)";

// Read once, at the first call; immutable after.
std::span<const moteur::packs::Signataire> signataires_de_confiance();

}  // namespace kavelo::app
