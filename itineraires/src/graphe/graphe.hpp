#pragma once
// The road graph in memory while it is built, written to its file, and the
// file mapped read-only by the service once every check has passed.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "graphe/format_graphe.hpp"

namespace kavelo::itineraires {

// What the compilation gathers: junctions, segments with their shapes, names.
struct DonneesGraphe {
  std::vector<PointGraphe> noeuds;
  std::vector<Troncon> troncons;  // nom_debut into `noms`
  std::vector<PointGraphe> points;
  std::string noms;
};

// Writes the graph file through "<fichier>.provisoire" and a rename: the
// adjacency and the snapping grid are built here.
Resultat<void> ecrire_graphe(const std::filesystem::path& fichier, const DonneesGraphe& donnees);

// Computes the checksum again after a change (the tests' hostile files).
Resultat<void> sceller_graphe(const std::filesystem::path& fichier);

// A graph file mapped read-only. Every section lies inside the file and
// every index inside its range, so reading it never leaves the mapping.
class Graphe {
 public:
  // Refused with the name of the first check that fails.
  static Resultat<Graphe> ouvrir(const std::filesystem::path& fichier);

  Graphe(Graphe&& autre) noexcept;
  Graphe& operator=(Graphe&& autre) noexcept;
  Graphe(const Graphe&) = delete;
  Graphe& operator=(const Graphe&) = delete;
  ~Graphe();

  const EnteteGraphe& entete() const { return *entete_; }
  std::uint32_t nb_noeuds() const { return entete_->nb_noeuds; }
  std::uint32_t nb_troncons() const { return entete_->nb_troncons; }

  const PointGraphe& noeud(std::uint32_t i) const { return noeuds_[i]; }
  const Troncon& troncon(std::uint32_t i) const { return troncons_[i]; }
  std::span<const PointGraphe> forme(const Troncon& t) const {
    return points_.subspan(t.forme_debut, t.forme_nombre);
  }
  std::string_view nom(const Troncon& t) const {
    return noms_.substr(t.nom_debut, t.nom_longueur);
  }
  // The arcs leaving a junction.
  std::span<const std::uint32_t> arcs_de(std::uint32_t noeud) const {
    return arcs_.subspan(debuts_arcs_[noeud], debuts_arcs_[noeud + 1] - debuts_arcs_[noeud]);
  }
  std::uint32_t debut_arcs(std::uint32_t noeud) const { return debuts_arcs_[noeud]; }
  std::uint32_t arc(std::uint32_t indice) const { return arcs_[indice]; }
  // The segments whose shape box crosses a grid cell.
  std::span<const std::uint32_t> troncons_cellule(std::uint32_t ligne, std::uint32_t colonne) const;
  // Junction an arc leaves and reaches.
  std::uint32_t origine_arc(std::uint32_t arc) const {
    const Troncon& t = troncons_[troncon_arc(arc)];
    return arc_inverse(arc) ? t.b : t.a;
  }
  std::uint32_t cible_arc(std::uint32_t arc) const {
    const Troncon& t = troncons_[troncon_arc(arc)];
    return arc_inverse(arc) ? t.a : t.b;
  }
  bool a_des_ferries() const { return ferries_; }

 private:
  Graphe() = default;
  void liberer();

  void* carte_ = nullptr;
  std::size_t taille_ = 0;
  const EnteteGraphe* entete_ = nullptr;
  std::span<const PointGraphe> noeuds_;
  std::span<const Troncon> troncons_;
  std::span<const PointGraphe> points_;
  std::span<const std::uint32_t> debuts_arcs_;
  std::span<const std::uint32_t> arcs_;
  std::span<const std::uint32_t> debuts_cellules_;
  std::span<const std::uint32_t> troncons_cellules_;
  std::string_view noms_;
  bool ferries_ = false;
};

// Great-circle distance in metres (mean radius 6371008.8 m).
double distance_m(double lat1, double lon1, double lat2, double lon2);
inline double degres(std::int32_t e7) { return e7 * 1e-7; }

}  // namespace kavelo::itineraires
