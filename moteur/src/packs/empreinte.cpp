#include "packs/empreinte.hpp"

#include <openssl/evp.h>

#include <cstdlib>

namespace kavelo::moteur::packs {

namespace {

// Fetched once: the implicit fetch behind EVP_sha256() at every init costs a
// lock on the provider store.
const EVP_MD* algorithme_sha256() {
  static const EVP_MD* md = [] {
    const EVP_MD* m = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return m != nullptr ? m : EVP_sha256();
  }();
  return md;
}

}  // namespace

struct Sha256::Contexte {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~Contexte() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : contexte_(std::make_unique<Contexte>()) {
  // Allocation failure of a few hundred bytes: nothing sensible goes on.
  if (contexte_->ctx == nullptr || EVP_DigestInit_ex(contexte_->ctx, algorithme_sha256(), nullptr) != 1) {
    std::abort();
  }
}

Sha256::~Sha256() = default;

void Sha256::ajouter(std::span<const std::uint8_t> octets) {
  if (!octets.empty()) EVP_DigestUpdate(contexte_->ctx, octets.data(), octets.size());
}

std::string Sha256::terminer() {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  EVP_DigestFinal_ex(contexte_->ctx, empreinte, &taille);
  return hex_minuscules({empreinte, taille});
}

std::string sha256_hex(std::span<const std::uint8_t> octets) {
  Sha256 h;
  h.ajouter(octets);
  return h.terminer();
}

std::string hex_minuscules(std::span<const std::uint8_t> octets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string texte;
  texte.reserve(octets.size() * 2);
  for (std::uint8_t o : octets) {
    texte.push_back(kChiffres[o >> 4]);
    texte.push_back(kChiffres[o & 0x0F]);
  }
  return texte;
}

std::string ascii_minuscules(std::string_view texte) {
  std::string r(texte);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}

bool empreintes_egales(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace kavelo::moteur::packs
