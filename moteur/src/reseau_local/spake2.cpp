#include "reseau_local/spake2.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "chiffrement/chiffrement.hpp"
#include "chiffrement/sha256.hpp"

namespace kavelo::moteur::reseau_local {

namespace {

std::array<std::uint8_t, 32> depuis_hex32(const char* hex) {
  std::array<std::uint8_t, 32> o{};
  for (std::size_t i = 0; i < 32; ++i) {
    const auto chiffre = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    o[i] = static_cast<std::uint8_t>(chiffre(hex[2 * i]) * 16 + chiffre(hex[2 * i + 1]));
  }
  return o;
}

bool sodium_pret() {
  static const bool pret = sodium_init() >= 0;
  return pret;
}

Erreur erreur_spake2(const char* texte, const char* anglais) {
  return Erreur(
      Refus{std::string("échange de clé : ") + texte, std::string("key exchange: ") + anglais});
}

}  // namespace

const std::array<std::uint8_t, 32> kElementM =
    depuis_hex32("15cfd18e385952982b6a8f8c7854963b58e34388c8e6dae891db756481a02312");
const std::array<std::uint8_t, 32> kElementN =
    depuis_hex32("f04f2e7eb734b2a8f8b472eaf9c3c632576ac64aea650b496a8a20ff00e583c3");

Scalaire reduire_scalaire(std::span<const std::uint8_t, 64> octets) {
  Scalaire s;
  crypto_core_ed25519_scalar_reduce(s.data(), octets.data());
  return s;
}

Scalaire scalaire_phrase(std::span<const std::uint8_t> phrase) {
  static constexpr std::string_view kInfo = "SPAKE2 pw";
  auto h = deriver_cle_hkdf({}, phrase, {reinterpret_cast<const std::uint8_t*>(kInfo.data()), kInfo.size()}, 48);
  if (!h) {
    // Only a broken crypto library gets here: the lengths are fixed.
    std::fprintf(stderr, "échange de clé : %s\n", h.error().texte().c_str());
    std::abort();
  }
  // 48 bytes big-endian, as a little-endian number of 64 bytes.
  std::array<std::uint8_t, 64> le{};
  std::reverse_copy(h->begin(), h->end(), le.begin());
  effacer_memoire(h->data(), h->size());
  Scalaire w = reduire_scalaire(le);
  effacer_memoire(le.data(), le.size());
  return w;
}

Resultat<Spake2> Spake2::demarrer(CoteSpake2 cote, std::span<const std::uint8_t> phrase,
                                  std::span<const std::uint8_t> identite_a,
                                  std::span<const std::uint8_t> identite_b, const Scalaire& secret) {
  if (!sodium_pret())
    return echec(erreur_spake2("bibliothèque indisponible", "library unavailable"));
  Spake2 s;
  s.cote_ = cote;
  s.phrase_ = SecretVariable(phrase);
  s.identite_a_ = SecretVariable(identite_a);
  s.identite_b_ = SecretVariable(identite_b);
  s.secret_ = secret;
  s.w_ = scalaire_phrase(phrase);
  std::array<std::uint8_t, 32> xg{};
  std::array<std::uint8_t, 32> wm{};
  const auto& aveugle = cote == CoteSpake2::A ? kElementM : kElementN;
  if (crypto_scalarmult_ed25519_base_noclamp(xg.data(), s.secret_.data()) != 0 ||
      crypto_scalarmult_ed25519_noclamp(wm.data(), s.w_.data(), aveugle.data()) != 0 ||
      crypto_core_ed25519_add(s.message_.data() + 1, xg.data(), wm.data()) != 0) {
    return echec(erreur_spake2("message impossible", "the message could not be made"));
  }
  s.message_[0] = static_cast<std::uint8_t>(cote);
  return s;
}

Resultat<Cle32> Spake2::finir(std::span<const std::uint8_t> message_pair) const {
  if (message_pair.size() != 33)
    return echec(erreur_spake2("message de taille inattendue", "message of unexpected size"));
  const std::uint8_t autre = cote_ == CoteSpake2::A ? 'B' : 'A';
  if (message_pair[0] != autre)
    return echec(erreur_spake2("message du même côté", "message from the same side"));
  const std::uint8_t* element = message_pair.data() + 1;
  if (std::equal(element, element + 32, message_.data() + 1))
    return echec(erreur_spake2("notre propre message renvoyé", "our own message sent back"));
  if (crypto_core_ed25519_is_valid_point(element) != 1)
    return echec(erreur_spake2("élément hors du groupe", "element outside the group"));
  const auto& aveugle = cote_ == CoteSpake2::A ? kElementN : kElementM;
  std::array<std::uint8_t, 32> wn{};
  std::array<std::uint8_t, 32> difference{};
  std::array<std::uint8_t, 32> k{};
  if (crypto_scalarmult_ed25519_noclamp(wn.data(), w_.data(), aveugle.data()) != 0 ||
      crypto_core_ed25519_sub(difference.data(), element, wn.data()) != 0 ||
      crypto_scalarmult_ed25519_noclamp(k.data(), secret_.data(), difference.data()) != 0) {
    return echec(erreur_spake2("élément hors du groupe", "element outside the group"));
  }
  const std::uint8_t* x = cote_ == CoteSpake2::A ? message_.data() + 1 : element;
  const std::uint8_t* y = cote_ == CoteSpake2::A ? element : message_.data() + 1;
  Sha256 transcript;
  transcript.ajouter(sha256(phrase_.octets()));
  transcript.ajouter(sha256(identite_a_.octets()));
  transcript.ajouter(sha256(identite_b_.octets()));
  transcript.ajouter(std::span<const std::uint8_t>(x, 32));
  transcript.ajouter(std::span<const std::uint8_t>(y, 32));
  transcript.ajouter(k);
  Empreinte256 cle = transcript.finir();
  Cle32 sortie(std::span<const std::uint8_t, 32>(cle.data(), 32));
  effacer_memoire(cle.data(), cle.size());
  effacer_memoire(k.data(), k.size());
  return sortie;
}

}  // namespace kavelo::moteur::reseau_local
