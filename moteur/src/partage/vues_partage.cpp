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

std::vector<EnvoiVue> vue_envois(const std::vector<OffreLocale>& offres, const std::vector<PackOffert>& packs,
                                 const std::function<std::vector<RemiseVue>(const std::string& id)>& remises_de) {
  std::vector<EnvoiVue> envois;
  for (const auto& o : offres) envois.push_back({o.id, "fichier", o.nom, o.octets, o.pour, o.le_ms, remises_de(o.id)});
  for (const auto& p : packs) {
    auto remises = remises_de(p.id);
    if (remises.empty()) continue;
    std::uint64_t dernier = 0;
    for (const auto& r : remises) dernier = std::max(dernier, r.le_ms);
    envois.push_back({p.id, "pack", p.nom, p.octets, kTousLesTerminaux, dernier, std::move(remises)});
  }
  return envois;
}

Json json_envois(const std::vector<EnvoiVue>& envois) {
  Json liste = Json::array();
  for (const auto& e : envois) {
    Json j = Json::object();
    j["id"] = e.id;
    j["genre"] = e.genre;
    j["nom"] = e.nom;
    j["octets"] = e.octets;
    j["pour"] = e.pour;
    j["le_ms"] = e.le_ms;
    Json remises = Json::array();
    for (const auto& r : e.remises) {
      Json x = Json::object();
      x["noeud"] = r.noeud;
      x["indicatif"] = r.indicatif;
      x["fait"] = r.fait;
      x["le_ms"] = r.le_ms;
      remises.push_back(std::move(x));
    }
    j["remises"] = std::move(remises);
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
