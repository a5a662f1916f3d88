#include "poste_radio/commande_wifi_local.hpp"

#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {

Resultat<void> appliquer_wifi_local(moteur::poste_radio::EtatRadio& radio, bool actif,
                                    const std::function<Resultat<void>(bool)>& sauver) {
  KAVELO_ESSAYER(sauver(actif));
  radio.wifi_local->store(actif);
  return {};
}

void regler_wifi_local(RequetePage requete) {
  auto actif = lire_argument<bool>(requete, "actif");
  if (!actif) return rejeter(requete, actif.error());
  auto* radio = etat_commande<moteur::poste_radio::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto fait = appliquer_wifi_local(*radio, *actif, [&](bool valeur) {
    Parametres copie = copier_parametres(*parametres);
    copie.messagerie.wifi_local = valeur;
    return sauver_parametres(*parametres, std::move(copie));
  });
  if (!fait) return rejeter(requete, fait.error());
  repondre_null(requete);
}

}  // namespace kavelo::app
