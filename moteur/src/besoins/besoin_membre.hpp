#pragma once
// Each member's daily drinking water and food energy, with the keys of the
// hypotheses behind them and a remark when a default had to be used.

#include <cstdint>
#include <optional>
#include <string>

#include "besoins/hypotheses.hpp"
#include "besoins/tables_besoins.hpp"
#include "membres/membres.hpp"

namespace kavelo::moteur {

struct BesoinMembre {
  std::optional<std::int64_t> age;
  std::optional<double> litres_par_jour;
  std::optional<double> kcal_par_jour;
  std::string prenom;
  std::string categorie;
  std::optional<std::string> hypothese_eau;
  std::optional<std::string> hypothese_kcal;
  std::optional<std::string> remarque;
};

BesoinMembre besoin_du_membre(const Membre& membre, Territoire territoire, std::int64_t annee);

Hypothese hypothese_kcal_fr(const LigneEnergieEfsa& ligne, bool femme);
Hypothese hypothese_kcal_us(const LigneEnergieDga& ligne, bool femme);

// 2600 → "2,600"; below 1000 unchanged.
std::string nombre_avec_milliers(std::uint64_t n);

}  // namespace kavelo::moteur
