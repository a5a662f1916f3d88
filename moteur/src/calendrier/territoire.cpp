#include "calendrier/territoire.hpp"

#include "base/reglages.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

std::string_view code_territoire(Territoire territoire) {
  switch (territoire) {
    case Territoire::France:
      return "fr";
    case Territoire::EtatsUnis:
      return "us";
    case Territoire::RoyaumeUni:
      return "uk";
  }
  return "fr";
}

std::optional<Territoire> territoire_depuis_code(std::string_view code) {
  const std::string_view t = rogner_blancs(code);
  if (t.size() != 2) return std::nullopt;
  auto minuscule = [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  };
  const char a = minuscule(t[0]);
  const char b = minuscule(t[1]);
  if (a == 'f' && b == 'r') return Territoire::France;
  if (a == 'u' && b == 's') return Territoire::EtatsUnis;
  if (a == 'u' && b == 'k') return Territoire::RoyaumeUni;
  return std::nullopt;
}

Resultat<Territoire> territoire_du_foyer(Base& base) {
  auto valeur = lire_reglage(base, kCleTerritoire);
  if (!valeur) return echec(std::move(valeur.error()));
  if (!*valeur) return Territoire::France;
  return territoire_depuis_code(**valeur).value_or(Territoire::France);
}

}  // namespace kavelo::moteur
