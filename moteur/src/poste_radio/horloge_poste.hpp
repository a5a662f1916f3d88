#pragma once
// The one clock of the radio link and its loops: the wall clock and every
// wait on the command channel. Tests set their own and step through time.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "poste_radio/commande_poste.hpp"

namespace kavelo::moteur::poste_radio {

class HorlogePoste {
 public:
  virtual ~HorlogePoste() = default;
  // Milliseconds since 1970 (0 before it).
  virtual std::uint64_t maintenant_ms() = 0;
  // The next command within `delai_ms`, a time-out, or the closed channel.
  virtual CanalPoste::Recu attendre_commande(CanalPoste::Recepteur& recepteur,
                                             std::uint64_t delai_ms) = 0;
};

// The wall clock and real waits.
HorlogePoste& horloge_systeme();

// A clock that moves only when told to or when something waits on it: a
// wait with no command queued moves it by the whole delay at once.
class HorlogeManuelle : public HorlogePoste {
 public:
  explicit HorlogeManuelle(std::uint64_t depart_ms) : maintenant_(depart_ms) {}
  std::uint64_t maintenant_ms() override { return maintenant_.load(); }
  void avancer(std::uint64_t ms) { maintenant_ += ms; }
  void regler(std::uint64_t ms) { maintenant_ = ms; }
  CanalPoste::Recu attendre_commande(CanalPoste::Recepteur& recepteur,
                                     std::uint64_t delai_ms) override;
  // The delays waited for, in order.
  std::vector<std::uint64_t> attentes() const {
    std::lock_guard v(verrou_);
    return attentes_;
  }

 private:
  std::atomic<std::uint64_t> maintenant_;
  mutable std::mutex verrou_;
  std::vector<std::uint64_t> attentes_;
};

}  // namespace kavelo::moteur::poste_radio
