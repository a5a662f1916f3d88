#pragma once
// The tests' variables: TEMBRA_CLE_PAQUETS (the package publisher's key),
// TEMBRA_SERVEUR_PACKS (the pack server) and TEMBRA_CLE_GROUPE_WIFI (the
// radio group's Wi-Fi key). Only the tests' programs read them: those that
// link the object library `kavelo_variables_essais` (app/shell/essais/),
// such as build/tembra_pont_essais. The household's programs, tembra_app and
// tembra_pont, never do, whatever their environment or build type, so that
// nothing outside the build replaces a signer or a setting of the publisher.

namespace kavelo::app {

// Whether this program is one of the tests': false unless the tests' object
// library is linked into it.
bool programme_des_essais();

// The variable's value in a tests' program, else none.
const char* variable_essai(const char* nom);

}  // namespace kavelo::app
