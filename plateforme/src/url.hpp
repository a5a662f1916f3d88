#pragma once
// Pieces of URLs as the shell receives them: the decoding shared with the
// engine (commun/pourcent.hpp).

#include "pourcent.hpp"
#include "texte_unicode.hpp"

namespace kavelo::plateforme {

using ::kavelo::decoder_pourcent;
using ::kavelo::utf8_avec_remplacement;

}  // namespace kavelo::plateforme
