#pragma once
// The checks of a reaction list written by the language model: one action
// per line, no unconditional call to the emergency services unless a
// priority asks for it, and the numbers the data does not hold.

#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

// Bullet lines and loose continuations joined to the numbered line above.
std::string regrouper_gestes(std::string_view texte);

// The line tells to call one of the territory's emergency numbers, with no
// negation or condition.
bool appelle_secours(std::string_view ligne, Territoire territoire);

// Those lines removed, the numbered ones left renumbered from 1.
std::string retirer_appels_secours(std::string_view texte, Territoire territoire);

// The list as the page shows it, partial or final: grouped, then the call
// lines removed unless a priority keyed "secours" asks for that call.
std::string mettre_en_forme_gestes(std::string_view texte, bool secours, Territoire territoire);

// Numbers of the list that neither the data nor the territory's emergency
// numbers hold; list numbers and citation marks do not count.
std::vector<std::string> nombres_ajoutes_reactions(Territoire territoire, std::string_view source,
                                                   std::string_view texte);

}  // namespace kavelo::moteur
