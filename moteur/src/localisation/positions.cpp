#include "localisation/positions.hpp"

#include <chrono>
#include <cmath>
#include <mutex>

namespace kavelo::moteur::localisation {

namespace {

std::uint64_t age(const PositionConnue& p, std::uint64_t maintenant) {
  return p.le_ms > maintenant ? 0 : maintenant - p.le_ms;
}

const char* texte_source(SourcePosition s) {
  switch (s) {
    case SourcePosition::Gps: return "gps";
    case SourcePosition::Appareil: return "appareil";
    case SourcePosition::Module: return "module";
    case SourcePosition::Manuelle: return "manuelle";
  }
  return "gps";
}

bool utile(const std::optional<double>& v) { return v && std::isfinite(*v); }

// An accuracy radius is usable when finite and not below zero; else absent.
bool precision_utile(const std::optional<double>& v) { return utile(v) && *v >= 0; }

}  // namespace

std::uint64_t maintenant_ms() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

Json ecrire_position_json(const PositionConnue& p) {
  Json j = Json::object();
  j["latitude"] = json_reel(p.latitude);
  j["longitude"] = json_reel(p.longitude);
  j["altitude_m"] = json_reel(p.altitude_m);
  j["le_ms"] = p.le_ms;
  j["source"] = texte_source(p.source);
  j["satellites"] = p.satellites ? Json(*p.satellites) : Json(nullptr);
  j["precision_m"] = json_reel(p.precision_m);
  j["vitesse_ms"] = json_reel(p.vitesse_ms);
  j["cap_deg"] = json_reel(p.cap_deg);
  return j;
}

std::optional<PositionConnue> position_courante(EtatPositions& positions,
                                                const PositionManuelle& manuelle,
                                                std::uint64_t maintenant) {
  {
    std::lock_guard verrou(positions.verrou);
    if (positions.gps && age(*positions.gps, maintenant) <= 30'000) return positions.gps;
    if (positions.appareil && age(*positions.appareil, maintenant) <= 120'000) return positions.appareil;
    if (positions.module && age(*positions.module, maintenant) <= 1'800'000) return positions.module;
    if (positions.appareil && age(*positions.appareil, maintenant) <= 900'000) return positions.appareil;
  }
  if (manuelle.latitude && manuelle.longitude) {
    PositionConnue p;
    p.latitude = *manuelle.latitude;
    p.longitude = *manuelle.longitude;
    p.le_ms = 0;
    p.source = SourcePosition::Manuelle;
    return p;
  }
  return std::nullopt;
}

bool enregistrer_position_appareil(EtatPositions& positions, const PositionAppareil& p,
                                   std::uint64_t maintenant) {
  if (!std::isfinite(p.latitude) || !std::isfinite(p.longitude) || std::fabs(p.latitude) > 90 ||
      std::fabs(p.longitude) > 180)
    return false;
  std::lock_guard verrou(positions.verrou);
  const auto& avant = positions.appareil;
  if (avant && age(*avant, maintenant) <= 120'000) {
    const bool precis_avant = avant->precision_m && *avant->precision_m <= 120;
    if (precision_utile(p.precision_m) && *p.precision_m > 120 && precis_avant) return false;
    if (age(*avant, maintenant) < 15'000) {
      constexpr double kRad = 0.017453292519943295;
      const double p1 = avant->latitude * kRad, p2 = p.latitude * kRad;
      const double dl = (p.longitude - avant->longitude) * kRad;
      const double h = std::sin((p2 - p1) / 2) * std::sin((p2 - p1) / 2) +
                       std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
      const double d = 12742017.6 * std::asin(std::sqrt(std::min(1.0, h)));
      const double v = d / std::max(static_cast<double>(age(*avant, maintenant)) / 1000.0, 0.05);
      const bool saut = d > 80 && v > 120;
      if (precision_utile(p.precision_m) && avant->precision_m && *p.precision_m < *avant->precision_m / 2) {
        if (saut && *avant->precision_m <= 40) return false;
      } else if (saut) {
        return false;
      }
    }
  }
  PositionConnue n;
  n.latitude = p.latitude;
  n.longitude = p.longitude;
  n.le_ms = maintenant;
  n.source = SourcePosition::Appareil;
  if (utile(p.altitude_m)) n.altitude_m = p.altitude_m;
  if (precision_utile(p.precision_m)) n.precision_m = std::fabs(*p.precision_m);
  if (utile(p.vitesse_ms) && *p.vitesse_ms >= 0) n.vitesse_ms = p.vitesse_ms;
  if (utile(p.cap_deg)) {
    double c = std::fmod(*p.cap_deg, 360.0);
    if (c < 0) c += 360.0;
    if (c >= 360.0) c = 0;
    n.cap_deg = c;
  }
  n.satellites = p.satellites;
  positions.appareil = n;
  return true;
}

void fusionner_fix_gps(EtatPositions& positions, const FixNmea& fix, std::uint64_t maintenant) {
  std::lock_guard verrou(positions.verrou);
  PositionConnue n;
  n.latitude = fix.latitude;
  n.longitude = fix.longitude;
  n.le_ms = maintenant;
  n.source = SourcePosition::Gps;
  const auto& avant = positions.gps;
  n.altitude_m = fix.altitude_m ? fix.altitude_m : (avant ? avant->altitude_m : std::nullopt);
  n.satellites = fix.satellites ? fix.satellites : (avant ? avant->satellites : std::nullopt);
  n.vitesse_ms = fix.vitesse_ms ? fix.vitesse_ms : (avant ? avant->vitesse_ms : std::nullopt);
  n.cap_deg = fix.cap_deg ? fix.cap_deg : (avant ? avant->cap_deg : std::nullopt);
  positions.gps = n;
}

}  // namespace kavelo::moteur::localisation
