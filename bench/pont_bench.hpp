#pragma once
// A tembra_pont child on a scratch data root for the benchmarks, stopped in
// order at the end of the run: the tests' bridge, which takes their
// throw-away keys from its environment.
#include <signal.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dossier_temporaire.hpp"
#include "processus_enfant.hpp"

namespace kavelo::bench {

struct Pont {
  kavelo::test::DossierTemporaire racine;
  std::unique_ptr<kavelo::test::ProcessusEnfant> processus;
  int port = 0;
  std::string jeton;
  // `preparer` fills the data root before the bridge starts.
  // `environnement`: variables of the bridge's own (a trusted authority…).
  explicit Pont(const std::function<void(const std::filesystem::path&)>& preparer = {},
                const std::vector<std::pair<std::string, std::string>>& environnement = {}) {
    if (preparer) preparer(racine.chemin());
    std::vector<std::pair<std::string, std::string>> variables{
        {"TEMBRA_RACINE", racine.chemin().string()},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus"}};
    variables.insert(variables.end(), environnement.begin(), environnement.end());
    std::string programme = KAVELO_BUILD_DIR;
    programme += "/tembra_pont_essais";  // appended: GCC 12 warns falsely on a temporary's operator+
    processus = std::make_unique<kavelo::test::ProcessusEnfant>(programme, variables);
    if (auto ligne = processus->ligne(std::chrono::seconds(20))) {
      std::istringstream l(*ligne);
      std::string mot, adresse;
      l >> mot >> adresse >> jeton;
      port = std::stoi(adresse.substr(adresse.rfind(':') + 1));
    }
  }
  ~Pont() {
    processus->signaler(SIGTERM);
    processus->attendre(std::chrono::seconds(10));
  }
};

}  // namespace kavelo::bench
