#pragma once
// What two linked devices say to each other in a sync session: this
// device's summary of its registry, the rows the peer lacks or holds older
// (deletions first, parents before children), batches of those rows read
// from the database, and the application of a received batch in one
// transaction. Reads go through reading connections: no page read waits
// behind a sync, and only sealing the journal and applying a batch write.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "reseau_local/session_foyer.hpp"
#include "reseau_local/session_scellee.hpp"
#include "reseau_local/textes_pair.hpp"

namespace kavelo::moteur {

inline constexpr std::size_t kCoupureLot = 8'388'607;  // a batch closes past this
inline constexpr std::size_t kReserveSommaireMax = 1'048'576;

// A peer's summary: uid to (lamport, device); a uid listed twice keeps its
// last values, bytes after the last entry are ignored.
struct VersionPair {
  std::int64_t lamport = 0;
  std::int64_t appareil = 0;
};
Resultat<std::vector<std::pair<std::string, VersionPair>>> lire_sommaire_synchro(
    std::span<const std::uint8_t> corps);

Resultat<Octets> sommaire_synchro(Base& base);
Resultat<std::vector<std::string>> lignes_a_envoyer_synchro(Base& base,
                                                            std::span<const std::uint8_t> pair);
// The body and the uids consumed.
Resultat<std::pair<Octets, std::size_t>> lot_suivant_synchro(Base& base,
                                                             std::span<const std::string> uids);

class EchangeFoyerBase final : public reseau_local::EchangeFoyer {
 public:
  // `foyer` finds the household state at each call; `arret` is the sync
  // worker's stop, read once per operation.
  EchangeFoyerBase(std::function<EtatFoyer&()> foyer,
                   std::shared_ptr<const reseau_local::ArretSession> arret)
      : foyer_(std::move(foyer)), arret_(std::move(arret)) {}

  Resultat<Octets> sommaire() override;
  Resultat<std::vector<std::string>> lignes_a_envoyer(radio::VueOctets sommaire_pair) override;
  Resultat<std::pair<Octets, std::size_t>> lot_suivant(
      std::span<const std::string> restants) override;
  Resultat<std::uint64_t> appliquer_lot(radio::VueOctets corps) override;

 private:
  Resultat<void> arret_demande() const;
  Resultat<void> sceller(EtatFoyer& etat);
  std::function<EtatFoyer&()> foyer_;
  std::shared_ptr<const reseau_local::ArretSession> arret_;
};

}  // namespace kavelo::moteur
