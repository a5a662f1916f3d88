#pragma once
// Random bytes for the local-network exchanges, with the one failure text.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur::reseau_local {

inline constexpr std::string_view kAleaIndisponible =
    "Générateur aléatoire du système indisponible.";
// The same failure with its English.
inline Refus refus_alea_indisponible() {
  return {std::string(kAleaIndisponible), "The system's random generator is unavailable."};
}

// The system's generator, then its older call; the error above otherwise.
Resultat<void> tirer_alea(std::span<std::uint8_t> sortie);
Resultat<std::array<std::uint8_t, 32>> tirer_alea_32();

}  // namespace kavelo::moteur::reseau_local
