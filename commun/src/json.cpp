#include "json.hpp"

namespace kavelo {

Resultat<Json> lire_json(std::string_view texte) {
  try {
    return Json::parse(texte.begin(), texte.end());
  } catch (const Json::exception& e) {
    return echec(Erreur(e.what()));
  }
}

Json lire_json_ou_rejet(std::string_view texte) {
  return Json::parse(texte.begin(), texte.end(), nullptr, false);
}

}  // namespace kavelo
