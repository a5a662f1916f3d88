#include "trajet/manoeuvres.hpp"

#include <cmath>

namespace kavelo::itineraires {

namespace {

constexpr double kRad = 0.017453292519943295;

std::int64_t arrondi6(double v) { return std::llround(v * 1e6); }
bool meme_point(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return arrondi6(a.first) == arrondi6(b.first) && arrondi6(a.second) == arrondi6(b.second);
}

const char* mode_voyage(Mode m) {
  switch (m) {
    case Mode::voiture: return "car";
    case Mode::pied: return "foot";
    case Mode::velo: return "road";
  }
  return "car";
}

// The spoken name of a way: its name, "la <ref>", or its class's generic name.
std::string voie(const Graphe& g, const Troncon& t, bool anglais) {
  const std::string nom(g.nom(t));
  const auto c = static_cast<Classe>(t.classe);
  if (!nom.empty()) {
    if ((t.drapeaux & kNomReference) != 0) return (anglais ? "the " : "la ") + nom;
    return nom;
  }
  if (c == Classe::autoroute) return anglais ? "the motorway" : "l'autoroute";
  if (est_bretelle(c)) return anglais ? "the slip road" : "la bretelle";
  if (est_chemin(c)) return anglais ? "the path" : "le chemin";
  return anglais ? "the road" : "la route";
}

std::string ordinal(int n, bool anglais) {
  if (!anglais) return std::to_string(n) + (n == 1 ? "re" : "e");
  const int d = n % 100;
  const char* s = (d >= 11 && d <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
  return std::to_string(n) + s;
}

std::string direction(double cap, bool anglais) {
  static const char* kFr[] = {"le nord", "le nord-est", "l'est", "le sud-est",
                              "le sud", "le sud-ouest", "l'ouest", "le nord-ouest"};
  static const char* kEn[] = {"north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest"};
  const long i = ((std::lround(cap / 45) % 8) + 8) % 8;
  return anglais ? kEn[i] : kFr[i];
}

std::string instruction(int type, const std::string& v, const std::string& nom_ferry, double cap, int sorties,
                        bool anglais) {
  const bool droite = type == kSerrerDroite || type == kTournerDroite || type == kFranchementDroite ||
                      type == kDemiTourDroite;
  const std::string cote = anglais ? (droite ? "right" : "left") : (droite ? "droite" : "gauche");
  switch (type) {
    case kDepart: return anglais ? "Head " + direction(cap, true) + " on " + v + "."
                                 : "Partez vers " + direction(cap, false) + " par " + v + ".";
    case kToutDroit: return anglais ? "Continue on " + v + "." : "Continuez sur " + v + ".";
    case kSerrerDroite:
    case kSerrerGauche: return anglais ? "Bear " + cote + " onto " + v + "." : "Serrez à " + cote + " sur " + v + ".";
    case kTournerDroite:
    case kTournerGauche: return anglais ? "Turn " + cote + " onto " + v + "." : "Tournez à " + cote + " sur " + v + ".";
    case kFranchementDroite:
    case kFranchementGauche:
      return anglais ? "Turn sharp " + cote + " onto " + v + "." : "Tournez franchement à " + cote + " sur " + v + ".";
    case kDemiTourDroite:
    case kDemiTourGauche: return anglais ? "Make a U-turn onto " + v + "." : "Faites demi-tour sur " + v + ".";
    case kRondPointEntree:
      return anglais ? "At the roundabout, take the " + ordinal(sorties, true) + " exit."
                     : "Au rond-point, prenez la " + ordinal(sorties, false) + " sortie.";
    case kRondPointSortie: return anglais ? "Exit the roundabout onto " + v + "." : "Sortez du rond-point sur " + v + ".";
    case kFerryEmbarquement:
      if (nom_ferry.empty()) return anglais ? "Take the ferry." : "Prenez le ferry.";
      return anglais ? "Take the ferry " + nom_ferry + "." : "Prenez le ferry " + nom_ferry + ".";
    case kFerryDebarquement: return anglais ? "Disembark onto " + v + "." : "Débarquez sur " + v + ".";
    case kArrivee: return anglais ? "You have arrived at your destination." : "Vous êtes arrivé à destination.";
    default: return {};
  }
}

// The junction a passage reaches.
std::uint32_t fin_passage(const Graphe& g, const Passage& p) {
  const Troncon& t = g.troncon(p.troncon);
  return p.inverse ? t.a : t.b;
}

}  // namespace

double cap_deg(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kRad, p2 = lat2 * kRad, dl = (lon2 - lon1) * kRad;
  const double y = std::sin(dl) * std::cos(p2);
  const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
  const double c = std::atan2(y, x) / kRad;
  return c < 0 ? c + 360 : c;
}

double angle_virage(double cap_entree, double cap_sortie) {
  double a = std::fmod(cap_sortie - cap_entree + 540.0, 360.0) - 180.0;
  if (a <= -180) a += 360;
  return a;
}

int type_virage(double angle) {
  const double a = std::abs(angle);
  const bool droite = angle > 0;
  if (a < 20) return kToutDroit;
  if (a < 55) return droite ? kSerrerDroite : kSerrerGauche;
  if (a < 135) return droite ? kTournerDroite : kTournerGauche;
  if (a < 170) return droite ? kFranchementDroite : kFranchementGauche;
  return droite ? kDemiTourDroite : kDemiTourGauche;
}

Etape decrire_etape(const Graphe& g, const Couts& couts, const Chemin& chemin, const PointAccroche& depart,
                    const PointAccroche& arrivee, bool anglais) {
  Etape etape;
  auto& forme = etape.forme;
  struct Place {
    std::uint32_t debut, fin;
  };
  std::vector<Place> places;
  auto ajouter = [&](std::pair<double, double> p) {
    if (forme.empty() || !meme_point(forme.back(), p)) forme.push_back(p);
  };
  for (const Passage& p : chemin.passages) {
    const Troncon& t = g.troncon(p.troncon);
    const auto points = g.forme(t);
    const std::uint32_t debut = forme.empty() ? 0 : static_cast<std::uint32_t>(forme.size() - 1);
    ajouter(position_le_long(g, t, p.depuis_m));
    // The shape points strictly between the two ends of the passage.
    std::vector<double> cumul(points.size(), 0);
    for (std::size_t k = 1; k < points.size(); ++k) {
      cumul[k] = cumul[k - 1] + distance_m(degres(points[k - 1].lat_e7), degres(points[k - 1].lon_e7),
                                           degres(points[k].lat_e7), degres(points[k].lon_e7));
    }
    const double bas = std::min(p.depuis_m, p.jusqua_m), haut = std::max(p.depuis_m, p.jusqua_m);
    if (!p.inverse) {
      for (std::size_t k = 0; k < points.size(); ++k) {
        if (cumul[k] > bas && cumul[k] < haut) ajouter({degres(points[k].lat_e7), degres(points[k].lon_e7)});
      }
    } else {
      for (std::size_t k = points.size(); k-- > 0;) {
        if (cumul[k] > bas && cumul[k] < haut) ajouter({degres(points[k].lat_e7), degres(points[k].lon_e7)});
      }
    }
    ajouter(position_le_long(g, t, p.jusqua_m));
    places.push_back({debut, static_cast<std::uint32_t>(forme.size() - 1)});
    etape.longueur_km += p.longueur_m / 1000;
    etape.duree_s += p.duree_s;
    if ((t.drapeaux & kFerry) != 0) etape.ferry = true;
  }
  // The shape begins and ends at the snapped points.
  if (forme.empty()) forme.emplace_back(depart.lat, depart.lon);
  forme.front() = {depart.lat, depart.lon};
  if (forme.size() == 1) {
    if (!meme_point(forme.front(), {arrivee.lat, arrivee.lon})) forme.emplace_back(arrivee.lat, arrivee.lon);
  } else {
    forme.back() = {arrivee.lat, arrivee.lon};
  }
  const auto dernier = static_cast<std::uint32_t>(forme.size() - 1);
  for (auto& pl : places) {
    pl.debut = std::min(pl.debut, dernier);
    pl.fin = std::min(pl.fin, dernier);
  }

  // Bearings at a junction, from points about 10 m away along the shape.
  auto cap_avant = [&](std::uint32_t j, std::uint32_t limite) {
    std::uint32_t k = j;
    while (k > limite && distance_m(forme[k].first, forme[k].second, forme[j].first, forme[j].second) < 10) --k;
    if (k == j) return std::optional<double>{};
    return std::optional<double>(cap_deg(forme[k].first, forme[k].second, forme[j].first, forme[j].second));
  };
  auto cap_apres = [&](std::uint32_t j, std::uint32_t limite) {
    std::uint32_t k = j;
    while (k < limite && distance_m(forme[k].first, forme[k].second, forme[j].first, forme[j].second) < 10) ++k;
    if (k == j) return std::optional<double>{};
    return std::optional<double>(cap_deg(forme[j].first, forme[j].second, forme[k].first, forme[k].second));
  };

  const std::string mode = mode_voyage(couts.mode);
  auto nouvelle = [&](int type, std::size_t i, double cap, int sorties) {
    const Troncon& t = g.troncon(chemin.passages[i].troncon);
    Manoeuvre m;
    m.type = type;
    const bool ferry = (t.drapeaux & kFerry) != 0;
    m.mode = ferry || type == kFerryDebarquement ? "ferry" : mode;
    const std::string nom(g.nom(t));
    if (!nom.empty()) m.nom = nom;
    if (type == kRondPointEntree) m.sorties = sorties;
    m.instruction = instruction(type, voie(g, t, anglais), nom, cap, sorties, anglais);
    m.debut = places[i].debut;
    m.fin = places[i].debut;
    etape.manoeuvres.push_back(std::move(m));
  };

  for (std::size_t i = 0; i < chemin.passages.size(); ++i) {
    const Passage& p = chemin.passages[i];
    const Troncon& t = g.troncon(p.troncon);
    const bool rond_point = (t.drapeaux & kRondPoint) != 0;
    const bool ferry = (t.drapeaux & kFerry) != 0;
    if (i == 0) {
      const double cap = cap_apres(places[0].debut, places[0].fin).value_or(0);
      nouvelle(rond_point ? kDepart : ferry ? kFerryEmbarquement : kDepart, 0, cap, 0);
      if (ferry) etape.manoeuvres.back().type = kDepart;
    } else {
      const Troncon& prec = g.troncon(chemin.passages[i - 1].troncon);
      const bool rp_prec = (prec.drapeaux & kRondPoint) != 0;
      const bool ferry_prec = (prec.drapeaux & kFerry) != 0;
      const std::uint32_t j = places[i].debut;
      if (!rp_prec && rond_point) {
        // The exits passed on the roundabout, the one taken included.
        int sorties = 1;
        std::size_t k = i;
        while (k + 1 < chemin.passages.size() &&
               (g.troncon(chemin.passages[k + 1].troncon).drapeaux & kRondPoint) != 0) {
          const std::uint32_t noeud = fin_passage(g, chemin.passages[k]);
          for (std::uint32_t arc : g.arcs_de(noeud)) {
            const Troncon& autre = g.troncon(troncon_arc(arc));
            if ((autre.drapeaux & kRondPoint) == 0 && couts.ouvert(autre, arc_inverse(arc))) {
              ++sorties;
              break;
            }
          }
          ++k;
        }
        nouvelle(kRondPointEntree, i, 0, sorties);
      } else if (rp_prec && !rond_point) {
        nouvelle(kRondPointSortie, i, 0, 0);
      } else if (rp_prec && rond_point) {
        // Still on the roundabout.
      } else if (!ferry_prec && ferry) {
        nouvelle(kFerryEmbarquement, i, 0, 0);
      } else if (ferry_prec && !ferry) {
        nouvelle(kFerryDebarquement, i, 0, 0);
      } else if (!(ferry_prec && ferry)) {
        const auto entree = cap_avant(j, places[i - 1].debut);
        const auto sortie = cap_apres(j, places[i].fin);
        const double angle = entree && sortie ? angle_virage(*entree, *sortie) : 0;
        const bool carrefour = g.arcs_de(fin_passage(g, chemin.passages[i - 1])).size() >= 3;
        const std::string nom_courant = etape.manoeuvres.back().nom.value_or("");
        const bool autre_nom = std::string(g.nom(t)) != nom_courant;
        if ((std::abs(angle) >= 20 && carrefour) || autre_nom) nouvelle(type_virage(angle), i, 0, 0);
      }
    }
    Manoeuvre& m = etape.manoeuvres.back();
    m.fin = places[i].fin;
    m.longueur_km += p.longueur_m / 1000;
    m.duree_s += p.duree_s;
  }
  Manoeuvre fin;
  fin.type = kArrivee;
  fin.mode = mode;
  fin.instruction = instruction(kArrivee, {}, {}, 0, 0, anglais);
  fin.debut = fin.fin = dernier;
  etape.manoeuvres.push_back(std::move(fin));
  return etape;
}

}  // namespace kavelo::itineraires
