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

// Fetched once for the process: handing EVP_sha256() to every init makes
// OpenSSL look the algorithm up again each time, which costs more than
// hashing a short message.
const EVP_MD* md_sha256_du_processus() {
  static const EVP_MD* const md = [] {
    const EVP_MD* m = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return m != nullptr ? m : EVP_sha256();
  }();
  return md;
}

}  // namespace

Sha256::Sha256() : ctx_(std::make_unique<Contexte>()) {
  if (ctx_->md == nullptr || EVP_DigestInit_ex2(ctx_->md, md_sha256_du_processus(), nullptr) != 1)
    sha256_indisponible();
}

void Sha256::recommencer() {
  // The context keeps its algorithm: no lookup, no new provider state.
  if (EVP_DigestInit_ex2(ctx_->md, nullptr, nullptr) != 1) sha256_indisponible();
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
