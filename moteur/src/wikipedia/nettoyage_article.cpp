#include "wikipedia/nettoyage_article.hpp"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "wikipedia/liens_article.hpp"
#include "wikipedia/texte_article.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::size_t kNiveauxMax = 256;
constexpr std::size_t kFormatageMax = 64;

constexpr auto kElements = std::to_array<std::string_view>({
    "a",       "abbr",   "acronym", "area",   "article", "aside", "b",     "bdi",      "bdo",  "blockquote",
    "br",      "caption", "center", "cite",   "code",    "col",   "colgroup", "data",  "dd",   "del",
    "details", "dfn",    "div",     "dl",     "dt",      "em",    "figcaption", "figure", "footer", "h1",
    "h2",      "h3",     "h4",      "h5",     "h6",      "header", "hgroup", "hr",     "i",    "img",
    "ins",     "kbd",    "li",      "map",    "mark",    "nav",   "ol",     "p",        "pre",  "q",
    "rp",      "rt",     "rtc",     "ruby",   "s",       "samp",  "small",  "span",     "strike", "strong",
    "sub",     "summary", "sup",    "table",  "tbody",   "td",    "th",     "thead",    "time", "tr",
    "tt",      "u",      "ul",      "var",    "wbr",     "section", "math"});

struct AttributsElement {
  std::string_view element;
  std::array<std::string_view, 7> attributs;
};
constexpr std::array<AttributsElement, 17> kAttributs = {{
    {"a", {"href", "hreflang"}},
    {"bdo", {"dir"}},
    {"blockquote", {"cite"}},
    {"col", {"align", "char", "charoff", "span"}},
    {"colgroup", {"align", "char", "charoff", "span"}},
    {"del", {"cite", "datetime"}},
    {"ins", {"cite", "datetime"}},
    {"hr", {"align", "size", "width"}},
    {"img", {"align", "alt", "height", "src", "width"}},
    {"ol", {"start"}},
    {"q", {"cite"}},
    {"table", {"align", "char", "charoff", "summary"}},
    {"tbody", {"align", "char", "charoff"}},
    {"thead", {"align", "char", "charoff"}},
    {"tr", {"align", "char", "charoff"}},
    {"td", {"align", "char", "charoff", "colspan", "headers", "rowspan"}},
    {"th", {"align", "char", "charoff", "colspan", "headers", "rowspan", "scope"}},
}};

constexpr std::array<std::string_view, 14> kVides = {"area", "base", "br",   "col",   "embed",  "hr",    "img",
                                                     "input", "link", "meta", "param", "source", "track", "wbr"};
constexpr std::array<std::string_view, 14> kFormatage = {"a",    "b",     "big",    "code",   "em", "font", "i",
                                                         "nobr", "s",     "small",  "strike", "strong", "tt", "u"};
// Elements whose content the parser reads as text, not as tags.
constexpr std::array<std::string_view, 9> kTexteBrut = {"script",  "style",    "textarea", "title",    "xmp",
                                                        "iframe",  "noembed",  "noframes", "plaintext"};

template <std::size_t N>
bool parmi(std::string_view nom, const std::array<std::string_view, N>& liste) {
  return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

bool attribut_permis(std::string_view element, std::string_view attribut) {
  if (attribut == "lang" || attribut == "title") return true;
  for (const auto& e : kAttributs) {
    if (e.element != element) continue;
    for (auto a : e.attributs)
      if (!a.empty() && a == attribut) return true;
  }
  return false;
}

bool adresse(std::string_view attribut) {
  return attribut == "href" || attribut == "src" || attribut == "cite" || attribut == "longdesc";
}

// Only these schemes reach the page; relative addresses stay as they are.
bool schema_permis(std::string_view valeur) {
  const auto deux_points = valeur.find(':');
  const auto autre = valeur.find_first_of("/?#");
  if (deux_points == std::string_view::npos || (autre != std::string_view::npos && autre < deux_points))
    return true;
  std::string schema;
  for (char c : valeur.substr(0, deux_points))
    schema += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return schema == "zim" || schema == "wikipedia" || schema == "http";
}

char minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Angle brackets are escaped in attribute values too, so that no value can be
// read back as markup by a reader that parses the fragment again.
void echapper(std::string_view texte, bool attribut, std::string& sortie) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '&') {
      sortie += "&amp;";
    } else if (c == '\xC2' && i + 1 < texte.size() && texte[i + 1] == '\xA0') {
      sortie += "&nbsp;";
      ++i;
    } else if (attribut && c == '"') {
      sortie += "&quot;";
    } else if (c == '<') {
      sortie += "&lt;";
    } else if (c == '>') {
      sortie += "&gt;";
    } else {
      sortie += c;
    }
  }
}

std::string nom_element(const GumboElement& e) {
  if (e.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(e.tag);
  GumboStringPiece brut = e.original_tag;
  gumbo_tag_from_original_text(&brut);
  std::string nom(brut.data ? brut.data : "", brut.data ? brut.length : 0);
  for (char& c : nom) c = minuscule(c);
  return nom;
}

}  // namespace

std::string limiter_imbrication(std::string_view html) {
  std::string sortie;
  sortie.reserve(html.size());
  std::vector<std::string> ouverts;
  std::map<std::string, std::size_t, std::less<>> formatage_ouvert;
  std::map<std::string, std::size_t, std::less<>> retires;
  std::size_t formatage = 0;
  std::size_t i = 0;
  while (i < html.size()) {
    const auto lt = html.find('<', i);
    if (lt == std::string_view::npos || lt + 1 >= html.size()) {
      sortie.append(html.substr(i));
      break;
    }
    sortie.append(html.substr(i, lt - i));
    i = lt;
    if (html.substr(lt, 4) == "<!--") {
      const auto fin = html.find("-->", lt + 4);
      const std::size_t bout = fin == std::string_view::npos ? html.size() : fin + 3;
      sortie.append(html.substr(lt, bout - lt));
      i = bout;
      continue;
    }
    const bool fermante = html[lt + 1] == '/';
    const std::size_t debut_nom = lt + (fermante ? 2 : 1);
    if (debut_nom >= html.size() || !lettre(html[debut_nom])) {
      sortie += '<';
      i = lt + 1;
      continue;
    }
    std::size_t k = debut_nom;
    std::string nom;
    while (k < html.size() && html[k] != '>' && html[k] != '/' && html[k] != ' ' && html[k] != '\t' &&
           html[k] != '\n' && html[k] != '\r' && html[k] != '\f')
      nom += minuscule(html[k++]);
    // The end of the tag, past quoted attribute values.
    char guillemet = 0;
    while (k < html.size()) {
      const char c = html[k];
      if (guillemet) {
        if (c == guillemet) guillemet = 0;
      } else if (c == '"' || c == '\'') {
        if (k > 0 && (html[k - 1] == '=' || html[k - 1] == ' ')) guillemet = c;
      } else if (c == '>') {
        break;
      }
      ++k;
    }
    const std::size_t fin = k < html.size() ? k + 1 : html.size();
    const std::string_view balise = html.substr(lt, fin - lt);
    i = fin;
    if (fermante) {
      if (auto r = retires.find(nom); r != retires.end() && r->second > 0) {
        --r->second;
        continue;
      }
      const auto trouve = std::find(ouverts.rbegin(), ouverts.rend(), nom);
      if (trouve != ouverts.rend()) ouverts.erase(std::next(trouve).base(), ouverts.end());
      if (auto f = formatage_ouvert.find(nom); f != formatage_ouvert.end() && f->second > 0) {
        --f->second;
        --formatage;
      }
      sortie.append(balise);
      continue;
    }
    const bool est_formatage = parmi(nom, kFormatage);
    if (!parmi(nom, kVides) &&
        (ouverts.size() >= kNiveauxMax || (est_formatage && formatage >= kFormatageMax))) {
      ++retires[nom];
      continue;
    }
    sortie.append(balise);
    if (parmi(nom, kVides)) continue;
    if (parmi(nom, kTexteBrut)) {
      // Its content is text up to its own end tag, which is copied too.
      const std::string fermeture = "</" + nom;
      std::size_t j = i;
      std::size_t fin_brut = html.size();
      while (j < html.size()) {
        const auto p = html.find("</", j);
        if (p == std::string_view::npos) break;
        bool egal = p + fermeture.size() <= html.size();
        for (std::size_t m = 0; egal && m < fermeture.size(); ++m)
          egal = minuscule(html[p + m]) == fermeture[m];
        if (egal) {
          fin_brut = p;
          break;
        }
        j = p + 2;
      }
      sortie.append(html.substr(i, fin_brut - i));
      i = fin_brut;
      continue;
    }
    ouverts.push_back(nom);
    if (est_formatage) {
      ++formatage_ouvert[nom];
      ++formatage;
    }
  }
  return sortie;
}

std::string nettoyer_page_article(std::string_view html, std::string_view chemin_article,
                                  std::string_view base) {
  const std::string limite = limiter_imbrication(extraire_corps_html(html));
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  options.fragment_context = GUMBO_TAG_DIV;
  options.fragment_namespace = GUMBO_NAMESPACE_HTML;
  GumboOutput* arbre = gumbo_parse_with_options(&options, limite.data(), limite.size());
  const ContexteLiens contexte{std::string(chemin_article), std::string(base)};

  std::string sortie;
  sortie.reserve(limite.size());
  // An explicit stack: a node to open, or the end tag to write after its children.
  struct Pas {
    const GumboNode* noeud;
    std::string fermeture;  // non-empty: write it and go on
  };
  std::vector<Pas> pile;
  const GumboNode* racine = arbre->root;
  const GumboVector& enfants_racine = racine->v.element.children;
  for (unsigned k = enfants_racine.length; k-- > 0;)
    pile.push_back({static_cast<const GumboNode*>(enfants_racine.data[k]), {}});
  while (!pile.empty()) {
    Pas pas = std::move(pile.back());
    pile.pop_back();
    if (!pas.fermeture.empty()) {
      sortie += pas.fermeture;
      continue;
    }
    const GumboNode* n = pas.noeud;
    switch (n->type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
      case GUMBO_NODE_CDATA:
        echapper(n->v.text.text, false, sortie);
        continue;
      case GUMBO_NODE_COMMENT:
      case GUMBO_NODE_DOCUMENT:
        continue;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE:
        break;
    }
    const GumboElement& e = n->v.element;
    const std::string nom = nom_element(e);
    if (nom == "script" || nom == "style") continue;
    const bool garde = parmi(nom, kElements);
    if (garde) {
      sortie += '<';
      sortie += nom;
      for (unsigned k = 0; k < e.attributes.length; ++k) {
        const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[k]);
        const std::string_view attribut = a->name;
        if (!attribut_permis(nom, attribut)) continue;
        std::string valeur = a->value;
        const DecisionAttribut d = filtrer_attribut_article(contexte, nom, attribut, valeur);
        if (d.genre == DecisionAttribut::Genre::Retirer) continue;
        if (d.genre == DecisionAttribut::Genre::Remplacer) valeur = d.valeur;
        if (adresse(attribut) && !schema_permis(valeur)) continue;
        sortie += ' ';
        sortie.append(attribut);
        sortie += "=\"";
        echapper(valeur, true, sortie);
        sortie += '"';
      }
      sortie += '>';
      if (parmi(nom, kVides)) continue;
      pile.push_back({nullptr, "</" + nom + ">"});
    }
    for (unsigned k = e.children.length; k-- > 0;)
      pile.push_back({static_cast<const GumboNode*>(e.children.data[k]), {}});
  }
  gumbo_destroy_output(&options, arbre);
  return sortie;
}

}  // namespace kavelo::moteur
