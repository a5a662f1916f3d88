#include "poste_radio/recherche_bluetooth.hpp"

#include "bluetooth/lib.hpp"
#include "commandes/reponses.hpp"
#include "ecrivain_json.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "taches.hpp"

namespace kavelo::app {

std::string ecrire_module_bluetooth_json(std::vector<bluetooth::ModuleTrouve> modules) {
  std::string s = "[";
  for (std::size_t i = 0; i < modules.size(); ++i) {
    const auto& m = modules[i];
    if (i > 0) s += ',';
    s += "{\"id\":";
    ajouter_texte_json(s, m.id);
    s += ",\"nom\":";
    ajouter_texte_json(s, m.nom);
    s += ",\"rssi\":";
    s += m.rssi ? std::to_string(*m.rssi) : "null";
    s += ",\"appaire\":";
    s += m.appaire ? (*m.appaire ? "true" : "false") : "null";
    s += '}';
  }
  return s + "]";
}

void lancer_rechercher_modules_bluetooth(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto* etat = etat_commande<bluetooth::Bluetooth>(requete, "bluetooth");
    if (etat == nullptr) return;
    auto emplacement = etat->emplacement_adaptateur;
    auto services = etat->services;
    plateforme::executer_bloquant(
        [emplacement, services] {
          return bluetooth::rechercher_modules(services, *emplacement, std::chrono::seconds(5));
        },
        [requete = std::move(requete)](Resultat<std::vector<bluetooth::ModuleTrouve>> r) mutable {
          if (!r) return rejeter(requete, r.error());
          repondre_texte_json(requete, ecrire_module_bluetooth_json(std::move(*r)));
        });
  });
}

}  // namespace kavelo::app
