#include "wikipedia/liens_article.hpp"

#include <vector>

#include "pourcent.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

bool lettre_ascii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool chiffre_ascii(char c) { return c >= '0' && c <= '9'; }

// True when the text before its first ":" (past the first character) is a URL scheme.
bool a_un_schema(std::string_view t) {
  const auto deux_points = t.find(':');
  if (deux_points == std::string_view::npos || deux_points == 0) return false;
  if (!lettre_ascii(t[0])) return false;
  for (std::size_t i = 1; i < deux_points; ++i) {
    const char c = t[i];
    if (!(lettre_ascii(c) || chiffre_ascii(c) || c == '+' || c == '-' || c == '.')) return false;
  }
  return true;
}

}  // namespace

std::string encoder_pourcent(std::string_view texte) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  std::string sortie;
  sortie.reserve(texte.size());
  for (char c : texte) {
    if (lettre_ascii(c) || chiffre_ascii(c) || c == '-' || c == '.' || c == '/' || c == '_' ||
        c == '~') {
      sortie += c;
    } else {
      const auto o = static_cast<unsigned char>(c);
      sortie += '%';
      sortie += kHexa[o >> 4];
      sortie += kHexa[o & 0x0F];
    }
  }
  return sortie;
}

std::string lien_zim(std::string_view chemin) { return "zim:" + encoder_pourcent(chemin); }

std::optional<std::string> resoudre_lien_article(std::string_view chemin_article,
                                                 std::string_view lien) {
  std::string_view reste = rogner_blancs(lien);
  reste = reste.substr(0, reste.find_first_of("?#"));
  if (reste.empty() || reste.front() == '/') return std::nullopt;
  if (a_un_schema(reste)) return std::nullopt;

  std::vector<std::string> segments;
  std::string_view dossier = chemin_article;
  const auto derniere = dossier.rfind('/');
  dossier = derniere == std::string_view::npos ? std::string_view() : dossier.substr(0, derniere);
  while (!dossier.empty()) {
    const auto barre = dossier.find('/');
    segments.emplace_back(dossier.substr(0, barre));
    if (barre == std::string_view::npos) break;
    dossier.remove_prefix(barre + 1);
  }
  // An empty segment of the article's own path is kept: it is part of its name.
  const std::string decode = decoder_pourcent(reste);
  std::string_view v = decode;
  while (true) {
    const auto barre = v.find('/');
    const std::string_view s = v.substr(0, barre);
    if (s == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!s.empty() && s != ".") {
      segments.emplace_back(s);
    }
    if (barre == std::string_view::npos) break;
    v.remove_prefix(barre + 1);
  }
  if (segments.empty()) return std::nullopt;
  std::string chemin;
  for (const auto& s : segments) {
    if (!chemin.empty()) chemin += '/';
    chemin += s;
  }
  return chemin;
}

DecisionAttribut filtrer_attribut_article(const ContexteLiens& contexte, std::string_view element,
                                          std::string_view attribut, std::string_view valeur) {
  const bool lien_a = element == "a" && attribut == "href";
  const bool ressource =
      !lien_a && (attribut == "src" || attribut == "cite" || attribut == "longdesc" || attribut == "href");
  if (!lien_a && !ressource) return {};
  const auto chemin = resoudre_lien_article(contexte.chemin_article, valeur);
  if (!chemin) return {DecisionAttribut::Genre::Retirer, {}};
  if (lien_a) return {DecisionAttribut::Genre::Remplacer, lien_zim(*chemin)};
  return {DecisionAttribut::Genre::Remplacer, contexte.base + encoder_pourcent(*chemin)};
}

}  // namespace kavelo::moteur
