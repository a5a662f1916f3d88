#include "module_pty.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "scripts_essai.hpp"

namespace kavelo::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

ModulePty::ModulePty(const fs::path& dossier, const nlohmann::json& config)
    : dossier_(dossier),
      port_(dossier / "module-station"),
      autre_(dossier / "module-simule"),
      controle_(dossier / "module-ordres"),
      journal_(dossier / "module-journal.jsonl") {
  ::mkfifo(controle_.c_str(), 0600);
  pret_ = demarrer(config);
}

ModulePty::~ModulePty() {
  if (fd_controle_ >= 0) ::close(fd_controle_);
  module_.reset();
  socat_.reset();
}

bool ModulePty::demarrer(const nlohmann::json& config) {
  socat_ = std::make_unique<ProcessusEnfant>(
      std::vector<std::string>{"socat", "pty,raw,echo=0,link=" + port_.string(),
                               "pty,raw,echo=0,link=" + autre_.string()},
      std::vector<std::pair<std::string, std::string>>{}, (dossier_ / "socat.err").string());
  if (!socat_->demarre()) return false;
  const auto limite = std::chrono::steady_clock::now() + 30s;
  while (!(fs::exists(port_) && fs::exists(autre_))) {
    if (std::chrono::steady_clock::now() > limite || socat_->attendre(20ms).has_value()) return false;
  }
  module_ = std::make_unique<ProcessusEnfant>(
      std::vector<std::string>{"python3", dossier_sources() + "/radio/tests/outils/module_simule.py",
                               "--ligne", autre_.string(), "--controle", controle_.string(), "--journal",
                               journal_.string(), "--config", config.dump()},
      std::vector<std::pair<std::string, std::string>>{}, (dossier_ / "module.err").string());
  if (module_->ligne(60s) != "pret") return false;
  if (fd_controle_ < 0) fd_controle_ = ::open(controle_.c_str(), O_WRONLY);
  return fd_controle_ >= 0;
}

void ModulePty::ordre(const nlohmann::json& o) {
  const std::string ligne = o.dump() + "\n";
  ssize_t ecrit = ::write(fd_controle_, ligne.data(), ligne.size());
  (void)ecrit;
}

std::vector<nlohmann::json> ModulePty::journal() const {
  std::vector<nlohmann::json> entrees;
  std::ifstream f(journal_);
  for (std::string ligne; std::getline(f, ligne);) {
    try {
      entrees.push_back(nlohmann::json::parse(ligne));
    } catch (...) {
      break;  // a line being written
    }
  }
  return entrees;
}

void ModulePty::debrancher() {
  if (module_) {
    module_->signaler(SIGKILL);
    module_->attendre(5s);
  }
  if (socat_) {
    socat_->signaler(SIGKILL);
    socat_->attendre(5s);
  }
  // socat killed at once leaves its links behind.
  std::error_code code;
  fs::remove(port_, code);
  fs::remove(autre_, code);
}

bool ModulePty::rebrancher(const nlohmann::json& config) {
  pret_ = demarrer(config);
  return pret_;
}

std::string ModulePty::erreurs() const {
  std::ifstream f(dossier_ / "module.err");
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace kavelo::test
