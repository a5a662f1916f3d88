#include "reactions/reserves_lieu.hpp"

#include <algorithm>

#include "objets/libelles.hpp"
#include "objets/regles_genres.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

std::string libelle_reserve(const objets::Objet& objet, Territoire territoire) {
  if (const std::string_view nom = rogner_blancs(objet.nom); !nom.empty()) return std::string(nom);
  std::string libelle = objets::libelle_catalogue(territoire, objet.genre);
  if (!objet.format.empty()) {
    std::string format = objet.format;
    std::ranges::replace(format, '-', ' ');
    libelle += " (" + format + ")";
  }
  return libelle;
}

std::vector<ArticleStock> reserves_des_objets(std::span<const objets::Objet> objets,
                                              const Habitation& habitation, Territoire territoire) {
  std::vector<ArticleStock> articles;
  for (const objets::Objet& o : objets) {
    const auto categorie = objets::categorie_du_genre(o.genre);
    if (!categorie) continue;
    ArticleStock a;
    a.categorie = std::string(*categorie);
    a.nom = libelle_reserve(o, territoire);
    a.quantite = o.quantite;
    // One unit is open and partly used.
    if (o.remplissage && o.quantite >= 1) a.quantite = o.quantite - 1 + *o.remplissage / 100;
    const auto piece = std::ranges::find(habitation.pieces, o.piece_uid, &Piece::uid);
    if (piece != habitation.pieces.end()) {
      a.emplacement = rogner_blancs(piece->nom).empty()
                          ? objets::libelle_usage(territoire, piece->usage)
                          : piece->nom;
    }
    a.peremption = o.peremption ? o.peremption : o.peremption_estimee;
    a.peremption_estimee = o.peremption_estimee;
    if (a.categorie == "eau")
      a.litres_par_unite = o.volume_l.value_or(o.volume_prevu_l.value_or(1.5));
    if (a.categorie == "nourriture") a.kcal_par_unite = o.kcal ? o.kcal : o.kcal_prevues;
    articles.push_back(std::move(a));
  }
  return articles;
}

}  // namespace

std::vector<ArticleStock> reserves_du_lieu(std::span<const objets::Objet> objets,
                                           const Habitation& lieu, Territoire territoire) {
  return reserves_des_objets(objets, lieu, territoire);
}

}  // namespace kavelo::moteur
