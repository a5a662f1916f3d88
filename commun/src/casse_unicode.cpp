#include "casse_unicode.hpp"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <optional>

namespace kavelo {

namespace {

struct Decodage {
  char32_t point;
  std::size_t longueur;
};

// One well-formed UTF-8 sequence at `i`, or none.
std::optional<Decodage> decoder(std::string_view t, std::size_t i) {
  const auto c = static_cast<unsigned char>(t[i]);
  if (c < 0x80) return Decodage{c, 1};
  std::size_t n = 0;
  char32_t point = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 1;
    point = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 2;
    point = c & 0x0F;
    if (c == 0xE0) min2 = 0xA0;
    if (c == 0xED) max2 = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 3;
    point = c & 0x07;
    if (c == 0xF0) min2 = 0x90;
    if (c == 0xF4) max2 = 0x8F;
  } else {
    return std::nullopt;
  }
  if (i + n >= t.size()) return std::nullopt;
  for (std::size_t k = 1; k <= n; ++k) {
    const auto s = static_cast<unsigned char>(t[i + k]);
    if (s < (k == 1 ? min2 : 0x80) || s > (k == 1 ? max2 : 0xBF)) return std::nullopt;
    point = (point << 6) | (s & 0x3F);
  }
  return Decodage{point, n + 1};
}

void encoder(char32_t p, std::string& sortie) {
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

// The C library's Unicode case table, independent of the process locale.
locale_t locale_utf8() {
  static const locale_t locale =
      newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::string minuscules_unicode(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  const locale_t locale = locale_utf8();
  std::size_t i = 0;
  while (i < texte.size()) {
    const auto d = decoder(texte, i);
    if (!d) {
      sortie += texte[i++];
      continue;
    }
    i += d->longueur;
    if (d->point < 0x80) {
      const char c = static_cast<char>(d->point);
      sortie += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    } else if (d->point == 0x130) {
      sortie += "i\xCC\x87";
    } else if (locale != nullptr) {
      encoder(static_cast<char32_t>(towlower_l(static_cast<wint_t>(d->point), locale)), sortie);
    } else {
      encoder(d->point, sortie);
    }
  }
  return sortie;
}

}  // namespace kavelo
