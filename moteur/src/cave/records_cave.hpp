#pragma once
// The wine cellar's records as they travel between the page and the back
// end: a wine, a lot of its bottles kept in a place, a wine entered with its
// first lot, and bottles leaving a lot. Every field has its default when
// missing; the checks of a saved record belong to the writers.

#include <cstdint>
#include <optional>
#include <string>

#include "json.hpp"

namespace kavelo::moteur {

struct Vin {
  std::optional<std::int64_t> id;
  std::string domaine;
  std::string cuvee;
  std::string appellation;
  std::string region;
  std::string couleur;  // one of kCouleursVin; stored "rouge" when empty
  std::optional<std::int64_t> millesime;
  std::int64_t contenance_cl = 0;  // stored 75 when 0
  std::string notes;
};

struct LotCave {
  std::optional<std::int64_t> id;
  std::optional<std::int64_t> vin_id;
  std::int64_t habitation_id = 0;
  std::string piece_uid;  // empty for no room
  std::string emplacement;
  std::int64_t entrees = 0;
  std::optional<std::string> entre_le;  // stored as today when absent
  std::string provenance;
  std::optional<double> prix;  // one bottle
  std::optional<std::int64_t> boire_de;
  std::optional<std::int64_t> boire_a;
  std::optional<std::int64_t> apogee;
  std::string notes;
  // Filled by the listing only, never read from the page.
  std::int64_t restantes = 0;
  std::string statut;
};

struct EntreeCave {
  Vin vin;
  LotCave lot;
};

struct NouvelleSortie {
  std::int64_t lot_id = 0;
  std::int64_t bouteilles = 0;
  std::string motif;
  std::optional<std::string> le;  // stored as today when absent
  std::string note;
};

// Each from a JSON object by key (unknown keys, `restantes` and `statut`
// ignored) or from an array of the fields in order; null only for the
// optional fields.
void from_json(const Json& json, Vin& vin);
void from_json(const Json& json, LotCave& lot);
void from_json(const Json& json, EntreeCave& entree);
void from_json(const Json& json, NouvelleSortie& sortie);

// The compact objects in field order, the lot with `restantes` and `statut`.
void to_json(Json& json, const Vin& vin);
void to_json(Json& json, const LotCave& lot);

}  // namespace kavelo::moteur
