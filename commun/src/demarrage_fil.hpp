#pragma once
// Starting a thread. The system may refuse one (the user's process limit,
// no memory left): the refusal comes back as a failure that names the
// thread, never as an exception, so that a start-up can stop cleanly and
// say which thread it could not start.

#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "erreur.hpp"

namespace kavelo {

// `Fil` is std::thread or std::jthread, built from `arguments`.
template <class Fil = std::thread, class... Arguments>
Resultat<Fil> demarrer_fil(std::string_view nom, Arguments&&... arguments) {
  try {
    return Fil(std::forward<Arguments>(arguments)...);
  } catch (const std::system_error& e) {
    return echec(Erreur("fil " + std::string(nom) + " : " + e.code().message()));
  }
}

}  // namespace kavelo
