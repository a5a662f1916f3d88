#pragma once
// Radio link prediction over the terrain: free-space loss, knife-edge
// diffraction (ITU-R P.526, Deygout one level deep) over the Earth bulge for
// a 4/3 radius, and plane-earth loss over least-squares effective heights.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "erreur.hpp"
#include "relief/relief.hpp"
#include "relief/terrain.hpp"

namespace kavelo::moteur {

struct HypothesesRadio {
  std::string prereglage;
  double frequence_mhz = 869.525;
  double puissance_dbm = 22;
  double sensibilite_dbm = 0;
  double hauteur_antenne_m = 0;
};

HypothesesRadio hypotheses_radio(const std::string& prereglage, double hauteur_m);

struct ObstacleLiaison {
  PointTerrain position;
  double altitude_m = 0;
  double distance_km = 0;
};

struct LiaisonPrevue {
  std::uint64_t de = 0;
  std::uint64_t vers = 0;
  double distance_km = 0;
  double marge_db = 0;
  std::optional<ObstacleLiaison> obstacle;
};

struct ProfilTerrain {
  double pas = 0;
  std::span<const double> altitudes;
  double longueur = 0;
};

struct PerteDiffraction {
  double perte_db = 0;
  bool obstrue = false;
  std::uint64_t indice = 0;
};

PerteDiffraction perte_diffraction(const ProfilTerrain& profil, double x, std::size_t i0, double ya,
                                   std::size_t i1, double yb, double lambda, bool secondaires);

struct MargeLiaison {
  double marge_db = 0;
  PerteDiffraction diffraction;
};

MargeLiaison marge_liaison(std::span<const double> altitudes, double pas, double longueur,
                           const HypothesesRadio& hypotheses);

double distance_grand_cercle(PointTerrain a, PointTerrain b);

inline constexpr std::size_t kPostesMax = 64;
Refus refus_trop_de_postes();

std::vector<LiaisonPrevue> calculer_liaisons(Relief& relief, const std::vector<PointTerrain>& postes,
                                             const HypothesesRadio& hypotheses);

struct CouvertureRadio {
  PointTerrain nord_ouest;
  double pas_lon = 0;
  double pas_lat = 0;
  std::uint64_t largeur = 0;
  std::uint64_t hauteur = 0;
  std::vector<std::int8_t> marges;
  HypothesesRadio hypotheses;
  std::uint64_t postes_ignores = 0;
};

Resultat<CouvertureRadio> calculer_couverture(Relief& relief, const std::vector<PointTerrain>& postes,
                                              double rayon_km, const HypothesesRadio& hypotheses);

}  // namespace kavelo::moteur
