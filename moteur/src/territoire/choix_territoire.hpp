#pragma once
// The household's choice of territory with its state and county (United
// States) or nation and council (United Kingdom): everything is checked
// before anything is written, and the territory, its area and the list of
// what belonged only to the old territory are written together.

#include <optional>
#include <string>
#include <string_view>

#include "base/etat_foyer.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "territoire/vue_territoire.hpp"

namespace kavelo::moteur {

// Counties and councils are kept to this many characters.
inline constexpr std::size_t kLongueurMaxComte = 80;

struct ChoixTerritoire {
  Territoire territoire = Territoire::France;
  std::optional<std::string> etat;   // the table's code: "CA", "SCT"
  std::optional<std::string> comte;  // trimmed

  bool operator==(const ChoixTerritoire&) const = default;
};

// Checks the state or nation and the county or council for the territory:
// trimmed, an empty text counts as absent; the refusal is an ErreurTerritoire.
Resultat<ChoixTerritoire> valider_choix_territoire(Territoire territoire,
                                                   std::optional<std::string_view> etat,
                                                   std::optional<std::string_view> comte);

// Parses `id` (an ErreurTerritoire carrying it as sent when unknown), checks
// the rest, then in one transaction stores `territoire`, `etat`, `comte` and
// the pending change: replaced by the preview when the territory changes and
// the preview lists something, removed when it lists nothing, left alone when
// the same territory is chosen again. Gives the view read back.
Resultat<Personnels> enregistrer_choix_territoire(EtatFoyer& foyer, std::string_view id,
                                                  std::optional<std::string_view> etat,
                                                  std::optional<std::string_view> comte);

}  // namespace kavelo::moteur
