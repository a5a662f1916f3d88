#include "sources/reference_source.hpp"

namespace kavelo::moteur {

void to_json(Json& json, const ReferenceSource& source) {
  json = Json::object();
  json["document"] = source.document;
  json["libelle"] = source.libelle;
  json["page"] = json_optionnel(source.page);
  json["article"] = json_optionnel(source.article);
}

Json json_source(const std::optional<ReferenceSource>& source) {
  return source ? Json(*source) : Json(nullptr);
}

Json json_position(const std::optional<Position>& position) {
  if (!position) return nullptr;
  return Json::array({json_reel(position->longitude), json_reel(position->latitude)});
}

void ecrire_json_reference_source(EcrivainJson& json, const ReferenceSource& source) {
  json.debut_objet();
  json.champ("document", source.document);
  json.champ("libelle", source.libelle);
  json.champ("page", source.page);
  json.champ("article", source.article);
  json.fin_objet();
}

void ecrire_champ_json_source(EcrivainJson& json, const std::optional<ReferenceSource>& source) {
  json.cle("source");
  if (source) {
    ecrire_json_reference_source(json, *source);
  } else {
    json.nul();
  }
}

}  // namespace kavelo::moteur
