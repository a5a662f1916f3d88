#pragma once
// Bringing a device into the household: the invitation this device offers
// (its link, its QR code, its number and the pairing thread that answers
// the number), the joining by number or by link, and the acceptance of the
// invitation read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "liaison/etat_liaison.hpp"
#include "reseau_local/charge_liaison.hpp"

namespace kavelo::moteur {
class EtatFoyer;
}
namespace kavelo::moteur::canal_prive {
struct EtatCanalPrive;
}

namespace kavelo::app {

class EtatParametres;

inline constexpr std::size_t kChargeDatagrammeMax = 1000;
inline constexpr std::uint64_t kDureeInvitationMs = 600'000;

// The web form's prefix (the maker's web address and "/lier#"); empty while
// the build sets no address, and invitations then write the scheme form.
std::string prefixe_lien_web();

// What joining would do, answered before the household accepts.
struct ApercuLiaison {
  moteur::reseau_local::RoleLiaison role = moteur::reseau_local::RoleLiaison::Foyer;
  std::string de;
  std::optional<std::string> groupe;
  std::optional<std::string> remplace_groupe;
  bool deja_membre = false;
  std::int64_t lignes_locales = 0;
};
Json ecrire_apercu_liaison_json(const ApercuLiaison& apercu);

// Stops the open invitation, if any: taken out of the state, its flag
// raised and its pairing thread waited for (it sees the flag within 50 ms).
void arreter_invitation(EtatLiaison& etat);

// A new invitation of that role, after the open one is stopped; creates the
// household for role "foyer" when this device has none. The worker is
// restarted after.
Resultat<void> inviter_appareil(const std::shared_ptr<EtatLiaison>& etat,
                                moteur::reseau_local::RoleLiaison role);

// Checks an invitation read and keeps it as the one waiting for acceptance.
Resultat<ApercuLiaison> preparer_liaison(EtatLiaison& etat, moteur::EtatFoyer& foyer,
                                         moteur::reseau_local::Charge charge);

// The joiner's exchange for a typed number, blocking up to 12 s.
Resultat<moteur::reseau_local::Charge> rejoindre_par_numero(EtatLiaison& etat,
                                                            std::string_view numero);

// The states an acceptance changes besides the linking's own.
struct EtatsAcceptation {
  moteur::canal_prive::EtatCanalPrive& canal;
  EtatParametres& parametres;
  moteur::EtatFoyer& foyer;
};

// Carries out the waiting invitation: the group's channel it brings (and
// its preset), then the household. When the data are not kept, they are
// wiped before the registry names the new household, the sync worker
// stopped meanwhile: no row of the former household reaches the new one.
Resultat<void> accepter_liaison(const std::shared_ptr<EtatLiaison>& etat,
                                const EtatsAcceptation& etats, bool garder_donnees);

}  // namespace kavelo::app
