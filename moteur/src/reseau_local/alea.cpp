#include "reseau_local/alea.hpp"

#include "chiffrement/chiffrement.hpp"

namespace kavelo::moteur::reseau_local {

Resultat<void> tirer_alea(std::span<std::uint8_t> sortie) {
  if (!tirer_aleatoire(sortie.data(), sortie.size()))
    return echec(Erreur(refus_alea_indisponible()));
  return {};
}

Resultat<std::array<std::uint8_t, 32>> tirer_alea_32() {
  std::array<std::uint8_t, 32> octets{};
  KAVELO_ESSAYER(tirer_alea(octets));
  return octets;
}

}  // namespace kavelo::moteur::reseau_local
