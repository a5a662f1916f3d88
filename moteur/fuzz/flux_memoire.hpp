#pragma once
// A stream whose bytes are given, for the fuzz targets of the session
// readers: reads take them in order, the end comes where they end.

#include <algorithm>
#include <cstring>

#include "reseau/sockets.hpp"

namespace kavelo::fuzz {

class FluxMemoire final : public radio::FluxOctets {
 public:
  explicit FluxMemoire(radio::VueOctets octets) : octets_(octets) {}
  Resultat<void> preparer(std::chrono::milliseconds) override { return {}; }
  std::expected<void, radio::ErreurFlux> lire_exactement(std::span<std::uint8_t> sortie,
                                                         radio::Echeance = std::nullopt) override {
    const std::size_t n = std::min(sortie.size(), octets_.size() - position_);
    std::memcpy(sortie.data(), octets_.data() + position_, n);
    position_ += n;
    if (n == sortie.size()) return {};
    return std::unexpected(radio::ErreurFlux{
        n == 0 ? radio::ErreurFlux::Genre::Fin : radio::ErreurFlux::Genre::Coupure, {}});
  }
  Resultat<void> ecrire_tout(radio::VueOctets, radio::Echeance = std::nullopt) override { return {}; }
  void couper() override {}
  const radio::AdresseSocket& pair() const override { return pair_; }

 private:
  radio::VueOctets octets_;
  std::size_t position_ = 0;
  radio::AdresseSocket pair_;
};

}  // namespace kavelo::fuzz
