#include "commandes/requete.hpp"

#include <algorithm>
#include <cctype>

namespace kavelo::app {

void CanalReponse::envoyer(Reponse reponse) {
  // One answer per call: a second one is a programming error, dropped.
  if (repondu_) return;
  repondu_ = true;
  if (envoyer_) envoyer_(std::move(reponse));
}

void CanalReponse::succes_json(std::string texte_json) {
  envoyer(Reponse{true, std::move(texte_json), {}});
}

void CanalReponse::succes_octets(Octets octets, std::string type_contenu) {
  envoyer(Reponse{true, std::move(octets), std::move(type_contenu)});
}

void CanalReponse::rejet(std::string_view texte) {
  envoyer(Reponse{false, json_compact(Json(std::string(texte))), {}});
}

const std::string* RequetePage::entete(std::string_view nom) const {
  for (const auto& [cle, valeur] : entetes) {
    if (std::ranges::equal(cle, nom, [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        })) {
      return &valeur;
    }
  }
  return nullptr;
}

}  // namespace kavelo::app
