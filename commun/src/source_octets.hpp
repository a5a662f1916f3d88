#pragma once
// Bytes read piece by piece from where they are kept (an upload spooled to
// disk, bytes in memory): a large content need never be gathered whole.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace kavelo {

struct SourceOctets {
  std::uint64_t taille = 0;
  // Fills `sortie` from `position`; false when those bytes cannot be read.
  std::function<bool(std::uint64_t position, std::span<std::uint8_t> sortie)> lire;

  // Bytes held by the caller, who keeps them alive as long as the source.
  static SourceOctets en_memoire(std::span<const std::uint8_t> octets) {
    return {octets.size(), [octets](std::uint64_t position, std::span<std::uint8_t> sortie) {
              if (position > octets.size() || sortie.size() > octets.size() - position) return false;
              std::copy_n(octets.data() + position, sortie.size(), sortie.data());
              return true;
            }};
  }
  static SourceOctets en_memoire(std::string_view octets) {
    return en_memoire(std::span(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size()));
  }

  // The bytes from `debut` to the end.
  SourceOctets a_partir_de(std::uint64_t debut) const {
    if (debut > taille) debut = taille;
    return {taille - debut, [lire = lire, debut](std::uint64_t position, std::span<std::uint8_t> sortie) {
              return lire(debut + position, sortie);
            }};
  }
};

}  // namespace kavelo
