#include "poste_radio/commandes_poste_radio.hpp"

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "poste_radio/connexion_poste.hpp"
#include "poste_radio/stockage.hpp"
#include "poste_radio/vue_poste.hpp"

namespace kavelo::app {

void lancer_connecter_radio(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    plateforme::executer_bloquant([] { return connecter_poste(); },
                                  [requete = std::move(requete)](Resultat<void> r) mutable {
                                    repondre_vide(requete, r);
                                  });
  });
}

void lancer_deconnecter_radio(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto radio = registre_etats().partage<pr::EtatRadio>();
    if (!radio) {
      rejeter(requete, Erreur("state `radio` of command `deconnecter_radio` is not registered"));
      return;
    }
    plateforme::executer_bloquant(
        [radio] {
          // The choice goes first: a start-up retry must not bring the link back.
          maintenir_poste(*radio, false);
          arreter_poste_radio(*radio);
        },
        [requete = std::move(requete)]() mutable { repondre_null(requete); });
  });
}

void etat_radio(RequetePage requete) {
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  repondre_texte_json(requete, pr::ecrire_etat_radio_json(pr::etat_transports_radio(*radio)));
}

void messages_radio(RequetePage requete) {
  auto limite = lire_argument_strict<std::uint64_t>(requete, "limite");
  if (!limite) return rejeter(requete, limite.error());
  auto* radio = etat_commande<pr::EtatRadio>(requete, "radio");
  if (radio == nullptr) return;
  const auto messages = pr::derniers_messages_radio(*radio->poste, static_cast<std::size_t>(*limite));
  std::string sortie = "[";
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i > 0) sortie += ',';
    pr::ecrire_message_radio_json(messages[i], sortie);
  }
  sortie += ']';
  repondre_texte_json(requete, sortie);
}

}  // namespace kavelo::app
