#pragma once
// Unlocking by face or fingerprint: a computer has none. The state says it is
// not allowed, switching it on is refused once the lock code has been
// checked (a wrong code counting as any other), switching it off and every
// attempt withdraw a biometric copy of the key that another device left in
// coffre.json, and an attempt always sends the user to the code.

#include <string>

#include "coffre/coffre.hpp"
#include "coffre/verrou.hpp"
#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

struct EtatBiometrie {
  bool active = false;  // a biometric copy exists beside a code seal
};
Json json_etat_biometrie(const EtatBiometrie& etat);

EtatBiometrie lire_etat_biometrie(Coffre& coffre);
Resultat<void> activer_biometrie(bool actif, std::optional<std::string_view> code, Verrou& verrou,
                                 Coffre& coffre);
// The reason the code is needed, in both languages; the attempt's answer is
// always "code" and it writes nothing.
Refus deverrouiller_biometrie(Verrou& verrou);

// Page commands, asynchronous: etat_biometrie, activer_biometrie {actif, code},
// deverrouiller_biometrie.
void etat_biometrie(RequetePage requete);
void activer_biometrie(RequetePage requete);
void deverrouiller_biometrie(RequetePage requete);

}  // namespace kavelo::app
