#include "poste_radio/batterie_module.hpp"

#include <cmath>
#include <mutex>

#include "poste_radio/table_noeuds.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

void pousser_echantillon(HistoriqueBatterie& h, std::uint8_t charge, std::uint64_t maintenant_ms) {
  h.echantillons.emplace_back(maintenant_ms, charge);
  std::size_t vieux = 0;
  while (vieux < h.echantillons.size() &&
         maintenant_ms - h.echantillons[vieux].first > kDureeHistoriqueMs) {
    ++vieux;
  }
  if (h.echantillons.size() - vieux > kMaxEchantillonsBatterie) {
    vieux = h.echantillons.size() - kMaxEchantillonsBatterie;
  }
  h.echantillons.erase(h.echantillons.begin(),
                       h.echantillons.begin() + static_cast<std::ptrdiff_t>(vieux));
}

}  // namespace

bool noter_batterie_module(HistoriqueBatterie& h, std::optional<BatterieModule>& vue,
                           std::uint32_t noeud, const kavelo::radio::MesuresModule& mesures,
                           std::uint64_t maintenant_ms) {
  const bool utilisable = mesures.batterie.has_value() && !mesures.secteur;
  if (h.echantillons.empty()) {
    h.noeud = noeud;
    if (utilisable) pousser_echantillon(h, *mesures.batterie, maintenant_ms);
  } else {
    const auto& dernier = h.echantillons.back();
    const bool suite = utilisable && maintenant_ms >= dernier.first && h.noeud == noeud &&
                       *mesures.batterie < dernier.second + 3;
    if (suite) {
      pousser_echantillon(h, *mesures.batterie, maintenant_ms);
    } else {
      // Charging, another module, a clock gone back or mains power: the
      // rate of discharge starts again.
      h.echantillons.clear();
      h.noeud = noeud;
      if (utilisable) pousser_echantillon(h, *mesures.batterie, maintenant_ms);
    }
  }
  BatterieModule nouvelle;
  nouvelle.charge = mesures.batterie;
  nouvelle.secteur = mesures.secteur;
  nouvelle.tension_v = mesures.tension;
  nouvelle.le_ms = maintenant_ms;
  nouvelle.autonomie_min = estimer_autonomie(h);
  const bool change = !vue || vue->secteur != nouvelle.secteur || vue->charge != nouvelle.charge ||
                      vue->autonomie_min != nouvelle.autonomie_min;
  vue = nouvelle;
  return change;
}

std::optional<std::uint32_t> estimer_autonomie(const HistoriqueBatterie& h) {
  const auto& e = h.echantillons;
  if (e.empty()) return std::nullopt;
  if (e.back().first < e.front().first + 1'800'000) return std::nullopt;
  if (e.front().second < e.back().second + 3) return std::nullopt;
  const double debut = static_cast<double>(e.front().first);
  double sx = 0;
  double sy = 0;
  for (const auto& [t, charge] : e) {
    sx += (static_cast<double>(t) - debut) / 60'000.0;
    sy += charge;
  }
  const double n = static_cast<double>(e.size());
  const double mx = sx / n;
  const double my = sy / n;
  double sxy = 0;
  double sxx = 0;
  for (const auto& [t, charge] : e) {
    const double dx = (static_cast<double>(t) - debut) / 60'000.0 - mx;
    sxy += dx * (charge - my);
    sxx += dx * dx;
  }
  const double pente = sxy / sxx;
  if (!std::isfinite(pente) || pente >= 0) return std::nullopt;
  const double x_dernier = (static_cast<double>(e.back().first) - debut) / 60'000.0;
  const double charge = std::max(my + (x_dernier - mx) * pente, 0.0);
  const double minutes = charge / -pente;
  if (!(minutes <= 20'160)) return std::nullopt;
  return static_cast<std::uint32_t>(std::lround(minutes));
}

void noter_position_module(EtatPositions& positions, double latitude, double longitude,
                           double altitude, std::uint32_t heure_s, std::uint64_t maintenant_ms) {
  const std::uint64_t t = heure_rapportee_ms(heure_s, maintenant_ms);
  std::lock_guard verrou(positions.verrou);
  if (positions.module && positions.module->le_ms > t) return;
  PositionConnue p;
  p.altitude_m = altitude;
  p.latitude = latitude;
  p.longitude = longitude;
  p.le_ms = t;
  p.source = SourcePosition::Module;
  positions.module = p;
}

}  // namespace kavelo::moteur::poste_radio
