#include "wikipedia/texte_article.hpp"

#include <array>
#include <charconv>
#include <cctype>
#include <optional>
#include <cstdint>

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

char minuscule_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool alnum_ascii(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr std::array<std::string_view, 6> kSautees = {"script", "style",    "noscript",
                                                      "template", "math", "svg"};
constexpr std::array<std::string_view, 26> kBlocs = {
    "p",  "br", "li", "ul", "ol", "dl",  "dd",  "dt",    "h1",      "h2",      "h3",      "h4",         "h5",
    "h6", "tr", "td", "th", "div", "pre", "table", "caption", "section", "details", "summary", "figcaption",
    "blockquote"};

constexpr std::array<std::string_view, 12> kAnnexes = {
    "See also",       "Footnotes",      "Voir aussi",      "References",
    "Références",     "Bibliography",   "Bibliographie",   "Liens externes",
    "External links", "Further reading", "Articles connexes", "Notes et références"};

template <std::size_t N>
bool parmi_texte_article(std::string_view nom, const std::array<std::string_view, N>& liste) {
  for (auto v : liste)
    if (v == nom) return true;
  return false;
}

// The code point of a numeric reference's digits, none when unusable.
std::optional<char32_t> point_numerique(std::string_view chiffres, int base) {
  if (chiffres.empty()) return std::nullopt;
  std::uint32_t v = 0;
  const auto [p, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), v, base);
  if (ec != std::errc() || p != chiffres.data() + chiffres.size()) return std::nullopt;
  if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return std::nullopt;
  // from_chars accepts a leading sign for neither base, but "+" is not a digit anyway.
  return static_cast<char32_t>(v);
}

std::optional<char32_t> reference(std::string_view nom) {
  if (nom == "lt") return U'<';
  if (nom == "gt") return U'>';
  if (nom == "amp") return U'&';
  if (nom == "quot") return U'"';
  if (nom == "apos") return U'\'';
  if (nom == "nbsp" || nom == "#160") return U' ';
  if (nom.size() >= 2 && nom[0] == '#' && (nom[1] == 'x' || nom[1] == 'X')) {
    for (char c : nom.substr(2))
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return point_numerique(nom.substr(2), 16);
  }
  if (nom.size() >= 1 && nom[0] == '#') {
    for (char c : nom.substr(1))
      if (c < '0' || c > '9') return std::nullopt;
    return point_numerique(nom.substr(1), 10);
  }
  return std::nullopt;
}

void normaliser_lignes(std::string_view brut, std::string& sortie) {
  std::size_t debut = 0;
  while (debut <= brut.size()) {
    auto fin = brut.find('\n', debut);
    if (fin == std::string_view::npos) fin = brut.size();
    bool premier = true;
    for (auto mot : couper_blancs(brut.substr(debut, fin - debut))) {
      if (premier) {
        if (!sortie.empty()) sortie += '\n';
        premier = false;
      } else {
        sortie += ' ';
      }
      sortie.append(mot);
    }
    debut = fin + 1;
  }
}

}  // namespace

std::string_view extraire_corps_html(std::string_view html) {
  if (html.size() <= 4) return html;
  std::size_t ouverture = std::string_view::npos;
  for (std::size_t i = 0; i + 5 <= html.size(); ++i) {
    if (html[i] != '<') continue;
    if (minuscule_ascii(html[i + 1]) == 'b' && minuscule_ascii(html[i + 2]) == 'o' &&
        minuscule_ascii(html[i + 3]) == 'd' && minuscule_ascii(html[i + 4]) == 'y') {
      ouverture = i;
      break;
    }
  }
  if (ouverture == std::string_view::npos) return html;
  const auto chevron = html.find('>', ouverture);
  if (chevron == std::string_view::npos) return html;
  const std::size_t debut = chevron + 1;
  auto fin = html.rfind("</body>");
  if (fin == std::string_view::npos) fin = html.rfind("</BODY>");
  if (fin != std::string_view::npos && fin >= debut) return html.substr(debut, fin - debut);
  return html.substr(debut);
}

void decoder_entites_html(std::string_view texte, std::string& sortie) {
  std::size_t i = 0;
  while (i < texte.size()) {
    const auto esperluette = texte.find('&', i);
    if (esperluette == std::string_view::npos) {
      sortie.append(texte.substr(i));
      return;
    }
    sortie.append(texte.substr(i, esperluette - i));
    const auto fenetre = texte.substr(esperluette + 1, 10);
    const auto point_virgule = fenetre.find(';');
    if (point_virgule != std::string_view::npos) {
      if (auto c = reference(fenetre.substr(0, point_virgule))) {
        ajouter_caractere(*c, sortie);
        i = esperluette + 1 + point_virgule + 1;
        continue;
      }
    }
    sortie += '&';
    i = esperluette + 1;
  }
}

std::string extraire_texte_article(std::string_view html) {
  const std::string_view corps = extraire_corps_html(html);
  std::string brut;
  brut.reserve(corps.size() / 2);
  std::string_view saut;  // the element being skipped, empty when none
  int profondeur = 0;
  std::size_t i = 0;
  while (i < corps.size()) {
    const auto lt = corps.find('<', i);
    if (lt == std::string_view::npos) {
      if (saut.empty()) decoder_entites_html(corps.substr(i), brut);
      break;
    }
    if (saut.empty()) decoder_entites_html(corps.substr(i, lt - i), brut);
    if (corps.substr(lt, 4) == "<!--") {
      const auto fin = corps.find("-->", lt);
      if (fin == std::string_view::npos) break;
      i = fin + 3;
      continue;
    }
    const auto gt = corps.find('>', lt + 1);
    if (gt == std::string_view::npos) break;
    const std::string_view balise = corps.substr(lt + 1, gt - lt - 1);
    i = gt + 1;
    const bool fermante = !balise.empty() && balise.front() == '/';
    const bool autofermante = !balise.empty() && balise.back() == '/';
    std::size_t k = 0;
    while (k < balise.size() && balise[k] == '/') ++k;
    std::string nom;
    while (k < balise.size() && alnum_ascii(balise[k])) nom += minuscule_ascii(balise[k++]);
    if (!saut.empty()) {
      if (nom != saut) continue;
      if (fermante) {
        if (--profondeur == 0) saut = {};
      } else if (!autofermante) {
        ++profondeur;
      }
      continue;
    }
    if (!fermante && !autofermante) {
      for (auto s : kSautees) {
        if (nom == s) saut = s;
      }
      if (saut.empty() && nom == "sup" && balise.find("reference") != std::string_view::npos)
        saut = "sup";
      if (!saut.empty()) {
        profondeur = 1;
        continue;
      }
    }
    if (parmi_texte_article(nom, kBlocs)) {
      brut += '\n';
    } else if (nom == "img") {
      const auto alt = balise.find("alt=\"");
      if (alt != std::string_view::npos) {
        const auto fin = balise.find('"', alt + 5);
        if (fin != std::string_view::npos && fin > alt + 5) {
          brut += ' ';
          decoder_entites_html(balise.substr(alt + 5, fin - alt - 5), brut);
          brut += ' ';
        }
      }
    }
  }
  std::string sortie;
  sortie.reserve(brut.size());
  normaliser_lignes(brut, sortie);
  return sortie;
}

std::string_view couper_fin_article(std::string_view texte) {
  std::size_t debut = 0;
  while (debut < texte.size()) {
    auto fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    const std::string_view ligne = texte.substr(debut, fin - debut);
    const std::string_view rogne = rogner_blancs(ligne);
    // Only trailing white space is removed: an indented heading does not count.
    if (!rogne.empty() && rogne.data() == ligne.data() && parmi_texte_article(rogne, kAnnexes))
      return texte.substr(0, debut);
    debut = fin + 1;
  }
  return texte;
}

}  // namespace kavelo::moteur
