#include "aides_ia/texte_aide.hpp"

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

void supprimer_tout(std::string& texte, std::string_view motif) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    if (texte.compare(i, motif.size(), motif) == 0) {
      i += motif.size();
      continue;
    }
    sortie += texte[i++];
  }
  texte = std::move(sortie);
}

template <class F>
void pour_chaque_ligne(std::string_view texte, F&& f) {
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find('\n', debut);
    std::string_view ligne = texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
    if (fin != std::string_view::npos && ligne.ends_with('\r')) ligne.remove_suffix(1);
    f(ligne);
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
}

// Trailing white space only.
std::string_view rogner_fin(std::string_view ligne) {
  const std::string_view rognee = rogner_blancs(ligne);
  if (rognee.empty()) return {};
  return ligne.substr(0, static_cast<std::size_t>(rognee.data() - ligne.data()) + rognee.size());
}

}  // namespace

std::string retirer_markdown(std::string_view texte) {
  texte = rogner_blancs(texte);
  while (texte.starts_with('"')) texte.remove_prefix(1);
  while (texte.ends_with('"')) texte.remove_suffix(1);
  std::string sortie;
  sortie.reserve(texte.size());
  bool premiere = true;
  pour_chaque_ligne(texte, [&](std::string_view brute) {
    std::string_view l = rogner_fin(brute);
    while (l.starts_with('#')) l.remove_prefix(1);
    while (l.starts_with(' ')) l.remove_prefix(1);
    std::string ligne(l);
    supprimer_tout(ligne, "**");
    supprimer_tout(ligne, "__");
    if (!premiere) sortie += '\n';
    premiere = false;
    sortie += ligne;
  });
  return std::string(rogner_blancs(sortie));
}

std::string sur_une_ligne(std::string_view texte) {
  std::string sortie;
  pour_chaque_ligne(texte, [&](std::string_view ligne) {
    ligne = rogner_blancs(ligne);
    if (ligne.empty()) return;
    if (!sortie.empty()) sortie += ' ';
    sortie += ligne;
  });
  return sortie;
}

}  // namespace kavelo::moteur
