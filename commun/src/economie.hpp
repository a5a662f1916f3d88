#pragma once
// The process-wide power-saving flag: true while power saving is in force.
// Set from the device settings; read without a lock by the radio station
// loops and the assistant's idle watchdog.

#include <atomic>

namespace kavelo {

extern std::atomic<bool> economie_active;

inline bool economie() {
  return economie_active.load(std::memory_order_relaxed);
}
inline void definir_economie(bool active) {
  economie_active.store(active, std::memory_order_relaxed);
}

}  // namespace kavelo
