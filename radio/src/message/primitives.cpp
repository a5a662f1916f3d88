#include "message/primitives.hpp"

#include <limits>

#include "texte_unicode.hpp"

namespace kavelo::radio {

Resultat<std::uint64_t> lire_varint(Lecteur& lecteur) {
  std::uint64_t valeur = 0;
  for (int rang = 0; rang < 10; ++rang) {
    if (lecteur.position >= lecteur.octets.size()) return echec("varint tronqué");
    const std::uint8_t octet = lecteur.octets[lecteur.position++];
    if (rang == 9) {
      if (octet & 0x80) {
        if (lecteur.position < lecteur.octets.size()) return echec("varint trop long");
        return echec("varint tronqué");
      }
      return valeur | (static_cast<std::uint64_t>(octet & 1) << 63);
    }
    valeur |= static_cast<std::uint64_t>(octet & 0x7F) << (7 * rang);
    if (!(octet & 0x80)) return valeur;
  }
  return echec("varint trop long");  // not reached: the tenth byte always decides
}

Resultat<std::int32_t> lire_zigzag(Lecteur& lecteur) {
  std::uint64_t u = 0;
  KAVELO_LIRE(u, lire_varint(lecteur));
  const std::uint64_t v = (u >> 1) ^ (~(u & 1) + 1);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

Resultat<std::uint8_t> lire_octet(Lecteur& lecteur) {
  if (lecteur.restant() < 1) return echec(kMessageTronque);
  return lecteur.octets[lecteur.position++];
}

Resultat<std::uint32_t> lire_u32(Lecteur& lecteur) {
  if (lecteur.restant() < 4) return echec(kMessageTronque);
  const auto* p = lecteur.octets.data() + lecteur.position;
  lecteur.position += 4;
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

namespace {

Resultat<VueOctets> lire_vue(Lecteur& lecteur) {
  std::uint64_t longueur = 0;
  KAVELO_LIRE(longueur, lire_varint(lecteur));
  if (longueur > lecteur.restant()) return echec(kMessageTronque);
  const VueOctets vue = lecteur.octets.subspan(lecteur.position, longueur);
  lecteur.position += longueur;
  return vue;
}

std::string_view comme_texte(VueOctets vue) {
  return {reinterpret_cast<const char*>(vue.data()), vue.size()};
}

}  // namespace

Resultat<Octets> lire_octets(Lecteur& lecteur) {
  VueOctets vue;
  KAVELO_LIRE(vue, lire_vue(lecteur));
  return Octets(vue.begin(), vue.end());
}

Resultat<std::string> lire_bloc_octets(Lecteur& lecteur) {
  VueOctets vue;
  KAVELO_LIRE(vue, lire_vue(lecteur));
  const std::string_view texte = comme_texte(vue);
  if (!est_utf8_valide(texte)) return echec(erreur_utf8());
  return std::string(texte);
}

Resultat<std::string> lire_reste_texte(Lecteur& lecteur) {
  const std::string_view texte = comme_texte(lecteur.octets.subspan(lecteur.position));
  if (!est_utf8_valide(texte)) return echec(erreur_utf8());
  lecteur.position = lecteur.octets.size();
  return std::string(texte);
}

Resultat<std::uint32_t> lire_varint_u32(Lecteur& lecteur) {
  std::uint64_t v = 0;
  KAVELO_LIRE(v, lire_varint(lecteur));
  if (v > std::numeric_limits<std::uint32_t>::max()) return echec(erreur_hors_limites(v));
  return static_cast<std::uint32_t>(v);
}

void ecrire_varint(Octets& sortie, std::uint64_t valeur) {
  while (valeur >= 0x80) {
    sortie.push_back(static_cast<std::uint8_t>(valeur | 0x80));
    valeur >>= 7;
  }
  sortie.push_back(static_cast<std::uint8_t>(valeur));
}

void ecrire_zigzag(Octets& sortie, std::int64_t valeur) {
  const auto u = static_cast<std::uint64_t>(valeur);
  ecrire_varint(sortie, (u << 1) ^ static_cast<std::uint64_t>(valeur >> 63));
}

void ecrire_u32(Octets& sortie, std::uint32_t valeur) {
  for (int i = 0; i < 4; ++i) sortie.push_back(static_cast<std::uint8_t>(valeur >> (8 * i)));
}

void ecrire_bloc_octets(Octets& sortie, std::string_view octets) {
  ecrire_varint(sortie, octets.size());
  sortie.insert(sortie.end(), octets.begin(), octets.end());
}

void ecrire_bloc_octets(Octets& sortie, VueOctets octets) {
  ecrire_varint(sortie, octets.size());
  sortie.insert(sortie.end(), octets.begin(), octets.end());
}

void ecrire_texte_brut(Octets& sortie, std::string_view texte) {
  sortie.insert(sortie.end(), texte.begin(), texte.end());
}

Erreur erreur_utf8() {
  return Erreur("texte UTF-8 invalide");
}

Erreur erreur_hors_limites(std::uint64_t valeur) {
  return Erreur("nombre hors limites : " + std::to_string(valeur));
}

std::uint64_t fnv1a(VueOctets octets, std::uint64_t etat) {
  for (const std::uint8_t o : octets) {
    etat ^= o;
    etat *= 0x100000001b3ULL;
  }
  return etat;
}

namespace {

constexpr std::uint64_t rotation(std::uint64_t x, int b) {
  return (x << b) | (x >> (64 - b));
}

struct EtatSip {
  std::uint64_t v0, v1, v2, v3;
  void tour() {
    v0 += v1;
    v1 = rotation(v1, 13);
    v1 ^= v0;
    v0 = rotation(v0, 32);
    v2 += v3;
    v3 = rotation(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotation(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotation(v1, 17);
    v1 ^= v2;
    v2 = rotation(v2, 32);
  }
  void bloc(std::uint64_t m) {
    v3 ^= m;
    tour();
    v0 ^= m;
  }
};

}  // namespace

std::uint64_t siphash13(VueOctets octets, std::uint64_t k0, std::uint64_t k1) {
  EtatSip e{0x736f6d6570736575ULL ^ k0, 0x646f72616e646f6dULL ^ k1, 0x6c7967656e657261ULL ^ k0,
            0x7465646279746573ULL ^ k1};
  const std::size_t entiers = octets.size() / 8;
  for (std::size_t i = 0; i < entiers; ++i) {
    std::uint64_t m = 0;
    for (int k = 7; k >= 0; --k) m = (m << 8) | octets[i * 8 + static_cast<std::size_t>(k)];
    e.bloc(m);
  }
  std::uint64_t fin = static_cast<std::uint64_t>(octets.size()) << 56;
  for (std::size_t k = entiers * 8; k < octets.size(); ++k) {
    fin |= static_cast<std::uint64_t>(octets[k]) << (8 * (k - entiers * 8));
  }
  e.bloc(fin);
  e.v2 ^= 0xff;
  e.tour();
  e.tour();
  e.tour();
  return e.v0 ^ e.v1 ^ e.v2 ^ e.v3;
}

}  // namespace kavelo::radio
