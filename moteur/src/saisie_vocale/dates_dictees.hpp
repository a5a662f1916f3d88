#pragma once
// The expiry date a dictated sentence gives: a date in figures, a month and
// a year, a day with a month name, a bare year after an expiry word, or a
// delay from today ("dans 6 mois", "in two weeks").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "saisie_vocale/mots_dictes.hpp"

namespace kavelo::moteur::saisie_vocale {

// The first date of the sentence, YYYY-MM-DD; its words and the expiry words
// before it are then replaced by one separator token. None leaves the tokens
// as they were. `aujourd_hui` (YYYY-MM-DD) serves the delays only.
std::optional<std::string> trouver_date_dictee(std::vector<MotDicte>& mots, std::string_view aujourd_hui);

}  // namespace kavelo::moteur::saisie_vocale
