#pragma once
// One household command called as the dispatcher calls it, for the command
// benchmarks.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "json.hpp"
#include "noyau/aiguillage.hpp"

namespace kavelo::bench {

inline std::optional<app::Reponse> appeler(void (*commande)(app::RequetePage, moteur::EtatFoyer&),
                                           moteur::EtatFoyer& foyer, std::string nom, Json corps) {
  std::optional<app::Reponse> reponse;
  app::RequetePage r;
  r.nom = std::move(nom);
  r.corps = std::move(corps);
  r.canal = app::CanalReponse([&](app::Reponse rep) { reponse = std::move(rep); });
  commande(std::move(r), foyer);
  return reponse;
}

// A page command through the dispatcher, waited for; an unknown one fails.
inline app::Reponse aiguiller_et_attendre(std::string nom, app::CorpsRequete corps,
                                          std::vector<std::pair<std::string, std::string>> entetes = {}) {
  auto promesse = std::make_shared<std::promise<app::Reponse>>();
  app::RequetePage r;
  r.nom = std::move(nom);
  r.corps = std::move(corps);
  r.entetes = std::move(entetes);
  r.canal = app::CanalReponse([promesse](app::Reponse rep) { promesse->set_value(std::move(rep)); });
  auto reponse = promesse->get_future();
  if (!app::aiguiller_commande(std::move(r))) {
    return app::Reponse{.succes = false, .contenu = Json("commande inconnue").dump()};
  }
  return reponse.get();
}

}  // namespace kavelo::bench
