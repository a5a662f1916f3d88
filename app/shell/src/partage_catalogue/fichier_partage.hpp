#pragma once
// The record of "partage-catalogue.json": the consent and what was delivered,
// written compact and read strictly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

// The record of the file.
struct EnregistrementPartage {
  std::optional<bool> accord;  // none: not asked yet
  std::string version;         // the version whose pass came to its end
  std::vector<std::string> envoyes;
  std::optional<std::uint64_t> envoye_le;  // seconds since 1970

  bool operator==(const EnregistrementPartage&) const = default;
};

void to_json(Json& j, const EnregistrementPartage& e);
void from_json(const Json& j, EnregistrementPartage& e);

// The record of `texte`, or the JSON reader's description of its fault.
Resultat<EnregistrementPartage> lire_texte_partage(std::string_view texte);

}  // namespace kavelo::app
