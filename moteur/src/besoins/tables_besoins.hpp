#pragma once
// The built-in tables of the needs calculators, read once from the data file
// compiled in beside this code. A damaged file makes every calculation that
// needs it answer the built-in data refusal, since no figure could be trusted.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "besoins/hypotheses.hpp"
#include "donnees_integrees.hpp"

namespace kavelo::moteur {

struct LigneEnergieEfsa {
  std::string libelle;
  std::string pal;  // empty for the infant row
  std::int64_t age = 0;
  double mj_hommes = 0;
  double mj_femmes = 0;
};

struct LigneEnergieDga {
  std::string libelle;
  std::vector<double> valeurs;  // males' columns, then females'
  std::int64_t age = 0;
  std::int64_t page = 0;
};

struct AdaptationHypothese {
  std::string libelle;
  std::optional<std::string> remarque;
};

struct EntreeTerritoriale {
  std::optional<Territoire> territoire;  // none: the single French entry
  EntreeHypothese entree;
};

// A storage battery technology of the solar calculator.
struct TechnologieBatterie {
  EntreeHypothese entree;  // its depth of discharge
  std::string cle;
  std::string libelle;
  double profondeur = 0;  // usable share of the rated capacity
};

struct TablesBesoins {
  std::vector<LigneEnergieEfsa> efsa;
  std::vector<LigneEnergieDga> dga;
  std::vector<EntreeTerritoriale> entrees;
  std::vector<EntreeHypothese> entrees_seules;  // same order, without territory
  std::map<std::string, AdaptationHypothese, std::less<>> adaptations_us;
  std::map<std::string, AdaptationHypothese, std::less<>> adaptations_uk;
  double eau_animal_par_kg = 0;
  std::vector<TechnologieBatterie> batteries_fr;
  std::vector<TechnologieBatterie> batteries_en;
};

const TableIntegree<TablesBesoins>& table_besoins_integree();

// The tables, or the refusal; every calculation's entry point asks here first.
Resultat<const TablesBesoins*> tables_besoins();

// The tables for the steps of a calculation whose entry point has checked
// them; unreadable, they are empty.
const TablesBesoins& tables_besoins_lues();

// The two technologies, lead-acid first, labelled for the territory.
const std::vector<TechnologieBatterie>& technologies_batterie(Territoire territoire);

}  // namespace kavelo::moteur
