#include "objets/noms_candidats.hpp"

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {

namespace {

std::string mots_joints(std::string_view texte) {
  std::string sortie;
  for (std::string_view mot : couper_blancs(texte)) {
    if (!sortie.empty()) sortie += ' ';
    sortie += mot;
  }
  return sortie;
}

}  // namespace

std::string cle_de_nom(std::string_view texte) {
  return minuscules_unicode(mots_joints(texte));
}

std::optional<ArticleReconnu> reconnaitre_article_stock(std::string_view categorie,
                                                        std::string_view nom) {
  if (auto a = reconnaitre_article(nom)) return a;
  if (categorie == "eau") return ArticleReconnu{"eau", ""};
  return std::nullopt;
}

void ajouter_nom_candidat(ClesVues& vues, std::vector<NomCandidat>& candidats,
                          std::string_view texte, OrigineNom origine, std::string_view categorie,
                          std::optional<std::string> categorie_devinee) {
  std::string nom = mots_joints(texte);
  const std::size_t n = nombre_caracteres(nom);
  if (n < 2 || n > 80) return;
  if (!vues.emplace(origine, cle_de_nom(texte)).second) return;
  candidats.push_back(
      {std::move(nom), origine, std::string(categorie), std::move(categorie_devinee)});
}

}  // namespace kavelo::moteur::objets
