#pragma once
// The household's settings table `reglages`: one text value per key. The
// caller holds the household connection (and its lock); each operation runs in
// whatever transaction the caller has open.

#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The date and time of the last successful backup (local time, 19 characters).
inline constexpr std::string_view kCleDerniereSauvegarde = "derniere_sauvegarde";

// The key's value; none when the key is not set.
Resultat<std::optional<std::string>> lire_reglage(Base& base, std::string_view cle);

// Sets the key; no value removes it, as supprimer_reglage does.
Resultat<void> ecrire_reglage(Base& base, std::string_view cle,
                              std::optional<std::string_view> valeur);

// Removes the key; a key that is not set is no error.
Resultat<void> supprimer_reglage(Base& base, std::string_view cle);

Resultat<std::optional<std::string>> lire_derniere_sauvegarde(Base& base);
Resultat<void> ecrire_derniere_sauvegarde(Base& base, std::optional<std::string_view> valeur);

}  // namespace kavelo::moteur
