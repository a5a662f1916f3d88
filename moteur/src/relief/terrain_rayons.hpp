#pragma once
// The split of rays over scoped worker threads, shared by the viewshed and
// the radio coverage.

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kavelo::moteur {

template <class F>
Resultat<void> repartir_rayons(std::size_t rayons, F&& travail) {
  if (rayons == 0) return {};
  const std::size_t travailleurs = travailleurs_rayons(rayons);
  const std::size_t taille = (rayons + travailleurs - 1) / travailleurs;
  std::mutex verrou;
  std::optional<std::string> panne;
  auto noter = [&](std::string texte) {
    std::lock_guard g(verrou);
    if (!panne) panne = std::move(texte);
  };
  {
    std::vector<std::jthread> fils;
    try {
      for (std::size_t debut = 0; debut < rayons; debut += taille) {
        const std::size_t fin = std::min(rayons, debut + taille);
        fils.emplace_back([&, debut, fin] {
          try {
            travail(debut, fin);
          } catch (const std::exception& e) {
            noter(e.what());
          } catch (...) {
            noter("erreur inconnue");
          }
        });
      }
    } catch (const std::exception& e) {
      noter(e.what());
    }
  }
  if (panne) return echec(Erreur("la tâche de calcul a échoué : " + *panne));
  return {};
}

}  // namespace kavelo::moteur
