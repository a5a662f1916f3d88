#include "base/etat_foyer.hpp"

#include "base/foyer.hpp"

namespace kavelo::moteur {

namespace {
// Idle reading connections kept open; more are opened while reads pile up.
constexpr std::size_t kLecteursGardes = 8;
}  // namespace

Refus refus_donnees_verrouillees() {
  return {"Données verrouillées : déverrouillez d'abord.", "Data locked: unlock first."};
}

EtatFoyer::GardeTransaction::~GardeTransaction() {
  if (base.en_transaction()) (void)base.executer("ROLLBACK");
}

void EtatFoyer::remplacer_base(Base nouvelle, OuvreurLecture ouvrir_lecture) {
  std::unique_lock bascule(bascule_);
  std::lock_guard verrou(mutex_);
  fermer_lecteurs(std::move(ouvrir_lecture));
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

std::optional<Base> EtatFoyer::prendre_lecteur() {
  OuvreurLecture ouvrir;
  {
    std::lock_guard verrou(mutex_lecteurs_);
    if (!ouvrir_lecture_) return std::nullopt;
    if (!lecteurs_.empty()) {
      Base lecteur = std::move(lecteurs_.back());
      lecteurs_.pop_back();
      return lecteur;
    }
    ouvrir = ouvrir_lecture_;
  }
  // Opened outside the pool's lock: other reads go on meanwhile. A failure
  // leaves the read to the writing connection.
  auto ouvert = ouvrir();
  if (!ouvert) return std::nullopt;
  return std::move(*ouvert);
}

void EtatFoyer::rendre_lecteur(Base lecteur) {
  std::lock_guard verrou(mutex_lecteurs_);
  if (ouvrir_lecture_ && lecteurs_.size() < kLecteursGardes) lecteurs_.push_back(std::move(lecteur));
}

void EtatFoyer::fermer_lecteurs(OuvreurLecture suivant) {
  std::lock_guard verrou(mutex_lecteurs_);
  lecteurs_.clear();
  ouvrir_lecture_ = std::move(suivant);
}

}  // namespace kavelo::moteur
