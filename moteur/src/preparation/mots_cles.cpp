#include "preparation/mots_cles.hpp"

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

std::vector<std::string_view> mots_du_texte(std::string_view texte) {
  std::vector<std::string_view> mots;
  std::size_t debut = 0, i = 0;
  const auto couper = [&](std::size_t fin) {
    if (fin > debut) mots.push_back(texte.substr(debut, fin - debut));
  };
  while (i < texte.size()) {
    const auto c = caractere_a(texte, i);
    const std::size_t longueur = c ? c->longueur : 1;
    const bool du_mot = c && (c->point == U'-' || est_lettre_ou_chiffre(c->point));
    if (!du_mot) {
      couper(i);
      debut = i + longueur;
    }
    i += longueur;
  }
  couper(texte.size());
  return mots;
}

bool mentionne_un_des_mots(std::string_view texte, std::span<const std::string_view> mots) {
  const std::string bas = minuscules_unicode(texte);
  const auto decoupe = mots_du_texte(bas);
  for (const std::string_view mot : mots) {
    if (mot.find(' ') != std::string_view::npos) {
      if (bas.find(mot) != std::string::npos) return true;
      continue;
    }
    for (const std::string_view m : decoupe) {
      if (m == mot) return true;
      if (m.size() == mot.size() + 1 && m.starts_with(mot) &&
          (m.back() == 's' || m.back() == 'x')) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace kavelo::moteur
