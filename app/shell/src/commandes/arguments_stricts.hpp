#pragma once
// Named arguments read strictly: an integer must be a JSON integer (not 2.5,
// not true), a number a JSON number (not true), as the records' fields are.

#include <optional>
#include <string>
#include <string_view>

#include "commandes/arguments.hpp"
#include "lecture_record.hpp"

namespace kavelo::app {

template <class T>
Resultat<T> lire_argument_strict(const RequetePage& requete, std::string_view cle) {
  auto lu = detail::lire_argument_par<T>(requete, cle, true, lire_valeur_json<T>);
  if (!lu) return echec(std::move(lu.error()));
  return std::move(**lu);
}

// Absent and null both read as none.
template <class T>
Resultat<std::optional<T>> lire_argument_strict_optionnel(const RequetePage& requete,
                                                          std::string_view cle) {
  return detail::lire_argument_par<T>(requete, cle, false, lire_valeur_json<T>);
}

// The id a raw-body upload names in a header: visible ASCII only, an optional
// sign, then decimal digits within the signed 64-bit range. None otherwise.
std::optional<std::int64_t> entier_d_entete(const RequetePage& requete, std::string_view nom);

}  // namespace kavelo::app
