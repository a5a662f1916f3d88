#pragma once
// The positions the station may broadcast, one slot per source, and the
// handle of the GPS reader that fills one of them. Both are shared between
// the radio state and the location service; the location service creates
// them and runs the reader.

#include "erreur.hpp"
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kavelo::moteur::poste_radio {

enum class SourcePosition : std::uint8_t { Gps, Appareil, Module, Manuelle };

struct PositionConnue {
  std::optional<double> altitude_m;
  std::optional<double> precision_m;
  std::optional<double> vitesse_ms;
  std::optional<double> cap_deg;
  double latitude = 0;
  double longitude = 0;
  std::uint64_t le_ms = 0;
  std::optional<std::uint8_t> satellites;
  SourcePosition source = SourcePosition::Gps;
};

// The last report of each source, and what the GPS reader says of its port.
struct EtatPositions {
  std::mutex verrou;
  std::optional<PositionConnue> gps;
  std::optional<PositionConnue> appareil;
  std::optional<PositionConnue> module;
  std::string port_gps;
  std::optional<Refus> erreur_gps;  // read in the page's language
};

// The GPS reader slot: its stop flag and its thread, when one runs.
struct LecteurGps {
  std::mutex verrou;
  std::shared_ptr<std::atomic<bool>> arret;
  // Raised by the reader's thread as it ends, so that a reader that has
  // stopped by itself is known without waiting for it.
  std::shared_ptr<std::atomic<bool>> fini;
  std::thread fil;

  LecteurGps() = default;
  LecteurGps(const LecteurGps&) = delete;
  LecteurGps& operator=(const LecteurGps&) = delete;
  // A reader still running when the last holder lets go is stopped and
  // waited for: a thread left joinable would end the process.
  ~LecteurGps() {
    if (!fil.joinable()) return;
    if (arret) arret->store(true);
    fil.join();
  }
};

}  // namespace kavelo::moteur::poste_radio
