#pragma once
// The cellar as listed for one place or for all: the lots with their bottles
// left and drink-window status against the current year, their wines with
// the bottles left and latest window, counters of bottles by status and the
// value of the bottles left. Read only, under the caller's household lock.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "cave/records_cave.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// The drinking window of a lot or a wine.
struct PeriodeGarde {
  std::optional<std::int64_t> boire_de;
  std::optional<std::int64_t> boire_a;
  std::optional<std::int64_t> apogee;
};

struct VinCave {
  Vin vin;
  std::int64_t restantes = 0;
  PeriodeGarde periode;
};

struct IndicateursCave {
  std::int64_t bouteilles = 0;
  std::int64_t references = 0;  // wines with bottles left
  std::int64_t a_boire = 0;
  std::int64_t apogee = 0;
  std::int64_t a_finir = 0;
  std::int64_t trop_jeunes = 0;
  std::int64_t passees = 0;
  std::int64_t sans_periode = 0;
  double valeur = 0;
};

struct ListeCave {
  std::vector<VinCave> vins;  // by wine id
  std::vector<LotCave> lots;  // by entry date, then id
  IndicateursCave indicateurs;
  std::int64_t annee = 0;
};

void to_json(Json& json, const VinCave& vin);
void to_json(Json& json, const IndicateursCave& indicateurs);
// vins, lots, indicateurs, annee.
void to_json(Json& json, const ListeCave& liste);

// "trop-jeune", "a-boire", "apogee", "a-finir", "passe" or "sans-periode" of
// a window in the year `annee`.
std::string_view statut_garde(const PeriodeGarde& periode, std::int64_t annee);

// The current year in UTC.
std::int64_t annee_courante_utc();

// The cellar of one place (none for every place); `vides` keeps the lots
// with no bottle left. The wines of empty lots are listed in any case.
Resultat<ListeCave> lister_cave(Base& base, std::optional<std::int64_t> habitation_id, bool vides);

// One wine; refused with "Vin introuvable." when no row has that id.
Resultat<Vin> charger_vin(Base& base, std::int64_t id);

// The window of the wine's most recently entered lot (in any place) that
// has one of its three years; none when no lot has.
Resultat<std::optional<PeriodeGarde>> derniere_periode_vin(Base& base, std::int64_t vin_id);

}  // namespace kavelo::moteur
