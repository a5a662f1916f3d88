#pragma once
// Pictures and files kept in the household database: their type is told by
// their first bytes only (they are never decoded or re-encoded), their size
// is bounded, and the rows holding them are deleted with SQLite's secure
// delete so that the old bytes do not linger in free pages of the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

inline constexpr std::size_t kTailleMaxImage = 1'048'576;     // 1 MiB
inline constexpr std::size_t kTailleMaxFichier = 20'971'520;  // 20 MiB

inline constexpr std::string_view kTypePdf = "application/pdf";

// "application/pdf", "image/jpeg", "image/png" or "image/webp" by the first
// bytes, PDF first; none for anything else.
std::optional<std::string_view> type_fichier(std::span<const std::uint8_t> octets);

// The same, for the three picture types only.
std::optional<std::string_view> type_image(std::span<const std::uint8_t> octets);

// Accepts a JPEG, PNG or WebP picture of at most 1 MiB; otherwise a refusal
// naming the picture by `label` ("Photo", "Miniature").
Resultat<void> verifier_image(std::span<const std::uint8_t> image, std::string_view label);

// Runs one deletion statement, ?1 bound to `id`, with secure delete on, and
// puts the connection's setting back afterwards whatever the outcome.
Resultat<void> supprimer_avec_effacement_sur(Base& base, std::string_view sql, std::int64_t id);

}  // namespace kavelo::moteur
