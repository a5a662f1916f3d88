#pragma once
// One household command called as the dispatcher calls it, for the command
// benchmarks.

#include <optional>
#include <string>

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "json.hpp"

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

}  // namespace kavelo::bench
