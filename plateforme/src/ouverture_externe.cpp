#include "ouverture_externe.hpp"

#include <memory>
#include <thread>

#include "lancement_processus.hpp"

namespace kavelo::plateforme {

Resultat<void> ouvrir_avec_le_bureau(const std::string& argument) {
  LancementProcessus l;
  l.programme = kOuvreurBureau;
  l.arguments = {argument};
  l.sans_entree = true;
  auto enfant = lancer_processus(l);
  if (!enfant) return echec(std::move(enfant.error()));
  // Reaped on a thread of its own: a browser the opener waits for may run for hours.
  std::thread([p = std::make_shared<Processus>(std::move(*enfant))] { (void)p->attendre(); }).detach();
  return {};
}

}  // namespace kavelo::plateforme
