#include "decodage_texte.hpp"

#include <array>
#include <cstdint>

#include "texte_unicode.hpp"

namespace kavelo {

namespace {

constexpr char32_t kRemplacement = 0xFFFD;

// 0x80 to 0x9F of windows-1252; the five unassigned bytes keep their own
// code point, as the web's decoders do.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string utf16(std::string_view o, bool gros_boutiste) {
  std::string sortie;
  sortie.reserve(o.size());
  auto unite = [&](std::size_t i) -> std::uint16_t {
    const auto a = static_cast<std::uint8_t>(o[i]);
    const auto b = static_cast<std::uint8_t>(o[i + 1]);
    return gros_boutiste ? static_cast<std::uint16_t>(a << 8 | b)
                         : static_cast<std::uint16_t>(b << 8 | a);
  };
  std::size_t i = 0;
  while (i + 1 < o.size()) {
    const std::uint16_t u = unite(i);
    i += 2;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < o.size()) {
        const std::uint16_t v = unite(i);
        if (v >= 0xDC00 && v <= 0xDFFF) {
          i += 2;
          ajouter_caractere(0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{v} - 0xDC00),
                            sortie);
          continue;
        }
      }
      ajouter_caractere(kRemplacement, sortie);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      ajouter_caractere(kRemplacement, sortie);
    } else {
      ajouter_caractere(u, sortie);
    }
  }
  if (i < o.size()) ajouter_caractere(kRemplacement, sortie);
  return sortie;
}

std::string windows_1252(std::string_view o) {
  std::string sortie;
  sortie.reserve(o.size() + o.size() / 8);
  for (const char octet : o) {
    const auto b = static_cast<std::uint8_t>(octet);
    if (b < 0x80)
      sortie += octet;
    else if (b < 0xA0)
      ajouter_caractere(kWindows1252[b - 0x80], sortie);
    else
      ajouter_caractere(b, sortie);
  }
  return sortie;
}

}  // namespace

std::string decoder_texte(std::string_view o) {
  if (o.starts_with("\xEF\xBB\xBF")) return utf8_avec_remplacement(o.substr(3), RemplacementUtf8::ParOctet);
  if (est_utf8_valide(o)) return std::string(o);
  if (o.starts_with("\xFF\xFE")) return utf16(o.substr(2), false);
  if (o.starts_with("\xFE\xFF")) return utf16(o.substr(2), true);
  return windows_1252(o);
}

}  // namespace kavelo
