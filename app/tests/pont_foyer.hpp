#pragma once
// A real tembra_pont child on a data root of the test's own, called over
// loopback as the page calls it: the household tests through the bridge.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "processus_enfant.hpp"

namespace kavelo::test {

class PontFoyer {
 public:
  // `environnement` adds variables of the child's own (a time zone).
  explicit PontFoyer(const std::filesystem::path& racine,
                     std::vector<std::pair<std::string, std::string>> environnement = {}) {
    environnement.emplace_back("TEMBRA_RACINE", racine.string());
    // Never the desktop's own keyring: the key then goes to coffre.cle.
    environnement.emplace_back("DBUS_SESSION_BUS_ADDRESS",
                               "unix:path=/nonexistent/kavelo-sans-bus");
    processus_ = std::make_unique<ProcessusEnfant>(dossier_build() + "/tembra_pont",
                                                   std::move(environnement));
    const auto ligne = processus_->ligne(std::chrono::seconds(30));
    if (!ligne) return;
    std::istringstream lecture(*ligne);
    std::string mot, adresse;
    lecture >> mot >> adresse >> jeton_;
    port_ = std::stoi(adresse.substr(adresse.rfind(':') + 1));
  }

  bool pret() const { return port_ > 0; }

  // The answer's body on 200; the test fails on any other status.
  std::string appeler(const std::string& nom, const std::string& corps,
                      const std::string& type = "application/json", httplib::Headers entetes = {}) {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(30, 0);
    entetes.emplace("X-Jeton", jeton_);
    const auto r = c.Post(("/ipc/" + nom).c_str(), entetes, corps, type.c_str());
    EXPECT_TRUE(r) << nom;
    if (!r) return {};
    EXPECT_EQ(r->status, 200) << nom << ": " << r->body;
    return r->body;
  }

  // The status and the body, whatever the status.
  std::pair<int, std::string> essayer(const std::string& nom, const std::string& corps,
                                      const std::string& type) {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(30, 0);
    const auto r = c.Post(("/ipc/" + nom).c_str(), {{"X-Jeton", jeton_}}, corps, type.c_str());
    if (!r) return {0, {}};
    return {r->status, r->body};
  }

  int arreter() {
    processus_->signaler(SIGTERM);
    return processus_->attendre(std::chrono::seconds(20)).value_or(-1);
  }

 private:
  std::unique_ptr<ProcessusEnfant> processus_;
  std::string jeton_;
  int port_ = 0;
};

// A row id answered by a save; 0 (and a failure) for anything else.
inline std::int64_t id_de(const std::string& reponse) {
  if (reponse.empty() || reponse.find_first_not_of("0123456789") != std::string::npos) {
    ADD_FAILURE() << "not an id: " << reponse;
    return 0;
  }
  return std::stoll(reponse);
}

}  // namespace kavelo::test
