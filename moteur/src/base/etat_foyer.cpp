#include "base/etat_foyer.hpp"

#include "base/foyer.hpp"

namespace kavelo::moteur {

Refus refus_donnees_verrouillees() {
  return {"Données verrouillées : déverrouillez d'abord.", "Data locked: unlock first."};
}

EtatFoyer::GardeTransaction::~GardeTransaction() {
  if (base.en_transaction()) (void)base.executer("ROLLBACK");
}

void EtatFoyer::remplacer_base(Base nouvelle) {
  std::lock_guard verrou(mutex_);
  // Declared after the lock, so destroyed (closed) before it is released.
  Base ancienne = std::exchange(base_, std::move(nouvelle));
}

Resultat<void> EtatFoyer::revenir_en_memoire() {
  auto base = ouvrir_base_en_memoire();
  if (!base) return echec(std::move(base.error()));
  remplacer_base(std::move(*base));
  return {};
}

bool EtatFoyer::en_memoire() {
  std::lock_guard verrou(mutex_);
  return base_.en_memoire();
}

}  // namespace kavelo::moteur
