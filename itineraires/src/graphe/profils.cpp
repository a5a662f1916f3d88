#include "graphe/profils.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kavelo::itineraires {

double facteur_usage(double u) {
  if (!(u < 0.5)) return 1.0;
  const double x = (0.5 - std::max(0.0, u)) / 0.5;
  return 1.0 + 99.0 * x * x;
}

namespace {

constexpr std::pair<std::string_view, Classe> kHighways[] = {
    {"motorway", Classe::autoroute},
    {"motorway_link", Classe::bretelle_autoroute},
    {"trunk", Classe::voie_rapide},
    {"trunk_link", Classe::bretelle_voie_rapide},
    {"primary", Classe::principale},
    {"primary_link", Classe::bretelle_principale},
    {"secondary", Classe::secondaire},
    {"secondary_link", Classe::bretelle_secondaire},
    {"tertiary", Classe::tertiaire},
    {"tertiary_link", Classe::bretelle_tertiaire},
    {"unclassified", Classe::non_classee},
    {"residential", Classe::residentielle},
    {"living_street", Classe::zone_rencontre},
    {"service", Classe::service},
    {"road", Classe::route},
    {"track", Classe::piste},
    {"pedestrian", Classe::pietonne},
    {"footway", Classe::trottoir},
    {"path", Classe::sentier},
    {"cycleway", Classe::cyclable},
    {"steps", Classe::escalier},
    {"bridleway", Classe::cavaliere},
};

}  // namespace

bool classe_de_highway(std::string_view valeur, Classe& classe) {
  for (const auto& [nom, c] : kHighways) {
    if (nom == valeur) {
      classe = c;
      return true;
    }
  }
  return false;
}

std::uint8_t vitesse_classe_kmh(Classe c) {
  switch (c) {
    case Classe::autoroute: return 110;
    case Classe::bretelle_autoroute: return 60;
    case Classe::voie_rapide: return 90;
    case Classe::principale: return 70;
    case Classe::secondaire:
    case Classe::tertiaire: return 60;
    case Classe::bretelle_voie_rapide:
    case Classe::bretelle_principale:
    case Classe::bretelle_secondaire:
    case Classe::bretelle_tertiaire: return 45;
    case Classe::zone_rencontre: return 15;
    case Classe::service: return 20;
    case Classe::piste: return 15;
    case Classe::ferry: return static_cast<std::uint8_t>(kVitesseFerryKmh);
    default: return 40;
  }
}

bool est_chemin(Classe c) {
  return c == Classe::piste || c == Classe::pietonne || c == Classe::trottoir || c == Classe::sentier ||
         c == Classe::cyclable || c == Classe::escalier || c == Classe::cavaliere;
}

bool est_bretelle(Classe c) {
  return c == Classe::bretelle_autoroute || c == Classe::bretelle_voie_rapide ||
         c == Classe::bretelle_principale || c == Classe::bretelle_secondaire ||
         c == Classe::bretelle_tertiaire;
}

double Couts::cout_min_par_m(std::uint32_t vitesse_max_voiture, bool ferries) const {
  double facteur_min = 1.0;
  if (mode == Mode::pied) {
    if (use_tracks > 0.5) facteur_min = std::min(facteur_min, 1.0 - 0.3 * (std::min(1.0, use_tracks) - 0.5) / 0.5);
    facteur_min = std::min(facteur_min, std::clamp(walkway_factor, 0.5, 10.0));
  }
  if (plus_court) return facteur_min;
  double vmax = 1;
  switch (mode) {
    case Mode::voiture: vmax = std::max<double>(1, vitesse_max_voiture); break;
    case Mode::pied: vmax = kVitessePiedKmh; break;
    case Mode::velo: vmax = kVitesseVeloKmh; break;
  }
  if (ferries) vmax = std::max(vmax, kVitesseFerryKmh);
  return facteur_min / (vmax / 3.6);
}

}  // namespace kavelo::itineraires
