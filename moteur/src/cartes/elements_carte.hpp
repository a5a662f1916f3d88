#pragma once
// The one reading of the household's map elements (points, zones, tracks of
// the table `elements_carte`), shared by every feature that reads them back:
// the family plan, the crisis plans, the map, the GPX export, radio sharing
// and the household sheet. Writing them belongs to the map.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

struct ElementCarte {
  std::optional<std::int64_t> id;
  std::string genre;  // "point", "zone" or "trace"
  std::string nom;
  std::string notes;
  std::string couleur;
  std::string geometrie;  // a GeoJSON geometry, as text
  std::string categorie;
  std::optional<std::string> trajet;
  std::optional<std::string> objet_radio;
  std::optional<std::string> lieu;
  std::optional<std::string> infos;
};

// The page's record: the eleven keys in field order, or an array of the
// values in that order; `categorie` absent reads as empty, null is refused.
void from_json(const Json& json, ElementCarte& e);
void to_json(Json& json, const ElementCarte& e);

// Every element, by ascending id. The caller holds the household lock.
Resultat<std::vector<ElementCarte>> lister_elements_carte(Base& base);

// The element with that id; "élément de carte <id> introuvable" /
// "map item <id> not found" when there is none.
Resultat<ElementCarte> charger_element_carte(Base& base, std::int64_t id);

// Saves one element: an update of its id (an id with no row changes nothing
// and is answered as given), or a new row whose id is answered. The caller
// holds the household lock.
Resultat<std::int64_t> ecrire_element_carte(Base& base, const ElementCarte& element);

// Saves every element in list order, all or none; the ids in that order.
// Inside the caller's transaction (the household write) its failure leaves
// the rows to that transaction's rollback; else it runs in one of its own.
Resultat<std::vector<std::int64_t>> ecrire_elements_carte(Base& base,
                                                          const std::vector<ElementCarte>& elements);

// Removes the element's row; a failure of the database is answered.
Resultat<void> effacer_ligne_element_carte(Base& base, std::int64_t id);

// The key under which a radio object is known: an optional "+", then ASCII
// digits only, within 64 bits; "Identifiant invalide : <texte>" otherwise.
// None for none.
Resultat<std::optional<std::uint64_t>> lire_cle_objet_radio(const std::optional<std::string>& texte);

// The centre of the box around every position of a GeoJSON geometry's
// `coordinates`; none for a text that is not one JSON value, has no
// `coordinates` or holds no position. Never an error.
std::optional<Position> centre_geometrie(std::string_view geometrie);

}  // namespace kavelo::moteur
