#pragma once
// The household's logbook: time-stamped entries, each tied at creation to the
// operation running then (its "event"), listed through one filter shared by
// the page, the events list and the text export.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// One crisis operation as the logbook sees it; `debut` identifies it.
struct EvenementCarnet {
  std::string scenario;
  std::string titre;  // follows the territory, not the interface language
  std::string debut;  // UTC, "YYYY-MM-DD HH:MM:SS"
};

struct EntreeCarnet {
  std::optional<std::int64_t> id;
  std::optional<std::string> le;  // UTC once stored; absent or blank on saving: now
  std::string categorie;
  std::string texte;
  std::optional<double> lat;
  std::optional<double> lon;
  std::string auteur;
  std::optional<EvenementCarnet> evenement;  // filled when reading, ignored when saving
};

// The entries as their to_json lists give them, compact, written straight
// into one text: thousands of entries are not built as a tree first.
std::string ecrire_entrees_carnet_json(std::span<const EntreeCarnet> entrees);

struct FiltreCarnet {
  std::optional<std::string> categorie;
  std::string recherche;
  // An event's `debut`; the empty text keeps the entries outside any event.
  std::optional<std::string> evenement;
};

void from_json(const Json& json, EvenementCarnet& e);
void from_json(const Json& json, EntreeCarnet& e);
void from_json(const Json& json, FiltreCarnet& f);
void to_json(Json& json, const EvenementCarnet& e);
void to_json(Json& json, const EntreeCarnet& e);

// The label of a category key; a key outside the six is given back unchanged.
std::string_view libelle_categorie_carnet(std::string_view cle, bool anglais);


// Creates (tied to the running operation) or updates (tie kept) an entry,
// after checking category, text, position and time in that order; its id.
Resultat<std::int64_t> enregistrer_entree_carnet(Base& base, const EntreeCarnet& entree);

// No error for an id that names no entry.
Resultat<void> supprimer_entree_carnet(Base& base, std::int64_t id);

// The entries passing the filter, newest first (then the higher id first).
Resultat<std::vector<EntreeCarnet>> lister_entrees_carnet(Base& base, const FiltreCarnet& filtre);

// Those entries as ecrire_entrees_carnet_json writes them, given back as last
// written for the same filter while the entries read have not changed.
Resultat<std::shared_ptr<const std::string>> ecrire_entrees_carnet(Base& base,
                                                                   const FiltreCarnet& filtre);

// Latest start first; a stable sort on the stored texts.
void trier_evenements_carnet(std::vector<EvenementCarnet>& evenements);

// One copy of each event that has entries, from its newest entry.
Resultat<std::vector<EvenementCarnet>> lister_evenements_carnet(Base& base);

}  // namespace kavelo::moteur
