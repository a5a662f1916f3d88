#pragma once
// The household registry as it is kept in radio/foyer.json: the household
// key, whether sync is on, this device's name and the other devices known.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::app {

struct AppareilConnu {
  std::uint64_t appareil = 0;
  std::string nom;
  std::uint64_t vu = 0;
  std::optional<std::uint64_t> synchro;
  bool operator==(const AppareilConnu&) const = default;
};

struct EnregistreFoyer {
  std::string cle;  // the household key, base64url without padding
  bool actif = true;
  std::string nom;
  std::vector<AppareilConnu> appareils;
  bool operator==(const EnregistreFoyer&) const = default;
};

// Compact, keys in the order cle, actif, nom, appareils.
std::string ecrire_registre_json(const EnregistreFoyer& registre);
// None for anything but such an object (other keys are ignored).
std::optional<EnregistreFoyer> lire_registre_json(std::string_view texte);

}  // namespace kavelo::app
