#pragma once
// The household's territory with the area it recorded inside it, as every
// subsystem reads it: the département in France, the state and county in the
// United States, the nation and council in the United Kingdom. Built from the
// settings table at each call, never stored as such.

#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

inline constexpr std::string_view kCleDepartement = "departement";
inline constexpr std::string_view kCleEtat = "etat";
inline constexpr std::string_view kCleComte = "comte";

struct TerritoireFoyer {
  Territoire territoire = Territoire::France;
  // France: the département; United States: the state; United Kingdom: the nation.
  std::optional<std::string> division;
  // United States: the county; United Kingdom: the council; France: none.
  std::optional<std::string> subdivision;

  bool operator==(const TerritoireFoyer&) const = default;
};

// The settings `etat` and `comte` as stored (state and county, or nation and
// council), each none when missing.
struct EtatEtComte {
  std::optional<std::string> etat;
  std::optional<std::string> comte;
};

// Texts are given back exactly as stored: not trimmed, not checked against
// the reference tables, an empty text stays an empty text. Only database
// failures are reported; the caller holds the household lock.
Resultat<TerritoireFoyer> charger_territoire_foyer(Base& base);
Resultat<std::optional<std::string>> lire_departement(Base& base);
Resultat<EtatEtComte> lire_etat_et_comte(Base& base);

}  // namespace kavelo::moteur
