#include "mesure/commandes_mesure.hpp"

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "mesure/mesure.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {

void mesure_active(RequetePage requete) {
  auto* etat = etat_commande<EtatMesure>(requete, "mesure");
  if (etat == nullptr) return;
  repondre_json(requete, Json(lire_etat_mesure(etat->chemin).active));
}

void regler_mesure(RequetePage requete) {
  auto active = lire_argument_strict<bool>(requete, "active");
  if (!active) return rejeter(requete, active.error());
  auto* etat = etat_commande<EtatMesure>(requete, "mesure");
  if (etat == nullptr) return;
  std::lock_guard verrou(etat->fichier);
  Mesure mesure = lire_etat_mesure(etat->chemin);
  mesure.active = *active;
  if (auto r = ecrire_etat_mesure(etat->chemin, mesure); !r) return rejeter(requete, r.error());
  repondre_json(requete, Json(*active));
}

void noter_etape_mise_en_place(RequetePage requete) {
  auto etape = lire_argument_strict<std::string>(requete, "etape");
  if (!etape) return rejeter(requete, etape.error());
  auto premiere = lire_argument_strict<bool>(requete, "premiere");
  if (!premiere) return rejeter(requete, premiere.error());
  auto* etat = etat_commande<EtatMesure>(requete, "mesure");
  if (etat == nullptr) return;
  // Recorded here, in the order the steps arrive (a short write, no network):
  // a step recorded on a thread of its own could overtake the one before it
  // and lose the journey's first step.
  noter_etape(*etat, *etape, *premiere);
  repondre_null(requete);
}

}  // namespace kavelo::app
