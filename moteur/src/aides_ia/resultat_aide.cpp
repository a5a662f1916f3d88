#include "aides_ia/resultat_aide.hpp"

#include <algorithm>
#include <iterator>

#include "texte_unicode.hpp"
#include "verification/verification.hpp"

namespace kavelo::moteur {

void to_json(Json& json, const ResultatAide& r) {
  json = Json::object();
  json["texte"] = r.texte;
  json["nombres_ajoutes"] = r.nombres_ajoutes;
  json["nombres_perdus"] = r.nombres_perdus;
  json["lignes_ignorees"] = r.lignes_ignorees;
}

std::string ecrire_resultat_aide(const ResultatAide& resultat) { return json_compact(Json(resultat)); }

void from_json(const Json& json, LigneDatee& ligne) {
  if (json.is_array()) {
    if (json.size() != 2)
      throw Json::type_error::create(
          302, "invalid length " + std::to_string(json.size()) + ", expected struct LigneDatee with 2 elements", &json);
    ligne.heure = json[0].get<std::string>();
    ligne.texte = json[1].get<std::string>();
    return;
  }
  if (!json.is_object())
    throw Json::type_error::create(302, std::string("invalid type: ") + json.type_name() +
                                            ", expected struct LigneDatee", &json);
  for (const char* cle : {"heure", "texte"})
    if (!json.contains(cle))
      throw Json::out_of_range::create(403, std::string("missing field `") + cle + "`", &json);
  ligne.heure = json.at("heure").get<std::string>();
  ligne.texte = json.at("texte").get<std::string>();
}

BlocLignes bloc_lignes_datees(const std::vector<LigneDatee>& lignes) {
  std::vector<std::string> prises;
  std::uint64_t non_vides = 0;
  std::size_t total = 0;
  bool plein = false;
  for (auto it = lignes.rbegin(); it != lignes.rend(); ++it) {
    const std::string_view texte = rogner_blancs(it->texte);
    if (texte.empty()) continue;
    ++non_vides;
    if (plein) continue;
    std::string ligne = "[";
    ligne += rogner_blancs(it->heure);
    ligne += "] ";
    for (char c : texte) ligne += c == '\n' ? ' ' : c;
    const std::size_t taille = total + nombre_caracteres(ligne) + 1;
    if (taille > kMaxCaracteresBloc && !prises.empty()) {
      plein = true;
      continue;
    }
    total = taille;
    prises.push_back(std::move(ligne));
  }
  BlocLignes bloc;
  bloc.lignes_ignorees = non_vides - prises.size();
  for (auto it = prises.rbegin(); it != prises.rend(); ++it) {
    if (!bloc.texte.empty()) bloc.texte += '\n';
    bloc.texte += *it;
  }
  return bloc;
}

NombresCompares comparer_nombres(std::string_view source, std::string_view ecrit) {
  const std::vector<std::string> a = nombres_du_texte(source);
  const std::vector<std::string> b = nombres_du_texte(ecrit);
  NombresCompares c;
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(c.ajoutes));
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(c.perdus));
  return c;
}

}  // namespace kavelo::moteur
