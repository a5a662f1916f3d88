#include "coffre/masquage.hpp"

#include <cstdio>

#include "coffre/verrou.hpp"
#include "commandes/reponses.hpp"
#include "coquille.hpp"
#include "demarrage_fil.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {

Resultat<bool> appliquer_masquage_ecran(plateforme::Coquille* application) {
  const std::optional<bool> choisi = etat<EtatParametres>().sous_verrou(
      [](const EtatParametres::Contenu& c) { return c.parametres.securite.masquer_ecran; });
  const bool masquer = choisi.value_or(secondes_avant_essai(etat<Verrou>()).code);
  if (application == nullptr) return echec(Erreur("Extension système indisponible."));
  const auto fenetres = application->fenetres();
  // With no window (the bridge, whose page a browser shows), nothing can be
  // kept out of captures: saying it was would be false.
  if (masquer && fenetres.empty()) return echec(plateforme::refus_exclusion_captures());
  for (const auto& fenetre : fenetres) {
    if (auto fait = fenetre->exclure_des_captures(masquer); !fait)
      return echec(std::move(fait.error()));
  }
  return masquer;
}

void appliquer_masquage_ecran(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    if (etat_commande<EtatParametres>(requete, "parametres") == nullptr) return;
    if (etat_commande<Verrou>(requete, "verrou") == nullptr) return;
    auto masque = appliquer_masquage_ecran(poignee_application());
    if (!masque) return rejeter(requete, masque.error());
    repondre_json(requete, Json(*masque));
  });
}

Resultat<void> lancer_masquage_demarrage(MasquageDemarrage& masquage) {
  auto fil = demarrer_fil<std::jthread>("masquage de l'écran", [] {
    auto masque = appliquer_masquage_ecran(poignee_application());
    if (!masque) std::fprintf(stderr, "masquage de l'écran : %s\n", masque.error().texte().c_str());
  });
  if (!fil) return echec(std::move(fil.error()));
  masquage.fil = std::move(*fil);
  return {};
}

}  // namespace kavelo::app
