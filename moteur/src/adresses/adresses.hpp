#pragma once
// Postal addresses read from the address databases that packs install:
// streets and house numbers found by typed text, and the address nearest a
// point through the database's grid of cells.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/base_lecture.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::moteur {

struct Adresse {
  std::string ligne;
  std::string code_postal;
  std::string commune;
  std::string insee;
  std::string departement;
  double lat = 0;
  double lon = 0;
  std::optional<double> distance_m;
};

// The eight keys in order; absent or non-finite numbers are null.
Json ecrire_json_adresse(const Adresse& adresse);

// "12 rue des Lilas", "12 bis rue des Lilas".
std::string libelle_adresse(std::int64_t numero, std::string_view suffixe, std::string_view nom);

// The département of a commune code: three characters for "97…" and "98…",
// else two, upper-cased; the whole code when shorter.
std::string departement_de_insee(std::string_view insee);

// The grid cell of a point: 0.005° cells, row × 100000 + column.
struct Cellule {
  std::int64_t ligne = 0;
  std::int64_t colonne = 0;
  std::int64_t numero() const { return ligne * 100000 + colonne; }
};
Cellule numero_cellule(double lat, double lon);

// Opens an address database read-only and checks that its cells answer.
Resultat<BaseLecture> ouvrir_base_adresses(const std::filesystem::path& chemin);

// At most 10 addresses for a typed line, best first; `code` the household's
// département (France) or state (United States).
Resultat<std::vector<Adresse>> chercher_adresses(BaseLecture& base, std::string_view texte,
                                                 const std::optional<std::string>& code);

// The nearest address within 8 cells around the point, with its distance.
Resultat<std::optional<Adresse>> adresse_la_plus_proche(BaseLecture& base, double lat, double lon);

// The refusal when a territory has no usable address database.
Refus refus_adresses_absentes();

// The open address databases of a territory, in listing order (France:
// "adresses.sqlite"; United States: "adresses-us-…", the trial ones only
// while no full one is there; United Kingdom: none).
Resultat<std::vector<BaseLecture>> choisir_bases_adresses(const std::filesystem::path& donnees,
                                                          Territoire territoire);

// The address search of a household: postcodes in the United Kingdom,
// addresses elsewhere, the preferred region's first.
Resultat<std::vector<Adresse>> rechercher_adresses_foyer(const std::filesystem::path& donnees,
                                                         const TerritoireFoyer& territoire,
                                                         std::string_view texte);

}  // namespace kavelo::moteur
