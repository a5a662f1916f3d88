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

std::string_view mot_origine(OrigineNom origine) {
  switch (origine) {
    case OrigineNom::Objet: return "inventaire";
    case OrigineNom::ArticleSac: return "sac";
    case OrigineNom::ArticleStock: return "stock";
  }
  return "inventaire";
}

void to_json(Json& j, const ObjetCree& objet) {
  j = Json::object();
  j["nom"] = objet.nom;
  j["origine"] = mot_origine(objet.origine);
  j["categorie"] = objet.categorie;
  j["genre_proche"] = objet.genre_proche ? Json(*objet.genre_proche) : Json(nullptr);
}

void ajouter_nom_candidat(ClesVues& vues, std::vector<ObjetCree>& candidats,
                          std::string_view texte, OrigineNom origine, std::string_view categorie,
                          std::optional<std::string> genre_proche) {
  std::string nom = mots_joints(texte);
  const std::size_t n = nombre_caracteres(nom);
  if (n < 2 || n > 80) return;
  if (!vues.emplace(origine, cle_de_nom(texte)).second) return;
  candidats.push_back(
      {std::move(nom), origine, std::string(categorie), std::move(genre_proche)});
}

}  // namespace kavelo::moteur::objets
