#pragma once
// The independent Python codec (outils/codec_radio.py) run once for a batch
// of requests, and the payloads written as the JSON values it speaks.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "message/contenu.hpp"
#include "message/transfert.hpp"
#include "message/trame_wifi.hpp"

namespace kavelo::radio::test {

// One answer per request, in order; fails the test when the codec cannot run.
std::vector<nlohmann::json> interroger_codec(const std::vector<nlohmann::json>& requetes);
// The same with the oracle of the mesh module's messages (oracle/, node).
std::vector<nlohmann::json> interroger_oracle(const std::vector<nlohmann::json>& requetes);

nlohmann::json en_json(const ContenuRadio& contenu);
nlohmann::json en_json(const TrameWifiGroupe& trame);
nlohmann::json en_json(const TrameTransfert& trame);
std::string en_hex(VueOctets octets);
Octets depuis_hex(const std::string& hex);

}  // namespace kavelo::radio::test
