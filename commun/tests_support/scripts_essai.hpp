#pragma once
// The tests' independent checkers of the radio formats, run once for a batch
// of JSON requests: the Python codec of the radio payloads and the oracle of
// the mesh module's messages (the published definitions, under node).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kavelo::test {

// One answer per request, in order; fails the test when the program cannot
// run. `script` is relative to the sources (KAVELO_SOURCE).
std::vector<nlohmann::json> interroger_script(const std::string& programme,
                                              const std::string& script,
                                              const std::vector<nlohmann::json>& requetes);

inline std::vector<nlohmann::json> interroger_codec_radio(const std::vector<nlohmann::json>& r) {
  return interroger_script("python3", "radio/tests/outils/codec_radio.py", r);
}
inline std::vector<nlohmann::json> interroger_oracle_maillage(const std::vector<nlohmann::json>& r) {
  return interroger_script("node", "radio/tests/oracle/oracle_maillage.mjs", r);
}

// The source tree (KAVELO_SOURCE, else the working folder).
std::string dossier_sources();

}  // namespace kavelo::test
