#include "mises_a_jour/recherche_mises_a_jour.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "packs/installation_packs.hpp"
#include "packs/recherche_paquets.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

// Walks a drive on a thread of its own: a drive that goes `delai` without
// finishing a listing (a stale network mount, a dying key) is left out, and
// its thread finishes alone.
std::optional<std::vector<fs::path>> parcourir_volume(const fs::path& racine, std::chrono::milliseconds delai) {
  struct Partage {
    std::mutex verrou;
    std::condition_variable signal;
    std::chrono::steady_clock::time_point battement = std::chrono::steady_clock::now();
    std::optional<std::vector<fs::path>> trouves;
  };
  auto partage = std::make_shared<Partage>();
  std::thread([partage, racine] {
    std::vector<fs::path> trouves;
    moteur::packs::parcourir_dossier_paquets(racine, moteur::packs::kProfondeurRecherchePaquets, trouves, [&] {
      const std::lock_guard tenue(partage->verrou);
      partage->battement = std::chrono::steady_clock::now();
    });
    const std::lock_guard tenue(partage->verrou);
    partage->trouves = std::move(trouves);
    partage->signal.notify_all();
  }).detach();
  std::unique_lock tenue(partage->verrou);
  while (!partage->trouves) {
    const auto limite = partage->battement + delai;
    if (std::chrono::steady_clock::now() >= limite) return std::nullopt;
    partage->signal.wait_until(tenue, limite);
  }
  return std::move(partage->trouves);
}

}  // namespace

std::vector<moteur::packs::PaquetTrouve> rechercher_paquets(const Chemins& chemins, const RacinesRecherche& racines,
                                                           std::span<const moteur::packs::Signataire> signataires,
                                                           std::chrono::milliseconds delai_volume) {
  std::vector<fs::path> trouves;
  moteur::packs::parcourir_dossier_paquets(racines.dossier_mises_a_jour, moteur::packs::kProfondeurRecherchePaquets,
                                           trouves);
  if (racines.dossier_choisi) {
    moteur::packs::parcourir_dossier_paquets(*racines.dossier_choisi, moteur::packs::kProfondeurRecherchePaquets,
                                             trouves);
  }
  for (const fs::path& volume : racines.volumes) {
    if (auto sur_volume = parcourir_volume(volume, delai_volume)) {
      trouves.insert(trouves.end(), sur_volume->begin(), sur_volume->end());
    }
  }

  const moteur::packs::PlaceStockage place = place_interne(chemins);
  std::set<fs::path> vus;
  std::vector<moteur::packs::PaquetTrouve> paquets;
  for (const fs::path& dossier : trouves) {
    std::error_code ec;
    fs::path canonique = fs::canonical(dossier, ec);
    if (ec) canonique = dossier;
    if (!vus.insert(canonique).second) continue;
    auto examen = moteur::packs::examiner_paquet(place, dossier, signataires);
    // A folder with a manifest that cannot be read is shown refused, not left out.
    paquets.push_back(examen ? std::move(*examen) : moteur::packs::paquet_abime(dossier, examen.error()));
  }
  return paquets;
}

}  // namespace kavelo::app
