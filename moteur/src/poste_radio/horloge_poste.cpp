#include "poste_radio/horloge_poste.hpp"

#include "poste_radio/journal_poste.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

class HorlogeSysteme : public HorlogePoste {
 public:
  std::uint64_t maintenant_ms() override { return heure_poste_ms(); }
  CanalPoste::Recu attendre_commande(CanalPoste::Recepteur& recepteur,
                                     std::uint64_t delai_ms) override {
    return attendre_commande_poste(recepteur, delai_ms / 1000,
                                   static_cast<std::uint32_t>(delai_ms % 1000) * 1'000'000);
  }
};

}  // namespace

HorlogePoste& horloge_systeme() {
  static HorlogeSysteme horloge;
  return horloge;
}

CanalPoste::Recu HorlogeManuelle::attendre_commande(CanalPoste::Recepteur& recepteur,
                                                    std::uint64_t delai_ms) {
  {
    std::lock_guard v(verrou_);
    attentes_.push_back(delai_ms);
  }
  auto recu = prendre_commande_poste(recepteur);
  if (recu.issue == CanalPoste::Issue::Vide) {
    maintenant_ += delai_ms;
    recu.issue = CanalPoste::Issue::Delai;
  }
  return recu;
}

}  // namespace kavelo::moteur::poste_radio
