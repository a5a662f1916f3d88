#pragma once
// The application's shared states, found by type. The start-up installs the
// shell's registry; the set-up registers each subsystem's state into it.

#include <string>
#include <string_view>

#include "commandes/reponses.hpp"
#include "commandes/requete.hpp"
#include "coquille_etats.hpp"

namespace kavelo::plateforme {
class Coquille;
}

namespace kavelo::app {

// Gives the registry it replaces, so that a program made for a while (a
// benchmark's own) can hand the commands back when it goes.
plateforme::RegistreEtats* installer_registre_etats(plateforme::RegistreEtats* registre);
plateforme::RegistreEtats& registre_etats();

// The required lookup: a state that was never registered stops the program.
template <class T>
T& etat() {
  return registre_etats().etat<T>();
}

// A command's state argument: when the state is missing, the request is
// rejected with a text naming the command and its parameter, and null is given.
template <class T>
T* etat_commande(RequetePage& requete, std::string_view parametre) {
  T* valeur = registre_etats().trouver<T>();
  if (valeur == nullptr) {
    rejeter(requete, Erreur("state `" + std::string(parametre) + "` of command `" + requete.nom +
                            "` is not registered"));
  }
  return valeur;
}

// The application, for work that is not handed it (events to the page from
// the blocking pool): registered by the set-up once its body has succeeded.
struct PoigneeApplication {
  plateforme::Coquille* coquille = nullptr;
};
// Null until the set-up has registered it.
plateforme::Coquille* poignee_application();

}  // namespace kavelo::app
