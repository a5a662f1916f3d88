#include "doses/quantites.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>

#include "motif_pcre.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"
#include "verification/mots_nombres.hpp"

namespace kavelo::moteur {

namespace {

struct Fraction {
  std::string_view caractere;
  std::uint64_t p;
  std::uint64_t d;
};

constexpr std::array<Fraction, 15> kFractions{{{"¼", 1, 4}, {"½", 1, 2}, {"¾", 3, 4}, {"⅓", 1, 3}, {"⅔", 2, 3},
                                               {"⅕", 1, 5}, {"⅖", 2, 5}, {"⅗", 3, 5}, {"⅘", 4, 5}, {"⅙", 1, 6},
                                               {"⅚", 5, 6}, {"⅛", 1, 8}, {"⅜", 3, 8}, {"⅝", 5, 8}, {"⅞", 7, 8}}};

std::optional<std::uint64_t> lire_entier(std::string_view t) {
  if (t.starts_with('+')) t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t chiffre = static_cast<std::uint64_t>(c - '0');
    if (v > (std::numeric_limits<std::uint64_t>::max() - chiffre) / 10) return std::nullopt;
    v = v * 10 + chiffre;
  }
  return v;
}

std::optional<std::uint64_t> mixte(std::uint64_t w, std::uint64_t d, std::uint64_t p) {
  std::uint64_t r = 0;
  if (__builtin_mul_overflow(w, d, &r) || __builtin_add_overflow(r, p, &r)) return std::nullopt;
  return r;
}

std::string_view rogner(std::string_view t) { return rogner_blancs(t); }

const Motif& motif_par_kg() {
  static const Motif m(R"((?i)^\s*(?:/|par|per)\s*(?:kg|kilo(?:gramme|gram)?s?)\b)");
  return m;
}

const Motif& motif_par_jour() {
  static const Motif m(
      R"((?i)^\s*(?:(?:au\s+)?max(?:imum)?\s+)?(?:/\s*(?:j|jour|day|d|24\s*h)\b|(?:par|per|a|each|chaque|en|sur|in|over)\s+(?:jour|day|24\s*(?:h|heures?|hours?))\b|daily\b))");
  return m;
}

const Motif& motif_mot_quantites() {
  static const Motif m(R"([\p{L}\p{N}]+)");
  return m;
}

}  // namespace

bool est_blanc_unicode(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string resserrer_blancs(std::string_view texte) {
  std::string sortie;
  bool blanc = false;
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = caractere_a(texte, i);
    const std::size_t n = c ? c->longueur : 1;
    if (c && est_blanc_unicode(c->point)) {
      blanc = true;
    } else {
      if (blanc && !sortie.empty()) sortie += ' ';
      blanc = false;
      sortie.append(texte.substr(i, n));
    }
    i += n;
  }
  return sortie;
}

std::string unite_canonique(std::string_view unite) {
  std::string n = normaliser_texte(unite);
  if (n.size() >= 3 && n.ends_with("ies")) {
    n.replace(n.size() - 3, 3, "y");
  } else {
    while (!n.empty() && n.back() == 's') n.pop_back();
    if (n.empty()) return "prise";
  }
  if (n.size() > 13) return "prise";
  struct Ligne {
    std::string_view ecrit;
    std::string_view canonique;
  };
  static constexpr std::array<Ligne, 30> kTable{{
      {"g", "g"},           {"gramme", "g"},      {"mg", "mg"},
      {"milligramme", "mg"}, {"ml", "ml"},        {"cc", "ml"},
      {"millilitre", "ml"}, {"cl", "cl"},         {"ui", "ui"},
      {"iu", "ui"},         {"unit", "ui"},       {"unite", "ui"},
      {"µg", "µg"},         {"μg", "µg"},         {"mcg", "µg"},
      {"microgramme", "µg"}, {"tsp", "cuillere-a-cafe"}, {"teaspoon", "cuillere-a-cafe"},
      {"teaspoonful", "cuillere-a-cafe"}, {"tbsp", "cuillere-a-soupe"}, {"tablespoon", "cuillere-a-soupe"},
      {"tablespoonful", "cuillere-a-soupe"}, {"cup", "cup"}, {"cupful", "cup"},
      {"drop", "goutte"},   {"goutte", "goutte"}, {"cuillere", "cuillere"},
      {"cuilleree", "cuillere"}, {"dose", "dose"}, {"grain", "grain"},
  }};
  for (const Ligne& l : kTable)
    if (l.ecrit == n) return std::string(l.canonique);
  return "prise";
}

ParKgParJour lire_par_kg_par_jour(std::string_view suite) {
  ParKgParJour r;
  if (auto m = motif_par_kg().chercher(suite)) {
    r.par_kg = true;
    suite.remove_prefix(m->second);
  }
  r.par_jour = motif_par_jour().trouve(suite);
  return r;
}

std::string chiffres_canoniques(std::string_view texte) {
  std::string s(texte);
  std::replace(s.begin(), s.end(), ',', '.');
  const std::size_t premier = s.find_first_not_of('0');
  s.erase(0, premier == std::string::npos ? s.size() : premier);
  if (s.empty() || s.front() == '.') s.insert(s.begin(), '0');
  return s;
}

std::vector<std::string> lectures_chiffres(std::string_view texte) {
  std::string s;
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = caractere_a(texte, i);
    const std::size_t n = c ? c->longueur : 1;
    if (!c || !est_blanc_unicode(c->point)) s.append(texte.substr(i, n));
    i += n;
  }
  const auto virgules = std::count(s.begin(), s.end(), ',');
  const bool point = s.find('.') != std::string::npos;
  if (virgules >= 2 || (virgules >= 1 && point)) {
    std::erase(s, ',');
    return {chiffres_canoniques(s)};
  }
  std::vector<std::string> lectures{chiffres_canoniques(s)};
  if (virgules == 1) {
    const std::size_t v = s.find(',');
    if (v >= 1 && v <= 3 && s.size() - v - 1 == 3) {
      std::string sans = s;
      sans.erase(v, 1);
      lectures.push_back(chiffres_canoniques(sans));
    }
  }
  return lectures;
}

std::string texte_fraction(std::uint64_t a, std::uint64_t b) {
  if (b == 0) b = 1;
  const std::uint64_t g = std::gcd(a, b);
  if (g > 1) {
    a /= g;
    b /= g;
  }
  if (b == 1) return std::to_string(a);
  return std::to_string(a) + "/" + std::to_string(b);
}

namespace {

// Steps of the fraction forms: none when the text is no fraction; the flag
// says whether the slash forms may still be tried.
std::optional<std::string> fraction_vulgaire(std::string_view s, bool& essayer_barre) {
  for (const Fraction& f : kFractions) {
    if (!s.ends_with(f.caractere)) continue;
    essayer_barre = false;
    const std::string_view w = rogner(s.substr(0, s.size() - f.caractere.size()));
    const std::optional<std::uint64_t> entier = w.empty() ? std::optional<std::uint64_t>(0) : lire_entier(w);
    if (!entier) return std::nullopt;
    if (auto num = mixte(*entier, f.d, f.p)) return texte_fraction(*num, f.d);
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> fraction_barre(std::string_view s) {
  std::size_t barre = s.find('/');
  std::size_t largeur = 1;
  if (barre == std::string_view::npos) {
    barre = s.find("\u2044");
    largeur = 3;
  }
  if (barre == std::string_view::npos) return std::nullopt;
  const auto d = lire_entier(rogner(s.substr(barre + largeur)));
  if (!d || *d == 0) return std::nullopt;
  const auto morceaux = couper_blancs(s.substr(0, barre));
  if (morceaux.size() == 1) {
    if (auto p = lire_entier(morceaux[0])) return texte_fraction(*p, *d);
  } else if (morceaux.size() == 2) {
    const auto w = lire_entier(morceaux[0]);
    const auto p = lire_entier(morceaux[1]);
    if (w && p)
      if (auto num = mixte(*w, *d, *p)) return texte_fraction(*num, *d);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> lectures_nombre(std::string_view quantite) {
  const std::string_view s = rogner(quantite);
  bool essayer_barre = true;
  if (auto f = fraction_vulgaire(s, essayer_barre)) return {*f};
  if (essayer_barre)
    if (auto f = fraction_barre(s)) return {*f};
  std::string bas(quantite);
  std::transform(bas.begin(), bas.end(), bas.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const MotNombre& m : mots_nombres())
    if (m.mot == bas) return {std::string(m.chiffres)};
  if (bas == "un" || bas == "une" || bas == "one") return {"1"};
  return lectures_chiffres(quantite);
}

std::optional<std::string> fraction_de_decimal(std::string_view lecture) {
  const std::size_t point = lecture.find('.');
  if (point == std::string_view::npos) return std::nullopt;
  std::string_view entier = lecture.substr(0, point);
  const std::string_view decimales = lecture.substr(point + 1);
  if (decimales.empty() || decimales.size() > 6) return std::nullopt;
  if (!std::all_of(decimales.begin(), decimales.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  if (entier.starts_with('+')) entier.remove_prefix(1);
  if (!std::all_of(entier.begin(), entier.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const std::optional<std::uint64_t> i = entier.empty() ? std::optional<std::uint64_t>(0) : lire_entier(entier);
  const auto f = lire_entier(decimales);
  if (!i || !f) return std::nullopt;
  std::uint64_t puissance = 1;
  for (std::size_t k = 0; k < decimales.size(); ++k) puissance *= 10;
  const auto num = mixte(*i, puissance, *f);
  if (!num) return std::nullopt;
  return texte_fraction(*num, puissance);
}

std::vector<std::string> ajouter_fractions(std::vector<std::string> lectures) {
  const std::size_t n = lectures.size();
  for (std::size_t k = 0; k < n; ++k) {
    const auto f = fraction_de_decimal(lectures[k]);
    if (f && std::find(lectures.begin(), lectures.end(), *f) == lectures.end()) lectures.push_back(*f);
  }
  return lectures;
}

bool quantite_de_vehicule(std::string_view suite) {
  static constexpr std::array<std::string_view, 16> kRemplissage{
      "a",    "d",     "de",   "du",     "of",   "des",    "cafe",    "rase",
      "soupe", "rases", "level", "clean", "pleine", "proper", "pleines", "heaping"};
  static constexpr std::array<std::string_view, 12> kVehicules{
      "eau", "sel", "jus", "salt", "miel", "lait", "milk", "sucre", "water", "sugar", "honey", "juice"};
  std::size_t vus = 0;
  std::size_t depart = 0;
  while (vus < 4) {
    auto m = motif_mot_quantites().chercher_depuis(suite, depart);
    if (!m) return false;
    ++vus;
    depart = m->fin;
    const std::string mot = normaliser_texte(suite.substr(m->debut, m->fin - m->debut));
    if (std::find(kRemplissage.begin(), kRemplissage.end(), mot) != kRemplissage.end()) continue;
    return std::find(kVehicules.begin(), kVehicules.end(), mot) != kVehicules.end();
  }
  return false;
}

std::vector<std::size_t> substances_de_la_dose(const AnalyseTexte& analyse, std::size_t position) {
  const auto a = static_cast<std::size_t>(
      std::lower_bound(analyse.debuts_mots.begin(), analyse.debuts_mots.end(), position) -
      analyse.debuts_mots.begin());
  const auto b = static_cast<std::size_t>(
      std::upper_bound(analyse.fins_phrases.begin(), analyse.fins_phrases.end(), position) -
      analyse.fins_phrases.begin());
  std::vector<std::size_t> meme_phrase;
  for (const MentionSubstance& m : analyse.mentions)
    if (!m.apres_surdose && m.phrase == b) meme_phrase.push_back(m.substance);
  if (!meme_phrase.empty()) return meme_phrase;
  const MentionSubstance* avant = nullptr;
  for (const MentionSubstance& m : analyse.mentions)
    if (!m.apres_surdose && m.mot < a) avant = &m;
  if (avant) {
    if (a - avant->mot <= 150) return {avant->substance};
    return {};
  }
  for (const MentionSubstance& m : analyse.mentions)
    if (!m.apres_surdose && m.mot > a && m.mot - a >= 1 && m.mot - a <= 30) return {m.substance};
  return {};
}

const std::string& motif_chiffres_texte() {
  static const std::string m =
      "\\d{1,3}(?:[ \\x{a0}\\x{202f}]\\d{3})+(?:,\\d+)?|\\d{1,3}(?:,\\d{3})+\\.\\d+|\\d{1,3}(?:,\\d{3}){2,}|\\d+(?:[.,]\\d+)?";
  return m;
}

const std::string& motif_quantite_texte() {
  static const std::string m = [] {
    std::string mots;
    for (const MotNombre& n : mots_nombres()) {
      if (!mots.empty()) mots += '|';
      mots += n.mot;
    }
    const std::string fractions =
        "\\b[1-9]\\d?[ \\x{a0}\\x{202f}]+[1-9]\\d?[/\\x{2044}][1-9]\\d?\\b|\\b[1-9]\\d?[ "
        "\\x{a0}\\x{202f}]*[¼½¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞]|\\b[1-9]\\d?[/\\x{2044}][1-9]\\d?\\b|[¼½¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞]";
    return fractions + "|" + motif_chiffres_texte() + "|\\b(?:" + mots + ")\\b";
  }();
  return m;
}

const std::string& motif_unites_texte(Territoire territoire) {
  static const std::string francais =
      "mg|milligrammes?|µg|μg|mcg|microgrammes?|grammes?|grains?|g|ml|millilitres?|cl|ui|iu|unités?|units?|"
      "gouttes?|drops?|comprimés?|cp|tablets?|tabs?|cachets?|gélules?|capsules?|sachets?|packets?|ampoules?|"
      "suppositoires?|cuillères?|cuillerées?|teaspoons?|tablespoons?|tsp|doses?";
  static const std::string anglais =
      "caplets?|softgels?|gelcaps?|chewables?|lozenges?|puffs?|sprays?|suppositor(?:y|ies)|teaspoonfuls?|"
      "tablespoonfuls?|tbsp|cups?|cupfuls?|cc|" +
      francais;
  return territoire == Territoire::France ? francais : anglais;
}

}  // namespace kavelo::moteur
