#include "casse_unicode.hpp"

#include <locale.h>
#include <wctype.h>

#include <utility>

#include "texte_unicode.hpp"

namespace kavelo {

namespace {

// The C library's Unicode case table, independent of the process locale.
locale_t locale_utf8() {
  static const locale_t locale =
      newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

// Unicode 14's numbers of the class No (superscripts, fractions, circled
// digits…), which the C library's classes leave out of letters and digits.
constexpr std::pair<char32_t, char32_t> kAutresNombres[] = {
    {0x00B2, 0x00B3},   {0x00B9, 0x00B9},   {0x00BC, 0x00BE},   {0x09F4, 0x09F9},
    {0x0B72, 0x0B77},   {0x0BF0, 0x0BF2},   {0x0C78, 0x0C7E},   {0x0D58, 0x0D5E},
    {0x0D70, 0x0D78},   {0x0F2A, 0x0F33},   {0x1369, 0x137C},   {0x17F0, 0x17F9},
    {0x19DA, 0x19DA},   {0x2070, 0x2070},   {0x2074, 0x2079},   {0x2080, 0x2089},
    {0x2150, 0x215F},   {0x2189, 0x2189},   {0x2460, 0x249B},   {0x24EA, 0x24FF},
    {0x2776, 0x2793},   {0x2CFD, 0x2CFD},   {0x3192, 0x3195},   {0x3220, 0x3229},
    {0x3248, 0x324F},   {0x3251, 0x325F},   {0x3280, 0x3289},   {0x32B1, 0x32BF},
    {0xA830, 0xA835},   {0x10107, 0x10133}, {0x10175, 0x10178}, {0x1018A, 0x1018B},
    {0x102E1, 0x102FB}, {0x10320, 0x10323}, {0x10858, 0x1085F}, {0x10879, 0x1087F},
    {0x108A7, 0x108AF}, {0x108FB, 0x108FF}, {0x10916, 0x1091B}, {0x109BC, 0x109BD},
    {0x109C0, 0x109CF}, {0x109D2, 0x109FF}, {0x10A40, 0x10A48}, {0x10A7D, 0x10A7E},
    {0x10A9D, 0x10A9F}, {0x10AEB, 0x10AEF}, {0x10B58, 0x10B5F}, {0x10B78, 0x10B7F},
    {0x10BA9, 0x10BAF}, {0x10CFA, 0x10CFF}, {0x10E60, 0x10E7E}, {0x10F1D, 0x10F26},
    {0x10F51, 0x10F54}, {0x10FC5, 0x10FCB}, {0x11052, 0x11065}, {0x111E1, 0x111F4},
    {0x1173A, 0x1173B}, {0x118EA, 0x118F2}, {0x11C5A, 0x11C6C}, {0x11FC0, 0x11FD4},
    {0x16B5B, 0x16B61}, {0x16E80, 0x16E96}, {0x1D2E0, 0x1D2F3}, {0x1D360, 0x1D378},
    {0x1E8C7, 0x1E8CF}, {0x1EC71, 0x1ECAB}, {0x1ECAD, 0x1ECAF}, {0x1ECB1, 0x1ECB4},
    {0x1ED01, 0x1ED2D}, {0x1ED2F, 0x1ED3D}, {0x1F100, 0x1F10C},
};

// The unconditional full upper-case mappings that are longer than one
// character (Unicode's SpecialCasing), for the scripts the program shows.
struct MajusculeLongue {
  char32_t point;
  std::string_view majuscule;
};
constexpr MajusculeLongue kMajusculesLongues[] = {
    {0x00DF, "SS"},
    {0x0149, "\u02BCN"},
    {0x01F0, "J\u030C"},
    {0x0390, "\u0399\u0308\u0301"},
    {0x03B0, "\u03A5\u0308\u0301"},
    {0x0587, "\u0535\u0552"},
    {0x1E96, "H\u0331"},
    {0x1E97, "T\u0308"},
    {0x1E98, "W\u030A"},
    {0x1E99, "Y\u030A"},
    {0x1E9A, "A\u02BE"},
    {0xFB00, "FF"},
    {0xFB01, "FI"},
    {0xFB02, "FL"},
    {0xFB03, "FFI"},
    {0xFB04, "FFL"},
    {0xFB05, "ST"},
    {0xFB06, "ST"},
};

}  // namespace

std::string majuscule_initiale(std::string_view texte) {
  const auto d = caractere_a(texte, 0);
  if (!d) return std::string(texte);
  std::string sortie;
  bool fait = false;
  for (const auto& m : kMajusculesLongues) {
    if (m.point == d->point) {
      sortie = m.majuscule;
      fait = true;
    }
  }
  if (!fait) {
    const locale_t locale = locale_utf8();
    char32_t haut = d->point;
    if (d->point < 0x80) {
      if (haut >= 'a' && haut <= 'z') haut = haut - 'a' + 'A';
    } else if (locale != nullptr) {
      haut = static_cast<char32_t>(towupper_l(static_cast<wint_t>(d->point), locale));
    }
    ajouter_caractere(haut, sortie);
  }
  sortie.append(texte.substr(d->longueur));
  return sortie;
}

std::string minuscule_initiale(std::string_view texte) {
  const auto d = caractere_a(texte, 0);
  if (!d) return std::string(texte);
  std::string sortie = minuscules_unicode(texte.substr(0, d->longueur));
  sortie.append(texte.substr(d->longueur));
  return sortie;
}

bool est_lettre_ou_chiffre(char32_t c) {
  const locale_t locale = locale_utf8();
  if (c < 0x80) return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  if (locale != nullptr && iswalnum_l(static_cast<wint_t>(c), locale)) return true;
  for (const auto& [debut, fin] : kAutresNombres) {
    if (c < debut) return false;
    if (c <= fin) return true;
  }
  return false;
}

std::string minuscules_unicode(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  const locale_t locale = locale_utf8();
  std::size_t i = 0;
  while (i < texte.size()) {
    const auto d = caractere_a(texte, i);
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
      ajouter_caractere(static_cast<char32_t>(towlower_l(static_cast<wint_t>(d->point), locale)),
                        sortie);
    } else {
      ajouter_caractere(d->point, sortie);
    }
  }
  return sortie;
}

}  // namespace kavelo
