#include "reactions/reserves_lieu.hpp"

#include "besoins/articles_objets.hpp"

namespace kavelo::moteur {

// The needs engine's own conversion, so the sheet and the needs never count
// a place's reserves differently.
std::vector<ArticleStock> reserves_du_lieu(std::span<const objets::Objet> objets,
                                           const Habitation& lieu, Territoire territoire) {
  return articles_des_objets(objets, lieu, territoire);
}

}  // namespace kavelo::moteur
