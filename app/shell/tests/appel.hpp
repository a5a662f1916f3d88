#pragma once
// A page call for handler tests: the answer lands in `reponse`.

#include <optional>
#include <string>

#include "commandes/requete.hpp"

namespace kavelo::app::test {

struct Appel {
  std::optional<Reponse> reponse;

  RequetePage requete(std::string nom, Json corps = Json::object()) {
    return requete_corps(std::move(nom), std::move(corps));
  }
  RequetePage requete(std::string nom, Octets corps) {
    return requete_corps(std::move(nom), std::move(corps));
  }
  bool succes() const { return reponse && reponse->succes; }
  // The answer's JSON text (a rejection is a JSON string).
  std::string texte() const { return std::get<std::string>(reponse->contenu); }
  // A rejection's text, unquoted.
  std::string rejet() const {
    return reponse && !reponse->succes ? Json::parse(texte()).get<std::string>() : "";
  }

 private:
  RequetePage requete_corps(std::string nom, CorpsRequete corps) {
    RequetePage r;
    r.nom = std::move(nom);
    r.corps = std::move(corps);
    r.canal = CanalReponse([this](Reponse rep) { reponse = std::move(rep); });
    return r;
  }
};

}  // namespace kavelo::app::test
