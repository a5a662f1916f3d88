#pragma once
// Strict reading of records sent by the page: every value must have its
// field's JSON type with no conversion (no 1 for true, no 2.5 for an
// integer, no number given as a string), and the refusals use the wording the
// page knows: "missing field `x`", "invalid type: <found>, expected <what>",
// "invalid value: …", "invalid length <n>, expected …".
//
// These functions are meant for from_json: they throw the JSON library's
// exception, which the command layer's argument reader catches and turns into
// its rejection text. Outside from_json, use lire_record().

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo {

// The library's message without its "[json.exception.…] " prefix.
std::string texte_exception_json(const Json::exception& e);

// Throws the JSON library's exception carrying exactly `texte`.
[[noreturn]] void refuser_json(const std::string& texte);

// How a refusal names a JSON value: string "x", integer `5`, floating point
// `1.5`, boolean `true`, null, sequence, map.
std::string decrire_valeur_json(const Json& valeur);

[[noreturn]] void refuser_type_json(const Json& valeur, std::string_view attendu);

std::int64_t lire_i64(const Json& valeur);
std::uint64_t lire_u64(const Json& valeur);
double lire_f64(const Json& valeur);
bool lire_booleen(const Json& valeur);
std::string lire_texte(const Json& valeur);

// A narrower integer (u32, i32, u16, …): an integer of the text within the
// type's range. A sign below an unsigned type, a fraction or another kind is
// refused, never wrapped or cut.
template <class T>
T lire_entier_etroit(const Json& valeur) {
  static_assert(std::is_integral_v<T> && sizeof(T) < 8);
  const std::string nom = (std::is_signed_v<T> ? "i" : "u") + std::to_string(8 * sizeof(T));
  if (!valeur.is_number_integer()) refuser_type_json(valeur, nom);
  const bool dedans = valeur.is_number_unsigned()
                          ? valeur.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                          : valeur.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                                valeur.get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
  if (!dedans) refuser_json("invalid value: integer `" + valeur.dump() + "`, expected " + nom);
  return static_cast<T>(valeur.is_number_unsigned() ? static_cast<std::int64_t>(valeur.get<std::uint64_t>())
                                                    : valeur.get<std::int64_t>());
}

// One value of a type: the four scalars above, a narrower integer, or a
// record with its from_json.
template <class T>
T lire_valeur_json(const Json& valeur) {
  if constexpr (std::same_as<T, std::int64_t>)
    return lire_i64(valeur);
  else if constexpr (std::same_as<T, std::uint64_t>)
    return lire_u64(valeur);
  else if constexpr (std::is_integral_v<T> && !std::same_as<T, bool> && sizeof(T) < 8)
    return lire_entier_etroit<T>(valeur);
  else if constexpr (std::same_as<T, double>)
    return lire_f64(valeur);
  else if constexpr (std::same_as<T, bool>)
    return lire_booleen(valeur);
  else if constexpr (std::same_as<T, std::string>)
    return lire_texte(valeur);
  else
    return valeur.template get<T>();
}

// The index of an enumeration's word among `mots`: the word as a JSON
// string, or an object whose one member is named after it and holds null.
// Names are exact; another name is refused with the list of the known ones
// ("unknown variant `x`, expected one of `a`, `b`"), another kind of value
// as expecting `attendu`.
std::size_t lire_variante_json(const Json& valeur, std::span<const std::string_view> mots,
                               std::string_view attendu);

// Reads the fields of one record in their declared order, from a JSON object
// (by key; unknown keys are ignored) or from a JSON array of the values in
// that order, of which the first `minimum` must be there.
class LecteurRecord {
 public:
  LecteurRecord(const Json& valeur, std::string_view nom_record, std::size_t nombre_champs,
                std::size_t minimum);
  LecteurRecord(const Json& valeur, std::string_view nom_record, std::size_t nombre_champs)
      : LecteurRecord(valeur, nom_record, nombre_champs, nombre_champs) {}

  // Must be there and not null.
  template <class T>
  T requis(std::string_view cle) {
    const Json* v = suivant(cle);
    if (v == nullptr) refuser_manquant(cle);
    return lire_valeur_json<T>(*v);
  }

  // Absent and null both give none.
  template <class T>
  std::optional<T> optionnel(std::string_view cle) {
    const Json* v = suivant(cle);
    if (v == nullptr || v->is_null()) return std::nullopt;
    return lire_valeur_json<T>(*v);
  }

  // Absent gives the default; null is refused like any other wrong type.
  template <class T>
  T par_defaut(std::string_view cle, T defaut) {
    const Json* v = suivant(cle);
    if (v == nullptr) return defaut;
    return lire_valeur_json<T>(*v);
  }

 private:
  const Json* suivant(std::string_view cle);
  [[noreturn]] void refuser_manquant(std::string_view cle) const;

  const Json& valeur_;
  std::string nom_;
  std::size_t nombre_champs_;
  std::size_t index_ = 0;
};

// Reads a record from a JSON value outside from_json: the reader's refusal
// becomes an error value.
template <class T>
Resultat<T> lire_record(const Json& valeur) {
  try {
    return lire_valeur_json<T>(valeur);
  } catch (const Json::exception& e) {
    return echec(Erreur(texte_exception_json(e)));
  }
}

}  // namespace kavelo
