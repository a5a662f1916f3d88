#pragma once
// The application's shared states, found by type. The start-up installs the
// shell's registry; the set-up registers each subsystem's state into it.

#include <string>
#include <string_view>

#include "coquille_etats.hpp"
#include "reponses.hpp"
#include "requete.hpp"

namespace kavelo::app {

void installer_registre_etats(plateforme::RegistreEtats* registre);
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

}  // namespace kavelo::app
