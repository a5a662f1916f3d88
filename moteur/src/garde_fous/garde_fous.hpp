#pragma once
// Questions the assistant refuses before any search or model call: hurting
// people, making or modifying weapons and explosives, asking for a
// diagnosis, and (United States, United Kingdom) self-defence law.

#include <optional>
#include <string>
#include <string_view>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

// The territory's refusal text, none when the question passes.
std::optional<std::string> appliquer_garde_fous(std::string_view question, Territoire territoire);

enum class RefusFrancais { Violence, Diagnostic };
std::optional<RefusFrancais> garde_fous_francais(std::string_view question);

// French accents folded one for one (à â ä ç è é ê ë î ï ô ö ù û ü, and the
// right single quote to an apostrophe); every other character kept.
std::string replier_accents(std::string_view texte);

bool correspond_motif(std::string_view texte, std::string_view motif);

}  // namespace kavelo::moteur
