#include "commandes/arguments_stricts.hpp"

#include <charconv>

namespace kavelo::app {

std::optional<std::int64_t> entier_d_entete(const RequetePage& requete, std::string_view nom) {
  const std::string* valeur = requete.entete(nom);
  if (valeur == nullptr || valeur->empty()) return std::nullopt;
  for (const char c : *valeur) {
    const auto o = static_cast<unsigned char>(c);
    if (!(o == '\t' || (o >= 32 && o <= 126))) return std::nullopt;
  }
  std::string_view texte = *valeur;
  bool negatif = false;
  if (texte.front() == '+' || texte.front() == '-') {
    negatif = texte.front() == '-';
    texte.remove_prefix(1);
  }
  if (texte.empty()) return std::nullopt;
  for (const char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Parsed with its sign so that the smallest integer fits.
  const std::string signe = negatif ? "-" + std::string(texte) : std::string(texte);
  std::int64_t n = 0;
  const auto [fin, erreur] = std::from_chars(signe.data(), signe.data() + signe.size(), n);
  if (erreur != std::errc() || fin != signe.data() + signe.size()) return std::nullopt;
  return n;
}

}  // namespace kavelo::app
