#include "besoins/articles_objets.hpp"

#include <algorithm>
#include <ranges>

#include "inventaire_objets/consommations.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "objets/libelles.hpp"
#include "objets/regles_genres.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

std::string emplacement(const Habitation& habitation, const std::string& piece_uid,
                        Territoire territoire) {
  const auto piece = std::ranges::find(habitation.pieces, piece_uid, &Piece::uid);
  if (piece == habitation.pieces.end()) return {};
  if (!rogner_blancs(piece->nom).empty()) return piece->nom;
  return objets::libelle_usage(territoire, piece->usage);
}

}  // namespace

std::string libelle_objet(const objets::Objet& objet, Territoire territoire) {
  const std::string_view nom = rogner_blancs(objet.nom);
  if (!nom.empty()) return std::string(nom);
  std::string libelle = objets::libelle_catalogue(territoire, objet.genre);
  if (!objet.format.empty()) {
    std::string format = objet.format;
    std::ranges::replace(format, '-', ' ');
    libelle += " (" + format + ")";
  }
  return libelle;
}

std::vector<ArticleStock> articles_des_objets(std::span<const objets::Objet> liste,
                                              const Habitation& habitation, Territoire territoire) {
  std::vector<ArticleStock> articles;
  for (const objets::Objet& o : liste) {
    const auto categorie = objets::categorie_du_genre(o.genre);
    if (!categorie) continue;
    ArticleStock a;
    a.categorie = std::string(*categorie);
    a.nom = libelle_objet(o, territoire);
    a.quantite = objets::quantite_effective(o);
    a.emplacement = emplacement(habitation, o.piece_uid, territoire);
    a.peremption = o.peremption ? o.peremption : o.peremption_estimee;
    a.peremption_estimee = o.peremption_estimee;
    if (a.categorie == "eau") a.litres_par_unite = objets::litres_d_un_objet(o);
    if (a.categorie == "nourriture") a.kcal_par_unite = o.kcal ? o.kcal : o.kcal_prevues;
    articles.push_back(std::move(a));
  }
  return articles;
}

void ecrire_inventaire_objets(Json& objet, const std::optional<GroupeReserve>& inventaire) {
  if (!inventaire) {
    objet["inventaire"] = nullptr;
    return;
  }
  objet["inventaire"] = {{"habitation_id", inventaire->habitation_id},
                         {"genre", inventaire->genre},
                         {"format", inventaire->format}};
}

}  // namespace kavelo::moteur
