#include "packs/signature.hpp"

#include <sodium.h>

#include <cstdlib>

#include "packs/fichiers_paquet.hpp"
#include "packs/manifeste.hpp"
#include "packs/refus_paquet.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::packs {

namespace fs = std::filesystem;

namespace {

int chiffre_hex_signature(unsigned char c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

}  // namespace

std::optional<SignatureEd25519> decoder_signature(std::span<const std::uint8_t> contenu) {
  SignatureEd25519 signature{};
  if (contenu.size() == signature.size()) {
    std::copy(contenu.begin(), contenu.end(), signature.begin());
    return signature;
  }
  if (contenu.size() > kTailleMaxSignature) return std::nullopt;
  // Bytes that are not UTF-8 are neither white space nor digits.
  const std::string_view texte =
      rogner_blancs(std::string_view(reinterpret_cast<const char*>(contenu.data()), contenu.size()));
  if (texte.size() != 2 * signature.size()) return std::nullopt;
  for (std::size_t i = 0; i < signature.size(); ++i) {
    const int haut = chiffre_hex_signature(static_cast<unsigned char>(texte[2 * i]));
    const int bas = chiffre_hex_signature(static_cast<unsigned char>(texte[2 * i + 1]));
    if (haut < 0 || bas < 0) return std::nullopt;
    signature[i] = static_cast<std::uint8_t>(haut * 16 + bas);
  }
  return signature;
}

std::optional<std::vector<std::uint8_t>> lire_fichier_signature(const fs::path& dossier) {
  auto fd = ouvrir_fichier_ordinaire(dossier / kNomSignature);
  if (!fd) return std::nullopt;
  auto octets = lire_jusqua(fd->get(), kTailleMaxSignature + 1);
  if (!octets) return std::nullopt;
  return std::move(*octets);
}

Resultat<std::optional<std::string>> verifier_signature_octets(const std::optional<std::vector<std::uint8_t>>& fichier,
                                                               std::span<const std::uint8_t> manifeste,
                                                               std::span<const Signataire> signataires) {
  if (!fichier) return std::optional<std::string>{};
  const auto signature = decoder_signature(*fichier);
  if (!signature) return echec(Erreur(refus_signature_illisible()));
  if (sodium_init() < 0) std::abort();
  for (const Signataire& s : signataires) {
    if (crypto_sign_verify_detached(signature->data(), manifeste.data(), manifeste.size(), s.cle.data()) == 0) {
      return std::optional<std::string>(s.nom);
    }
  }
  return echec(Erreur(refus_signature_non_verifiee()));
}

Resultat<std::optional<std::string>> verifier_signature_manifeste(const fs::path& dossier,
                                                                 std::span<const std::uint8_t> manifeste,
                                                                 std::span<const Signataire> signataires) {
  return verifier_signature_octets(lire_fichier_signature(dossier), manifeste, signataires);
}

std::optional<std::array<std::uint8_t, 32>> lire_cle_publique_hex(std::string_view texte) {
  std::array<std::uint8_t, 32> cle{};
  if (texte.size() != 2 * cle.size()) return std::nullopt;
  for (std::size_t i = 0; i < cle.size(); ++i) {
    const int haut = chiffre_hex_signature(static_cast<unsigned char>(texte[2 * i]));
    const int bas = chiffre_hex_signature(static_cast<unsigned char>(texte[2 * i + 1]));
    if (haut < 0 || bas < 0) return std::nullopt;
    cle[i] = static_cast<std::uint8_t>(haut * 16 + bas);
  }
  return cle;
}

}  // namespace kavelo::moteur::packs
