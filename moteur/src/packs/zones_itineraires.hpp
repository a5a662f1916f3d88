#pragma once
// The road graph that routing packs install under `carte/itineraires/`: the
// tile folder in use, and the regions cut from an older build of their road
// network than another installed region (their roads no longer join, so their
// packs must be downloaded again).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

// The road-network folders, in the order they are tried.
inline constexpr std::string_view kReseauxItineraires[] = {"reseau", "france", "essai-corse"};

// The prefix of the one line a zone file is read for.
inline constexpr std::string_view kLigneConstruction = "Construction du graphe : ";

// One installed region as read from its zone file.
struct ZoneItineraires {
  std::string nom;
  std::string reseau;        // the road network: the stamp's first word
  std::string construction;  // the build stamp; empty without a build line
};

// The first of `carte/itineraires/<reseau>/tuiles` under `donnees` that is a
// folder with a regular file `valhalla.json` beside it; none otherwise.
std::optional<std::filesystem::path> trouver_tuiles_itineraires(const std::filesystem::path& donnees);

// The regions of a zones folder, one at a time, in the order the system
// lists them; hidden entries and names that are not UTF-8 are skipped.
class LectureZonesItineraires {
 public:
  explicit LectureZonesItineraires(const std::filesystem::path& dossier);
  bool ouverte() const { return ouverte_; }
  friend std::optional<ZoneItineraires> lire_zone_itineraires(LectureZonesItineraires& lecture);

 private:
  std::filesystem::directory_iterator courant_;
  bool ouverte_ = false;
};

std::optional<ZoneItineraires> lire_zone_itineraires(LectureZonesItineraires& lecture);

// The region read from a zone file's name and content (none: unreadable).
ZoneItineraires zone_depuis_texte(std::string nom, const std::optional<std::string>& contenu);

// The names of the outdated regions of a zones folder, in ascending byte
// order; empty when none is or the folder cannot be read.
std::vector<std::string> lister_zones_itineraires(const std::filesystem::path& dossier);

// The form in which a routing pack lists a zone file among its witness files.
std::string temoin_zone_itineraires(std::string_view nom);

// The display name of the pack that lists a witness file, when one does.
using NomPackTemoin = std::function<std::optional<std::string>(std::string_view temoin)>;

// Nothing when the installed zones come from one build of their network (or
// no road network is installed); otherwise the message naming the packs to
// download again, each by its pack's name when `nom_pack` knows one.
Resultat<void> verifier_version_reseau(const std::filesystem::path& donnees,
                                       const NomPackTemoin& nom_pack = {});

}  // namespace kavelo::moteur
