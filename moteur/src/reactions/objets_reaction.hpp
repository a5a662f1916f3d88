#pragma once
// The things of a place that help against a hazard, grouped by kind, with
// where they are (room, box, whose go-bag) and whether they are past their
// date; the kinds the hazard calls for that the household lacks; and the
// block of the sheet's text that lists them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"
#include "inventaire_objets/objet.hpp"
#include "json.hpp"
#include "lieux/habitation.hpp"
#include "reactions/consignes_depart.hpp"

namespace kavelo::moteur {

// What the sheet reads of the place's inventory: one line per genre (per
// name for free objects), its earliest expiry and who carries it in a bag.
struct SacFiche {
  std::string prenom;
  double quantite = 0;
};
struct LigneInventaireFiche {
  std::string genre;
  std::string nom;
  std::optional<std::string> peremption;
  std::vector<SacFiche> sacs;
};
using InventaireFiche = std::vector<LigneInventaireFiche>;

// The trimmed first names of every bag entry, in order; one per entry.
std::vector<std::string> prenoms_des_sacs(const InventaireFiche& inventaire);

struct ObjetUtile {
  std::string genre;
  std::string nom;
  double quantite = 0;
  std::vector<std::string> emplacements;
  bool perime = false;
};
void to_json(Json& json, const ObjetUtile& objet);

// The useful genres of a scenario, in order; none for an unknown key.
const std::vector<std::string>& familles_utiles_par_scenario(std::string_view scenario);

struct ObjetsReaction {
  std::vector<ObjetUtile> objets;  // at most 30
  std::vector<std::string> manquants;
  std::uint64_t objets_au_lieu = 0;
};

// `objets` are the place's objects still kept. Weapons and whatever lies in
// a weapons safe are left out entirely. `aujourdhui` ("YYYY-MM-DD") decides
// what is past its date.
ObjetsReaction objets_utiles_reaction(std::span<const objets::Objet> objets, const Habitation& lieu,
                                      std::string_view scenario, Territoire territoire,
                                      bool anglais, Depart depart, bool voiture,
                                      const InventaireFiche& inventaire,
                                      std::string_view aujourdhui);

// Appends the useful-items block to `texte`, each line only while the whole
// text stays within `budget` characters.
void bloc_objets_utiles(std::string& texte, const std::vector<ObjetUtile>& objets, bool anglais,
                        std::size_t budget);

}  // namespace kavelo::moteur
