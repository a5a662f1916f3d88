#pragma once
// Fetching one offered file from another terminal into its sealed partial
// file, from where the partial stops, and filing a complete one: its
// SHA-256 checked in the one read that writes it, encrypted, into the
// received folder, never under its final name before it is whole and right.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "erreur.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/fichiers_paquet.hpp"
#include "partage/contenu_scelle.hpp"
#include "reseau_local/session_transfert.hpp"
#include "secret.hpp"

namespace kavelo::moteur::partage {

inline constexpr std::string_view kTransfertInterrompu =
    "Transfert interrompu : il reprendra là où il s'est arrêté.";

// After each block, the position reached; false to stop there.
using ProgressionTelechargement = std::function<bool(std::uint64_t position)>;

// Where a download appends: a sealed partial, or a plain file of a pack's
// download folder.
class CibleReprise {
 public:
  virtual ~CibleReprise() = default;
  virtual std::uint64_t taille() const = 0;
  virtual Resultat<void> ajouter(std::span<const std::uint8_t> octets) = 0;
  virtual Resultat<void> synchroniser() = 0;
};

// A plain file of a pack's download folder opened for appending (created
// when missing), reached without following a link at any step.
class FichierReprise final : public CibleReprise {
 public:
  static Resultat<std::unique_ptr<FichierReprise>> ouvrir(const packs::CheminSous& chemin);
  ~FichierReprise() override;
  std::uint64_t taille() const override { return taille_; }
  Resultat<void> ajouter(std::span<const std::uint8_t> octets) override;
  Resultat<void> synchroniser() override;

 private:
  FichierReprise(packs::Descripteur fd, std::uint64_t taille) : fd_(std::move(fd)), taille_(taille) {}
  packs::Descripteur fd_;
  std::uint64_t taille_ = 0;
};

Resultat<void> telecharger_avec_reprise(reseau_local::SessionTransfert& session, const std::string& offre,
                                        const std::string& chemin, const std::string& libelle,
                                        CibleReprise& cible, std::uint64_t attendu,
                                        const ProgressionTelechargement& progression);

// `libelle` names the file in the messages (the offer's name for a file
// offer, whose requested path is empty). A server that announces another
// size, sends more than announced, ends early, sends an empty block or any
// other frame ends the download with its error; the partial keeps what it
// received.
Resultat<void> telecharger_avec_reprise(reseau_local::SessionTransfert& session, const std::string& offre,
                                        const std::string& chemin, const std::string& libelle,
                                        ContenuScelle& cible, std::uint64_t attendu,
                                        const ProgressionTelechargement& progression);

// The partial read once: its SHA-256 compared with `sha256` (case ignored)
// while the received file is written encrypted under `cle` to
// `<recus>/<free name>.provisoire`, then renamed. A mismatch deletes the
// temporary file and answers « « nom » ne correspond pas à son empreinte
// SHA-256 : fichier altéré, refusé. ». The path of the received file.
Resultat<std::filesystem::path> classer_fichier_recu(ContenuScelle& partiel, const std::string& sha256,
                                                     const std::string& nom, const std::filesystem::path& recus,
                                                     const Cle32& cle);

}  // namespace kavelo::moteur::partage
