#pragma once
// The reserves of the main place's inventory as stock-article lines, each
// with what was taken from it (net of put-backs) over the last days, so that
// what counts stock articles counts the objects' reserves too.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"
#include "stocks/besoins.hpp"

namespace kavelo::moteur::objets {

// The litres one unit of a water object holds: its own volume, else the one
// expected for its genre and format, else a 1.5 L bottle.
double litres_d_un_objet(const Objet& objet);

// One line per reserve (genre and effective format) of every main place:
// what the objects in service hold now, and the net taken over the last
// `fenetre` days, today included (0: an empty window). With a `categorie`,
// only the reserves of that category. Nothing partial on a failure.
Resultat<std::vector<ReserveRecente>> consommations_recentes(
    Base& base, std::int64_t fenetre, std::optional<std::string_view> categorie = std::nullopt);

// The same over every category, each main place's objects in service whose
// genre has a category handed to `en_service` in the same pass, place by
// place in id order and within a place by genre, then id: what needs both
// reads each place's reserves once. A failure of `en_service` ends the read
// with it.
using FonctionObjetEnService = std::function<Resultat<void>(std::int64_t habitation_id, const Objet&)>;
Resultat<std::vector<ReserveRecente>> consommations_recentes_et_objets(
    Base& base, std::int64_t fenetre, const FonctionObjetEnService& en_service);

// The resources at the recent pace read the reserves through it.
class ReservesInventaire final : public ReservesRecentes {
 public:
  Resultat<std::vector<ReserveRecente>> consommations_recentes(Base& base,
                                                               std::int64_t fenetre) const override;
  bool reponses_memorisables() const override { return true; }
};

}  // namespace kavelo::moteur::objets
