#pragma once
// Bottles leaving the cellar one exit at a time, the exits of a lot, and the
// deletion of a lot entered by mistake (only while no bottle has left it),
// after which wines left without any lot are removed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "cave/records_cave.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// Why bottles left, compared byte for byte.
inline constexpr std::string_view kMotifsSortie[] = {"bue", "autre", "cassee", "offerte",
                                                     "bouchonnee"};

struct SortieCave {
  std::int64_t id = 0;
  std::int64_t lot_id = 0;
  std::string le;
  std::int64_t bouteilles = 0;
  std::string motif;
  std::string note;
};
void to_json(Json& json, const SortieCave& sortie);

// Records an exit of 1 to the bottles left, dated today when no date is
// given; gives its id.
Resultat<std::int64_t> sortir_de_cave(Base& base, const NouvelleSortie& sortie);

// The exits of a lot, newest day first, the last recorded first within a day.
Resultat<std::vector<SortieCave>> sorties_cave(Base& base, std::int64_t lot_id);

// Deletes a lot no bottle has left, then every wine without a lot.
Resultat<void> supprimer_lot_cave(Base& base, std::int64_t lot_id);

}  // namespace kavelo::moteur
