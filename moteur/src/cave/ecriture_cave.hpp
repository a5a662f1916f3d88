#pragma once
// Writing the cellar: wines and lots checked field by field in a fixed
// order before anything is written, and a wine entered with its first lot
// in one step, reusing the same wine when the cellar already has it. Every
// writer runs inside the caller's transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "cave/records_cave.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The colours, compared byte for byte.
inline constexpr std::string_view kCouleursVin[] = {"rouge", "blanc",     "rose",
                                                    "autre", "liquoreux", "effervescent"};

inline constexpr std::size_t kTexteCave = 200;
inline constexpr std::size_t kNotesCave = 2000;
inline constexpr std::int64_t kBouteillesMax = 10000;

// The text without white space around it, refused past `maximum` characters
// ("{libellé} : {maximum} caractères au plus.").
Resultat<std::string> verifier_texte(std::string_view texte, std::string_view libelle,
                                     std::string_view label, std::size_t maximum);

// A year from 1800 to 2200, or none.
Resultat<std::optional<std::int64_t>> verifier_annee(std::optional<std::int64_t> annee,
                                                     std::string_view libelle,
                                                     std::string_view label);

// A date YYYY-MM-DD (ten bytes, month 1 to 12, day 1 to 31) no later than
// tomorrow in UTC; today when absent or blank.
Resultat<std::string> verifier_date(const std::optional<std::string>& date,
                                    std::string_view libelle, std::string_view label);

// The bottles gone from a lot through its exits; 0 for an unknown lot.
Resultat<std::int64_t> bouteilles_sorties(Base& base, std::int64_t lot_id);

// The wine as it would be written: texts trimmed, "rouge" for no colour, 75
// cl for no size; refused with the first failing check.
Resultat<Vin> verifier_vin(const Vin& vin);

// Checks, then updates the wine (refused when no row has its id) or inserts
// it; gives its id.
Resultat<std::int64_t> ecrire_vin(Base& base, const Vin& vin);

// Checks (the place and its room, bottles, price, years, texts, date, wine),
// then updates the lot (never below the bottles gone) or inserts it; gives
// its id.
Resultat<std::int64_t> ecrire_lot_cave(Base& base, const LotCave& lot);

// A wine and a new lot of it: the wine is referenced by id, overwritten, or
// looked up among the stored ones (domain, cuvée and appellation without
// regard to ASCII case, colour, vintage and size) before it is inserted; a
// lot without any year takes the wine's latest window. Gives the lot's id.
Resultat<std::int64_t> entrer_en_cave(Base& base, const EntreeCave& entree);

}  // namespace kavelo::moteur
