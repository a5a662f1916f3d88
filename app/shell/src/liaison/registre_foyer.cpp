#include "liaison/registre_foyer.hpp"

#include "json.hpp"
#include "json_strict.hpp"

namespace kavelo::app {

std::string ecrire_registre_json(const EnregistreFoyer& r) {
  Json appareils = Json::array();
  for (const AppareilConnu& a : r.appareils) {
    Json j = Json::object();
    j["appareil"] = a.appareil;
    j["nom"] = a.nom;
    j["vu"] = a.vu;
    j["synchro"] = a.synchro ? Json(*a.synchro) : Json(nullptr);
    appareils.push_back(std::move(j));
  }
  Json j = Json::object();
  j["cle"] = r.cle;
  j["actif"] = r.actif;
  j["nom"] = r.nom;
  j["appareils"] = std::move(appareils);
  return j.dump();
}

namespace {

bool lire_u64_registre(const Json& j, std::uint64_t& sortie) {
  if (!j.is_number_unsigned() && !(j.is_number_integer() && j.get<std::int64_t>() >= 0)) return false;
  sortie = j.get<std::uint64_t>();
  return true;
}

}  // namespace

std::optional<EnregistreFoyer> lire_registre_json(std::string_view texte) {
  auto lu = lire_json_strict(texte);
  if (!lu || !lu->is_object()) return std::nullopt;
  const Json& j = *lu;
  EnregistreFoyer r;
  const auto cle = j.find("cle");
  const auto actif = j.find("actif");
  if (cle == j.end() || !cle->is_string() || actif == j.end() || !actif->is_boolean())
    return std::nullopt;
  r.cle = cle->get<std::string>();
  r.actif = actif->get<bool>();
  if (const auto nom = j.find("nom"); nom != j.end()) {
    if (!nom->is_string()) return std::nullopt;
    r.nom = nom->get<std::string>();
  }
  if (const auto appareils = j.find("appareils"); appareils != j.end()) {
    if (!appareils->is_array()) return std::nullopt;
    for (const Json& a : *appareils) {
      if (!a.is_object()) return std::nullopt;
      AppareilConnu connu;
      const auto appareil = a.find("appareil");
      const auto nom = a.find("nom");
      const auto vu = a.find("vu");
      if (appareil == a.end() || !lire_u64_registre(*appareil, connu.appareil) || nom == a.end() ||
          !nom->is_string() || vu == a.end() || !lire_u64_registre(*vu, connu.vu)) {
        return std::nullopt;
      }
      connu.nom = nom->get<std::string>();
      if (const auto synchro = a.find("synchro"); synchro != a.end() && !synchro->is_null()) {
        std::uint64_t s = 0;
        if (!lire_u64_registre(*synchro, s)) return std::nullopt;
        connu.synchro = s;
      }
      r.appareils.push_back(std::move(connu));
    }
  }
  return r;
}

}  // namespace kavelo::app
