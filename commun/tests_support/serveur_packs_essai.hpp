#pragma once
// The tests' pack server (serveur_packs_essai) as a scoped child process:
// HTTPS on 127.0.0.1 under a throw-away authority, a folder served with
// byte ranges, a scenario file to make it misbehave and a journal of every
// request it received.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autorite_essai.hpp"
#include "json.hpp"
#include "processus_enfant.hpp"

namespace kavelo::test {

class ServeurPacksEssai {
 public:
  // Serves `racine` from the folder `travail` (certificates, scenario,
  // journal). `inconnu`: the self-signed certificate nobody trusts.
  ServeurPacksEssai(const std::filesystem::path& racine, const std::filesystem::path& travail, bool inconnu = false);

  bool pret() const { return port_ > 0; }
  int port() const { return port_; }
  std::string adresse() const { return "https://127.0.0.1:" + std::to_string(port_); }
  // The authority to trust (TEMBRA_AUTORITES).
  std::filesystem::path autorite() const { return autorite_.autorite(); }

  // Replaces the scenario's rules (an array of objects, see the program).
  void regles(const Json& regles) const;
  // The journal's lines, parsed, in order; `vider` forgets them.
  std::vector<Json> journal() const;
  void vider_journal() const;

 private:
  std::filesystem::path travail_;
  AutoriteEssai autorite_;
  std::unique_ptr<ProcessusEnfant> processus_;
  int port_ = 0;
};

}  // namespace kavelo::test
