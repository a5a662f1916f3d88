#pragma once
// Strict reading of JSON records, shared by the settings files and the page's
// arguments: member names compared exactly, unknown members skipped, missing
// members left at their defaults, values of exactly the expected kind, and a
// refusal text that says where, what was found and what was expected.

#include <concepts>
#include <cstdint>
#include <expected>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"

namespace kavelo::lecture {

struct ErreurLecture {
  std::string message;  // "invalid type: null, expected a string"
  std::string chemin;   // members from the outermost, joined by "."

  // "messagerie.indicatif: invalid type: null, expected a string"
  std::string texte() const;
};

template <class T>
using Lu = std::expected<T, ErreurLecture>;

inline std::unexpected<ErreurLecture> refus(std::string message) {
  return std::unexpected(ErreurLecture{std::move(message), {}});
}

// Parses a file's text strictly: one JSON value with only white space around
// it, no byte-order mark, valid UTF-8, at most `profondeur_max` nested levels.
// A key repeated in one object is kept under a mark, so that the record
// readers refuse a repeated member of their own and skip a repeated unknown
// one. None when the text is refused.
std::optional<Json> analyser_strict(std::span<const std::uint8_t> texte,
                                    std::size_t profondeur_max = 128);

// How a value is named in a refusal: "null", "integer `-1`", "string \"x\"".
std::string decrire(const Json& valeur);
std::unexpected<ErreurLecture> type_invalide(const Json& trouve, std::string_view attendu);

Lu<void> lire(const Json& v, bool& cible);
Lu<void> lire(const Json& v, std::string& cible);
Lu<void> lire(const Json& v, float& cible);
Lu<void> lire(const Json& v, double& cible);
Lu<void> lire(const Json& v, std::vector<std::string>& cible);

// Integers: a JSON integer within the type's range, never a fraction or an
// exponent (1200.0 and 1e3 are refused even though they are whole).
template <std::integral T>
requires(!std::same_as<T, bool>) Lu<void> lire(const Json& v, T& cible) {
  using Limites = std::numeric_limits<T>;
  const auto attendu = [] {
    return "an integer from " + std::to_string(Limites::min()) + " to " +
           std::to_string(Limites::max());
  };
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(Limites::max())) {
      return refus("invalid value: " + decrire(v) + ", expected " + attendu());
    }
    cible = static_cast<T>(n);
    return {};
  }
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n < static_cast<std::int64_t>(Limites::min()) ||
        (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(Limites::max()))) {
      return refus("invalid value: " + decrire(v) + ", expected " + attendu());
    }
    cible = static_cast<T>(n);
    return {};
  }
  return type_invalide(v, attendu());
}

// Optional values: null is absent, anything else is read as the value.
template <class T>
Lu<void> lire(const Json& v, std::optional<T>& cible) {
  if (v.is_null()) {
    cible.reset();
    return {};
  }
  T valeur{};
  using lecture::lire;
  auto lu = lire(v, valeur);
  if (!lu) return lu;
  cible = std::move(valeur);
  return {};
}

// A word of an enumeration, as the files and the page write it.
template <class E>
struct Mot {
  std::string_view texte;
  E valeur;
};

namespace detail {
std::string liste_mots(std::span<const std::string_view> mots);
}

// An enumeration: its word, exactly (case counts), or an object with that
// word as its one member and null as its value.
template <class E, std::size_t N>
Lu<void> lire_enumeration(const Json& v, E& cible, const Mot<E> (&mots)[N]) {
  std::vector<std::string_view> textes;
  for (const auto& m : mots) textes.push_back(m.texte);
  const std::string attendus = detail::liste_mots(textes);
  std::string texte;
  if (v.is_string()) {
    texte = v.get<std::string>();
  } else if (v.is_object() && v.size() == 1 && v.begin().value().is_null()) {
    texte = v.begin().key();
  } else {
    return type_invalide(v, "one of " + attendus);
  }
  for (const auto& m : mots) {
    if (m.texte == texte) {
      cible = m.valeur;
      return {};
    }
  }
  return refus("unknown variant `" + texte + "`, expected one of " + attendus);
}

// One member of a record: its key and how to read its value.
struct Membre {
  std::string_view cle;
  std::function<Lu<void>(const Json&)> lire;
};

template <class T>
Membre membre(std::string_view cle, T& cible) {
  return {cle, [&cible](const Json& v) {
            using lecture::lire;
            return lire(v, cible);
          }};
}

// A record: an object read by member name, or an array read by position (its
// elements are the members in table order, missing trailing ones kept at
// their defaults). Members that are not given keep their value.
Lu<void> lire_struct(const Json& v, std::string_view nom, std::span<const Membre> membres);

}  // namespace kavelo::lecture
