#include "json.hpp"

namespace kavelo {

Resultat<Json> lire_json(std::string_view texte) {
  try {
    return Json::parse(texte.begin(), texte.end());
  } catch (const Json::exception& e) {
    return echec(Erreur(e.what()));
  }
}

}  // namespace kavelo
