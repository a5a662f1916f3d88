#pragma once
// The command dispatcher: the page's command name chooses one row of the
// command table, by byte length and then by exact byte comparison.

#include <span>
#include <string_view>
#include <utility>

#include "commandes/requete.hpp"
#include "taches.hpp"

namespace kavelo::app {

// A synchronous command's handler, or an asynchronous command's starter
// (which moves the request into a task and returns at once).
using GestionnaireCommande = void (*)(RequetePage);

struct Commande {
  std::string_view nom;
  GestionnaireCommande gestionnaire;
};

// The row of `nom`, null for an unknown name. Allocates nothing.
const Commande* trouver_commande(std::string_view nom) noexcept;

// Moves the request into its command and gives true; gives false for an
// unknown name, leaving the answer to the shell.
bool aiguiller_commande(RequetePage requete);

std::span<const Commande> table_commandes();

// For asynchronous commands: runs `travail` with the request on the task pool.
template <class F>
void lancer_commande(RequetePage requete, F travail) {
  plateforme::lancer_tache([requete = std::move(requete), travail = std::move(travail)]() mutable {
    travail(std::move(requete));
  });
}

}  // namespace kavelo::app
