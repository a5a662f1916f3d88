#pragma once
// The download thread of the sharing station: one transfer of the list at a
// time, fetched from the terminal that offers it into its sealed partial
// file, checked and filed among the received files; its outcome written
// into the list. A cut connection leaves the transfer waiting, to resume
// from its partial file 10 s later; a cancel leaves it interrupted.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "packs/chemin_paquet.hpp"
#include "partage/etat_partage.hpp"
#include "reseau/sockets.hpp"

namespace kavelo::app {

inline constexpr std::string_view kCoupureReprise = "Coupure, reprise automatique : ";
inline constexpr std::string_view kCoupureRepriseAnglais = "Connection cut, resuming automatically: ";

struct DepartTelechargement {
  std::string id;
  std::vector<TerminalPartage> terminaux;
  radio::Octets cle;
  std::uint32_t noeud = 0;
  std::shared_ptr<std::atomic<bool>> annule;
};

// The thread's body; clears `en_cours` when it ends, whatever the outcome.
// A refused transfer (its bytes or its size not what was offered, the offer
// gone, a pack not installed) keeps nothing of what it received; a cut, an
// interruption or any other failure keeps it to resume from.
void telecharger_transfert(const std::shared_ptr<EtatPartage>& etat, radio::ReseauLocal& reseau,
                           DepartTelechargement depart);

// The partial file's folder of a file transfer.
std::filesystem::path dossier_partiel(const EtatPartage& etat, const std::string& id);

// Where what a transfer received so far waits: the partial file's folder,
// or a pack's download folder on its storage place (none when that place
// cannot be found), as reached from its root without following a link.
std::optional<moteur::packs::CheminSous> dossier_de_travail(const EtatPartage& etat,
                                                            const moteur::partage::Transfert& t);

}  // namespace kavelo::app
