#pragma once
// The doses an answer states that no source carries. A dose passes when it
// repeats a dose of the question, or when a cited excerpt gives the same dose
// for the same substance. It never judges whether a dose is safe.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bibliotheque/passage.hpp"
#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

// `cites` are the excerpts the answer cites, the household sheet (document
// "foyer") included when cited: the sheet never vouches for a medicine's
// dose, only for a quantity tied to no substance ("500 g de riz").
// Each report is "{dose} ({substances})", or "{dose}" for a quantity tied to
// no substance. For the United Kingdom no library excerpt counts.
std::vector<std::string> verifier_doses(Territoire territoire, std::string_view reponse, std::string_view question,
                                        std::span<const Passage> cites);

// The dose patterns of the territory: quantity, optional range end, unit.
struct MotifsDoses;
const MotifsDoses& motifs_doses(Territoire territoire);

}  // namespace kavelo::moteur
