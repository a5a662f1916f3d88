#pragma once
// The station's search for mesh modules over Bluetooth, for the choice of
// the module in the messaging settings, and the list's JSON form that the
// plug-in's own search shares.

#include <string>
#include <vector>

#include "bluetooth/bureau.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// [{"id":…,"nom":…,"rssi":-61|null,"appaire":null}, …], compact.
std::string ecrire_module_bluetooth_json(std::vector<bluetooth::ModuleTrouve> modules);

// `rechercher_modules_bluetooth`: a 5 s scan on the blocking pool.
void lancer_rechercher_modules_bluetooth(RequetePage requete);

}  // namespace kavelo::app
