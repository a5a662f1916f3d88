#include "dialogue_json.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kavelo::test {

DialogueJson::DialogueJson(const std::vector<std::string>& commande,
                           const std::vector<std::pair<std::string, std::string>>& environnement)
    : processus_(std::make_unique<ProcessusEnfant>(commande, environnement, std::string{}, true)) {}

nlohmann::json DialogueJson::demander(const nlohmann::json& requete,
                                      std::chrono::milliseconds delai) {
  if (!processus_->ecrire(requete.dump() + "\n")) {
    ADD_FAILURE() << "the helper no longer reads its requests: " << requete.dump();
    return nullptr;
  }
  const auto ligne = processus_->ligne(delai);
  if (!ligne) {
    ADD_FAILURE() << "no answer to " << requete.dump();
    return nullptr;
  }
  auto reponse = nlohmann::json::parse(*ligne, nullptr, false);
  if (reponse.is_discarded() || reponse.contains("exception")) {
    ADD_FAILURE() << "bad answer to " << requete.dump() << ": " << *ligne;
    return nullptr;
  }
  return reponse;
}

std::string dossier_source() {
  const char* source = std::getenv("KAVELO_SOURCE");
  return source != nullptr ? source : ".";
}

std::unique_ptr<DialogueJson> lancer_pair_independant(const std::vector<std::string>& prefixe) {
  std::vector<std::string> commande = prefixe;
  commande.push_back("python3");
  commande.push_back(dossier_source() + "/moteur/tests/reseau_local/pair_independant.py");
  return std::make_unique<DialogueJson>(commande);
}

}  // namespace kavelo::test
