#include "chiffrement/aes_gcm.hpp"

#include <array>
#include <limits>
#include <memory>

#include <openssl/evp.h>

#include "secret.hpp"

namespace kavelo::moteur {

namespace {

struct LibererContexteGcm {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using ContexteGcm = std::unique_ptr<EVP_CIPHER_CTX, LibererContexteGcm>;

// OpenSSL counts lengths in int: the callers' formats stay far below.
bool longueur_possible(std::size_t n) {
  return n <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

}  // namespace

Resultat<void> sceller_aes_gcm(std::span<const std::uint8_t, 32> cle,
                               std::span<const std::uint8_t, kTailleNonceGcm> nonce,
                               std::span<const std::uint8_t> associees,
                               std::span<std::uint8_t> texte,
                               std::span<std::uint8_t, kTailleTagGcm> tag) {
  ContexteGcm ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  int fin = 0;
  const bool ok =
      ctx && longueur_possible(associees.size()) && longueur_possible(texte.size()) &&
      EVP_EncryptInit_ex2(ctx.get(), EVP_aes_256_gcm(), cle.data(), nonce.data(), nullptr) == 1 &&
      (associees.empty() ||
       EVP_EncryptUpdate(ctx.get(), nullptr, &n, associees.data(),
                         static_cast<int>(associees.size())) == 1) &&
      EVP_EncryptUpdate(ctx.get(), texte.data(), &n, texte.data(),
                        static_cast<int>(texte.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), texte.data() + n, &fin) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTailleTagGcm, tag.data()) == 1;
  if (!ok) return echec(Erreur("chiffrement impossible"));
  return {};
}

bool ouvrir_aes_gcm(std::span<const std::uint8_t, 32> cle,
                    std::span<const std::uint8_t, kTailleNonceGcm> nonce,
                    std::span<const std::uint8_t> associees, std::span<std::uint8_t> texte,
                    std::span<const std::uint8_t, kTailleTagGcm> tag) {
  OuvertureGcm ouverture(cle, nonce, associees);
  // The tag is compared in constant time inside the final step.
  if (ouverture.ajouter(texte) && ouverture.finir(tag)) return true;
  effacer_memoire(texte.data(), texte.size());
  return false;
}

void OuvertureGcm::Liberer::operator()(evp_cipher_ctx_st* c) const {
  EVP_CIPHER_CTX_free(c);
}

OuvertureGcm::OuvertureGcm(std::span<const std::uint8_t, 32> cle,
                           std::span<const std::uint8_t, kTailleNonceGcm> nonce,
                           std::span<const std::uint8_t> associees)
    : ctx_(EVP_CIPHER_CTX_new()) {
  int n = 0;
  valide_ = ctx_ && longueur_possible(associees.size()) &&
            EVP_DecryptInit_ex2(ctx_.get(), EVP_aes_256_gcm(), cle.data(), nonce.data(), nullptr) == 1 &&
            (associees.empty() || EVP_DecryptUpdate(ctx_.get(), nullptr, &n, associees.data(),
                                                    static_cast<int>(associees.size())) == 1);
}

OuvertureGcm::~OuvertureGcm() = default;

bool OuvertureGcm::ajouter(std::span<std::uint8_t> morceau) {
  int n = 0;
  valide_ = valide_ && longueur_possible(morceau.size()) &&
            EVP_DecryptUpdate(ctx_.get(), morceau.data(), &n, morceau.data(),
                              static_cast<int>(morceau.size())) == 1 &&
            static_cast<std::size_t>(n) == morceau.size();
  return valide_;
}

bool OuvertureGcm::finir(std::span<const std::uint8_t, kTailleTagGcm> tag) {
  std::array<std::uint8_t, kTailleTagGcm> attendu;
  std::copy(tag.begin(), tag.end(), attendu.begin());
  std::array<std::uint8_t, 16> reste{};
  int fin = 0;
  const bool ok = valide_ &&
                  EVP_CIPHER_CTX_ctrl(ctx_.get(), EVP_CTRL_GCM_SET_TAG, kTailleTagGcm, attendu.data()) == 1 &&
                  EVP_DecryptFinal_ex(ctx_.get(), reste.data(), &fin) == 1;
  valide_ = false;
  return ok;
}

std::array<std::uint8_t, kTailleNonceGcm> nonce_compteur(std::uint64_t compteur) {
  std::array<std::uint8_t, kTailleNonceGcm> nonce{};
  for (int i = 0; i < 8; ++i) nonce[4 + i] = static_cast<std::uint8_t>(compteur >> (56 - 8 * i));
  return nonce;
}

}  // namespace kavelo::moteur
