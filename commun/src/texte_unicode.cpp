#include "texte_unicode.hpp"

#include <cstring>

namespace kavelo {

namespace {

bool est_blanc(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Decodes the character that starts at `i`; its length, 0 when invalid
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t decoder(std::string_view t, std::size_t i, char32_t& c) {
  const auto o = static_cast<unsigned char>(t[i]);
  const std::size_t n = o < 0x80           ? 1
                        : (o >> 5) == 0x6  ? 2
                        : (o >> 4) == 0xE  ? 3
                        : (o >> 3) == 0x1E ? 4
                                           : 0;
  if (n == 0 || i + n > t.size()) return 0;
  c = n == 1 ? o : n == 2 ? (o & 0x1F) : n == 3 ? (o & 0x0F) : (o & 0x07);
  for (std::size_t k = 1; k < n; ++k) {
    const auto s = static_cast<unsigned char>(t[i + k]);
    if ((s & 0xC0) != 0x80) return 0;
    c = (c << 6) | (s & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMinimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

std::size_t decoder_arriere(std::string_view t, std::size_t fin, char32_t& c) {
  std::size_t debut = fin;
  while (debut > 0 && fin - debut < 4) {
    --debut;
    if ((static_cast<unsigned char>(t[debut]) & 0xC0) != 0x80) break;
  }
  const std::size_t n = decoder(t, debut, c);
  return debut + n == fin ? n : 0;
}

}  // namespace

std::string_view rogner_blancs(std::string_view texte) {
  std::size_t debut = 0;
  std::size_t fin = texte.size();
  char32_t c = 0;
  while (debut < fin) {
    const std::size_t n = decoder(texte, debut, c);
    if (n == 0 || !est_blanc(c)) break;
    debut += n;
  }
  while (fin > debut) {
    const std::size_t n = decoder_arriere(texte, fin, c);
    if (n == 0 || !est_blanc(c)) break;
    fin -= n;
  }
  return texte.substr(debut, fin - debut);
}

std::string_view prefixe_caracteres(std::string_view texte, std::size_t n) {
  std::size_t i = 0;
  char32_t c = 0;
  for (std::size_t compte = 0; compte < n && i < texte.size(); ++compte) {
    const std::size_t l = decoder(texte, i, c);
    i += l == 0 ? 1 : l;
  }
  return texte.substr(0, i);
}

std::size_t nombre_caracteres(std::string_view texte) {
  std::size_t nombre = 0;
  char32_t c = 0;
  for (std::size_t i = 0; i < texte.size(); ++nombre) {
    const std::size_t n = decoder(texte, i, c);
    i += n == 0 ? 1 : n;
  }
  return nombre;
}

std::string tronquer_caracteres(std::string_view texte, std::size_t n) {
  std::size_t i = 0;
  char32_t c = 0;
  for (std::size_t compte = 0; compte < n && i < texte.size(); ++compte) {
    const std::size_t longueur = decoder(texte, i, c);
    i += longueur == 0 ? 1 : longueur;
  }
  return std::string(texte.substr(0, i));
}

std::vector<std::string_view> couper_blancs(std::string_view texte) {
  std::vector<std::string_view> morceaux;
  std::size_t debut = 0;
  char32_t c = 0;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t n = decoder(texte, i, c);
    if (n != 0 && est_blanc(c)) {
      if (i > debut) morceaux.push_back(texte.substr(debut, i - debut));
      i += n;
      debut = i;
    } else {
      i += n == 0 ? 1 : n;
    }
  }
  if (debut < texte.size()) morceaux.push_back(texte.substr(debut));
  return morceaux;
}

std::optional<Caractere> caractere_a(std::string_view texte, std::size_t debut) {
  if (debut >= texte.size()) return std::nullopt;
  char32_t c = 0;
  const std::size_t n = decoder(texte, debut, c);
  if (n == 0) return std::nullopt;
  return Caractere{c, n};
}

std::optional<Caractere> caractere_avant(std::string_view texte, std::size_t fin) {
  if (fin == 0 || fin > texte.size()) return std::nullopt;
  char32_t c = 0;
  const std::size_t n = decoder_arriere(texte, fin, c);
  if (n == 0) return std::nullopt;
  return Caractere{c, n};
}

void ajouter_caractere(char32_t p, std::string& sortie) {
  if (p < 0x80) {
    sortie += static_cast<char>(p);
  } else if (p < 0x800) {
    sortie += static_cast<char>(0xC0 | (p >> 6));
    sortie += static_cast<char>(0x80 | (p & 0x3F));
  } else if (p < 0x10000) {
    sortie += static_cast<char>(0xE0 | (p >> 12));
    sortie += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (p & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (p >> 18));
    sortie += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (p & 0x3F));
  }
}

bool est_utf8_valide(std::string_view texte) {
  char32_t c = 0;
  for (std::size_t i = 0; i < texte.size();) {
    // Plain ASCII goes eight bytes at a time.
    std::uint64_t huit = 0;
    if (texte.size() - i >= 8 && (std::memcpy(&huit, texte.data() + i, 8), (huit & 0x8080808080808080ull) == 0)) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(texte[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = decoder(texte, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

namespace {

// The length of the maximal bad subpart at `i` (at least 1).
std::size_t longueur_mauvaise(std::string_view o, std::size_t i) {
  const auto b = static_cast<unsigned char>(o[i]);
  std::size_t attendus = 0;
  unsigned char bas = 0x80, haut = 0xBF;  // the second byte's range
  if (b >= 0xC2 && b <= 0xDF) {
    attendus = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    attendus = 2;
    if (b == 0xE0) bas = 0xA0;
    if (b == 0xED) haut = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    attendus = 3;
    if (b == 0xF0) bas = 0x90;
    if (b == 0xF4) haut = 0x8F;
  } else {
    return 1;
  }
  std::size_t n = 1;
  for (std::size_t k = 0; k < attendus && i + n < o.size(); ++k, ++n) {
    const auto c = static_cast<unsigned char>(o[i + n]);
    if (k == 0 ? (c < bas || c > haut) : (c < 0x80 || c > 0xBF)) break;
  }
  return n;
}

}  // namespace

namespace {

// Each character of the bytes with its own bytes; U+FFFD with none for what
// is not UTF-8.
template <class Rendre>
void decoder_avec_remplacement(std::string_view octets, RemplacementUtf8 regle, Rendre&& rendre) {
  for (std::size_t i = 0; i < octets.size();) {
    if (const auto c = caractere_a(octets, i)) {
      rendre(c->point, octets.substr(i, c->longueur));
      i += c->longueur;
    } else {
      rendre(U'\uFFFD', std::string_view());
      i += regle == RemplacementUtf8::ParOctet ? 1 : longueur_mauvaise(octets, i);
    }
  }
}

}  // namespace

std::string utf8_avec_remplacement(std::string_view octets, RemplacementUtf8 regle) {
  std::string sortie;
  sortie.reserve(octets.size());
  decoder_avec_remplacement(octets, regle, [&](char32_t, std::string_view bons) {
    if (bons.empty()) {
      sortie += "\xEF\xBF\xBD";
    } else {
      sortie.append(bons);
    }
  });
  return sortie;
}

std::u32string points_avec_remplacement(std::string_view octets, RemplacementUtf8 regle) {
  std::u32string sortie;
  sortie.reserve(octets.size());
  decoder_avec_remplacement(octets, regle,
                            [&](char32_t point, std::string_view) { sortie += point; });
  return sortie;
}

}  // namespace kavelo
