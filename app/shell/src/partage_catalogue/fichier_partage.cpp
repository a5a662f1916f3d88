#include "partage_catalogue/fichier_partage.hpp"

#include "json_strict.hpp"
#include "lecture_record.hpp"

namespace kavelo::app {

namespace {
constexpr std::size_t kProfondeurPartage = 8;
}  // namespace

void to_json(Json& j, const EnregistrementPartage& e) {
  j = Json::object();
  j["accord"] = e.accord ? Json(*e.accord) : Json(nullptr);
  j["version"] = e.version;
  j["envoyes"] = e.envoyes;
  j["envoye_le"] = e.envoye_le ? Json(*e.envoye_le) : Json(nullptr);
}

void from_json(const Json& j, EnregistrementPartage& e) {
  LecteurRecord l(j, "Etat", 4, 0);
  e.accord = l.optionnel<bool>("accord");
  e.version = l.par_defaut<std::string>("version", "");
  e.envoyes = l.par_defaut<std::vector<std::string>>("envoyes", {});
  e.envoye_le = l.optionnel<std::uint64_t>("envoye_le");
}

Resultat<EnregistrementPartage> lire_texte_partage(std::string_view texte) {
  auto json = lire_json_record_texte(texte, kProfondeurPartage);
  if (!json) return echec(std::move(json.error()));
  auto e = lire_record<EnregistrementPartage>(*json);
  if (!e) return echec(Erreur(e.error().texte() + position_fin_json(texte)));
  return e;
}

}  // namespace kavelo::app
