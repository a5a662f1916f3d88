#include "chiffrement/sha256.hpp"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>

namespace kavelo::moteur {

struct Sha256::Contexte {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  ~Contexte() { EVP_MD_CTX_free(md); }
};

namespace {

[[noreturn]] void sha256_indisponible() {
  // Only a broken crypto library gets here.
  std::fprintf(stderr, "SHA-256 indisponible\n");
  std::abort();
}

}  // namespace

Sha256::Sha256() : ctx_(std::make_unique<Contexte>()) {
  if (ctx_->md == nullptr || EVP_DigestInit_ex(ctx_->md, EVP_sha256(), nullptr) != 1)
    sha256_indisponible();
}

Sha256::~Sha256() = default;

void Sha256::ajouter(std::span<const std::uint8_t> octets) {
  if (!octets.empty() && EVP_DigestUpdate(ctx_->md, octets.data(), octets.size()) != 1)
    sha256_indisponible();
}

void Sha256::ajouter(std::string_view texte) {
  ajouter({reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()});
}

Empreinte256 Sha256::finir() {
  Empreinte256 sortie{};
  unsigned int taille = 0;
  if (EVP_DigestFinal_ex(ctx_->md, sortie.data(), &taille) != 1) sha256_indisponible();
  return sortie;
}

Empreinte256 sha256(std::span<const std::uint8_t> octets) {
  Sha256 s;
  s.ajouter(octets);
  return s.finir();
}

std::string en_hexadecimal(std::span<const std::uint8_t> octets) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string texte;
  texte.reserve(octets.size() * 2);
  for (std::uint8_t o : octets) {
    texte += kHex[o >> 4];
    texte += kHex[o & 15];
  }
  return texte;
}

}  // namespace kavelo::moteur
