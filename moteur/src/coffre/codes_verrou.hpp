#pragma once
// Lock and duress codes are never stored: only an Argon2id hash of each, as a
// PHC string "$argon2id$v=19$m=19456,t=2,p=1$<salt>$<hash>". Also the rule of
// the growing waits after wrong codes, shared by every command that checks one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur {

inline constexpr std::uint32_t kMemoireCodeKib = 19456;
inline constexpr std::uint32_t kPassesCode = 2;

// Hashes a code (already trimmed by the caller) with a fresh 16-byte salt.
Resultat<std::string> hacher_code(std::string_view code);

// True when the code matches the stored PHC string. Never fails: no string,
// a string that does not parse or parameters out of range all give false.
// The parameters come from the string, so older strings still verify.
bool verifier_code(std::string_view code, const std::optional<std::string>& phc);

// Seconds to wait after the `erreurs`-th consecutive failure: none for the
// first two, then 30 s doubling at each failure, at most 3600 s.
std::uint64_t attente_apres_echecs(std::uint32_t erreurs);

// Whole seconds (rounded up) left before `prochain_ms`, counted at most up to
// one hour; 0 when that instant is not later than `maintenant`.
std::uint64_t secondes_avant(std::uint64_t prochain_ms, std::uint64_t maintenant);

// The system clock in milliseconds since 1970; a clock set earlier gives 0.
std::uint64_t maintenant_ms();

}  // namespace kavelo::moteur
