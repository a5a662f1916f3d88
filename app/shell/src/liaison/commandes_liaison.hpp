#pragma once
// The page's commands of the linked devices: the view of the household's
// devices and of the invitation, the invitation, the joining and its
// acceptance, and the settings of this device within the household.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commandes/requete.hpp"
#include "json.hpp"
#include "liaison/etat_liaison.hpp"

namespace kavelo::moteur {
class EtatFoyer;
}

namespace kavelo::app {

struct VueAppareil {
  std::string nom;
  std::uint64_t vu = 0;
  std::optional<std::uint64_t> synchro;
  bool joignable = false;
};

struct VueFoyer {
  std::string nom;
  bool actif = true;
  std::vector<VueAppareil> appareils;  // reachable first, then the most recently seen
  std::optional<std::string> erreur;
  std::int64_t lignes = 0;
};

struct VueInvitation {
  moteur::reseau_local::RoleLiaison role = moteur::reseau_local::RoleLiaison::Foyer;
  std::string numero;
  std::string lien;
  std::string qr_svg;
  std::uint64_t expire = 0;
  EtatInvitation etat = EtatInvitation::Attente;
  std::string detail;
  bool rafale = false;
};

struct VueLiaison {
  std::optional<VueFoyer> foyer;
  std::optional<VueInvitation> invitation;
  std::optional<std::string> groupe;
  std::string nom;
};

// The snapshot every linked-devices command answers; `foyer` counts the
// live synced rows (0 when it cannot be read).
VueLiaison instantane_liaison(EtatLiaison& etat, moteur::EtatFoyer* foyer);
// Compact, keys in the order of the view.
Json ecrire_vue_liaison(const VueLiaison& vue);

void appareils_lies(RequetePage requete);
void abandonner_liaison(RequetePage requete);
void regler_synchro_foyer(RequetePage requete);
void nommer_appareil(RequetePage requete);
void synchroniser_foyer(RequetePage requete);
void quitter_foyer(RequetePage requete);
void inviter_appareil(RequetePage requete);
void annuler_invitation(RequetePage requete);
void lire_lien_liaison(RequetePage requete);
void accepter_liaison(RequetePage requete);
// Asynchronous: the exchange waits on the blocking pool.
void lancer_rejoindre_par_numero(RequetePage requete);

}  // namespace kavelo::app
