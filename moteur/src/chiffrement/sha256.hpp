#pragma once
// SHA-256 fed piece by piece (OpenSSL's), and its lower-case hex form.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace kavelo::moteur {

using Empreinte256 = std::array<std::uint8_t, 32>;

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void ajouter(std::span<const std::uint8_t> octets);
  void ajouter(std::string_view texte);
  Empreinte256 finir();
  // Starts a new message on the same context: many small hashes in a row
  // pay for one context, not one each.
  void recommencer();

 private:
  struct Contexte;
  std::unique_ptr<Contexte> ctx_;
};

Empreinte256 sha256(std::span<const std::uint8_t> octets);
// 64 lower-case hexadecimal digits, most significant first.
std::string en_hexadecimal(std::span<const std::uint8_t> octets);

}  // namespace kavelo::moteur
