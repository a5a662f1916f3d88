#pragma once
// The JSON form of a law answer: compact, keys in a fixed order, the optional
// keys of a sheet, an article and an absence written only when they hold
// something. Shared with the assistant's answers.

#include <optional>
#include <span>

#include "ecrivain_json.hpp"
#include "lois/lois_uk.hpp"

namespace kavelo::moteur {

// null for none, else nation, nation_a_choisir, avertissement, sujets.
void ecrire_json_loi_objets_tranchants(EcrivainJson& json, const std::optional<ReponseLoiUk>& reponse);
// The key `sujets` and its array, inside an object already open.
void ecrire_json_sujets_loi(EcrivainJson& json, std::span<const SujetLoi> sujets);

}  // namespace kavelo::moteur
