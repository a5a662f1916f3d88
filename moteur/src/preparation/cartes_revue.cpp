#include "preparation/cartes_revue.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "cartes/bases_carte.hpp"
#include "cartes/zones.hpp"
#include "preparation/aleas_carte.hpp"

#include "dossier_borne.hpp"

namespace kavelo::moteur {

std::vector<BaseLecture> ouvrir_base_aleas_us(const std::filesystem::path& donnees) {
  std::vector<BaseLecture> bases;
  const std::filesystem::path chemin = donnees / "carte" / "aleas-us.sqlite";
  // Never through a link out of the map folder.
  if (!fichier_dans_dossier(donnees / "carte", chemin)) return bases;
  auto base = compter_zones(chemin);
  if (base) bases.push_back(std::move(*base));
  return bases;
}

namespace {

void noter_fichiers(const std::filesystem::path& dossier, std::string& empreinte) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> lignes;
  for (fs::directory_iterator it(dossier, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code e;
    if (!it->is_regular_file(e) || e) continue;
    // What SQLite writes beside a database it reads is no change of the layers.
    const std::string nom = it->path().filename().string();
    if (nom.ends_with("-wal") || nom.ends_with("-shm") || nom.ends_with("-journal")) continue;
    const auto taille = it->file_size(e);
    if (e) continue;
    const auto quand = it->last_write_time(e);
    if (e) continue;
    lignes.push_back(nom + '\t' + std::to_string(taille) + '\t' +
                     std::to_string(quand.time_since_epoch().count()) + '\n');
  }
  std::sort(lignes.begin(), lignes.end());
  for (const std::string& l : lignes) empreinte += l;
}

}  // namespace

std::string empreinte_cartes_revue(const std::filesystem::path& donnees,
                                   const std::optional<std::vector<SiteRisque>>& sites) {
  std::string empreinte;
  noter_fichiers(donnees / "carte", empreinte);
  empreinte += "sources\n";
  noter_fichiers(donnees / "carte" / "sources" / "risques", empreinte);
  if (!sites) return empreinte + "sans sites\n";
  // The sites themselves: the layer may keep them a while after their files changed.
  std::size_t h = sites->size();
  const auto melanger = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  for (const SiteRisque& s : *sites) {
    melanger(std::hash<std::string>{}(s.nom));
    melanger(std::hash<std::string>{}(s.genre));
    melanger(std::hash<double>{}(s.lon));
    melanger(std::hash<double>{}(s.lat));
    melanger(std::hash<double>{}(s.rayon_km.value_or(-1)));
    melanger(s.iode ? 1 : 0);
  }
  return empreinte + "sites " + std::to_string(sites->size()) + ' ' + std::to_string(h) + '\n';
}

CartesRevue preparer_cartes_revue(const std::filesystem::path& donnees) {
  CartesRevue cartes;
  cartes.sites = charger_sites_a_risque(donnees);
  // Before the databases are opened: a file replaced meanwhile is read again next time.
  cartes.empreinte = empreinte_cartes_revue(donnees, cartes.sites);
  cartes.zones_inondables = recherche_zones(ouvrir_bases_zones_inondables(donnees));
  std::vector<BaseLecture> aleas = ouvrir_base_aleas_us(donnees);
  if (!aleas.empty()) cartes.aleas_us = recherche_zones(std::move(aleas));
  return cartes;
}

}  // namespace kavelo::moteur
