#include "ecrivain_json.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kavelo {

std::string texte_reel_court(double valeur) {
  // The shortest digits come from to_chars in scientific form ("1.25e+03");
  // they are then laid out as plain decimal or with a bare exponent.
  char tampon[64];
  const auto fin =
      std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific).ptr;
  std::string_view forme(tampon, static_cast<std::size_t>(fin - tampon));
  std::string resultat;
  if (!forme.empty() && forme.front() == '-') {
    resultat.push_back('-');
    forme.remove_prefix(1);
  }
  const auto e = forme.find('e');
  std::string chiffres;
  for (char c : forme.substr(0, e)) {
    if (c != '.') chiffres.push_back(c);
  }
  const long exposant = std::strtol(std::string(forme.substr(e + 1)).c_str(), nullptr, 10);
  const long n = static_cast<long>(chiffres.size());
  const long kk = exposant + 1;  // value = 0.<chiffres> x 10^kk
  const long k = kk - n;         // value = <chiffres> x 10^k
  if (k >= 0 && kk <= 16) {
    resultat += chiffres;
    resultat.append(static_cast<std::size_t>(k), '0');
    resultat += ".0";
  } else if (kk > 0 && kk <= 16) {
    resultat += chiffres.substr(0, static_cast<std::size_t>(kk));
    resultat.push_back('.');
    resultat += chiffres.substr(static_cast<std::size_t>(kk));
  } else if (kk > -5 && kk <= 0) {
    resultat += "0.";
    resultat.append(static_cast<std::size_t>(-kk), '0');
    resultat += chiffres;
  } else {
    resultat.push_back(chiffres.front());
    if (n > 1) {
      resultat.push_back('.');
      resultat += chiffres.substr(1);
    }
    resultat.push_back('e');
    resultat += std::to_string(kk - 1);
  }
  return resultat;
}

void ajouter_texte_json(std::string& sortie, std::string_view texte) {
  static constexpr char kHex[] = "0123456789abcdef";
  sortie.push_back('"');
  // Plain runs are appended whole: lists of thousands of records are mostly
  // plain text, and one character at a time was most of their writing time.
  std::size_t debut = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && c != '"' && c != '\\') continue;
    sortie.append(texte.data() + debut, i - debut);
    debut = i + 1;
    switch (c) {
      case '"':
        sortie += "\\\"";
        break;
      case '\\':
        sortie += "\\\\";
        break;
      case '\b':
        sortie += "\\b";
        break;
      case '\t':
        sortie += "\\t";
        break;
      case '\n':
        sortie += "\\n";
        break;
      case '\f':
        sortie += "\\f";
        break;
      case '\r':
        sortie += "\\r";
        break;
      default: {
        const char code[] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 0xF]};
        sortie.append(code, sizeof code);
      }
    }
  }
  sortie.append(texte.data() + debut, texte.size() - debut);
  sortie.push_back('"');
}

void EcrivainJson::avant_valeur() {
  if (apres_cle_) {
    apres_cle_ = false;
    return;
  }
  if (!rempli_.empty()) {
    if (rempli_.back()) sortie_.push_back(',');
    rempli_.back() = true;
  }
}

void EcrivainJson::debut_objet() {
  avant_valeur();
  sortie_.push_back('{');
  rempli_.push_back(false);
}

void EcrivainJson::fin_objet() {
  sortie_.push_back('}');
  rempli_.pop_back();
}

void EcrivainJson::debut_liste() {
  avant_valeur();
  sortie_.push_back('[');
  rempli_.push_back(false);
}

void EcrivainJson::fin_liste() {
  sortie_.push_back(']');
  rempli_.pop_back();
}

void EcrivainJson::cle(std::string_view nom) {
  if (!rempli_.empty()) {
    if (rempli_.back()) sortie_.push_back(',');
    rempli_.back() = true;
  }
  ajouter_texte_json(sortie_, nom);
  sortie_.push_back(':');
  apres_cle_ = true;
}

void EcrivainJson::texte(std::string_view valeur) {
  avant_valeur();
  ajouter_texte_json(sortie_, valeur);
}

void EcrivainJson::entier(std::int64_t valeur) {
  avant_valeur();
  char tampon[24];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
  sortie_.append(tampon, fin);
}

void EcrivainJson::reel(double valeur) {
  if (!std::isfinite(valeur)) return nul();
  avant_valeur();
  sortie_ += texte_reel_court(valeur);
}

void EcrivainJson::booleen(bool valeur) {
  avant_valeur();
  sortie_ += valeur ? "true" : "false";
}

void EcrivainJson::nul() {
  avant_valeur();
  sortie_ += "null";
}

void EcrivainJson::brut(std::string_view json) {
  avant_valeur();
  sortie_ += json;
}

void EcrivainJson::texte(const std::optional<std::string>& valeur) {
  valeur ? texte(std::string_view(*valeur)) : nul();
}

void EcrivainJson::entier(const std::optional<std::int64_t>& valeur) {
  valeur ? entier(*valeur) : nul();
}

void EcrivainJson::reel(const std::optional<double>& valeur) {
  valeur ? reel(*valeur) : nul();
}

}  // namespace kavelo
