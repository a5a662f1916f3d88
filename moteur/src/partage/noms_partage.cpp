#include "partage/noms_partage.hpp"

#include <charconv>
#include <system_error>

namespace kavelo::moteur::partage {

namespace fs = std::filesystem;

namespace {

// The next UTF-8 character of `texte` from `i`: its code point and length,
// or length 0 for a byte that starts no valid character.
std::pair<char32_t, std::size_t> caractere_suivant(std::string_view texte, std::size_t i) {
  const auto o = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
  const unsigned char b = o(i);
  std::size_t n = 0;
  char32_t c = 0;
  if (b < 0x80) return {b, 1};
  if ((b & 0xE0) == 0xC0) {
    n = 2;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4;
    c = b & 0x07;
  } else {
    return {0, 0};
  }
  if (i + n > texte.size()) return {0, 0};
  for (std::size_t k = 1; k < n; ++k) {
    if ((o(i + k) & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (o(i + k) & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
  return {c, n};
}

bool refuse_dans_nom(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  switch (c) {
    case '"':
    case '*':
    case ':':
    case '<':
    case '>':
    case '?':
    case '|':
      return true;
    default:
      return false;
  }
}

bool est_blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view rogner(std::string_view t) {
  while (!t.empty() && est_blanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && est_blanc(t.back())) t.remove_suffix(1);
  return t;
}

bool existe_sans_suivre(const fs::path& chemin) {
  std::error_code code;
  const auto etat = fs::symlink_status(chemin, code);
  // A path we cannot look at is not taken as free.
  if (code && code != std::errc::no_such_file_or_directory) return true;
  return fs::exists(etat);
}

}  // namespace

std::string nettoyer_nom_fichier(std::string_view nom) {
  if (const auto p = nom.find_last_of("/\\"); p != std::string_view::npos) nom.remove_prefix(p + 1);
  std::string garde;
  std::size_t gardes = 0;
  for (std::size_t i = 0; i < nom.size() && gardes < kNomCaracteresMax;) {
    const auto [c, n] = caractere_suivant(nom, i);
    if (n == 0) {
      ++i;
      continue;
    }
    if (!refuse_dans_nom(c)) {
      if (garde.size() + n > kNomOctetsMax) break;
      garde.append(nom.substr(i, n));
      ++gardes;
    }
    i += n;
  }
  std::string_view t = rogner(garde);
  while (!t.empty() && t.front() == '.') t.remove_prefix(1);
  t = rogner(t);
  return t.empty() ? std::string("fichier") : std::string(t);
}

fs::path chemin_libre(const fs::path& dossier, std::string_view nom) {
  const fs::path direct = dossier / std::string(nom);
  if (!existe_sans_suivre(direct)) return direct;
  const std::size_t point = nom.rfind('.');
  const bool avec_extension = point != std::string_view::npos && point != 0;
  const std::string_view tige = avec_extension ? nom.substr(0, point) : nom;
  const std::string_view extension = avec_extension ? nom.substr(point) : std::string_view();
  for (std::uint64_t n = 2;; ++n) {
    fs::path candidat =
        dossier / (std::string(tige) + " (" + std::to_string(n) + ")" + std::string(extension));
    if (!existe_sans_suivre(candidat)) return candidat;
  }
}

std::string taille_en_mo(std::uint64_t octets, bool anglais) {
  // Not through the C locale: the separator is always "," in French, "." in English.
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon,
                                 static_cast<double>(octets) / 1'000'000.0,
                                 std::chars_format::fixed, 1);
  std::string texte(tampon, fin.ptr);
  if (anglais) return texte + " MB";
  for (char& c : texte) {
    if (c == '.') c = ',';
  }
  return texte + " Mo";
}

}  // namespace kavelo::moteur::partage
