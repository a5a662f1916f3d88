#include "canal_prive/application_canal.hpp"

#include "poste_radio/reglage_module.hpp"

namespace kavelo::moteur::canal_prive {

namespace pr = poste_radio;

Resultat<void> appliquer_canal_au_poste(const CanalPrive& canal, pr::EtatRadio& radio,
                                        std::chrono::nanoseconds delai) {
  bool licencie = false;
  {
    std::lock_guard verrou(radio.poste->verrou);
    licencie = radio.poste->poste.mode_licencie.value_or(false);
  }
  if (licencie) return echec(kavelo::radio::erreur_mode_licencie());
  // The sender is copied under the link lock, which is let go before the
  // wait: a slow module holds no one else up.
  std::optional<pr::CanalPoste::Emetteur> emetteur;
  {
    std::lock_guard verrou(radio.verrou_liaison);
    if (radio.liaison && radio.liaison->en_cours()) emetteur = radio.liaison->emetteur;
  }
  if (!emetteur) return echec(Erreur(Refus{kConnectezLePoste, "Connect the radio station first."}));
  return pr::appliquer_canal_poste(*emetteur, canal.maillage(), delai);
}

}  // namespace kavelo::moteur::canal_prive
