#pragma once
// Reading a command's named arguments from its JSON body, with the texts the
// page sees when an argument is missing or of the wrong type.

#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "json.hpp"
#include "requete.hpp"

namespace kavelo::app {

namespace detail {

std::string prefixe_arguments(const RequetePage& requete, std::string_view cle);
// The JSON reader's description of a mismatch, without its internal prefix.
std::string description_erreur_json(const Json::exception& e);
// The value under `cle`, null when absent; an error for a raw-bytes body.
Resultat<const Json*> valeur_argument(const RequetePage& requete, std::string_view cle);

}  // namespace detail

template <class T>
Resultat<T> lire_argument(const RequetePage& requete, std::string_view cle) {
  auto valeur = detail::valeur_argument(requete, cle);
  if (!valeur) return echec(std::move(valeur.error()));
  if (*valeur == nullptr) {
    return echec(Erreur(detail::prefixe_arguments(requete, cle) + "command " + requete.nom +
                        " missing required key " + std::string(cle)));
  }
  try {
    return (*valeur)->template get<T>();
  } catch (const Json::exception& e) {
    return echec(Erreur(detail::prefixe_arguments(requete, cle) + detail::description_erreur_json(e)));
  }
}

// Absent and null both read as none; any other value must have the right type.
template <class T>
Resultat<std::optional<T>> lire_argument_optionnel(const RequetePage& requete, std::string_view cle) {
  auto valeur = detail::valeur_argument(requete, cle);
  if (!valeur) return echec(std::move(valeur.error()));
  if (*valeur == nullptr || (*valeur)->is_null()) return std::optional<T>{};
  try {
    return std::optional<T>((*valeur)->template get<T>());
  } catch (const Json::exception& e) {
    return echec(Erreur(detail::prefixe_arguments(requete, cle) + detail::description_erreur_json(e)));
  }
}

}  // namespace kavelo::app
