#pragma once
// For every place, how many upkeep items are late and how many fall due
// within 30 days. Read only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "entretien/entretien_prevu.hpp"
#include "erreur.hpp"

namespace kavelo::moteur::objets {

struct AlerteSite {
  std::int64_t habitation_id = 0;
  std::int64_t retards = 0;
  std::int64_t proches = 0;  // due within 0 to 30 days

  bool operator==(const AlerteSite&) const = default;
};

// One entry per place, in the given order; items without a due day count in
// neither figure.
std::vector<AlerteSite> compter_alertes(std::span<const std::int64_t> lieux,
                                        std::span<const EntretienPrevu> plan);

// The places in listing order with the plan of every place.
Resultat<std::vector<AlerteSite>> alertes_sites(Base& base);

std::string ecrire_alertes_sites_json(const std::vector<AlerteSite>& alertes);

// The alerts written, kept within the household's reads until a save
// changes what they were counted from, or the day turns.
Resultat<std::shared_ptr<const std::string>> ecrire_alertes_sites(Base& base);

}  // namespace kavelo::moteur::objets
