#include "packs/commandes_packs.hpp"

#include "assistant/etat_assistant.hpp"
#include "commandes/reponses.hpp"
#include "itineraires/etat_itineraires.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "stockage/greffon_stockage.hpp"
#include "taches.hpp"

namespace kavelo::app {

void lancer_importer_pack(RequetePage requete) {
  if (etat_commande<Chemins>(requete, "chemins") == nullptr) return;
  if (etat_commande<EtatParametres>(requete, "parametres") == nullptr) return;
  if (etat_commande<EtatAssistant>(requete, "assistant") == nullptr) return;
  if (etat_commande<EtatItineraires>(requete, "itineraires") == nullptr) return;
  (void)etat<Stockage>();
  plateforme::executer_bloquant(
      [] { return Erreur("Sur ordinateur, un pack copié sur un disque s'installe depuis Paramètres, Mises à jour."); },
      [requete = std::move(requete)](Erreur erreur) mutable { rejeter(requete, erreur); });
}

}  // namespace kavelo::app
