#include "unites/unites.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "motif_pcre.hpp"
#include "casse_unicode.hpp"
#include "plan_crise/mesures.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

struct UniteImperiale {
  std::string_view nom;
  GenreMesure genre;
  double facteur;
};

constexpr std::array<UniteImperiale, 47> kUnites{{
    {"fluid ounces", GenreMesure::Volume, 0.0295735},  {"fluid ounce", GenreMesure::Volume, 0.0295735},
    {"fl oz", GenreMesure::Volume, 0.0295735},         {"quarts", GenreMesure::Volume, 0.946353},
    {"quart", GenreMesure::Volume, 0.946353},          {"qt", GenreMesure::Volume, 0.946353},
    {"gallons", GenreMesure::Volume, 3.78541},         {"gallon", GenreMesure::Volume, 3.78541},
    {"gal", GenreMesure::Volume, 3.78541},             {"pints", GenreMesure::Volume, 0.473176},
    {"pint", GenreMesure::Volume, 0.473176},           {"cups", GenreMesure::Volume, 0.236588},
    {"cup", GenreMesure::Volume, 0.236588},            {"tablespoons", GenreMesure::Volume, 0.0147868},
    {"tablespoon", GenreMesure::Volume, 0.0147868},    {"tbsp", GenreMesure::Volume, 0.0147868},
    {"teaspoons", GenreMesure::Volume, 0.00492892},    {"teaspoon", GenreMesure::Volume, 0.00492892},
    {"tsp", GenreMesure::Volume, 0.00492892},          {"ounces", GenreMesure::Once, 0.0283495},
    {"ounce", GenreMesure::Once, 0.0283495},           {"oz", GenreMesure::Once, 0.0283495},
    {"onces", GenreMesure::Once, 0.0283495},           {"once", GenreMesure::Once, 0.0283495},
    {"pounds", GenreMesure::Masse, 0.453592},          {"pound", GenreMesure::Masse, 0.453592},
    {"lbs", GenreMesure::Masse, 0.453592},             {"lb", GenreMesure::Masse, 0.453592},
    {"inches", GenreMesure::Longueur, 0.0254},         {"inch", GenreMesure::Longueur, 0.0254},
    {"pouces", GenreMesure::Longueur, 0.0254},         {"pouce", GenreMesure::Longueur, 0.0254},
    {"feet", GenreMesure::Longueur, 0.3048},           {"foot", GenreMesure::Longueur, 0.3048},
    {"ft", GenreMesure::Longueur, 0.3048},             {"pieds", GenreMesure::Longueur, 0.3048},
    {"pied", GenreMesure::Longueur, 0.3048},           {"yards", GenreMesure::Longueur, 0.9144},
    {"yard", GenreMesure::Longueur, 0.9144},           {"yd", GenreMesure::Longueur, 0.9144},
    {"miles", GenreMesure::Longueur, 1609.344},        {"mile", GenreMesure::Longueur, 1609.344},
    {"degrees fahrenheit", GenreMesure::Fahrenheit, 1}, {"degrés fahrenheit", GenreMesure::Fahrenheit, 1},
    {"degrees f", GenreMesure::Fahrenheit, 1},         {"°f", GenreMesure::Fahrenheit, 1},
    {"° f", GenreMesure::Fahrenheit, 1},
}};

// Names that are also ordinary words (a foot, once, a quarter, a thumb).
bool ambigu(std::string_view nom) {
  for (std::string_view a : {"pied", "pieds", "once", "onces", "quart", "quarts", "pouce", "pouces"})
    if (a == nom) return true;
  return false;
}

std::string echapper(std::string_view t) {
  std::string s;
  for (char c : t) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) s += '\\';
    s += c;
  }
  return s;
}

std::string texte_motif_unites() {
  std::vector<std::string_view> noms;
  for (const UniteImperiale& u : kUnites) noms.push_back(u.nom);
  // Longest first, so that a name wins over its own beginning.
  std::stable_sort(noms.begin(), noms.end(), [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  std::string u;
  for (std::string_view n : noms) {
    if (!u.empty()) u += '|';
    u += echapper(n);
  }
  const std::string n = R"(\d+(?:[.,]\d+)?(?:\s*/\s*\d+)?)";
  return R"((?i)(?:\b()" + n + R"()(?:\s*(?:to|or|à|ou|-|–)\s*()" + n + R"())?\s*|\b(per|par|a|an|each|chaque)\s+)()" +
         u + R"()(?:\b|$))";
}

const Motif& motif_unites_imperiales() {
  static const Motif m(texte_motif_unites());
  return m;
}

std::optional<double> lire_decimal(std::string_view t) {
  t = rogner_blancs(t);
  if (t.empty()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// The part of a metric text after its last space (its unit), and before it.
std::pair<std::string_view, std::string_view> couper_unite(std::string_view t) {
  const std::size_t espace = t.rfind(' ');
  if (espace == std::string_view::npos) return {t, {}};
  return {t.substr(0, espace), t.substr(espace + 1)};
}

// A minus sign right before the figure, not after a digit or a letter.
std::optional<std::size_t> signe_moins(std::string_view texte, std::size_t debut) {
  std::size_t avant = 0;
  if (debut >= 1 && texte[debut - 1] == '-')
    avant = debut - 1;
  else if (debut >= 3 && texte.substr(debut - 3, 3) == "\u2212")
    avant = debut - 3;
  else
    return std::nullopt;
  if (avant > 0) {
    const auto c = caractere_avant(texte, avant);
    if (c && est_lettre_ou_chiffre(c->point)) return std::nullopt;
  }
  return avant;
}

}  // namespace

Json conversion_json(const Conversion& c) {
  Json j = Json::object();
  j["original"] = c.original;
  j["metrique"] = c.metrique;
  return j;
}

std::optional<double> lire_quantite_unite(std::string_view texte) {
  std::string t(texte);
  const std::size_t virgule = t.find(',');
  if (virgule != std::string::npos && t.size() - virgule - 1 == 3 && t.find('/') == std::string::npos)
    std::erase(t, ',');
  else
    std::replace(t.begin(), t.end(), ',', '.');
  const std::size_t barre = t.find('/');
  if (barre != std::string::npos) {
    const auto a = lire_decimal(std::string_view(t).substr(0, barre));
    const auto b = lire_decimal(std::string_view(t).substr(barre + 1));
    if (!a || !b) return std::nullopt;
    return *a / *b;
  }
  return lire_decimal(t);
}

std::vector<Conversion> convertir_unites(std::string_view texte, bool anglais) {
  std::vector<Conversion> sortie;
  const std::string_view connecteur = anglais ? "to" : "à";
  for (const auto& c : motif_unites_imperiales().toutes(texte)) {
    const std::string unite_ecrite(c.groupe(texte, 4));
    const std::string unite = minuscules_unicode(unite_ecrite);
    const auto ligne = std::find_if(kUnites.begin(), kUnites.end(), [&](const UniteImperiale& u) { return u.nom == unite; });
    if (ligne == kUnites.end()) continue;
    std::string resultat;
    std::size_t debut_original = c.debut;
    if (c.a_groupe(1)) {
      if (ambigu(ligne->nom) && !unite_ecrite.empty() && std::isupper(static_cast<unsigned char>(unite_ecrite[0])))
        continue;
      auto a = lire_quantite_unite(c.groupe(texte, 1));
      if (!a) continue;
      // Below zero matters for Fahrenheit only; "20-40 °F" stays a range.
      if (ligne->genre == GenreMesure::Fahrenheit)
        if (auto signe = signe_moins(texte, c.groupes[0]->first)) {
          *a = -*a;
          debut_original = *signe;
        }
      const auto b = c.a_groupe(2) ? lire_quantite_unite(c.groupe(texte, 2)) : std::nullopt;
      const std::string ta = formater_quantite_unite(*a, ligne->genre, ligne->facteur, anglais);
      if (b) {
        const std::string tb = formater_quantite_unite(*b, ligne->genre, ligne->facteur, anglais);
        const auto [va, ua] = couper_unite(ta);
        const auto [vb, ub] = couper_unite(tb);
        if (!ua.empty() && !ub.empty() && ua == ub && ligne->genre != GenreMesure::Once)
          resultat = std::string(va) + " " + std::string(connecteur) + " " + std::string(vb) + " " + std::string(ua);
        else
          resultat = ta + " " + std::string(connecteur) + " " + tb;
      } else {
        resultat = ta;
      }
    } else {
      const std::string par = minuscules_unicode(c.groupe(texte, 3));
      if (ambigu(ligne->nom) && par != "chaque" && par != "each" && par != "par" && par != "per") continue;
      resultat = "1 " + unite + " = " + formater_quantite_unite(1, ligne->genre, ligne->facteur, anglais);
    }
    Conversion conv;
    conv.metrique = resultat.starts_with("1 ") ? resultat : "≈ " + resultat;
    conv.original = std::string(rogner_blancs(texte.substr(debut_original, c.fin - debut_original)));
    const bool deja = std::any_of(sortie.begin(), sortie.end(), [&](const Conversion& x) {
      return x.original == conv.original && x.metrique == conv.metrique;
    });
    if (!deja) sortie.push_back(std::move(conv));
  }
  return sortie;
}

}  // namespace kavelo::moteur
