#include "partage/vues_partage.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace kavelo::moteur::partage {

namespace fs = std::filesystem;

std::vector<ExportVue> lister_exports(const fs::path& dossier) {
  std::vector<ExportVue> vues;
  std::error_code code;
  fs::directory_iterator it(dossier, code);
  if (code) return vues;
  for (; it != fs::directory_iterator(); it.increment(code)) {
    if (code) break;
    const auto& entree = *it;
    std::error_code e;
    const auto etat = fs::symlink_status(entree.path(), e);
    if (e || !fs::is_regular_file(etat)) continue;
    const std::string nom = entree.path().filename().string();
    if (nom.starts_with(".")) continue;
    const auto taille = fs::file_size(entree.path(), e);
    if (e) continue;
    const auto date = fs::last_write_time(entree.path(), e);
    if (e) continue;
    const auto systeme = std::chrono::file_clock::to_sys(date);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(systeme.time_since_epoch()).count();
    if (ms < 0) continue;
    vues.push_back({nom, taille, static_cast<std::uint64_t>(ms)});
  }
  std::stable_sort(vues.begin(), vues.end(),
                   [](const ExportVue& a, const ExportVue& b) { return a.modifie_le_ms > b.modifie_le_ms; });
  return vues;
}

std::vector<Transfert> trier_par_date(const std::vector<Transfert>& transferts) {
  std::vector<Transfert> copies;
  for (const auto& t : transferts) {
    if (!t.masque) copies.push_back(t);
  }
  std::stable_sort(copies.begin(), copies.end(),
                   [](const Transfert& a, const Transfert& b) { return a.le_ms > b.le_ms; });
  return copies;
}

Json json_reglages(const ReglagesPartage& r) {
  Json j = Json::object();
  j["limite_mo"] = r.limite_mo;
  j["reception_auto"] = r.reception_auto;
  return j;
}

Json json_receptions(const std::vector<Transfert>& transferts) {
  Json liste = Json::array();
  for (const auto& t : transferts) liste.push_back(json_transfert(t));
  return liste;
}

Json json_envois(const std::vector<OffreLocale>& offres) {
  Json liste = Json::array();
  for (const auto& o : offres) {
    Json j = Json::object();
    j["id"] = o.id;
    j["genre"] = "fichier";
    j["nom"] = o.nom;
    j["octets"] = o.octets;
    j["pour"] = o.pour;
    j["le_ms"] = o.le_ms;
    j["remises"] = Json::array();
    liste.push_back(std::move(j));
  }
  return liste;
}

Json json_exports(const std::vector<ExportVue>& exports) {
  Json liste = Json::array();
  for (const auto& e : exports) {
    Json j = Json::object();
    j["nom"] = e.nom;
    j["octets"] = e.octets;
    j["modifie_le_ms"] = e.modifie_le_ms;
    liste.push_back(std::move(j));
  }
  return liste;
}

}  // namespace kavelo::moteur::partage
