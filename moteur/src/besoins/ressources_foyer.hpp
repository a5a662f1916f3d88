#pragma once
// What the household has, in the one form the needs work on: stock
// articles whose `peremption` holds the date to use.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"
#include "lieux/habitation.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/autonomie.hpp"
#include "stocks/besoins.hpp"

namespace kavelo::moteur {

// The stock articles in list order, each dated by its entered date, else its
// estimated one.
Resultat<std::vector<ArticleStock>> articles_stock_utiles(Base& base);

// The household's resources: the stock articles, then the objects in service
// of every main place. Nothing partial on a failure.
Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base);

// The same from the stock as listed and one main place's objects in
// service (as lister_objets_reserves_en_service lists them), already read:
// the other main places' objects are read.
Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base,
                                                          std::span<const ArticleStock> stock,
                                                          const Habitation& lieu,
                                                          std::span<const objets::Objet> objets);

// `ressources_au_rythme` with the needs engine and the inventory's
// reserves, each main place's objects read once for both the reserves and
// the household's resources. `aujourdhui`: the caller's day, in days since
// 1970-01-01; without it, today.
Resultat<RessourcesAuRythme> ressources_au_rythme_du_foyer(Base& base, std::int64_t aujourdhui);
Resultat<RessourcesAuRythme> ressources_au_rythme_du_foyer(Base& base);
// The same written as ecrire_ressources_au_rythme writes it, kept between
// reads of one committed state for the same caller's day, SQLite's day,
// recent window and object catalogue.
Resultat<std::shared_ptr<const std::string>> ecrire_ressources_au_rythme_du_foyer(
    Base& base, std::int64_t aujourdhui);

// The objects in service of one place as articles, without the stock; the
// refusal of `trouver_habitation` for an id that names no place.
Resultat<std::vector<ArticleStock>> articles_du_lieu(Base& base, std::int64_t habitation_id);

// The place with that id, or the refusal "Lieu introuvable." / "Place not
// found.".
Resultat<Habitation> trouver_habitation(Base& base, std::int64_t habitation_id);
// The same place as its own row alone: its rooms without the equipment its
// objects add to them, for a caller that reads its objects itself.
Resultat<Habitation> trouver_habitation_seule(Base& base, std::int64_t habitation_id);

// The needs engine behind the stocks' autonomy and resources.
class BesoinsFoyerReels final : public CalculsBesoins {
 public:
  Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base) const override;
  Resultat<BesoinsDuJour> calculer_besoins_membres(Territoire territoire,
                                                   std::span<const Membre> membres,
                                                   std::span<const ArticleStock> ressources,
                                                   double jours,
                                                   std::int64_t aujourdhui) const override;
  bool reponses_memorisables() const override { return true; }
};

}  // namespace kavelo::moteur
