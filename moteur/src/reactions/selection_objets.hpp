#pragma once
// Which of the place's things help most for the household's decision: a
// score per group of like things from the genre's usefulness at home, on
// foot or by car, whether the hazard calls for it and whether it is already
// in a go-bag; and the useful kinds the household lacks. Pure.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendrier/territoire.hpp"
#include "reactions/consignes_depart.hpp"

namespace kavelo::moteur {

// Like things of a place and of the household's bags, keyed by genre and,
// for free objects, by name.
struct GroupeObjets {
  std::string genre;
  std::string libelle;
  std::vector<std::pair<std::string, double>> emplacements;  // first appearance order
  double quantite = 0;
  std::int64_t ordre = 364;  // position in the genre catalogue
  bool dans_sac = false;
  bool perime = false;  // an article of it is past its date
};
using CleGroupe = std::pair<std::string, std::string>;
using TableGroupes = std::map<CleGroupe, GroupeObjets>;

struct LigneNotee {
  const GroupeObjets* groupe = nullptr;
  int score = 0;
};

// Groups that score, in table order.
std::vector<LigneNotee> objets_utiles(const TableGroupes& table, Depart depart, bool voiture,
                                      const std::vector<std::string>& genres_utiles);

// Higher score, then earlier in the catalogue, then label in byte order.
void trier_objets_utiles(std::vector<LigneNotee>& lignes);

// Larger quantity first; stable.
void trier_pieces_par_quantite(std::vector<std::pair<std::string, double>>& emplacements);

// Labels of the useful catalogue genres that no group holds; fixtures of the
// home and heating appliances are never asked for.
std::vector<std::string> genres_manquants(const std::vector<std::string>& genres_utiles,
                                          const TableGroupes& table, Territoire variante);

bool est_contenant(std::string_view genre);
bool est_appareil_chauffage(std::string_view genre);
bool contient_vehicule(const std::vector<std::string>& textes);
bool contient_sans_voiture(const std::vector<std::string>& textes);

}  // namespace kavelo::moteur
