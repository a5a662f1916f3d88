#include "recherche/recherche.hpp"

#include <algorithm>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/dijkstra_shortest_paths_no_color_map.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/filtered_graph.hpp>
#include <boost/graph/graph_traits.hpp>
#include <boost/iterator/counting_iterator.hpp>
#include <boost/iterator/iterator_facade.hpp>
#include <cmath>
#include <limits>

namespace kavelo::itineraires {

void EspaceRecherche::commencer(std::size_t sommets) {
  if (etiquettes.size() < sommets) etiquettes.resize(sommets);
  touches.clear();
  if (++generation == 0) {
    // Once in four billion searches the stamps wrap: start them afresh.
    for (auto& e : etiquettes) e.generation = 0;
    generation = 1;
  }
}

ReserveEspaces::Pret ReserveEspaces::emprunter() {
  std::unique_lock verrou(mutex_);
  libere_.wait(verrou, [&] { return !libres_.empty() || crees_ < libres_max_; });
  if (!libres_.empty()) {
    auto e = std::move(libres_.back());
    libres_.pop_back();
    return Pret(*this, std::move(e));
  }
  ++crees_;
  return Pret(*this, std::make_unique<EspaceRecherche>());
}

void ReserveEspaces::rendre(std::unique_ptr<EspaceRecherche> e) {
  {
    std::lock_guard verrou(mutex_);
    libres_.push_back(std::move(e));
  }
  libere_.notify_one();
}

namespace {

constexpr double kMetresParDegre = 111195.08023353292;
constexpr double kInfini = std::numeric_limits<double>::infinity();

// Local plane around a latitude, in metres.
struct Plan {
  double kx, ky;
  explicit Plan(double lat) : kx(kMetresParDegre * std::cos(lat * 0.017453292519943295)), ky(kMetresParDegre) {}
};

double longueur_morceau(const PointGraphe& p, const PointGraphe& q) {
  return distance_m(degres(p.lat_e7), degres(p.lon_e7), degres(q.lat_e7), degres(q.lon_e7));
}

}  // namespace

std::pair<double, double> position_le_long(const Graphe& g, const Troncon& t, double le_long_m) {
  const auto forme = g.forme(t);
  double parcouru = 0;
  for (std::size_t i = 0; i + 1 < forme.size(); ++i) {
    const double l = longueur_morceau(forme[i], forme[i + 1]);
    if (parcouru + l >= le_long_m || i + 2 == forme.size()) {
      const double u = l > 0 ? std::clamp((le_long_m - parcouru) / l, 0.0, 1.0) : 0.0;
      if (u <= 0) return {degres(forme[i].lat_e7), degres(forme[i].lon_e7)};
      if (u >= 1) return {degres(forme[i + 1].lat_e7), degres(forme[i + 1].lon_e7)};
      return {degres(forme[i].lat_e7) + u * (degres(forme[i + 1].lat_e7) - degres(forme[i].lat_e7)),
              degres(forme[i].lon_e7) + u * (degres(forme[i + 1].lon_e7) - degres(forme[i].lon_e7))};
    }
    parcouru += l;
  }
  return {degres(forme.front().lat_e7), degres(forme.front().lon_e7)};
}

std::optional<PointAccroche> accrocher(const Graphe& g, const Couts& couts, double lat, double lon,
                                       double rayon_m, const Exclusions& exclus) {
  const EnteteGraphe& e = g.entete();
  const Plan plan(lat);
  const double pas_m_lat = e.grille_pas_e7 * 1e-7 * plan.ky;
  const double pas_m_lon = e.grille_pas_e7 * 1e-7 * plan.kx;
  const double pas_min = std::max(1.0, std::min(pas_m_lat, pas_m_lon));
  const auto ligne0 = static_cast<std::int64_t>(std::floor((lat * 1e7 - e.grille_lat0_e7) / e.grille_pas_e7));
  const auto colonne0 = static_cast<std::int64_t>(std::floor((lon * 1e7 - e.grille_lon0_e7) / e.grille_pas_e7));
  const auto anneaux = static_cast<std::int64_t>(std::ceil(rayon_m / pas_min)) + 1;
  std::optional<PointAccroche> meilleur;

  auto essayer = [&](std::uint32_t i) {
    const Troncon& t = g.troncon(i);
    if (!couts.ouvert(t, false) && !couts.ouvert(t, true)) return;
    if (!exclus.empty() && exclus.contains(i)) return;
    const auto forme = g.forme(t);
    double parcouru = 0;
    for (std::uint32_t k = 0; k + 1 < forme.size(); ++k) {
      const double ax = (degres(forme[k].lon_e7) - lon) * plan.kx, ay = (degres(forme[k].lat_e7) - lat) * plan.ky;
      const double bx = (degres(forme[k + 1].lon_e7) - lon) * plan.kx,
                   by = (degres(forme[k + 1].lat_e7) - lat) * plan.ky;
      const double dx = bx - ax, dy = by - ay;
      const double l2 = dx * dx + dy * dy;
      const double u = l2 > 0 ? std::clamp(-(ax * dx + ay * dy) / l2, 0.0, 1.0) : 0.0;
      const double px = ax + u * dx, py = ay + u * dy;
      const double d = std::sqrt(px * px + py * py);
      const double l = longueur_morceau(forme[k], forme[k + 1]);
      if (d <= rayon_m && (!meilleur || d < meilleur->ecart_m)) {
        PointAccroche p;
        p.troncon = i;
        p.morceau = k;
        p.parametre = u;
        p.le_long_m = std::min<double>(parcouru + u * l, t.longueur_m);
        if (u <= 0) {
          p.lat = degres(forme[k].lat_e7);
          p.lon = degres(forme[k].lon_e7);
        } else if (u >= 1) {
          p.lat = degres(forme[k + 1].lat_e7);
          p.lon = degres(forme[k + 1].lon_e7);
        } else {
          p.lat = degres(forme[k].lat_e7) + u * (degres(forme[k + 1].lat_e7) - degres(forme[k].lat_e7));
          p.lon = degres(forme[k].lon_e7) + u * (degres(forme[k + 1].lon_e7) - degres(forme[k].lon_e7));
        }
        p.ecart_m = d;
        meilleur = p;
      }
      parcouru += l;
    }
  };
  // The cells within the radius, clamped to the grid: near a pole a degree of
  // longitude is short and the columns would be countless.
  const std::int64_t lignes = static_cast<std::int64_t>(std::ceil(rayon_m / std::max(1.0, pas_m_lat))) + 1;
  const std::int64_t colonnes = std::min<std::int64_t>(
      static_cast<std::int64_t>(std::ceil(rayon_m / std::max(1e-3, pas_m_lon))) + 1, e.grille_colonnes);
  const std::int64_t l_min = std::max<std::int64_t>(0, ligne0 - lignes);
  const std::int64_t l_max = std::min<std::int64_t>(static_cast<std::int64_t>(e.grille_lignes) - 1, ligne0 + lignes);
  const std::int64_t c_min = std::max<std::int64_t>(0, colonne0 - colonnes);
  const std::int64_t c_max = std::min<std::int64_t>(static_cast<std::int64_t>(e.grille_colonnes) - 1, colonne0 + colonnes);
  auto cellule = [&](std::int64_t l, std::int64_t c) {
    if (l < l_min || l > l_max || c < c_min || c > c_max) return;
    for (std::uint32_t i : g.troncons_cellule(static_cast<std::uint32_t>(l), static_cast<std::uint32_t>(c))) essayer(i);
  };
  // Ring after ring around the point's cell, each walked along its four sides.
  const std::int64_t anneaux_max = std::max({ligne0 - l_min, l_max - ligne0, colonne0 - c_min, c_max - colonne0});
  for (std::int64_t r = 0; r <= std::min(anneaux, anneaux_max); ++r) {
    if (r == 0) {
      cellule(ligne0, colonne0);
    } else {
      for (std::int64_t c = std::max(colonne0 - r, c_min); c <= std::min(colonne0 + r, c_max); ++c) {
        cellule(ligne0 - r, c);
        cellule(ligne0 + r, c);
      }
      for (std::int64_t l = std::max(ligne0 - r + 1, l_min); l <= std::min(ligne0 + r - 1, l_max); ++l) {
        cellule(l, colonne0 - r);
        cellule(l, colonne0 + r);
      }
    }
    // Every cell of the next ring lies farther than r cells.
    if (meilleur && meilleur->ecart_m <= static_cast<double>(r) * pas_min) break;
  }
  return meilleur;
}

// ---------------------------------------------------------------------------
// The graph as the Boost Graph Library sees it: the mapped junctions, plus a
// virtual start (vertex n) and end (n + 1) joined to the ends of the segments
// they were snapped onto.

namespace {

struct ArcVirtuel {
  std::uint32_t source, cible;
  Passage passage;
  double cout;
};

struct VueRecherche;

struct ArcRecherche {
  std::uint32_t code = 0;    // an arc of the graph, or kVirtuel + index
  std::uint32_t source = 0;
  bool operator==(const ArcRecherche& o) const { return code == o.code && source == o.source; }
  bool operator!=(const ArcRecherche& o) const { return !(*this == o); }
};
constexpr std::uint32_t kVirtuel = 0xF0000000u;

struct VueRecherche {
  const Graphe* g;
  const Couts* couts;
  std::uint32_t n;  // junctions; n and n + 1 are the virtual ends
  std::vector<ArcVirtuel> virtuels;
  std::uint32_t depart() const { return n; }
  std::uint32_t arrivee() const { return n + 1; }
};

class IterateurArcs
    : public boost::iterator_facade<IterateurArcs, ArcRecherche, boost::forward_traversal_tag, ArcRecherche> {
 public:
  IterateurArcs() = default;
  IterateurArcs(const VueRecherche* vue, std::uint32_t v, bool fin) : vue_(vue), v_(v) {
    if (v < vue->n) {
      reel_ = vue->g->debut_arcs(v);
      fin_reel_ = vue->g->debut_arcs(v + 1);
    }
    if (fin) {
      reel_ = fin_reel_;
      virtuel_ = static_cast<std::uint32_t>(vue->virtuels.size());
    } else {
      avancer_virtuel();
    }
  }

 private:
  friend class boost::iterator_core_access;
  void avancer_virtuel() {
    while (virtuel_ < vue_->virtuels.size() && vue_->virtuels[virtuel_].source != v_) ++virtuel_;
  }
  ArcRecherche dereference() const {
    if (reel_ < fin_reel_) return {vue_->g->arc(reel_), v_};
    return {kVirtuel + virtuel_, v_};
  }
  void increment() {
    if (reel_ < fin_reel_) {
      ++reel_;
      return;
    }
    ++virtuel_;
    avancer_virtuel();
  }
  bool equal(const IterateurArcs& o) const { return reel_ == o.reel_ && virtuel_ == o.virtuel_; }

  const VueRecherche* vue_ = nullptr;
  std::uint32_t v_ = 0;
  std::uint32_t reel_ = 0, fin_reel_ = 0;
  std::uint32_t virtuel_ = 0;
};

}  // namespace
}  // namespace kavelo::itineraires

namespace boost {

template <>
struct graph_traits<kavelo::itineraires::VueRecherche> {
  using vertex_descriptor = std::uint32_t;
  using edge_descriptor = kavelo::itineraires::ArcRecherche;
  using out_edge_iterator = kavelo::itineraires::IterateurArcs;
  using vertex_iterator = boost::counting_iterator<std::uint32_t>;
  using directed_category = directed_tag;
  using edge_parallel_category = allow_parallel_edge_tag;
  struct traversal_category : incidence_graph_tag, vertex_list_graph_tag {};
  using vertices_size_type = std::uint32_t;
  using edges_size_type = std::uint32_t;
  using degree_size_type = std::uint32_t;
  // Not offered: only what the searches walk.
  using in_edge_iterator = void;
  using edge_iterator = void;
  using adjacency_iterator = void;
  static vertex_descriptor null_vertex() { return std::numeric_limits<std::uint32_t>::max(); }
};

}  // namespace boost

namespace kavelo::itineraires {
namespace {

std::pair<IterateurArcs, IterateurArcs> out_edges(std::uint32_t v, const VueRecherche& vue) {
  return {IterateurArcs(&vue, v, false), IterateurArcs(&vue, v, true)};
}
[[maybe_unused]] std::uint32_t out_degree(std::uint32_t v, const VueRecherche& vue) {
  auto [a, b] = out_edges(v, vue);
  return static_cast<std::uint32_t>(std::distance(a, b));
}
std::uint32_t source(const ArcRecherche& e, const VueRecherche&) { return e.source; }
std::uint32_t target(const ArcRecherche& e, const VueRecherche& vue) {
  if (e.code >= kVirtuel) return vue.virtuels[e.code - kVirtuel].cible;
  return vue.g->cible_arc(e.code);
}
[[maybe_unused]] std::pair<boost::counting_iterator<std::uint32_t>, boost::counting_iterator<std::uint32_t>> vertices(
    const VueRecherche& vue) {
  return {boost::counting_iterator<std::uint32_t>(0), boost::counting_iterator<std::uint32_t>(vue.n + 2)};
}
std::uint32_t num_vertices(const VueRecherche& vue) { return vue.n + 2; }

// The request's arcs: open to the mode and not excluded.
struct FiltreArcs {
  const VueRecherche* vue = nullptr;
  const Exclusions* exclus = nullptr;
  bool operator()(const ArcRecherche& e) const {
    if (e.code >= kVirtuel) return true;
    const std::uint32_t i = troncon_arc(e.code);
    if (!vue->couts->ouvert(vue->g->troncon(i), arc_inverse(e.code))) return false;
    return exclus->empty() || !exclus->contains(i);
  }
};

using GrapheFiltre = boost::filtered_graph<VueRecherche, FiltreArcs>;

// ---- Property maps over the workspace's labels. Untouched vertices read as
// unreached: infinite distance and cost, white.

struct CarteDistance {
  EspaceRecherche* espace;
  bool cout;  // the A* cost rather than the distance
};
struct CarteCouleur {
  EspaceRecherche* espace;
};
struct CartePoids {
  const VueRecherche* vue;
};

Etiquette& marquer(EspaceRecherche& e, std::uint32_t v) {
  Etiquette& l = e.etiquettes[v];
  if (l.generation != e.generation) {
    l = Etiquette{e.generation, 0, 0, 0, kInfini, kInfini};
    e.touches.push_back(v);
  }
  return l;
}

}  // namespace
}  // namespace kavelo::itineraires

namespace boost {
template <>
struct property_traits<kavelo::itineraires::CarteDistance> {
  using key_type = std::uint32_t;
  using value_type = double;
  using reference = double;
  using category = read_write_property_map_tag;
};
template <>
struct property_traits<kavelo::itineraires::CarteCouleur> {
  using key_type = std::uint32_t;
  using value_type = default_color_type;
  using reference = default_color_type;
  using category = read_write_property_map_tag;
};
template <>
struct property_traits<kavelo::itineraires::CartePoids> {
  using key_type = kavelo::itineraires::ArcRecherche;
  using value_type = double;
  using reference = double;
  using category = readable_property_map_tag;
};
}  // namespace boost

namespace kavelo::itineraires {
namespace {

double get(const CarteDistance& m, std::uint32_t v) {
  const Etiquette& l = m.espace->etiquettes[v];
  if (l.generation != m.espace->generation) return kInfini;
  return m.cout ? l.cout : l.distance;
}
void put(const CarteDistance& m, std::uint32_t v, double d) {
  Etiquette& l = marquer(*m.espace, v);
  (m.cout ? l.cout : l.distance) = d;
}
boost::default_color_type get(const CarteCouleur& m, std::uint32_t v) {
  const Etiquette& l = m.espace->etiquettes[v];
  if (l.generation != m.espace->generation) return boost::white_color;
  return static_cast<boost::default_color_type>(l.couleur);
}
void put(const CarteCouleur& m, std::uint32_t v, boost::default_color_type c) {
  marquer(*m.espace, v).couleur = static_cast<std::uint8_t>(c);
}
double get(const CartePoids& m, const ArcRecherche& e) {
  if (e.code >= kVirtuel) return m.vue->virtuels[e.code - kVirtuel].cout;
  const Troncon& t = m.vue->g->troncon(troncon_arc(e.code));
  return m.vue->couts->cout(t, t.longueur_m);
}

// The arc that reached each vertex, kept in its label.
template <class Base>
struct Enregistreur : Base {
  EspaceRecherche* espace;
  explicit Enregistreur(EspaceRecherche* e) : espace(e) {}
  template <class G>
  void edge_relaxed(const ArcRecherche& e, const G& g) {
    Etiquette& l = marquer(*espace, target(e, g));
    l.arc_precedent = e.code;
    l.origine_precedente = e.source;
  }
};

struct Arrivee {};  // the goal is reached: ends the search from its visitor

struct VisiteurAStar : Enregistreur<boost::default_astar_visitor> {
  std::uint32_t but;
  VisiteurAStar(EspaceRecherche* e, std::uint32_t b) : Enregistreur(e), but(b) {}
  template <class G>
  void examine_vertex(std::uint32_t u, const G&) {
    if (u == but) throw Arrivee{};
  }
};

struct Limite {};  // the time bound is passed

struct VisiteurDijkstra : Enregistreur<boost::default_dijkstra_visitor> {
  double limite;
  VisiteurDijkstra(EspaceRecherche* e, double l) : Enregistreur(e), limite(l) {}
  template <class G>
  void examine_vertex(std::uint32_t u, const G&) {
    if (get(CarteDistance{espace, false}, u) > limite) throw Limite{};
  }
};

struct Heuristique : boost::astar_heuristic<GrapheFiltre, double> {
  const VueRecherche* vue;
  double lat_but, lon_but;
  double par_m;
  Heuristique(const VueRecherche* v, double la, double lo, double p) : vue(v), lat_but(la), lon_but(lo), par_m(p) {}
  double operator()(std::uint32_t u) const {
    if (u >= vue->n) return 0;
    const PointGraphe& p = vue->g->noeud(u);
    return distance_m(degres(p.lat_e7), degres(p.lon_e7), lat_but, lon_but) * par_m;
  }
};

Passage passage_partiel(const Graphe& g, const Couts& c, std::uint32_t i, double depuis, double jusqua) {
  const Troncon& t = g.troncon(i);
  Passage p;
  p.troncon = i;
  p.inverse = jusqua < depuis;
  p.depuis_m = depuis;
  p.jusqua_m = jusqua;
  p.longueur_m = std::abs(jusqua - depuis);
  p.duree_s = c.duree_s(t, p.longueur_m);
  return p;
}

void ajouter_virtuel(VueRecherche& vue, std::uint32_t source, std::uint32_t cible, Passage p) {
  const Troncon& t = vue.g->troncon(p.troncon);
  const double cout = vue.couts->cout(t, p.longueur_m);
  vue.virtuels.push_back({source, cible, p, cout});
}

// The arcs from the start to the ends of its segment, and from the ends of
// the goal's segment to the goal (or straight along one segment).
void relier(VueRecherche& vue, const PointAccroche& depart, const PointAccroche* arrivee) {
  const Graphe& g = *vue.g;
  const Couts& c = *vue.couts;
  const Troncon& td = g.troncon(depart.troncon);
  // A point on a junction is that junction, whichever way its segment runs.
  constexpr double kSurJonction = 0.01;
  if (depart.le_long_m <= kSurJonction) {
    ajouter_virtuel(vue, vue.depart(), td.a, passage_partiel(g, c, depart.troncon, 0, 0));
  } else if (depart.le_long_m >= td.longueur_m - kSurJonction) {
    ajouter_virtuel(vue, vue.depart(), td.b, passage_partiel(g, c, depart.troncon, td.longueur_m, td.longueur_m));
  }
  if (c.ouvert(td, true)) ajouter_virtuel(vue, vue.depart(), td.a, passage_partiel(g, c, depart.troncon, depart.le_long_m, 0));
  if (c.ouvert(td, false)) {
    ajouter_virtuel(vue, vue.depart(), td.b, passage_partiel(g, c, depart.troncon, depart.le_long_m, td.longueur_m));
  }
  if (arrivee == nullptr) return;
  const Troncon& ta = g.troncon(arrivee->troncon);
  if (arrivee->le_long_m <= kSurJonction) {
    ajouter_virtuel(vue, ta.a, vue.arrivee(), passage_partiel(g, c, arrivee->troncon, 0, 0));
  } else if (arrivee->le_long_m >= ta.longueur_m - kSurJonction) {
    ajouter_virtuel(vue, ta.b, vue.arrivee(), passage_partiel(g, c, arrivee->troncon, ta.longueur_m, ta.longueur_m));
  }
  if (c.ouvert(ta, false)) {
    ajouter_virtuel(vue, ta.a, vue.arrivee(), passage_partiel(g, c, arrivee->troncon, 0, arrivee->le_long_m));
  }
  if (c.ouvert(ta, true)) {
    ajouter_virtuel(vue, ta.b, vue.arrivee(),
                    passage_partiel(g, c, arrivee->troncon, ta.longueur_m, arrivee->le_long_m));
  }
  if (arrivee->troncon == depart.troncon) {
    const bool avant = arrivee->le_long_m >= depart.le_long_m;
    if (c.ouvert(td, !avant)) {
      ajouter_virtuel(vue, vue.depart(), vue.arrivee(),
                      passage_partiel(g, c, depart.troncon, depart.le_long_m, arrivee->le_long_m));
    }
  }
}

Passage passage_arc(const VueRecherche& vue, std::uint32_t code) {
  if (code >= kVirtuel) return vue.virtuels[code - kVirtuel].passage;
  const std::uint32_t i = troncon_arc(code);
  const Troncon& t = vue.g->troncon(i);
  const bool inverse = arc_inverse(code);
  return passage_partiel(*vue.g, *vue.couts, i, inverse ? t.longueur_m : 0, inverse ? 0 : t.longueur_m);
}

}  // namespace

std::optional<Chemin> chercher_chemin(const Graphe& g, const Couts& couts, const Exclusions& exclus,
                                      const PointAccroche& depart, const PointAccroche& arrivee,
                                      EspaceRecherche& espace) {
  VueRecherche vue{&g, &couts, g.nb_noeuds(), {}};
  relier(vue, depart, &arrivee);
  const GrapheFiltre filtre(vue, FiltreArcs{&vue, &exclus});
  espace.commencer(vue.n + 2);
  const CarteDistance distance{&espace, false};
  const CarteDistance cout{&espace, true};
  const CarteCouleur couleur{&espace};
  const Heuristique h(&vue, arrivee.lat, arrivee.lon, couts.cout_min_par_m(g.entete().vitesse_max_kmh, g.a_des_ferries()));
  put(distance, vue.depart(), 0.0);
  put(cout, vue.depart(), h(vue.depart()));
  bool atteint = false;
  try {
    boost::astar_search_no_init(filtre, vue.depart(), h, VisiteurAStar(&espace, vue.arrivee()),
                                boost::dummy_property_map(), cout, distance, CartePoids{&vue}, couleur,
                                boost::typed_identity_property_map<std::uint32_t>(), std::less<double>(),
                                boost::closed_plus<double>(kInfini), kInfini, 0.0);
  } catch (const Arrivee&) {
    atteint = true;
  }
  if (!atteint) return std::nullopt;
  Chemin chemin;
  chemin.cout = get(distance, vue.arrivee());
  for (std::uint32_t v = vue.arrivee(); v != vue.depart();) {
    const Etiquette& l = espace.etiquettes[v];
    chemin.passages.push_back(passage_arc(vue, l.arc_precedent));
    v = l.origine_precedente;
    if (chemin.passages.size() > static_cast<std::size_t>(vue.n) + 2) return std::nullopt;  // never: a cycle
  }
  std::reverse(chemin.passages.begin(), chemin.passages.end());
  // A point snapped onto a junction starts (or ends) with an empty piece of
  // the segment it was snapped to: not a way the path takes.
  auto vide = [](const Passage& p) { return p.longueur_m < 0.01; };
  while (chemin.passages.size() > 1 && vide(chemin.passages.front())) chemin.passages.erase(chemin.passages.begin());
  while (chemin.passages.size() > 1 && vide(chemin.passages.back())) chemin.passages.pop_back();
  return chemin;
}

PointsAtteints points_atteints(const Graphe& g, const Couts& couts, const Exclusions& exclus,
                               const PointAccroche& depart, double limite_s, EspaceRecherche& espace) {
  VueRecherche vue{&g, &couts, g.nb_noeuds(), {}};
  relier(vue, depart, nullptr);
  const GrapheFiltre filtre(vue, FiltreArcs{&vue, &exclus});
  espace.commencer(vue.n + 2);
  const CarteDistance distance{&espace, false};
  put(distance, vue.depart(), 0.0);
  try {
    boost::dijkstra_shortest_paths_no_init(
        filtre, vue.depart(), boost::dummy_property_map(), distance, CartePoids{&vue},
        boost::typed_identity_property_map<std::uint32_t>(), std::less<double>(),
        boost::closed_plus<double>(kInfini), 0.0, VisiteurDijkstra(&espace, limite_s), CarteCouleur{&espace});
  } catch (const Limite&) {
  }
  PointsAtteints atteints;
  atteints.bord.emplace_back(depart.lat, depart.lon);
  const CartePoids poids{&vue};
  const FiltreArcs ouvert{&vue, &exclus};
  const std::vector<std::uint32_t> touches = espace.touches;
  for (const std::uint32_t u : touches) {
    const double du = get(distance, u);
    if (!(du <= limite_s)) continue;
    std::size_t sorties = 0;
    bool partielle = false;
    for (auto [it, fin] = out_edges(u, vue); it != fin; ++it) {
      const ArcRecherche e = *it;
      if (!ouvert(e)) continue;
      const double w = get(poids, e);
      const Passage p = passage_arc(vue, e.code);
      const Troncon& t = g.troncon(p.troncon);
      // How far along the passage the time lasts.
      const double part = w > 0 ? std::min(1.0, (limite_s - du) / w) : 1.0;
      const double jusqua = p.depuis_m + part * (p.jusqua_m - p.depuis_m);
      ++sorties;
      if (part < 1.0) partielle = true;
      auto& destination = part < 1.0 ? atteints.bord : atteints.interieur;
      // The shape points passed, then where the time runs out.
      const auto forme = g.forme(t);
      double le_long = 0;
      for (std::size_t k = 0; k + 1 < forme.size(); ++k) {
        le_long += longueur_morceau(forme[k], forme[k + 1]);
        const bool passe = p.inverse ? (le_long <= p.depuis_m && le_long >= jusqua)
                                     : (le_long >= p.depuis_m && le_long <= jusqua);
        if (passe && k + 2 < forme.size()) {
          destination.emplace_back(degres(forme[k + 1].lat_e7), degres(forme[k + 1].lon_e7));
        }
      }
      if (part < 1.0) atteints.bord.push_back(position_le_long(g, t, jusqua));
    }
    // A dead end, or a junction some way leaves unfinished, lies on the edge.
    const bool au_bord = sorties <= 1 || partielle;
    if (u < vue.n) {
      (au_bord ? atteints.bord : atteints.interieur).emplace_back(degres(g.noeud(u).lat_e7), degres(g.noeud(u).lon_e7));
    }
  }
  return atteints;
}

}  // namespace kavelo::itineraires
