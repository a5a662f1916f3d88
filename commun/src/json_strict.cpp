#include "json_strict.hpp"

#include <set>
#include <string>
#include <vector>

namespace kavelo {

Resultat<Json> lire_json_strict(std::string_view texte) {
  std::vector<std::set<std::string>> cles_vues;
  std::optional<std::string> doublon;
  auto surveiller = [&](int, Json::parse_event_t evenement, Json& valeur) {
    switch (evenement) {
      case Json::parse_event_t::object_start:
        cles_vues.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!cles_vues.empty()) cles_vues.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!cles_vues.empty() && !cles_vues.back().insert(valeur.get<std::string>()).second &&
            !doublon) {
          doublon = valeur.get<std::string>();
        }
        break;
      default:
        break;
    }
    return true;
  };
  try {
    Json valeur = Json::parse(texte.begin(), texte.end(), surveiller);
    if (doublon) return echec(Erreur("clé « " + *doublon + " » en double"));
    return valeur;
  } catch (const Json::exception& e) {
    return echec(Erreur(e.what()));
  }
}

}  // namespace kavelo
