#pragma once
// Reading a command's named arguments from its JSON body, with the texts the
// page sees when an argument is missing or of the wrong type.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "lecture_record.hpp"

namespace kavelo::app {

namespace detail {

std::string prefixe_arguments(const RequetePage& requete, std::string_view cle);
// The value under `cle`, null when absent; an error for a raw-bytes body.
// Unless told otherwise, an argument in which the page gave a key twice is
// refused; a record whose reading keeps the last value asks not to be.
Resultat<const Json*> valeur_argument(const RequetePage& requete, std::string_view cle,
                                      bool refuser_doublons = true);

// Reads the argument `cle` with `lire`, which throws the JSON library's
// exception on a mismatch. A required argument must be present; an optional
// one reads as none when absent or null.
template <class T, class F>
Resultat<std::optional<T>> lire_argument_par(const RequetePage& requete, std::string_view cle,
                                             bool requis, F&& lire) {
  auto valeur = valeur_argument(requete, cle);
  if (!valeur) return echec(std::move(valeur.error()));
  if (*valeur == nullptr && requis) {
    return echec(Erreur(prefixe_arguments(requete, cle) + "command " + requete.nom +
                        " missing required key " + std::string(cle)));
  }
  if (*valeur == nullptr || (!requis && (*valeur)->is_null())) return std::optional<T>{};
  try {
    return std::optional<T>(lire(**valeur));
  } catch (const Json::exception& e) {
    return echec(Erreur(prefixe_arguments(requete, cle) + texte_exception_json(e)));
  }
}

// The library converts a float to an integer by a plain cast, undefined for
// a value out of range: such a value is refused instead.
void verifier_flottant_i64(const Json& valeur);

template <class T>
T lire_par_bibliotheque(const Json& valeur) {
  if constexpr (std::same_as<T, std::int64_t>) {
    // An integer is read as the records read it (an unsigned past the
    // signed maximum is refused, not wrapped); a float is still cut.
    if (valeur.is_number_integer()) return lire_i64(valeur);
    verifier_flottant_i64(valeur);
  }
  return valeur.template get<T>();
}

}  // namespace detail

template <class T>
Resultat<T> lire_argument(const RequetePage& requete, std::string_view cle) {
  auto lu = detail::lire_argument_par<T>(requete, cle, true, detail::lire_par_bibliotheque<T>);
  if (!lu) return echec(std::move(lu.error()));
  return std::move(**lu);
}

// Absent and null both read as none; any other value must have the right type.
template <class T>
Resultat<std::optional<T>> lire_argument_optionnel(const RequetePage& requete,
                                                   std::string_view cle) {
  return detail::lire_argument_par<T>(requete, cle, false, detail::lire_par_bibliotheque<T>);
}

}  // namespace kavelo::app
