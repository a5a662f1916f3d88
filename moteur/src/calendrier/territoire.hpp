#pragma once
// The household's territory: it chooses the wording, the figures and the
// cited sources of the recommended lists and guides. It is kept as its code
// under the settings key "territoire"; France when none is set.

#include <optional>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

enum class Territoire { France, EtatsUnis, RoyaumeUni };

inline constexpr std::string_view kCleTerritoire = "territoire";

// "fr", "us" or "uk".
std::string_view code_territoire(Territoire territoire);

// The territory of a code: white space around it removed, letter case
// ignored; none for any other text.
std::optional<Territoire> territoire_depuis_code(std::string_view code);

// The household's territory, read anew at each call (the caller holds the
// household lock); a missing setting or an unknown code gives France. Only
// the database's error of the reading is reported.
Resultat<Territoire> territoire_du_foyer(Base& base);

}  // namespace kavelo::moteur
