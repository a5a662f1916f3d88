#pragma once
// The maker's web service as the bridge tests meet it: the recording HTTPS
// server of service_essai/serveur_enregistreur.py on loopback, its throw-away
// authority trusted by the bridge through TEMBRA_AUTORITES. It can be
// stopped ("no server at all") and started again on the same port with the
// same authority, so that a bridge started meanwhile still reaches it.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "json.hpp"
#include "processus_enfant.hpp"

#ifndef KAVELO_SOURCE_DIR
#error "service_essai.hpp needs KAVELO_SOURCE_DIR"
#endif

namespace kavelo::test {

class ServiceEssai {
 public:
  explicit ServiceEssai(std::filesystem::path dossier) : dossier_(std::move(dossier)) { demarrer(); }

  bool pret() const { return port_ > 0; }
  int port() const { return port_; }
  std::string hote() const { return "127.0.0.1:" + std::to_string(port_); }
  const std::string& autorite() const { return autorite_; }

  // What a bridge needs to reach this service.
  std::vector<std::pair<std::string, std::string>> environnement() const {
    return {{"TEMBRA_HOTE_SERVICE", hote()}, {"TEMBRA_AUTORITES", autorite_}};
  }

  // The answers for `chemin`, in order, the last repeated (see the script).
  void prevoir(const std::string& chemin, const Json& reponses) {
    controler("/prevoir", Json{{"chemin", chemin}, {"reponses", reponses}});
  }
  void liberer() { controler("/liberer", nullptr); }
  void vider() { controler("/vider", nullptr); }

  Json recues(const std::string& chemin = {}) {
    httplib::Client c("127.0.0.1", controle_);
    const auto r = c.Get("/recues");
    if (!r || r->status != 200) return Json::array();
    Json toutes = Json::parse(r->body);
    if (chemin.empty()) return toutes;
    Json choisies = Json::array();
    for (const auto& q : toutes)
      if (q["chemin"] == chemin) choisies.push_back(q);
    return choisies;
  }

  // Waits until `n` requests for `chemin` arrived; false on time-out.
  bool attendre(const std::string& chemin, std::size_t n,
                std::chrono::seconds delai = std::chrono::seconds(120)) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
      if (recues(chemin).size() >= n) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // No server at all: the port refuses connections.
  void arreter() {
    processus_.reset();
    controle_ = 0;
  }
  // Back on the same port, with the same authority; nothing planned or received.
  void redemarrer() {
    arreter();
    demarrer(port_);
  }

 private:
  void demarrer(int port = 0) {
    processus_ = std::make_unique<ProcessusEnfant>(
        std::vector<std::string>{"/usr/bin/python3",
                                 std::string(KAVELO_SOURCE_DIR) + "/app/tests/service_essai/serveur_enregistreur.py",
                                 "--dossier", dossier_.string(), "--port", std::to_string(port)},
        std::vector<std::pair<std::string, std::string>>{});
    const auto ligne = processus_->ligne(std::chrono::seconds(30));
    if (!ligne) return;
    std::istringstream lecture(*ligne);
    std::string mot;
    lecture >> mot >> port_ >> controle_ >> autorite_;
    if (mot != "SERVICE") port_ = 0;
  }

  void controler(const std::string& chemin, const Json& demande) {
    httplib::Client c("127.0.0.1", controle_);
    const auto r = c.Post(chemin.c_str(), demande.dump(), "application/json");
    ASSERT_TRUE(r && r->status == 200) << chemin;
  }

  std::filesystem::path dossier_;
  std::unique_ptr<ProcessusEnfant> processus_;
  int port_ = 0;
  int controle_ = 0;
  std::string autorite_;
};

}  // namespace kavelo::test
