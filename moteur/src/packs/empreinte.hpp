#pragma once
// SHA-256 digests of package files, fed block by block so that a file of
// several gigabytes never sits in memory, written as 64 lower-case
// hexadecimal digits and compared ignoring ASCII letter case.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kavelo::moteur::packs {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void ajouter(std::span<const std::uint8_t> octets);
  // The digest of everything added, as 64 lower-case hexadecimal digits.
  // The object is spent after it.
  std::string terminer();

 private:
  struct Contexte;
  std::unique_ptr<Contexte> contexte_;
};

std::string sha256_hex(std::span<const std::uint8_t> octets);

// Bytes written as lower-case hexadecimal digits, two per byte.
std::string hex_minuscules(std::span<const std::uint8_t> octets);

// Two digest texts equal once ASCII letters are folded to lower case.
bool empreintes_egales(std::string_view a, std::string_view b);

// The text with its ASCII letters in lower case.
std::string ascii_minuscules(std::string_view texte);

}  // namespace kavelo::moteur::packs
