#pragma once
// Using stock and putting it back: each movement changes the article's
// quantity and is logged with the day in `consommations`, a put-back as a
// negative quantity, so that the use over a window is a plain sum.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// Logs `quantite` as asked and lowers the stock by it, never below 0; a
// negative quantity is logged as it is and raises the stock. An id that
// names no article fails on the log's foreign key.
Resultat<void> consommer(Base& base, std::int64_t id, double quantite);

// Adds `quantite` back (logged as its negative); refuses a quantity of 0 or
// less, or one that is not finite. The restocking date does not move.
Resultat<void> remettre(Base& base, std::int64_t id, double quantite);

}  // namespace kavelo::moteur
