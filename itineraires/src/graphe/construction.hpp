#pragma once
// Compiles a road graph once from an OpenStreetMap extract (.osm or
// .osm.pbf): the ways a costing can use and the ferry routes, split at the
// nodes they share, each segment with its length, shape, class, car speed,
// access and one-way per mode, name and flags.

#include <cstdint>
#include <filesystem>
#include <string>

#include "erreur.hpp"
#include "graphe/graphe.hpp"

namespace kavelo::itineraires {

struct BilanConstruction {
  std::uint32_t noeuds = 0;
  std::uint32_t troncons = 0;
  double secondes = 0;
  std::uint64_t memoire_max_octets = 0;
};

// Reads the extract into a graph in memory. Node locations go to a
// file-backed index, so that a country compiles in bounded memory.
Resultat<DonneesGraphe> lire_extrait(const std::filesystem::path& extrait);

// `construire <extrait> <dossier tuiles>`: the graph into the tile folder,
// and the packaged configuration beside it when missing. Nothing is written
// when the extract cannot be read or holds no routable way.
Resultat<BilanConstruction> construire_graphe(const std::filesystem::path& extrait,
                                              const std::filesystem::path& dossier_tuiles);

// The one line that ends a build.
std::string texte_bilan(const BilanConstruction& bilan);

}  // namespace kavelo::itineraires
