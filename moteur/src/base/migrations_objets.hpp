#pragma once
// Objects and rooms written by older versions: rooms without an identity of
// their own, object genres that were split, merged or retired, and boilers
// and stoves saved without a format.

#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The identity given to the room at `position` of a place whose stored rooms
// text is `pieces`: 32 lower-case hex digits of SHA-256, the same on every
// device that migrates the same text. `lieu`, the place's sync identity, is
// mixed in only where two places would otherwise give one uid.
std::string uid_piece_migree(std::string_view pieces, std::size_t position,
                             std::string_view lieu = {});

// Every room of every place gets a uid of its own; the objects that the
// equipment of the renamed rooms stands for are created. A place whose rooms
// text does not parse is left as it is.
Resultat<void> identifier_pieces(Base& base);

// Old genres to today's, in objects, their settings, targets and
// consumptions, the rooms' equipment and a few stock article names.
Resultat<void> migrer_genres_objets(Base& base);

// Boilers and stoves saved without a format take the place's.
Resultat<void> completer_formats_objets(Base& base);

// Retired genres become free objects named after what they were.
Resultat<void> retirer_genres(Base& base);

// The four above, in that order, with the journal suspended.
Resultat<void> migrer_donnees_objets(Base& base);

}  // namespace kavelo::moteur
