#pragma once
// The reaction sheet of a place: for a hazard, the household's decision and
// its own words about what is happening, the ordered priorities, the useful
// things with where they are, and the whole sheet as text. In French for a
// household in France, in English elsewhere, whatever the interface says.
// Reads only; the caller holds the household lock for the whole call.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "reactions/consignes_depart.hpp"
#include "reactions/objets_reaction.hpp"
#include "reactions/priorites.hpp"

namespace kavelo::moteur {

struct FicheReactions {
  std::string scenario;  // the scenario's title
  Depart depart = Depart::Rester;
  std::vector<PrioriteReaction> priorites;
  std::uint64_t objets_au_lieu = 0;
  std::vector<ObjetUtile> objets;
  std::vector<std::string> manquants;
  bool contre_conduite = false;
  std::string source;
};
// The eight keys in this order.
void to_json(Json& json, const FicheReactions& fiche);

// The go-bag contents of the place's inventory come in `inventaire`.
Resultat<FicheReactions> rediger_fiche_reactions(Base& base, std::int64_t habitation_id,
                                                 std::string_view scenario, Depart depart,
                                                 std::string_view situation,
                                                 const InventaireFiche& inventaire);
// The same from the place's objects already listed (`objets::lister_objets(base, id, false)`),
// so that one listing serves the inventory and the sheet.
Resultat<FicheReactions> rediger_fiche_reactions(Base& base, std::int64_t habitation_id,
                                                 std::string_view scenario, Depart depart,
                                                 std::string_view situation,
                                                 const InventaireFiche& inventaire,
                                                 std::span<const objets::Objet> objets_du_lieu);

}  // namespace kavelo::moteur
