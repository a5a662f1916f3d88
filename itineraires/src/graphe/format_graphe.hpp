#pragma once
// The road graph file: a header (magic, format version, counts, each
// section's offset and size, a SHA-256 of the whole file with its own field
// zeroed), then the sections: junctions as 1e-7 degree integers, road
// segments, their shape points, the forward adjacency in compressed rows,
// the names, and a grid of cells naming the segments that cross each cell,
// for snapping. Little-endian, each section aligned on 8 bytes.

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace kavelo::itineraires {

static_assert(std::endian::native == std::endian::little, "the graph file is little-endian");

inline constexpr std::array<char, 8> kMagieGraphe = {'K', 'V', 'L', 'G', 'R', 'A', 'P', 'H'};
inline constexpr std::uint32_t kVersionGraphe = 1;
// The graph's file name inside the tile folder.
inline constexpr std::string_view kNomFichierGraphe = "reseau.graphe";

// Road classes, from the `highway` tag (and `route=ferry`).
enum class Classe : std::uint8_t {
  autoroute, bretelle_autoroute, voie_rapide, bretelle_voie_rapide, principale,
  bretelle_principale, secondaire, bretelle_secondaire, tertiaire, bretelle_tertiaire,
  non_classee, residentielle, zone_rencontre, service, route, piste, pietonne, trottoir,
  sentier, cyclable, escalier, cavaliere, ferry,
  nombre  // not a class: the count
};

// Segment flags.
enum Drapeau : std::uint16_t {
  kVoitureAvant = 1 << 0,   // from a to b by car
  kVoitureArriere = 1 << 1, // from b to a by car
  kPied = 1 << 2,           // on foot, both ways
  kVeloAvant = 1 << 3,
  kVeloArriere = 1 << 4,
  kPont = 1 << 5,
  kRondPoint = 1 << 6,
  kFerry = 1 << 7,
  kNomReference = 1 << 8,  // the name is the way's `ref`
};

struct PointGraphe {
  std::int32_t lat_e7;
  std::int32_t lon_e7;
};
static_assert(sizeof(PointGraphe) == 8);

// One road segment between two junctions, along its shape.
struct Troncon {
  std::uint32_t a, b;            // junctions
  std::uint32_t forme_debut;     // first shape point (a's position)
  std::uint32_t forme_nombre;    // shape points, both ends included, >= 2
  float longueur_m;
  std::uint32_t nom_debut;       // in the names section
  std::uint16_t nom_longueur;    // 0: no name
  std::uint16_t drapeaux;
  std::uint8_t classe;
  std::uint8_t vitesse_kmh;      // by car
  std::uint8_t reserve[2];
};
static_assert(sizeof(Troncon) == 32);

// The sections, in file order.
enum class Section : std::uint32_t {
  noeuds, troncons, points, debuts_arcs, arcs, debuts_cellules, troncons_cellules, noms,
  nombre
};
inline constexpr const char* kNomsSections[] = {"noeuds", "troncons", "points", "debuts_arcs",
                                                "arcs", "debuts_cellules", "troncons_cellules",
                                                "noms"};

struct PlaceSection {
  std::uint64_t decalage;
  std::uint64_t taille;
};

struct EnteteGraphe {
  std::array<char, 8> magie;
  std::uint32_t version;
  std::uint32_t taille_entete;
  std::uint64_t taille_fichier;
  std::uint32_t nb_noeuds;
  std::uint32_t nb_troncons;
  std::uint32_t nb_points;
  std::uint32_t nb_arcs;            // two per segment
  std::uint32_t nb_troncons_cellules;
  std::uint32_t taille_noms;
  // The snapping grid: rows from the south, columns from the west.
  std::int32_t grille_lat0_e7;
  std::int32_t grille_lon0_e7;
  std::int32_t grille_pas_e7;
  std::uint32_t grille_lignes;
  std::uint32_t grille_colonnes;
  std::uint32_t vitesse_max_kmh;    // the fastest car speed of any segment
  PlaceSection sections[static_cast<std::size_t>(Section::nombre)];
  std::array<std::uint8_t, 32> somme;  // SHA-256 of the file with this field zeroed
};
static_assert(sizeof(EnteteGraphe) % 8 == 0);

// An arc: the segment's index shifted left by one, and 1 when it runs from b to a.
inline std::uint32_t troncon_arc(std::uint32_t arc) { return arc >> 1; }
inline bool arc_inverse(std::uint32_t arc) { return (arc & 1u) != 0; }

inline constexpr std::uint32_t kAucunNom = 0;

}  // namespace kavelo::itineraires
