#pragma once
// A long-lived helper program spoken to in JSON lines: one request written
// to its standard input, one answer read from its standard output. One
// process serves a whole test, however many requests it makes.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "processus_enfant.hpp"

namespace kavelo::test {

class DialogueJson {
 public:
  DialogueJson(const std::vector<std::string>& commande,
               const std::vector<std::pair<std::string, std::string>>& environnement = {});
  // The answer; a null value (and a test failure) when none comes in time.
  nlohmann::json demander(const nlohmann::json& requete,
                          std::chrono::milliseconds delai = std::chrono::seconds(60));
  pid_t pid() const { return processus_->pid(); }

 private:
  std::unique_ptr<ProcessusEnfant> processus_;
};

// The independent peer of the local-network protocols
// (moteur/tests/reseau_local/pair_independant.py), run after `prefixe`
// (a network namespace's "ip netns exec <ns>", or nothing).
std::unique_ptr<DialogueJson> lancer_pair_independant(const std::vector<std::string>& prefixe = {});

// The source tree, given to the tests by CTest.
std::string dossier_source();

}  // namespace kavelo::test
