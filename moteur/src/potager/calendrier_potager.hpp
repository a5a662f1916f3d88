#pragma once
// The French garden by month: what to sow, plant out and harvest in a climate
// zone, and the catalogue of zones and of the dataset behind them. Only the
// north-west has open data; other zones say so instead of shifting its dates.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "potager/base_potager.hpp"

namespace kavelo::moteur {

enum class Geste { Semer, Planter, Recolter };

struct CulturePotager {
  std::string legume;
  std::string famille;
  bool abri = false;
  std::vector<std::string> periodes;
  ReferenceSource source;
};

// "semaines 44 à 18 de l'année suivante (octobre à mai)".
std::string libelle_periode(std::uint32_t premiere, std::uint32_t derniere);
// Whether the range of weeks touches the month (1 to 12).
bool touche_le_mois(std::uint32_t premiere, std::uint32_t derniere, int mois);

// `abri`: none for both, else only that shelter value.
std::vector<CulturePotager> cultures_du_mois(const BasePotager& base, int mois,
                                             std::optional<bool> abri, Geste geste);

Resultat<Json> calendrier_potager(const BasePotager& base, std::string_view zone,
                                  std::uint64_t mois, std::optional<bool> abri);
// Same, on the compiled-in dataset, parsed only for a covered zone.
Resultat<Json> calendrier_potager(std::string_view zone, std::uint64_t mois,
                                  std::optional<bool> abri);

Json catalogue_potager(const BasePotager& base);

// The twelve French month names, "Janvier" first.
std::string_view nom_mois_fr(int mois);

}  // namespace kavelo::moteur
