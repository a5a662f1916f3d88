#include "relief/terrain.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>

namespace kavelo::moteur {

namespace {

constexpr double kRadiansParDegre = 0.017453292519943295;
constexpr double kDeuxPi = 2.0 * std::numbers::pi;
constexpr std::size_t kPointsMaxCourbes = 250000;
// Levels traced at most: 10 km of relief at the finest interval, more than
// any terrain holds. Each level scans the whole grid, and a damaged tile
// spanning the samples' 65 km would otherwise cost thousands of scans.
constexpr std::size_t kNiveauxMaxCourbes = 2000;
constexpr double kAbaissementVue = 14865687.2;
constexpr std::int8_t kSansValeur = -128;

// The crossing's slot in the flat index: two per node (horizontal, vertical).
std::size_t rang_arete(const GrilleAltitudes& g, const AreteGrille& a) {
  return static_cast<std::size_t>((a.ligne * g.colonnes + a.colonne) * 2 + (a.verticale ? 1 : 0));
}

}  // namespace

GrilleAltitudes grille_courbes(Relief& relief, const std::array<double, 4>& emprise) {
  const auto [ouest, sud, est, nord] = emprise;
  const double w = std::max(std::cos((sud + nord) / 2 * kRadiansParDegre), 0.05);
  const double ew = (est - ouest) / kDegresParMetre * w;
  const double ns = (nord - sud) / kDegresParMetre;
  const double pas = std::max(std::max(ew, ns) / 360.0, 30.0);
  GrilleAltitudes g;
  g.ouest = ouest;
  g.nord = nord;
  g.pas_lat = pas * kDegresParMetre;
  g.pas_lon = g.pas_lat / w;
  g.colonnes = static_cast<std::uint64_t>(std::ceil((est - ouest) / g.pas_lon)) + 1;
  g.lignes = static_cast<std::uint64_t>(std::ceil((nord - sud) / g.pas_lat)) + 1;
  g.valeurs.assign(g.lignes * g.colonnes, std::numeric_limits<double>::quiet_NaN());
  LecteurRelief lecteur(relief);
  for (std::uint64_t r = 0; r < g.lignes; ++r) {
    const double lat = nord - static_cast<double>(r) * g.pas_lat;
    for (std::uint64_t c = 0; c < g.colonnes; ++c) {
      if (auto h = altitude_relief(lecteur, lat, ouest + static_cast<double>(c) * g.pas_lon))
        g.valeurs[r * g.colonnes + c] = *h;
    }
  }
  return g;
}

std::vector<SegmentCourbe> segments_niveau(const GrilleAltitudes& g, double niveau) {
  std::vector<SegmentCourbe> segments;
  for (std::uint64_t r = 0; r + 1 < g.lignes; ++r) {
    for (std::uint64_t c = 0; c + 1 < g.colonnes; ++c) {
      const double tl = g.valeur(r, c), tr = g.valeur(r, c + 1);
      const double bl = g.valeur(r + 1, c), br = g.valeur(r + 1, c + 1);
      if (std::isnan(tl) || std::isnan(tr) || std::isnan(bl) || std::isnan(br)) continue;
      const int cas = (tl >= niveau ? 1 : 0) + (tr >= niveau ? 2 : 0) + (br >= niveau ? 4 : 0) +
                      (bl >= niveau ? 8 : 0);
      const AreteGrille haut{r, c, false}, droite{r, c + 1, true}, bas{r + 1, c, false},
          gauche{r, c, true};
      auto ajouter = [&](AreteGrille a, AreteGrille b) { segments.push_back({a, b}); };
      switch (cas) {
        case 1: case 14: ajouter(gauche, haut); break;
        case 2: case 13: ajouter(haut, droite); break;
        case 3: case 12: ajouter(gauche, droite); break;
        case 4: case 11: ajouter(droite, bas); break;
        case 6: case 9: ajouter(haut, bas); break;
        case 7: case 8: ajouter(gauche, bas); break;
        case 5: {
          if ((tl + tr + bl + br) / 4 >= niveau) {
            ajouter(gauche, bas);
            ajouter(haut, droite);
          } else {
            ajouter(gauche, haut);
            ajouter(droite, bas);
          }
          break;
        }
        case 10: {
          if ((tl + tr + bl + br) / 4 >= niveau) {
            ajouter(gauche, haut);
            ajouter(droite, bas);
          } else {
            ajouter(gauche, bas);
            ajouter(haut, droite);
          }
          break;
        }
        default: break;
      }
    }
  }
  return segments;
}

Refus refus_sans_relief_ici() {
  return Refus{"Pas de relief installé à cet endroit.", "No elevation data installed at this place."};
}

PointTerrain point_sur_arete(const GrilleAltitudes& g, double niveau, const AreteGrille& a) {
  const double va = g.valeur(a.ligne, a.colonne);
  const double vb = a.verticale ? g.valeur(a.ligne + 1, a.colonne) : g.valeur(a.ligne, a.colonne + 1);
  double t = 0.5;
  if (!(std::abs(vb - va) < 1e-9)) t = std::clamp((niveau - va) / (vb - va), 0.0, 1.0);
  const auto r = static_cast<double>(a.ligne);
  const auto c = static_cast<double>(a.colonne);
  if (a.verticale) return {g.ouest + c * g.pas_lon, g.nord - (r + t) * g.pas_lat};
  return {g.ouest + (c + t) * g.pas_lon, g.nord - r * g.pas_lat};
}

std::vector<std::vector<AreteGrille>> tracer_niveau(const GrilleAltitudes& g, double niveau) {
  const std::vector<SegmentCourbe> segments = segments_niveau(g, niveau);
  if (segments.empty()) return {};
  // At most two segments end at one crossing (the two cells beside its edge).
  constexpr std::uint32_t kAucun = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::array<std::uint32_t, 2>> index(g.lignes * g.colonnes * 2, {kAucun, kAucun});
  auto inscrire = [&](const AreteGrille& a, std::uint32_t s) {
    auto& places = index[rang_arete(g, a)];
    (places[0] == kAucun ? places[0] : places[1]) = s;
  };
  for (std::uint32_t s = 0; s < segments.size(); ++s) {
    inscrire(segments[s].first, s);
    inscrire(segments[s].second, s);
  }
  std::vector<bool> pris(segments.size(), false);
  auto suivant = [&](const AreteGrille& bout) -> std::optional<AreteGrille> {
    for (std::uint32_t s : index[rang_arete(g, bout)]) {
      if (s == kAucun || pris[s]) continue;
      pris[s] = true;
      return segments[s].first == bout ? segments[s].second : segments[s].first;
    }
    return std::nullopt;
  };
  std::vector<std::vector<AreteGrille>> lignes;
  for (std::uint32_t s = 0; s < segments.size(); ++s) {
    if (pris[s]) continue;
    pris[s] = true;
    std::deque<AreteGrille> ligne{segments[s].first, segments[s].second};
    while (auto autre = suivant(ligne.back())) ligne.push_back(*autre);
    while (auto autre = suivant(ligne.front())) ligne.push_front(*autre);
    if (ligne.size() >= 3) lignes.emplace_back(ligne.begin(), ligne.end());
  }
  return lignes;
}

std::vector<CourbeNiveau> calculer_courbes_niveau(Relief& relief, const std::array<double, 4>& emprise,
                                                  double equidistance_m) {
  const auto [ouest, sud, est, nord] = emprise;
  // Written so that NaN fails every test and answers nothing.
  if (!(equidistance_m >= 5) || !(est > ouest) || !(nord > sud)) return {};
  if (!std::isfinite(equidistance_m) || !std::isfinite(est - ouest) || !std::isfinite(nord - sud))
    return {};
  const GrilleAltitudes g = grille_courbes(relief, emprise);
  if (g.lignes < 2 || g.colonnes < 2) return {};
  double minimum = std::numeric_limits<double>::infinity();
  double maximum = -minimum;
  for (double v : g.valeurs) {
    if (std::isnan(v)) continue;
    minimum = std::min(minimum, v);
    maximum = std::max(maximum, v);
  }
  if (minimum > maximum) return {};
  std::vector<CourbeNiveau> courbes;
  std::size_t points = 0;
  std::size_t niveaux = 0;
  for (auto k = static_cast<std::int64_t>(std::ceil(std::max(minimum, 0.0) / equidistance_m));; ++k) {
    const double niveau = static_cast<double>(k) * equidistance_m;
    if (maximum < niveau || points >= kPointsMaxCourbes) break;
    if (niveau <= 0) continue;
    if (++niveaux > kNiveauxMaxCourbes) break;
    for (const auto& ligne : tracer_niveau(g, niveau)) {
      CourbeNiveau courbe{niveau, k % 5 == 0, {}};
      courbe.coordonnees.reserve(ligne.size());
      for (const auto& a : ligne) courbe.coordonnees.push_back(point_sur_arete(g, niveau, a));
      points += courbe.coordonnees.size();
      courbes.push_back(std::move(courbe));
    }
  }
  return courbes;
}

std::size_t travailleurs_rayons(std::size_t rayons) {
  std::size_t p = std::thread::hardware_concurrency();
  if (p == 0) p = 4;
  return std::max<std::size_t>(1, std::min(p, rayons));
}

Resultat<VueDepuisPoint> calculer_vue(Relief& relief, PointTerrain point, double hauteur_m,
                                      double hauteur_cible_m, double rayon_km) {
  std::optional<double> sol;
  {
    LecteurRelief lecteur(relief);
    sol = altitude_relief(lecteur, point.lat, point.lon);
  }
  if (!sol) return echec(Erreur(refus_sans_relief_ici()));
  double rayon = rayon_km * 1000.0;
  rayon = std::isnan(rayon) ? 500.0 : std::clamp(rayon, 500.0, 30000.0);
  const double pas = std::max(rayon / 400.0, 30.0);
  const auto c = static_cast<std::size_t>(std::ceil(rayon / pas));
  const auto rayons = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::ceil(kDeuxPi * rayon / (2 * pas))), 360, 2880);
  const double hauteur = std::isnan(hauteur_m) ? 0.0 : std::min(std::max(hauteur_m, 0.0), 200.0);
  const double oeil = *sol + hauteur;
  const double cos_lat = std::cos(point.lat * kRadiansParDegre);

  std::vector<std::vector<std::int8_t>> echantillons(rayons);
  auto balayer = [&](std::size_t debut, std::size_t fin) {
    LecteurRelief lecteur(relief);
    for (std::size_t j = debut; j < fin; ++j) {
      const double theta = static_cast<double>(j) * kDeuxPi / static_cast<double>(rayons);
      const double fn = std::cos(theta), fe = std::sin(theta);
      std::vector<std::int8_t> rayon_vu(c + 1);
      rayon_vu[0] = 1;
      double horizon = -std::numeric_limits<double>::infinity();
      for (std::size_t i = 1; i <= c; ++i) {
        const double d = static_cast<double>(i) * pas;
        const auto z = altitude_relief(lecteur, point.lat + fn * d * kDegresParMetre,
                                       point.lon + fe * d * kDegresParMetre / cos_lat);
        if (!z) {
          rayon_vu[i] = -1;
          continue;
        }
        const double zc = *z - d * d / kAbaissementVue;
        rayon_vu[i] = (zc + hauteur_cible_m - oeil) / d >= horizon ? 1 : 0;
        const double pente = (zc - oeil) / d;
        if (!std::isnan(pente)) horizon = std::max(horizon, pente);
      }
      echantillons[j] = std::move(rayon_vu);
    }
  };
  if (auto fait = repartir_rayons(rayons, balayer); !fait) return echec(std::move(fait.error()));

  const double cellule = std::max(2 * rayon / 600.0, 2 * pas);
  const auto n = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(2 * rayon / cellule)), 1, 600);
  VueDepuisPoint vue;
  vue.largeur = vue.hauteur = n;
  vue.vues.assign(n * n, kSansValeur);
  const double centre = static_cast<double>(n) * 0.5;
  std::size_t comptees = 0, vues = 0;
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t k = 0; k < n; ++k) {
      const double nord = (centre - static_cast<double>(r) - 0.5) * cellule;
      const double est = (static_cast<double>(k) + 0.5 - centre) * cellule;
      const double d = std::hypot(nord, est);
      if (d > rayon) continue;
      const auto s = static_cast<std::size_t>(std::round(d / pas));
      double a = std::fmod(std::atan2(est, nord), kDeuxPi);
      if (a < 0) a += kDeuxPi;
      const auto j = static_cast<std::size_t>(std::round(a / kDeuxPi * static_cast<double>(rayons))) % rayons;
      if (s >= echantillons[j].size() || echantillons[j][s] < 0) continue;
      vue.vues[r * n + k] = echantillons[j][s];
      ++comptees;
      vues += static_cast<std::size_t>(echantillons[j][s]);
    }
  }
  vue.altitude_observateur_m = std::round(*sol);
  vue.part_vue = comptees == 0 ? 0.0 : static_cast<double>(vues) / static_cast<double>(comptees);
  vue.pas_lat = cellule * kDegresParMetre;
  vue.pas_lon = vue.pas_lat / cos_lat;
  vue.nord_ouest = {point.lon - vue.pas_lon * centre, point.lat + vue.pas_lat * centre};
  return vue;
}

}  // namespace kavelo::moteur
