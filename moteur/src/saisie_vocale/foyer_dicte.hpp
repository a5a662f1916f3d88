#pragma once
// The household's make-up said in one sentence ("deux adultes, trois enfants
// et un chien", "my wife and me").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"

namespace kavelo::moteur::saisie_vocale {

struct FoyerDicte {
  std::uint32_t adultes = 0;
  std::uint32_t enfants = 0;
  std::uint32_t bebes = 0;
  std::uint32_t animaux = 0;
  std::vector<std::string> a_preciser;  // plural nouns said without a number, as written

  bool operator==(const FoyerDicte&) const = default;
};

void to_json(Json& json, const FoyerDicte& foyer);

FoyerDicte lire_foyer_dicte(std::string_view phrase);

}  // namespace kavelo::moteur::saisie_vocale
