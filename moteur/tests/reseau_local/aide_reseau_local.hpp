#pragma once
// Helpers of the local-network tests: hex, keys, and the independent peer.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "dialogue_json.hpp"
#include "message/primitives.hpp"
#include "secret.hpp"

namespace kavelo::moteur::test_reseau {

inline std::string hex(std::span<const std::uint8_t> o) {
  static constexpr char k[] = "0123456789abcdef";
  std::string s;
  for (std::uint8_t b : o) {
    s += k[b >> 4];
    s += k[b & 15];
  }
  return s;
}

inline radio::Octets depuis_hex(const std::string& h) {
  radio::Octets o;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2)
    o.push_back(static_cast<std::uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
  return o;
}

inline Cle32 cle_reseau(std::uint8_t graine) {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine * 29 + i * 7);
  return c;
}

// The peer shared by every test of a program: one process for them all.
inline kavelo::test::DialogueJson& pair_oracle() {
  static auto pair = kavelo::test::lancer_pair_independant();
  return *pair;
}

}  // namespace kavelo::moteur::test_reseau
