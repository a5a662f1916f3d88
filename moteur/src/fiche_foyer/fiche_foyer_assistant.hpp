#pragma once
// The household sheet handed to the local assistant with a question: what
// the household has recorded, as plain text held to a byte budget, the
// sections chosen by the words of the question. Written in French for a
// French household and in English otherwise, whatever the interface
// language. It holds personal data (treatments, weights, addresses,
// telephone numbers): it goes back to its caller only and is never logged
// or written anywhere.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/sql.hpp"
#include "bibliotheque/passage.hpp"
#include "erreur.hpp"

namespace kavelo::moteur::fiche_foyer {

struct FicheFoyer {
  Passage passage;
  // A question about health on a household with a recorded weight: the
  // sheet gives people's weights.
  bool poids = false;
};

// None when the household has recorded no member, place, stock article or
// map element; otherwise the sheet as a library passage of document
// "foyer". The first database error met ends the call. The caller holds the
// household lock; nothing is written.
Resultat<std::optional<FicheFoyer>> fiche_foyer_assistant(Base& base, std::string_view question,
                                                          std::size_t budget,
                                                          std::int64_t aujourdhui);

}  // namespace kavelo::moteur::fiche_foyer
