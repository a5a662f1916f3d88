#pragma once
// Saving a place whole (a new one or a replaced one) and deleting one. The
// save checks every field with a vocabulary or a date, then the buildings,
// rooms and roof, before it writes anything.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"

namespace kavelo::moteur {

// Writes the 18 base columns of the place's row: inserts it without id,
// updates it by id otherwise (an unknown id changes nothing here). Gives
// the place's id.
Resultat<std::int64_t> ecrire_ligne_habitation(Base& base, const Habitation& habitation,
                                               std::string_view expositions,
                                               const std::optional<std::string>& ramonage_le);

// Checks, then writes the place, its single main home, its rooms and
// buildings and its check-list; gives its id.
Resultat<std::int64_t> sauver_habitation(Base& base, const Habitation& habitation);

// Deletes a place; the schema deletes or detaches what belongs to it (its
// objects with their photos and codes, tasks, plans, maintenance records …).
// An unknown id is no error.
Resultat<void> supprimer_habitation(Base& base, std::int64_t id);

// A date of the last sweep or service: absent or blank gives none; otherwise
// the trimmed text must be YYYY-MM-DD (ten bytes, digits where digits go)
// naming a day at most tomorrow.
Resultat<std::optional<std::string>> verifier_date_passee(const std::optional<std::string>& date,
                                                          Refus (*invalide)(std::string_view),
                                                          const Refus& futur);

Refus refus_plan_illisible();

}  // namespace kavelo::moteur
