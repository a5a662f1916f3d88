#pragma once
// The program as its set-up builds it on a data root of its own, without a
// window: every shared state registered, commands sent through the
// dispatcher and their answers awaited.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "noyau/lib.hpp"

namespace kavelo::app::test {

struct Application;
// The programs alive in the process, the last one made last: the commands
// reach the states of the last one, and of the one before it once it is gone
// (a benchmark's own program inside the run of the reference one).
inline std::vector<Application*>& applications_vivantes() {
  static std::vector<Application*> vivantes;
  return vivantes;
}

struct Application {
  // The data root; a second program on the same files shares it.
  std::shared_ptr<kavelo::test::DossierTemporaire> dossier;
  std::filesystem::path racine = dossier->chemin();
  std::filesystem::path donnees = racine / "donnees";
  plateforme::Coquille coquille{generer_contexte_shell({}, "")};

  explicit Application(std::shared_ptr<kavelo::test::DossierTemporaire> d =
                           std::make_shared<kavelo::test::DossierTemporaire>())
      : dossier(std::move(d)) {
    // No credential store: the vault key goes to its key file at once.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus", 1);
    std::filesystem::create_directories(donnees);
    installer_registre_etats(&coquille.etats());
    applications_vivantes().push_back(this);
    assembler_coquille(coquille);
  }
  ~Application() {
    arreter_services(coquille);
    auto& vivantes = applications_vivantes();
    std::erase(vivantes, this);
    installer_registre_etats(vivantes.empty() ? nullptr : &vivantes.back()->coquille.etats());
  }
  Chemins chemins() const { return Chemins{racine, donnees}; }
  void preparer() { ASSERT_TRUE(preparer_demarrage(coquille, chemins())); }

  // Sends a call through the dispatcher and waits for its answer.
  Reponse appeler(std::string nom, Json corps, std::vector<plateforme::CleDoublee> doublons = {}) {
    auto promesse = std::make_shared<std::promise<Reponse>>();
    RequetePage r;
    r.nom = std::move(nom);
    r.corps = std::move(corps);
    r.doublons = std::move(doublons);
    r.canal = CanalReponse([promesse](Reponse rep) { promesse->set_value(std::move(rep)); });
    EXPECT_TRUE(aiguiller_commande(std::move(r)));
    auto f = promesse->get_future();
    EXPECT_EQ(f.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    return f.get();
  }

  // The answer's JSON text; a rejection is its text with "REJET: " in front.
  std::string texte(std::string nom, Json corps) {
    const Reponse r = appeler(std::move(nom), std::move(corps));
    const std::string& t = std::get<std::string>(r.contenu);
    return r.succes ? t : "REJET: " + Json::parse(t).get<std::string>();
  }
};

}  // namespace kavelo::app::test
