#pragma once
// The process-wide interface language: French until the page says otherwise.

#include <atomic>
#include <string_view>

namespace kavelo {

// False for French, true for English. Written only by the command that sets
// the language; read by whoever produces a bilingual text, at that moment.
extern std::atomic<bool> anglais_actif;

inline bool anglais() { return anglais_actif.load(std::memory_order_relaxed); }

// True when the text, trimmed of Unicode white space at both ends, is "fr"
// in any letter case; every other text chooses English.
bool langue_est_francais(std::string_view langue);

// Sets the interface language from the page's text.
void choisir_langue(std::string_view langue);

}  // namespace kavelo
