#include "json_non_ordonne.hpp"

namespace kavelo {

nlohmann::json lire_json_non_ordonne_ou_rejet(std::string_view texte) {
  return nlohmann::json::parse(texte.begin(), texte.end(), nullptr, false);
}

}  // namespace kavelo
