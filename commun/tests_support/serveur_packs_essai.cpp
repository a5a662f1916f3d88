#include "serveur_packs_essai.hpp"

#include <chrono>
#include <fstream>
#include <sstream>

namespace kavelo::test {

namespace fs = std::filesystem;

ServeurPacksEssai::ServeurPacksEssai(const fs::path& racine, const fs::path& travail, bool inconnu)
    : travail_(travail), autorite_(travail / "autorite") {
  fs::create_directories(travail_);
  regles(Json::array());
  vider_journal();
  if (!autorite_.prete()) return;
  const fs::path certificat = inconnu ? autorite_.certificat_inconnu() : autorite_.certificat();
  const fs::path cle = inconnu ? autorite_.cle_inconnue() : autorite_.cle();
  processus_ = std::make_unique<ProcessusEnfant>(
      std::vector<std::string>{dossier_build() + "/serveur_packs_essai", racine.string(), certificat.string(),
                               cle.string(), (travail_ / "scenario.json").string(),
                               (travail_ / "journal.jsonl").string()},
      std::vector<std::pair<std::string, std::string>>{});
  if (auto ligne = processus_->ligne(std::chrono::seconds(20))) port_ = std::stoi(*ligne);
}

void ServeurPacksEssai::regles(const Json& regles) const {
  // Written whole then renamed: the server reads it at every request.
  const fs::path provisoire = travail_ / "scenario.json.tmp";
  {
    std::ofstream f(provisoire, std::ios::trunc);
    f << Json{{"regles", regles}}.dump();
  }
  fs::rename(provisoire, travail_ / "scenario.json");
}

std::vector<Json> ServeurPacksEssai::journal() const {
  std::vector<Json> lignes;
  std::ifstream f(travail_ / "journal.jsonl");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (!ligne.empty()) lignes.push_back(Json::parse(ligne));
  }
  return lignes;
}

void ServeurPacksEssai::vider_journal() const { std::ofstream(travail_ / "journal.jsonl", std::ios::trunc); }

}  // namespace kavelo::test
