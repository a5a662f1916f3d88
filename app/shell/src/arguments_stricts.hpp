#pragma once
// Named arguments read strictly: an integer must be a JSON integer (not 2.5,
// not true), a number a JSON number (not true), as the records' fields are.

#include <optional>
#include <string>
#include <string_view>

#include "arguments.hpp"
#include "lecture_record.hpp"

namespace kavelo::app {

template <class T>
Resultat<T> lire_argument_strict(const RequetePage& requete, std::string_view cle) {
  auto valeur = detail::valeur_argument(requete, cle);
  if (!valeur) return echec(std::move(valeur.error()));
  if (*valeur == nullptr) {
    return echec(Erreur(detail::prefixe_arguments(requete, cle) + "command " + requete.nom +
                        " missing required key " + std::string(cle)));
  }
  try {
    return lire_valeur_json<T>(**valeur);
  } catch (const Json::exception& e) {
    return echec(Erreur(detail::prefixe_arguments(requete, cle) + texte_exception_json(e)));
  }
}

// Absent and null both read as none.
template <class T>
Resultat<std::optional<T>> lire_argument_strict_optionnel(const RequetePage& requete,
                                                          std::string_view cle) {
  auto valeur = detail::valeur_argument(requete, cle);
  if (!valeur) return echec(std::move(valeur.error()));
  if (*valeur == nullptr || (*valeur)->is_null()) return std::optional<T>{};
  try {
    return std::optional<T>(lire_valeur_json<T>(**valeur));
  } catch (const Json::exception& e) {
    return echec(Erreur(detail::prefixe_arguments(requete, cle) + texte_exception_json(e)));
  }
}

// The id a raw-body upload names in a header: visible ASCII only, an optional
// sign, then decimal digits within the signed 64-bit range. None otherwise.
std::optional<std::int64_t> entier_d_entete(const RequetePage& requete, std::string_view nom);

}  // namespace kavelo::app
