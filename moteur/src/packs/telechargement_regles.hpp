#pragma once
// The pure rules of a pack download: the compressed-copy index and the
// route each file takes, the progress ledger shared by the workers and its
// throttle, the pause between attempts, the work list of what is left, the
// walk that clears a download folder, and the estimate's counting. No
// network here: the shell's workers bring the bytes.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/manifeste.hpp"

namespace kavelo::moteur::packs {

inline constexpr std::string_view kNomIndexZst = "zst.json";
inline constexpr std::string_view kSuffixeZst = ".zst";
inline constexpr std::string_view kSuffixeDecompression = ".decomp";
// Bodies, decompressed data and file writes move in blocks of this size.
inline constexpr std::size_t kTailleBloc = 262144;
// Files of this size or more are forced to disk once complete.
inline constexpr std::uint64_t kSeuilSynchronisation = 16u << 20;
// A small file of the server (manifest, signature, index) is cut here.
inline constexpr std::size_t kTailleMaxPetitFichier = 4u << 20;
inline constexpr int kEssaisSansProgres = 8;
inline constexpr std::size_t kOuvriersMax = 4;

struct EntreeZst {
  std::uint64_t octets = 0;
  std::string sha256;
};

using IndexZst = std::map<std::string, EntreeZst>;

// `zst.json`: an object whose members are `{octets, sha256?}` or `[octets,
// sha256?]`; a key twice, a missing size, another type or anything after the
// object makes the whole index unreadable.
Resultat<IndexZst> lire_index_zst(std::string_view texte);

// The compressed copy a file takes: only one smaller than the file and not empty.
std::optional<EntreeZst> trouver_entree_zst(const IndexZst& index, const FichierPaquet& fichier);

// Every space written "%20"; nothing else changes.
std::string encoder_espaces_url(std::string_view chemin);

// The pause after a failed attempt: 2 s after progress (the counter back to
// 1), else min(5 × c, 30) s with c growing; none when the attempts are spent.
struct CompteurEssais {
  int essai = 1;
  std::optional<int> pause_apres_echec(bool progres);
};

using Horloge = std::function<std::chrono::steady_clock::time_point()>;
using RappelProgression = std::function<void(const std::string& fichier, std::uint64_t fait, std::uint64_t total)>;

// The bytes done and in total of each file of one download, with their sums,
// behind one lock. Calls to the callback are throttled to one per 0.4 s for
// all workers together, forced calls apart, and run outside the lock.
class SuiviProgression {
 public:
  SuiviProgression(std::vector<std::uint64_t> faits, std::vector<std::uint64_t> totaux, RappelProgression rappel,
                   Horloge horloge = {});

  void noter(std::size_t position, const std::string& chemin, std::uint64_t valeur, bool force);
  // After a fall-back to the plain route: the file's total becomes
  // `total`, its done count `fait` capped at it; then one forced call.
  void rebaser(std::size_t position, const std::string& chemin, std::uint64_t fait, std::uint64_t total);
  // Calls the callback now with these sums (the start and the end of a download).
  void annoncer(const std::string& chemin);

  std::uint64_t fait() const;
  std::uint64_t total() const;

 private:
  std::chrono::steady_clock::time_point maintenant() const;

  mutable std::mutex verrou_;
  std::vector<std::uint64_t> faits_, totaux_;
  std::uint64_t somme_faits_ = 0, somme_totaux_ = 0;
  std::optional<std::chrono::steady_clock::time_point> dernier_appel_;
  RappelProgression rappel_;
  Horloge horloge_;
};

// Waits the given seconds; false as soon as either flag is found set (looked
// at every 200 ms at most).
bool attendre_nouvel_essai(double secondes, const std::atomic<bool>& annulation, const std::atomic<bool>& arret);

// Paths compared component by component, "/" and "\" both separating.
class EnsembleChemins {
 public:
  // True when the path was already there.
  bool inserer(const std::filesystem::path& chemin);
  bool contient(const std::filesystem::path& chemin) const;

 private:
  static std::vector<std::string> composants(const std::filesystem::path& chemin);
  std::set<std::vector<std::string>> chemins_;
};

// Removes from the download folder's tree what the keep-set does not hold
// (by the path of `dossier` joined with theirs), and the real folders left
// empty; symbolic links are entries, never followed, the folder itself
// included.
void nettoyer_arborescence(const CheminSous& dossier, const EnsembleChemins& garder);

// The keep-set of a changed manifest: the kept manifest and signature, and
// for each file unchanged since the old manifest (same size, digest equal
// ignoring case) its final file and, on the compressed route, its copy.
EnsembleChemins chemins_a_garder(const std::filesystem::path& dossier, const Manifeste& ancien,
                                 std::span<const FichierPaquet> nouveaux, const IndexZst& index);

// What is left of one download: each file's done count and total, the files
// to fetch largest remainder first (manifest order among equals). Complete
// files lose their leftover `.zst` and `.decomp`. Nothing is reached
// through a link: a link counts as nothing done.
struct TravailPack {
  std::vector<std::uint64_t> faits, totaux;
  std::vector<std::size_t> file;
};
TravailPack preparer_travail_pack(std::span<const FichierPaquet> fichiers, const IndexZst& index,
                                  const CheminSous& dossier);

// The estimate's counts against the download folder and its kept manifest.
struct ComptesEstimation {
  std::uint64_t octets = 0, reste = 0, telechargement = 0, reste_telechargement = 0;
  // The file the throughput is sampled on: its remote name and its size.
  std::optional<std::pair<std::string, std::uint64_t>> echantillon;
};
ComptesEstimation compter_estimation(std::span<const FichierPaquet> fichiers, const IndexZst& index,
                                     const std::filesystem::path& dossier);

}  // namespace kavelo::moteur::packs
