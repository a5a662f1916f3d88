#pragma once
// How the household plans to face a crisis (its conducts) and its special
// needs: two settings kept as lists of known keys. The conducts steer the
// equipment review; the special needs steer which check-list tasks apply.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The conduct keys, in their fixed order.
inline constexpr std::array<std::string_view, 3> kConduites = {"rester", "vehicule", "a-pied"};

struct ConduitesFoyer {
  std::vector<std::string> conduites;
  bool choisies = false;  // the household has stored a choice
};

// The stored conducts; `rester`, `a-pied` not chosen when nothing is stored.
Resultat<ConduitesFoyer> lire_conduites(Base& base);

// Stores the conducts in their fixed order, each once. Refuses an unknown key
// (case matters) before an empty list, and writes nothing then.
Resultat<void> definir_conduites(Base& base, std::span<const std::string> conduites);

// Stores the special needs (none deletes the setting), then re-seeds the
// check-list of every place. An unknown key is refused before any write.
Resultat<void> definir_besoins_particuliers(Base& base, std::span<const std::string> besoins);

}  // namespace kavelo::moteur
