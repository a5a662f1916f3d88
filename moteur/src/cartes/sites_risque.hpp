#pragma once
// The hazardous installations known to the installed map data: nuclear
// installations and industrial (Seveso, COMAH, chemical) sites, merged from
// the map folder's JSON sources and databases, kept for 300 seconds.

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur {

struct SiteRisque {
  std::optional<double> rayon_km;  // its own planning radius; the catalogue's default otherwise
  std::string nom;                 // may be empty
  std::string genre;               // "nucleaire", "seveso", or as a database stores it
  double lon = 0;
  double lat = 0;
  bool iode = false;  // the zone calls for iodine tablets

  bool operator==(const SiteRisque&) const = default;
};

// `installations_nucleaires.json`: the nuclear sites of its `features`, or
// none when the text is not JSON or has no `features` array.
std::optional<std::vector<SiteRisque>> lire_installations_nucleaires(std::string_view json);
// `seveso.json`: the industrial sites of its `results`, or none when the
// text is not JSON.
std::optional<std::vector<SiteRisque>> lire_sites_seveso(std::string_view json);

// One load from the data directory, without cache: none when no source
// could be read at all, an empty list when the sources hold no site.
std::optional<std::vector<SiteRisque>> lire_sites_a_risque(const std::filesystem::path& donnees);

// The cached layer. Its age is measured on a monotonic clock (injected in
// tests), so that a wall clock set back keeps nothing stale.
class CoucheSitesRisque {
 public:
  using Horloge = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::seconds kDureeCache{300};

  explicit CoucheSitesRisque(Horloge horloge = &std::chrono::steady_clock::now);

  // The cached list while younger than 300 seconds, else a fresh load.
  // Concurrent callers wait for one load. The copy is the caller's own.
  std::optional<std::vector<SiteRisque>> charger(const std::filesystem::path& donnees);
  // Forgets the cached list, so that the next load reads what a pack installed.
  void oublier();

 private:
  struct Chargement {
    std::filesystem::path donnees;
    std::chrono::steady_clock::time_point fini;
    std::optional<std::vector<SiteRisque>> sites;
  };
  Horloge horloge_;
  std::mutex verrou_;
  std::optional<Chargement> cache_;
};

// The process-wide layer.
std::optional<std::vector<SiteRisque>> charger_sites_a_risque(const std::filesystem::path& donnees);
void oublier_sites_a_risque();

}  // namespace kavelo::moteur
