#pragma once
// The pack server's base address: the build setting KAVELO_SERVEUR_PACKS,
// compiled into the catalogue. In the tests' programs alone, the variable
// TEMBRA_SERVEUR_PACKS replaces it when the program starts, for the
// catalogue's default server and the program's update endpoint alike.

#include <string>

namespace kavelo::app {

// With no trailing "/"; empty when the build names no server. Read once.
const std::string& adresse_serveur_packs();

}  // namespace kavelo::app
