#pragma once
// A reader of encyclopedia archives in the ZIM format (major versions 5 and
// 6), read in place and read-only. Every read is positional and bounded, so
// a damaged or hostile archive costs a clear error, never the process: an
// archive truncated while open gives "fin de fichier inattendue", and a
// cluster that claims gigabytes is refused once 64 MiB are decoded.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

inline constexpr std::uint64_t kTailleMaxClusterCompresse = 536'870'912;  // 512 MiB
inline constexpr std::uint64_t kTailleMaxClusterDecode = 67'108'864;      // 64 MiB
inline constexpr int kRedirectionsMax = 15;
inline constexpr std::size_t kClustersEnCache = 8;

enum class GenreEntree { Contenu, Redirection, Autre };

struct EntreeZim {
  std::string chemin;
  std::string titre;  // the path when the stored title is empty
  GenreEntree genre = GenreEntree::Autre;
  std::uint16_t mime = 0;
  std::uint32_t cluster = 0;
  std::uint32_t blob = 0;
  std::uint32_t cible = 0;  // target entry of a redirect
  std::uint32_t index = 0;
  char espace = 0;
};

struct OrdreTitres {
  enum class Genre { Aucun, Liste, Pointeurs };
  Genre genre = Genre::Aucun;
  std::uint32_t nombre = 0;  // Liste
  std::uint32_t premier = 0, fin = 0;  // Pointeurs
  std::uint64_t position = 0;
  std::uint32_t taille() const {
    switch (genre) {
      case Genre::Liste: return nombre;
      case Genre::Pointeurs: return fin - premier;
      case Genre::Aucun: break;
    }
    return 0;
  }
};

// A compressed cluster decoded as far as its readers have needed.
struct DecodageCluster;
// Decoding tools kept from one cluster to the next.
struct ReserveDecodage;

// Decoded cluster data, shared with readers still slicing it.
using DonneesCluster = std::shared_ptr<const std::string>;

struct ClusterZim {
  bool compresse = false;
  std::uint64_t debut = 0;  // raw cluster: where its data starts in the file
  DonneesCluster donnees;    // compressed cluster: the decoded bytes
  bool etendu = false;
};

class ArchiveZim {
 public:
  ~ArchiveZim();
  ArchiveZim(const ArchiveZim&) = delete;
  ArchiveZim& operator=(const ArchiveZim&) = delete;

  std::array<std::uint8_t, 16> uuid{};
  std::uint32_t nombre_entrees = 0;
  std::uint32_t nombre_clusters = 0;
  std::uint16_t version_majeure = 0, version_mineure = 0;
  std::uint64_t pos_chemins = 0, pos_clusters = 0, pos_mimes = 0, pos_somme = 0;
  std::optional<std::uint64_t> pos_titres;
  std::optional<std::uint32_t> page_principale;
  std::filesystem::path chemin;
  std::vector<std::string> types_mime;
  std::vector<std::uint64_t> debuts_clusters;
  std::vector<std::uint64_t> bornes;
  OrdreTitres ordre_titres;
  std::uint64_t taille_fichier = 0;
  char espace_contenu = 'C';

  // How many clusters were decoded since opening (the cache's effect).
  std::uint64_t decodages() const { return decodages_.load(); }

 private:
  friend Resultat<std::shared_ptr<ArchiveZim>> ouvrir_archive_zim(const std::filesystem::path&);
  friend Resultat<std::string> lire_exactement(const ArchiveZim&, std::uint64_t, std::uint64_t);
  friend Resultat<void> lire_dans(const ArchiveZim&, std::uint64_t, char*, std::uint64_t);
  friend Resultat<std::string> lire_blob(const ArchiveZim&, std::uint32_t, std::uint32_t);
  friend Resultat<ClusterZim> lire_cluster(const ArchiveZim&, std::uint32_t);
  ArchiveZim() = default;

  struct EnCache {
    std::uint32_t numero;
    std::shared_ptr<DecodageCluster> decodage;
  };
  int fd_ = -1;
  std::shared_ptr<ReserveDecodage> reserve_;
  mutable std::mutex verrou_cache_;
  mutable std::list<EnCache> cache_clusters_;  // most recently used first
  mutable std::atomic<std::uint64_t> decodages_{0};
};

using ArchivePartagee = std::shared_ptr<const ArchiveZim>;

Resultat<std::shared_ptr<ArchiveZim>> ouvrir_archive_zim(const std::filesystem::path& chemin);

// Positional reads: exactly `nombre` bytes, or the bytes up to the file size
// taken at opening.
Resultat<std::string> lire_exactement(const ArchiveZim& a, std::uint64_t position,
                                      std::uint64_t nombre);
Resultat<std::string> lire_fenetre(const ArchiveZim& a, std::uint64_t position,
                                   std::uint64_t nombre);

Resultat<EntreeZim> lire_entree(const ArchiveZim& a, std::uint32_t numero);
Resultat<std::optional<std::uint32_t>> chercher_entree(const ArchiveZim& a, char espace,
                                                       std::string_view chemin);
Resultat<EntreeZim> suivre_redirections(const ArchiveZim& a, EntreeZim entree);
Resultat<std::optional<std::string>> lire_metadonnee(const ArchiveZim& a, std::string_view nom);
std::string type_mime(const ArchiveZim& a, const EntreeZim& entree);
Resultat<ClusterZim> lire_cluster(const ArchiveZim& a, std::uint32_t numero);
Resultat<std::string> lire_blob(const ArchiveZim& a, std::uint32_t cluster, std::uint32_t blob);
// The blob's range inside decoded cluster data.
Resultat<std::string_view> decouper_blob(std::string_view donnees, bool etendu,
                                         std::uint32_t blob);
struct BornesBlob {
  std::uint64_t debut, fin;
};
Resultat<BornesBlob> bornes_blob_non_compresse(const ArchiveZim& a, std::uint32_t cluster,
                                               std::uint32_t blob);

// Decodes compressed cluster data (compression 4 xz, 5 zstd), refusing any
// output past `plafond` bytes. Exposed for the fuzz target and the tests.
Resultat<std::string> decoder_cluster(int compression, std::string_view donnees,
                                      std::uint64_t plafond = kTailleMaxClusterDecode);

// Entries by title position, and titles through a search's cache.
Resultat<std::uint32_t> entree_a_la_position_titre(const ArchiveZim& a, std::uint32_t position);

}  // namespace kavelo::moteur
