#include "besoins/noms_et_textes.hpp"

#include <algorithm>

#include "texte_normalise.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

const std::array<std::string_view, 35> mots_de_forme = {
    "comprime",   "gelule",     "boite",     "sachet",     "sirop",    "flacon",  "tube",
    "creme",      "ampoule",    "goutte",    "injectable", "stylo",    "pommade", "solution",
    "medicament", "traitement", "matin",     "midi",       "soir",     "tablet",  "capsule",
    "pack",       "bottle",     "syrup",     "cream",      "ointment", "drop",    "injection",
    "medicine",   "medication", "treatment", "morning",    "evening",  "night",   "daily"};

std::string forme_comparable(std::string_view texte) {
  const std::string normal = normaliser_texte(texte);
  std::string sortie = " ";
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = std::min(normal.find(' ', debut), normal.size());
    std::string_view mot = std::string_view(normal).substr(debut, fin - debut);
    if (mot.size() >= 4 && (mot.back() == 's' || mot.back() == 'x')) mot.remove_suffix(1);
    sortie += mot;
    if (fin >= normal.size()) break;
    sortie += ' ';
    debut = fin + 1;
  }
  sortie += ' ';
  return sortie;
}

bool nom_dans_texte(std::string_view nom, std::string_view texte) {
  return nom_dans_forme(forme_comparable(nom), forme_comparable(texte));
}

bool nom_dans_forme(std::string_view nom, std::string_view texte) {
  std::string entoure;
  for (std::string_view mot : couper_blancs(nom)) {
    if (nombre_caracteres(mot) < 4) continue;
    if (std::ranges::all_of(mot, [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (std::ranges::find(mots_de_forme, mot) != mots_de_forme.end()) continue;
    entoure.assign(" ").append(mot).append(" ");
    if (texte.find(entoure) != std::string_view::npos) return true;
  }
  return false;
}

bool lieu_dans_texte(std::string_view texte, std::string_view lieu) {
  return forme_comparable(texte).find(forme_comparable(lieu)) != std::string::npos;
}

}  // namespace kavelo::moteur
