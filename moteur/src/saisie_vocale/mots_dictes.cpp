#include "saisie_vocale/mots_dictes.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "motif_pcre.hpp"
#include "repli.hpp"
#include "texte_unicode.hpp"
#include "verification/mots_nombres.hpp"

namespace kavelo::moteur::saisie_vocale {

namespace {

const Motif& motif_mots_dictes() {
  static const Motif motif(
      R"(\d{1,2}/\d{1,2}/\d{2,4}|\d{1,2}/\d{4}|\d{4}-\d{2}(?:-\d{2})?|\d+(?:[.,]\d+)?|\p{L}[\p{L}\-]*|[,;:.!?])");
  return motif;
}

struct LigneUnite {
  std::string_view libelle;
  std::array<std::string_view, 10> mots;
};

constexpr std::array<LigneUnite, 23> kUnites{{
    {"L", {"l", "litre", "litres", "liter", "liters", "lt"}},
    {"gal", {"gal", "gallon", "gallons"}},
    {"bouteille", {"bouteille", "bouteilles", "bottle", "bottles"}},
    {"bidon", {"bidon", "bidons", "jerrican", "jerricans", "jerrycan", "jerrycans", "jug", "jugs"}},
    {"pack", {"pack", "packs"}},
    {"boîte", {"boite", "boites", "conserve", "conserves", "can", "cans", "tin", "tins", "box", "boxes"}},
    {"sachet", {"sachet", "sachets", "bag", "bags", "pouch", "pouches"}},
    {"paquet", {"paquet", "paquets", "packet", "packets", "package", "packages"}},
    {"bocal", {"bocal", "bocaux", "jar", "jars"}},
    {"kg", {"kg", "kilo", "kilos", "kilogramme", "kilogrammes", "kilogram", "kilograms"}},
    {"lb", {"lb", "lbs", "pound", "pounds"}},
    {"g", {"g", "gramme", "grammes", "gram", "grams"}},
    {"oz", {"oz", "once", "onces", "ounce", "ounces"}},
    {"ration", {"ration", "rations"}},
    {"flacon", {"flacon", "flacons", "vial", "vials"}},
    {"tube", {"tube", "tubes"}},
    {"plaquette", {"plaquette", "plaquettes", "blister", "blisters"}},
    {"rouleau", {"rouleau", "rouleaux", "roll", "rolls"}},
    {"pile", {"pile", "piles", "battery", "batteries"}},
    {"cartouche", {"cartouche", "cartouches", "cartridge", "cartridges", "canister", "canisters"}},
    {"bougie", {"bougie", "bougies", "candle", "candles"}},
    {"lot", {"lot", "lots"}},
    {"unité", {"unite", "unites", "unit", "units", "piece", "pieces"}},
}};

struct Mois {
  std::string_view mot;
  int numero;
};

constexpr std::array<Mois, 24> kMois{{
    {"janvier", 1},  {"january", 1},  {"fevrier", 2},   {"february", 2},  {"mars", 3},      {"march", 3},
    {"avril", 4},    {"april", 4},    {"mai", 5},       {"may", 5},       {"juin", 6},      {"june", 6},
    {"juillet", 7},  {"july", 7},     {"aout", 8},      {"august", 8},    {"septembre", 9}, {"september", 9},
    {"octobre", 10}, {"october", 10}, {"novembre", 11}, {"november", 11}, {"decembre", 12}, {"december", 12},
}};

std::optional<double> lire_decimal(std::string_view texte) {
  std::string s(texte);
  std::replace(s.begin(), s.end(), ',', '.');
  double v = 0;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (erreur != std::errc() || fin != s.data() + s.size()) return std::nullopt;
  return v;
}

bool un_de(std::string_view mot, std::initializer_list<std::string_view> liste) {
  return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

}  // namespace

std::string premiers_caracteres(std::string_view texte, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t compte = 0; compte < n && i < texte.size(); ++compte) {
    const auto c = caractere_a(texte, i);
    i += c ? c->longueur : 1;
  }
  return std::string(texte.substr(0, i));
}

std::string replier_mot(std::string_view mot) { return replier(mot); }

std::vector<MotDicte> decouper_mots_dictes(std::string_view phrase) {
  std::vector<MotDicte> mots;
  for (const auto& c : motif_mots_dictes().toutes(phrase)) {
    if (c.fin == c.debut) continue;
    mots.push_back({replier_mot(phrase.substr(c.debut, c.fin - c.debut)), c.debut, c.fin});
  }
  return mots;
}

std::string accorder_mot(std::string_view mot) {
  if (nombre_caracteres(mot) <= 3) return std::string(mot);
  if (mot.ends_with("eaux")) return std::string(mot.substr(0, mot.size() - 4)) + "eau";
  if (mot.ends_with("aux")) return std::string(mot.substr(0, mot.size() - 3)) + "al";
  if (mot.ends_with('s') || mot.ends_with('x')) return std::string(mot.substr(0, mot.size() - 1));
  return std::string(mot);
}

std::optional<double> valeur_mot_nombre(std::string_view mot) {
  if (mot.empty()) return std::nullopt;
  if (mot.front() >= '0' && mot.front() <= '9') return lire_decimal(mot);
  if (un_de(mot, {"un", "une", "one"})) return 1.0;
  if (mot == "six") return 6.0;
  if (mot == "zero") return 0.0;
  if (un_de(mot, {"demi", "demie", "half"})) return 0.5;
  if (un_de(mot, {"dozen", "douzaine"})) return 12.0;
  if (mot.find('-') != std::string_view::npos) {
    if (auto v = nombre_compose(mot)) return static_cast<double>(*v);
    return std::nullopt;
  }
  for (const MotNombre& m : mots_nombres())
    if (m.mot == mot) return lire_decimal(m.chiffres);
  return std::nullopt;
}

std::optional<NombreLu> lire_nombre_en_mots(std::span<const MotDicte> mots, std::size_t debut) {
  if (debut >= mots.size()) return std::nullopt;
  const auto premier = valeur_mot_nombre(mots[debut].forme);
  if (!premier) return std::nullopt;
  NombreLu lu{*premier, 1};
  while (debut + lu.mots < mots.size()) {
    const std::string_view mot = mots[debut + lu.mots].forme;
    if (mot == "et" || mot == "and") {
      if (debut + lu.mots + 1 >= mots.size()) break;
      const std::string_view suite = mots[debut + lu.mots + 1].forme;
      if ((suite == "un" || suite == "une") && lu.valeur >= 20) {
        lu.valeur += 1;
      } else if (un_de(suite, {"demi", "demie", "half"})) {
        lu.valeur += 0.5;
      } else {
        break;
      }
      lu.mots += 2;
    } else if (un_de(mot, {"cent", "cents", "hundred"})) {
      lu.valeur = lu.valeur == 0 ? 100 : lu.valeur * 100;
      ++lu.mots;
    } else if (un_de(mot, {"mille", "thousand"})) {
      lu.valeur = lu.valeur == 0 ? 1000 : lu.valeur * 1000;
      ++lu.mots;
    } else if (un_de(mot, {"douzaine", "douzaines", "dozen", "dozens"})) {
      lu.valeur *= 12;
      ++lu.mots;
    } else {
      break;
    }
  }
  return lu;
}

std::optional<int> mois_du_mot(std::string_view mot) {
  for (const Mois& m : kMois)
    if (m.mot == mot) return m.numero;
  return std::nullopt;
}

std::optional<int> annee_du_mot(std::string_view mot) {
  if (mot.size() != 4 || !std::all_of(mot.begin(), mot.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int annee = std::stoi(std::string(mot));
  if (annee < 2000 || annee > 2100) return std::nullopt;
  return annee;
}

int jours_du_mois(long long annee, int mois) {
  switch (mois) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0 ? 29 : 28;
    default:
      return 31;
  }
}

std::optional<std::string> date_iso(long long annee, long long mois, long long jour) {
  if (annee < 2000 || annee > 2100 || mois < 1 || mois > 12) return std::nullopt;
  if (jour < 1 || jour > jours_du_mois(annee, static_cast<int>(mois))) return std::nullopt;
  char texte[64];
  std::snprintf(texte, sizeof texte, "%04lld-%02lld-%02lld", annee, mois, jour);
  return std::string(texte);
}

std::optional<std::string> fin_de_mois(long long annee, long long mois) {
  if (mois < 1 || mois > 12) return std::nullopt;
  return date_iso(annee, mois, jours_du_mois(annee, static_cast<int>(mois)));
}

std::optional<std::string_view> unite_dictee(std::string_view mot) {
  for (const LigneUnite& ligne : kUnites)
    for (std::string_view m : ligne.mots)
      if (!m.empty() && m == mot) return ligne.libelle;
  return std::nullopt;
}

bool est_mot_pack(std::string_view mot) { return mot == "pack" || mot == "packs"; }

bool est_ponctuation(const MotDicte& mot) {
  return mot.forme.size() == 1 && std::string_view(",;:.!?").find(mot.forme[0]) != std::string_view::npos;
}

}  // namespace kavelo::moteur::saisie_vocale
