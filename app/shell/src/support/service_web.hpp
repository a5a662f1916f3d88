#pragma once
// The maker's web service as this build reaches it (its host, this
// program's user agent and system words), and what the three services that
// post to it share: their clock and sleep, and their event to the page.

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "service_editeur.hpp"

namespace kavelo::app {

// The host comes from TEMBRA_HOTE_SERVICE when it is set, else from the
// build setting KAVELO_HOTE_SERVICE (empty: no service is known and nothing
// is ever sent). The user agent is "Kavelo/<version>".
plateforme::ServiceEditeur service_editeur();

// This build's operating-system word ("linux") and, with its processor
// word, the system words of a support message ("linux x86_64").
std::string_view mot_plateforme();
std::string systeme_appareil();

// The clock of a service's thread, and its sleep, which answers false when
// the thread must end (asked to stop, or a test's clock that has run out).
struct HorlogeService {
  std::function<std::chrono::system_clock::time_point()> maintenant;
  std::function<bool(std::chrono::seconds, std::stop_token)> dormir;
};
HorlogeService horloge_systeme();

// Whole seconds and whole days since 1970-01-01 00:00 UTC, rounded down; 0
// for an instant before it.
std::uint64_t secondes_unix(std::chrono::system_clock::time_point instant);
std::uint64_t jour_unix(std::chrono::system_clock::time_point instant);

// Sends a page event with a null payload; a failure is dropped.
using EmetteurService = std::function<void(std::string_view nom)>;

}  // namespace kavelo::app
