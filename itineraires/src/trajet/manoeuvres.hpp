#pragma once
// A path turned into a leg of the reply: its shape from one snapped point to
// the next, and its manoeuvres with their instructions (a new one where the
// name changes, at a turn of 20° or more where another way meets, on
// entering and leaving a roundabout or a ferry).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphe/graphe.hpp"
#include "graphe/profils.hpp"
#include "recherche/recherche.hpp"

namespace kavelo::itineraires {

// Manoeuvre numbers, as guidance reads them.
enum TypeManoeuvre : int {
  kDepart = 1, kArrivee = 4, kToutDroit = 8, kSerrerDroite = 9, kTournerDroite = 10,
  kFranchementDroite = 11, kDemiTourDroite = 12, kDemiTourGauche = 13, kFranchementGauche = 14,
  kTournerGauche = 15, kSerrerGauche = 16, kRondPointEntree = 26, kRondPointSortie = 27,
  kFerryEmbarquement = 28, kFerryDebarquement = 29,
};

struct Manoeuvre {
  int type = kDepart;
  std::string mode;  // the travel type: "car", "foot", "road", or "ferry"
  std::string instruction;
  std::uint32_t debut = 0, fin = 0;  // into the leg's shape
  std::optional<std::string> nom;
  std::optional<int> sorties;        // roundabout entries: the exit taken, counted from the entry
  double longueur_km = 0;
  double duree_s = 0;
};

struct Etape {
  std::vector<std::pair<double, double>> forme;  // lat, lon
  std::vector<Manoeuvre> manoeuvres;
  double longueur_km = 0;
  double duree_s = 0;
  bool ferry = false;
};

Etape decrire_etape(const Graphe& g, const Couts& couts, const Chemin& chemin, const PointAccroche& depart,
                    const PointAccroche& arrivee, bool anglais);

// The turn from one bearing to another, in (-180, 180], positive to the right.
double angle_virage(double cap_entree, double cap_sortie);
// The manoeuvre of a turn by that angle.
int type_virage(double angle);
// The initial bearing from one point to another, in degrees from north.
double cap_deg(double lat1, double lon1, double lat2, double lon2);

}  // namespace kavelo::itineraires
