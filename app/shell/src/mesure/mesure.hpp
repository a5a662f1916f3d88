#pragma once
// Anonymous usage measurement: at most one opening report per UTC day (how
// old the installation is, in broad bands, and whether it is new) and the
// steps of the first set-up once each, posted to /api/mesure. Nothing of the
// household leaves. On until switched off; the record lives in the plain
// file "mesure.json" of the data directory, outside the vault, so that it
// works while the vault is locked.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "mesure/fichier_mesure.hpp"
#include "service_editeur.hpp"
#include "support/service_web.hpp"

namespace kavelo::app {

struct EtatMesure {
  EtatMesure(std::filesystem::path chemin, plateforme::ServiceEditeur service)
      : chemin(std::move(chemin)), service(std::move(service)) {}

  const std::filesystem::path chemin;
  const plateforme::ServiceEditeur service;
  // Every read-change-write of the file; never held across the network.
  std::mutex fichier;
  // A journey report is already planned; the journey thread waits on `reveil`.
  std::atomic<bool> parcours_prevu{false};
  std::mutex mutex_parcours;
  std::condition_variable_any reveil;
};

// The ten step names the page may record, exactly.
bool est_etape_mise_en_place(std::string_view etape);
// "j0", "j1", "j2-7", "j8-30", "j31-plus" for `jours` since the first day.
std::string_view anciennete(std::uint64_t jours);

// The first-day stamping, at start-up, when the record has no first day:
// the oldest entry of the data folder (leaving out "mesure.json…") when it
// is older than today, else today.
void initialiser_mesure(EtatMesure& etat, std::uint64_t aujourdhui);

void signaler_ouverture(EtatMesure& etat, std::uint64_t aujourdhui, std::stop_token arret = {});
void signaler_parcours(EtatMesure& etat, std::stop_token arret = {});
// Records a step the page reached; wakes the journey thread for a report.
void noter_etape(EtatMesure& etat, std::string_view etape, bool premiere);

// The measurement thread: 60 s after its start and then every 1800 s, the
// opening report, then the journey's.
void boucle_mesure(EtatMesure& etat, const HorlogeService& horloge, std::stop_token arret);
// The journey thread: once a step was recorded, 20 s later, one report with
// every step recorded meanwhile.
void boucle_parcours(EtatMesure& etat, const HorlogeService& horloge, std::stop_token arret);

}  // namespace kavelo::app
