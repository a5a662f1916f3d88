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

// Code lengths, in Unicode characters once trimmed: every code, and the
// lock code on a computer.
inline constexpr std::size_t kLongueurCodeMin = 4;
inline constexpr std::size_t kLongueurCodeMax = 64;
inline constexpr std::size_t kLongueurCodeOrdinateur = 8;

// The rule every code obeys: 4 to 64 characters once trimmed.
Resultat<void> valider_code(std::string_view code);
// The lock code on a computer: at least 8 characters once trimmed.
Resultat<void> valider_code_ordinateur(std::string_view code);

// True when one trimmed code is the beginning of the other and they differ:
// typed one Enter too early, the longer would count as the shorter.
bool codes_prefixes(std::string_view un, std::string_view autre);
Refus refus_codes_prefixes();

// Hashes a code (already trimmed by the caller) with a fresh 16-byte salt.
Resultat<std::string> hacher_code(std::string_view code);

// True when the code matches the stored PHC string. Never fails: no string,
// a string that does not parse or parameters out of range all give false.
// The parameters come from the string, so older strings still verify.
bool verifier_code(std::string_view code, const std::optional<std::string>& phc);

// The duress check: verifier_code at the cost of one Argon2id computation
// whatever is stored, so that the time of a wrong attempt does not tell
// whether a duress code exists. Without a usable string it works on a fixed
// stand-in and gives false.
bool verifier_contrainte(std::string_view code, const std::optional<std::string>& phc);

// Argon2id computations made by this process (hashes, checks, seals): what
// an attempt costs, counted rather than timed.
std::uint64_t calculs_argon2();
void compter_calcul_argon2();

// Seconds to wait after the `erreurs`-th consecutive failure: none for the
// first two, then 30 s doubling at each failure, at most 3600 s.
std::uint64_t attente_apres_echecs(std::uint32_t erreurs);

// Whole seconds (rounded up) left before `prochain_ms`, counted at most up to
// one hour; 0 when that instant is not later than `maintenant`.
std::uint64_t secondes_avant(std::uint64_t prochain_ms, std::uint64_t maintenant);

// The next attempt brought back within the longest wait of the rule: a clock
// set back must not turn a short wait into months.
std::uint64_t borner_prochain_essai(std::uint64_t prochain_ms, std::uint64_t maintenant);

// The system clock in milliseconds since 1970; a clock set earlier gives 0.
std::uint64_t maintenant_ms();

}  // namespace kavelo::moteur
