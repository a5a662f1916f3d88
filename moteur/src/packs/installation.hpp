#pragma once
// The one engine through which content from outside is written: a package
// folder examined, every file checked against the signed manifest before
// anything installed changes, then put in place whole under a journal that
// the next run finishes or undoes, a line appended to the history
// `mises-a-jour.jsonl` and the manifest kept. One installation at a time per
// storage place: a second one waits for the first.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/manifeste.hpp"
#include "packs/signature.hpp"

namespace kavelo::moteur::packs {

inline constexpr std::string_view kNomHistoriqueInstallations = "mises-a-jour.jsonl";
inline constexpr std::string_view kSuffixeProvisoirePaquet = ".maj-provisoire";

struct Installation {
  std::uint64_t le = 0;  // seconds since 1970
  std::string nom;
  std::string version;
  std::uint64_t fichiers = 0;  // files written; those already identical are not counted
  std::uint64_t octets = 0;    // the package's declared total
};

void to_json(Json& j, const Installation& i);

// The history line: the compact JSON object, keys `le`, `nom`, `version`,
// `fichiers`, `octets`, without the line feed.
std::string ecrire_ligne_installation(const Installation& installation);

// The progress of one installation: the manifest path being handled, the
// bytes done for the whole package and its total.
using ProgressionPaquet = std::function<void(const std::string& fichier, std::uint64_t fait, std::uint64_t total)>;

// Manifest path to the digest a download already checked.
using EmpreintesVerifiees = std::map<std::string, std::string>;

// The points at which a test stops an installation as a kill would: after
// each temporary file, at the commit, after each file put in place, after
// the history line and after the kept manifest.
enum class EtapeInstallation { provisoire, validation, pose, ligne, manifeste_garde };
using ContinuerInstallation = std::function<bool(EtapeInstallation etape, std::size_t index)>;

struct OptionsInstallation {
  // Whether a package that is not validly signed may be installed (never
  // one that writes under `outils`). Packs and update packages pass false.
  bool accepter_non_signes = false;
  // Move the files out of the package folder (a download folder used up by
  // the installation) instead of copying them.
  bool deplacer = false;
  const EmpreintesVerifiees* verifiees = nullptr;
  // Tests only: false stops the installation where it stands.
  ContinuerInstallation continuer;
};

Resultat<Installation> installer_paquet(const PlaceStockage& place, const std::filesystem::path& dossier,
                                        const ProgressionPaquet& progression, std::span<const Signataire> signataires,
                                        const OptionsInstallation& options);

Resultat<Installation> installer_paquet(const PlaceStockage& place, const std::filesystem::path& dossier,
                                        const ProgressionPaquet& progression, std::span<const Signataire> signataires,
                                        bool accepter_non_signes, bool deplacer,
                                        const EmpreintesVerifiees* verifiees = nullptr);

// Finishes or undoes an installation a kill interrupted in this place: a
// journal still preparing loses its temporary files (the old pack stays
// whole); one past its commit has its files put in place, its line appended
// once and its manifest kept (the new pack is whole). A journal that cannot
// be read is set aside with one line on the error stream. Run at start-up
// and before every installation into the place.
void reprendre_installation(const PlaceStockage& place);

// Appends one line to the history, in one write on an append-only
// descriptor, after a line feed when the file does not end with one (a line
// cut by a kill is never glued to the next).
Resultat<void> ajouter_ligne_installation(const std::filesystem::path& donnees, std::string_view ligne);

// The bytes of the manifest's files already present in the folder (joined
// as written, without the path policy), each counted up to its declared size.
std::uint64_t compter_octets_presents(std::span<const FichierPaquet> fichiers, const std::filesystem::path& dossier);

}  // namespace kavelo::moteur::packs
