#pragma once
// A real tembra_pont child on a data root of the test's own, called over
// loopback as the page calls it: the household tests through the bridge.
// It can be killed as a power cut would and started again on the same root.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dossier_temporaire.hpp"
#include "processus_enfant.hpp"
#include "secret.hpp"

namespace kavelo::test {

struct OptionsPont {
  // Put before the program on its command line (prlimit, setpriv, …).
  std::vector<std::string> prefixe;
  // Its error stream goes there when named.
  std::string erreurs;
  // Variables of the child's own (a time zone).
  std::vector<std::pair<std::string, std::string>> environnement;
  // Put after the program on its command line (files handed to it).
  std::vector<std::string> arguments;
  // The program; empty: the tests' bridge, which reads the tests' variables.
  std::string programme;
};

class PontFoyer {
 public:
  // How long a call may take to answer: a model's answer queued behind
  // another one took over 30 s on a loaded machine. A hang is bounded by
  // the test entry's own limit.
  static constexpr std::chrono::seconds kAttenteReponse{120};

  explicit PontFoyer(const std::filesystem::path& racine, OptionsPont options = {})
      : racine_(racine), options_(std::move(options)) {
    demarrer();
  }

  bool pret() const { return port_ > 0; }
  int port() const { return port_; }
  const std::string& jeton() const { return jeton_; }
  pid_t pid() const { return processus_ ? processus_->pid() : -1; }

  // The answer's body on 200; the test fails on any other status.
  std::string appeler(const std::string& nom, const std::string& corps,
                      const std::string& type = "application/json", httplib::Headers entetes = {}) {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(kAttenteReponse);
    entetes.emplace("X-Jeton", jeton_);
    const auto r = c.Post(("/ipc/" + nom).c_str(), entetes, corps, type.c_str());
    EXPECT_TRUE(r) << nom;
    if (!r) return {};
    EXPECT_EQ(r->status, 200) << nom << ": " << r->body;
    return r->body;
  }

  // The status and the body, whatever the status; 0 when no answer came.
  std::pair<int, std::string> essayer(const std::string& nom, const std::string& corps,
                                      const std::string& type = "application/json",
                                      httplib::Headers entetes = {}) {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(kAttenteReponse);
    entetes.emplace("X-Jeton", jeton_);
    const auto r = c.Post(("/ipc/" + nom).c_str(), entetes, corps, type.c_str());
    if (!r) return {0, {}};
    return {r->status, r->body};
  }

  // The orderly stop (SIGTERM); its exit status.
  int arreter() {
    processus_->signaler(SIGTERM);
    return processus_->attendre(std::chrono::seconds(20)).value_or(-1);
  }

  // A power cut: SIGKILL, nothing runs after it; the exit status.
  int tuer() {
    processus_->signaler(SIGKILL);
    return processus_->attendre(std::chrono::seconds(20)).value_or(-1);
  }

  // A new run on the same data root, once this one has ended.
  void redemarrer() {
    processus_.reset();
    port_ = 0;
    jeton_.clear();
    demarrer();
  }

 private:
  void demarrer() {
    std::vector<std::string> commande = options_.prefixe;
    commande.push_back(options_.programme.empty() ? pont_des_essais() : options_.programme);
    commande.insert(commande.end(), options_.arguments.begin(), options_.arguments.end());
    auto environnement = options_.environnement;
    environnement.emplace_back("TEMBRA_RACINE", racine_.string());
    // Never the desktop's own keyring: the key then goes to coffre.cle.
    environnement.emplace_back("DBUS_SESSION_BUS_ADDRESS",
                               "unix:path=/nonexistent/kavelo-sans-bus");
    processus_ =
        std::make_unique<ProcessusEnfant>(commande, std::move(environnement), options_.erreurs);
    // The set-up runs every subsystem's start: on a loaded machine that
    // has taken more than half a minute, so the bound is generous.
    const auto ligne = processus_->ligne(std::chrono::seconds(180));
    if (!ligne) return;
    std::istringstream lecture(*ligne);
    std::string mot, adresse;
    lecture >> mot >> adresse >> jeton_;
    if (mot != "PONT") return;
    port_ = std::stoi(adresse.substr(adresse.rfind(':') + 1));
  }

  std::filesystem::path racine_;
  OptionsPont options_;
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

// The upload body of a paper's file as the page sends it: the header's length
// on 4 bytes (little-endian), the header, the file, its thumbnail.
inline std::string envoi_fichier(std::int64_t papier, const std::string& fichier,
                                 const std::string& miniature) {
  const std::string entete = R"({"papier_id":)" + std::to_string(papier) + R"(,"contenu":)" +
                             std::to_string(fichier.size()) + "}";
  std::string corps;
  for (int i = 0; i < 4; ++i) corps += static_cast<char>((entete.size() >> (8 * i)) & 0xFF);
  return corps + entete + fichier + miniature;
}

// The vault key a bridge without credential store keeps in coffre.cle.
inline Cle32 cle_du_fichier(const std::filesystem::path& donnees) {
  const auto octets = lire_octets(donnees / "coffre.cle");
  EXPECT_EQ(octets.size(), 32u);
  Cle32 cle;
  std::copy_n(octets.begin(), std::min<std::size_t>(32, octets.size()), cle.data());
  return cle;
}

}  // namespace kavelo::test
