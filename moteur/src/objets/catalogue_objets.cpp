#include "objets/catalogue_objets.hpp"

#include "objets/articles.hpp"
#include "objets/catalogue_genres.hpp"
#include "objets/regles_genres.hpp"

namespace kavelo::moteur::objets {

namespace {

std::optional<std::string> en_texte(std::optional<std::string_view> t) {
  return t ? std::optional<std::string>(std::string(*t)) : std::nullopt;
}

class CatalogueObjets final : public CatalogueGenres {
 public:
  CatalogueObjets() {
    for (const EntreeCatalogue& e : catalogue_genres()) cles_.emplace_back(e.genre);
  }

  std::optional<std::string> genre_reconnu(std::string_view texte) const override {
    return en_texte(objets::genre_reconnu(texte, false));
  }
  std::optional<std::string> categorie_du_genre(std::string_view genre) const override {
    return en_texte(objets::categorie_du_genre(genre));
  }
  std::optional<std::string> peremption_estimee(std::string_view genre, std::string_view format,
                                                std::string_view date) const override {
    return objets::peremption_estimee(genre, format, date);
  }
  const std::vector<std::string>& genres() const override { return cles_; }

 private:
  std::vector<std::string> cles_;
};

}  // namespace

const CatalogueGenres& catalogue_objets() {
  static const CatalogueObjets catalogue;
  return catalogue;
}

void brancher_catalogue_objets() {
  brancher_catalogue_genres(&catalogue_objets());
}

}  // namespace kavelo::moteur::objets
