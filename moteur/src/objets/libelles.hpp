#pragma once
// The names of equipment, genres, room uses and structure natures, read from
// the page's own dictionary modules (sources_locales.hpp) by a small line
// reader, once per process and territory, at first use.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur::objets {

// Key (a piece of the source text) to label (escapes resolved).
using CarteLibelles = std::unordered_map<std::string_view, std::string>;

// The entries of the block `objet` of a dictionary module: the block starts
// at the first line that is exactly `<objet>: {` once trimmed, holds one
// entry per line (`key: "label",`, the key in double quotes when it holds a
// colon or a hyphen, the label alone on the next line when the key's line
// ends at its colon) and ends at the first line that starts with "}". Lines
// it cannot read are skipped; a later duplicate wins. The keys point into
// `source`, which must outlive the map.
CarteLibelles extraire_libelles(std::string_view source, std::string_view objet);

struct LibellesCatalogue {
  CarteLibelles equipements;  // room equipment and genre keys
  CarteLibelles usages;       // room uses
  CarteLibelles natures;      // natures of structures around the dwelling
};

// The configurator's equipment, replaced key by key by the extended
// catalogue's, then by each overlay's `genres` in order; its room uses and
// structure natures.
LibellesCatalogue construire_libelles(std::string_view configurateur,
                                      std::string_view catalogue_etendu,
                                      std::span<const std::string_view> surcouches);

// France reads the French modules, the United States the English ones, the
// United Kingdom the English ones under the British overlay. Built at first
// use, then read without a lock from any thread.
const LibellesCatalogue& libelles_du_territoire(Territoire territoire);

// The label of an equipment or genre key, of a room use, of a structure
// nature; a key with no label reads as itself with its hyphens as spaces.
std::string libelle_catalogue(Territoire territoire, std::string_view cle);
std::string libelle_usage(Territoire territoire, std::string_view cle);
std::string libelle_nature(Territoire territoire, std::string_view cle);

}  // namespace kavelo::moteur::objets
