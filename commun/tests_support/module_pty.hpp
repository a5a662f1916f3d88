#pragma once
// The mesh module stand-in of the tests on a socat pty pair: the station
// opens one end (`port`), the stand-in (radio/tests/outils/module_simule.py)
// holds the other, takes its orders from a FIFO and records every ToRadio
// it reads as one JSON line of its journal. Both are started and stopped by
// their own process ids.

#include <chrono>
#include <thread>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "processus_enfant.hpp"

namespace kavelo::test {

class ModulePty {
 public:
  // In `dossier`, under names of its own; `config` overrides the stand-in's
  // defaults (see CONFIG_DEFAUT in module_simule.py).
  ModulePty(const std::filesystem::path& dossier, const nlohmann::json& config = nlohmann::json::object());
  ~ModulePty();
  ModulePty(const ModulePty&) = delete;
  ModulePty& operator=(const ModulePty&) = delete;

  bool pret() const { return pret_; }
  // The end the station opens.
  const std::filesystem::path& port() const { return port_; }
  // One order to the stand-in.
  void ordre(const nlohmann::json& o);
  // Every entry of its journal so far.
  std::vector<nlohmann::json> journal() const;
  // The ToRadio entries, waiting (up to `delai`) until `condition` holds on them.
  template <class F>
  std::vector<nlohmann::json> attendre(F condition, std::chrono::milliseconds delai = std::chrono::seconds(20)) const {
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
      auto entrees = journal();
      if (condition(entrees) || std::chrono::steady_clock::now() >= fin) return entrees;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // The pulled cable: socat and the stand-in killed, the names gone.
  void debrancher();
  // socat and a stand-in started again under the same names.
  bool rebrancher(const nlohmann::json& config = nlohmann::json::object());
  std::string erreurs() const;

 private:
  bool demarrer(const nlohmann::json& config);
  std::filesystem::path dossier_;
  std::filesystem::path port_;
  std::filesystem::path autre_;
  std::filesystem::path controle_;
  std::filesystem::path journal_;
  std::unique_ptr<ProcessusEnfant> socat_;
  std::unique_ptr<ProcessusEnfant> module_;
  int fd_controle_ = -1;
  bool pret_ = false;
};

}  // namespace kavelo::test
