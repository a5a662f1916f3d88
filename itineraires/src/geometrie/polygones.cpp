#include "geometrie/polygones.hpp"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <unordered_set>

namespace kavelo::itineraires {

namespace {

constexpr double kMetresParDegre = 111195.08023353292;

// GEOS's messages stay out of the log: a failure is returned instead.
void sans_message(const char*, void*) {}

struct Contexte {
  GEOSContextHandle_t h;
  Contexte() : h(GEOS_init_r()) {
    GEOSContext_setNoticeMessageHandler_r(h, sans_message, nullptr);
    GEOSContext_setErrorMessageHandler_r(h, sans_message, nullptr);
  }
  ~Contexte() { GEOS_finish_r(h); }
  Contexte(const Contexte&) = delete;
  Contexte& operator=(const Contexte&) = delete;
};

struct Geometrie {
  GEOSContextHandle_t h = nullptr;
  GEOSGeometry* g = nullptr;
  Geometrie(GEOSContextHandle_t c, GEOSGeometry* x) : h(c), g(x) {}
  Geometrie(Geometrie&& o) noexcept : h(o.h), g(std::exchange(o.g, nullptr)) {}
  Geometrie& operator=(Geometrie&& o) noexcept {
    if (this != &o) {
      if (g != nullptr) GEOSGeom_destroy_r(h, g);
      h = o.h;
      g = std::exchange(o.g, nullptr);
    }
    return *this;
  }
  ~Geometrie() {
    if (g != nullptr) GEOSGeom_destroy_r(h, g);
  }
  GEOSGeometry* liberer() { return std::exchange(g, nullptr); }
};

GEOSCoordSequence* suite(GEOSContextHandle_t h, const std::vector<std::pair<double, double>>& xy) {
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, static_cast<unsigned>(xy.size()), 2);
  if (s == nullptr) return nullptr;
  for (unsigned i = 0; i < xy.size(); ++i) GEOSCoordSeq_setXY_r(h, s, i, xy[i].first, xy[i].second);
  return s;
}

}  // namespace

struct ZonesEvitees::Etat {
  Contexte contexte;
  std::vector<Geometrie> polygones;
  std::vector<const GEOSPreparedGeometry*> prepares;
  GEOSSTRtree* arbre = nullptr;
  double ouest = 0, sud = 0, est = 0, nord = 0;

  ~Etat() {
    if (arbre != nullptr) GEOSSTRtree_destroy_r(contexte.h, arbre);
    for (auto* p : prepares) GEOSPreparedGeom_destroy_r(contexte.h, p);
    polygones.clear();
  }
};

ZonesEvitees::ZonesEvitees(std::unique_ptr<Etat> e) : etat_(std::move(e)) {}
ZonesEvitees::ZonesEvitees(ZonesEvitees&&) noexcept = default;
ZonesEvitees& ZonesEvitees::operator=(ZonesEvitees&&) noexcept = default;
ZonesEvitees::~ZonesEvitees() = default;

Resultat<ZonesEvitees> ZonesEvitees::creer(const std::vector<Anneau>& anneaux) {
  auto e = std::make_unique<Etat>();
  const GEOSContextHandle_t h = e->contexte.h;
  bool premier = true;
  for (Anneau a : anneaux) {
    if (a.size() < 3) continue;
    if (a.front() != a.back()) a.push_back(a.front());
    if (a.size() < 4) continue;
    GEOSCoordSequence* s = suite(h, a);
    GEOSGeometry* anneau = s ? GEOSGeom_createLinearRing_r(h, s) : nullptr;
    if (anneau == nullptr) return echec(Erreur("polygone à éviter illisible"));
    GEOSGeometry* p = GEOSGeom_createPolygon_r(h, anneau, nullptr, 0);
    if (p == nullptr) return echec(Erreur("polygone à éviter illisible"));
    Geometrie poly(h, p);
    // A ring that crosses itself is read as the area it encloses.
    if (GEOSisValid_r(h, p) != 1) {
      GEOSGeometry* repare = GEOSMakeValid_r(h, p);
      if (repare == nullptr) return echec(Erreur("polygone à éviter illisible"));
      poly = Geometrie(h, repare);
    }
    double x0, y0, x1, y1;
    if (GEOSGeom_getXMin_r(h, poly.g, &x0) && GEOSGeom_getYMin_r(h, poly.g, &y0) &&
        GEOSGeom_getXMax_r(h, poly.g, &x1) && GEOSGeom_getYMax_r(h, poly.g, &y1)) {
      if (premier) {
        e->ouest = x0, e->sud = y0, e->est = x1, e->nord = y1;
        premier = false;
      } else {
        e->ouest = std::min(e->ouest, x0), e->sud = std::min(e->sud, y0);
        e->est = std::max(e->est, x1), e->nord = std::max(e->nord, y1);
      }
    }
    e->polygones.push_back(std::move(poly));
  }
  if (!e->polygones.empty()) {
    e->arbre = GEOSSTRtree_create_r(h, 10);
    for (std::size_t i = 0; i < e->polygones.size(); ++i) {
      e->prepares.push_back(GEOSPrepare_r(h, e->polygones[i].g));
      GEOSSTRtree_insert_r(h, e->arbre, e->polygones[i].g, reinterpret_cast<void*>(i));
    }
  }
  return ZonesEvitees(std::move(e));
}

bool ZonesEvitees::vide() const { return etat_->polygones.empty(); }

namespace {

struct Requete {
  const ZonesEvitees::Etat* etat;
  const GEOSGeometry* geometrie;
  bool touche = false;
};

}  // namespace

bool ZonesEvitees::contient(double lat, double lon) const {
  if (vide()) return false;
  const GEOSContextHandle_t h = etat_->contexte.h;
  Geometrie point(h, GEOSGeom_createPointFromXY_r(h, lon, lat));
  for (const auto* p : etat_->prepares) {
    if (GEOSPreparedIntersects_r(h, p, point.g) == 1) return true;
  }
  return false;
}

Exclusions ZonesEvitees::troncons_exclus(const Graphe& g) const {
  Exclusions exclus;
  if (vide()) return exclus;
  const GEOSContextHandle_t h = etat_->contexte.h;
  const EnteteGraphe& e = g.entete();
  auto ligne_de = [&](double lat) {
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor((lat * 1e7 - e.grille_lat0_e7) / e.grille_pas_e7)),
                                    0, static_cast<std::int64_t>(e.grille_lignes) - 1);
  };
  auto colonne_de = [&](double lon) {
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor((lon * 1e7 - e.grille_lon0_e7) / e.grille_pas_e7)),
                                    0, static_cast<std::int64_t>(e.grille_colonnes) - 1);
  };
  std::unordered_set<std::uint32_t> vus;
  for (std::int64_t l = ligne_de(etat_->sud); l <= ligne_de(etat_->nord); ++l) {
    for (std::int64_t c = colonne_de(etat_->ouest); c <= colonne_de(etat_->est); ++c) {
      for (std::uint32_t i : g.troncons_cellule(static_cast<std::uint32_t>(l), static_cast<std::uint32_t>(c))) {
        if (!vus.insert(i).second) continue;
        const auto forme = g.forme(g.troncon(i));
        std::vector<std::pair<double, double>> xy;
        xy.reserve(forme.size());
        for (const auto& p : forme) xy.emplace_back(degres(p.lon_e7), degres(p.lat_e7));
        GEOSCoordSequence* s = suite(h, xy);
        if (s == nullptr) continue;
        Geometrie ligne(h, GEOSGeom_createLineString_r(h, s));
        if (ligne.g == nullptr) continue;
        Requete r{etat_.get(), ligne.g};
        GEOSSTRtree_query_r(
            h, etat_->arbre, ligne.g,
            [](void* element, void* donnee) {
              auto* q = static_cast<Requete*>(donnee);
              if (q->touche) return;
              const auto k = reinterpret_cast<std::size_t>(element);
              if (GEOSPreparedIntersects_r(q->etat->contexte.h, q->etat->prepares[k], q->geometrie) == 1) q->touche = true;
            },
            &r);
        if (r.touche) exclus.insert(i);
      }
    }
  }
  return exclus;
}

namespace {

nlohmann::json anneau_json(GEOSContextHandle_t h, const GEOSGeometry* anneau) {
  nlohmann::json a = nlohmann::json::array();
  const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(h, anneau);
  unsigned n = 0;
  GEOSCoordSeq_getSize_r(h, s, &n);
  for (unsigned i = 0; i < n; ++i) {
    double x = 0, y = 0;
    GEOSCoordSeq_getXY_r(h, s, i, &x, &y);
    a.push_back({std::round(x * 1e6) / 1e6, std::round(y * 1e6) / 1e6});
  }
  return a;
}

nlohmann::json polygone_json(GEOSContextHandle_t h, const GEOSGeometry* p) {
  nlohmann::json anneaux = nlohmann::json::array();
  anneaux.push_back(anneau_json(h, GEOSGetExteriorRing_r(h, p)));
  const int trous = GEOSGetNumInteriorRings_r(h, p);
  for (int i = 0; i < trous; ++i) anneaux.push_back(anneau_json(h, GEOSGetInteriorRingN_r(h, p, i)));
  return anneaux;
}

}  // namespace

Resultat<std::optional<nlohmann::json>> contour_atteint(const PointsAtteints& points, double generalise_m,
                                                       double debruitage) {
  if (points.bord.empty()) return std::optional<nlohmann::json>{};
  // Degrees around the first point's latitude.
  const double lat0 = points.bord.front().first;
  const double ky = 1.0 / kMetresParDegre;
  const double kx = 1.0 / (kMetresParDegre * std::max(0.01, std::cos(lat0 * 0.017453292519943295)));
  const double cellule = std::max(1.0, std::min(25.0, generalise_m / 2));
  std::unordered_set<std::uint64_t> cellules;
  std::vector<std::pair<double, double>> retenus;  // lon, lat
  auto retenir = [&](const std::vector<std::pair<double, double>>& liste, double cote, std::uint64_t genre) {
    for (const auto& [lat, lon] : liste) {
      const auto x = static_cast<std::int64_t>(std::floor(lon / (cote * kx)));
      const auto y = static_cast<std::int64_t>(std::floor(lat / (cote * ky)));
      const std::uint64_t cle = (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^
                                (static_cast<std::uint64_t>(y) + 0x632BE59BD9B4E019ull + genre);
      if (cellules.insert(cle).second) retenus.emplace_back(lon, lat);
    }
  };
  retenir(points.bord, cellule, 0);
  // Inside, a grid of about a sixtieth of the zone's width: enough to keep
  // the hull from cutting in, few enough points for a wide zone.
  double sud = lat0, nord = lat0, ouest = points.bord.front().second, est = ouest;
  for (const auto& [lat, lon] : points.bord) {
    sud = std::min(sud, lat), nord = std::max(nord, lat), ouest = std::min(ouest, lon), est = std::max(est, lon);
  }
  const double largeur_m = std::hypot((nord - sud) / ky, (est - ouest) / kx);
  retenir(points.interieur, std::max(cellule, largeur_m / 60), 0x5555);
  if (retenus.size() < 3) return std::optional<nlohmann::json>{};

  Contexte c;
  const GEOSContextHandle_t h = c.h;
  std::vector<GEOSGeometry*> elements;
  elements.reserve(retenus.size());
  for (const auto& [x, y] : retenus) elements.push_back(GEOSGeom_createPointFromXY_r(h, x, y));
  Geometrie nuage(h, GEOSGeom_createCollection_r(h, GEOS_MULTIPOINT, elements.data(),
                                                 static_cast<unsigned>(elements.size())));
  if (nuage.g == nullptr) return echec(Erreur("contour impossible : points"));
  Geometrie enveloppe(h, GEOSConcaveHull_r(h, nuage.g, 0.3, 0));
  if (enveloppe.g == nullptr) return echec(Erreur("contour impossible : enveloppe"));
  // Points in a line give a line: widened into an area of the cell's width.
  if (GEOSGeomTypeId_r(h, enveloppe.g) != GEOS_POLYGON && GEOSGeomTypeId_r(h, enveloppe.g) != GEOS_MULTIPOLYGON) {
    enveloppe = Geometrie(h, GEOSBuffer_r(h, enveloppe.g, cellule * ky, 4));
    if (enveloppe.g == nullptr) return echec(Erreur("contour impossible : élargissement"));
  }
  if (generalise_m > 0) {
    Geometrie simple(h, GEOSTopologyPreserveSimplify_r(h, enveloppe.g, generalise_m * ky));
    if (simple.g != nullptr && GEOSisEmpty_r(h, simple.g) == 0) enveloppe = std::move(simple);
  }
  std::vector<const GEOSGeometry*> parties;
  if (GEOSGeomTypeId_r(h, enveloppe.g) == GEOS_MULTIPOLYGON) {
    const int n = GEOSGetNumGeometries_r(h, enveloppe.g);
    double plus_grande = 0;
    std::vector<double> aires(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      GEOSArea_r(h, GEOSGetGeometryN_r(h, enveloppe.g, i), &aires[static_cast<std::size_t>(i)]);
      plus_grande = std::max(plus_grande, aires[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < n; ++i) {
      if (aires[static_cast<std::size_t>(i)] >= debruitage * plus_grande) {
        parties.push_back(GEOSGetGeometryN_r(h, enveloppe.g, i));
      }
    }
  } else if (GEOSGeomTypeId_r(h, enveloppe.g) == GEOS_POLYGON) {
    parties.push_back(enveloppe.g);
  }
  if (parties.empty()) return std::optional<nlohmann::json>{};
  nlohmann::json geometrie;
  if (parties.size() == 1) {
    geometrie["type"] = "Polygon";
    geometrie["coordinates"] = polygone_json(h, parties.front());
  } else {
    geometrie["type"] = "MultiPolygon";
    nlohmann::json polygones = nlohmann::json::array();
    for (const auto* p : parties) polygones.push_back(polygone_json(h, p));
    geometrie["coordinates"] = std::move(polygones);
  }
  return std::optional<nlohmann::json>(std::move(geometrie));
}

}  // namespace kavelo::itineraires
