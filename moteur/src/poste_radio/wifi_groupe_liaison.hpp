#pragma once
// The radio group's Wi-Fi as one station loop holds it: the group state with
// its session (absent until the per-pass steps open one), whether a module
// carries the radio, the routing of each outgoing send over the Wi-Fi first,
// and the local Wi-Fi view the page reads.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "poste_radio/groupe_wifi.hpp"
#include "poste_radio/notes_journal.hpp"
#include "poste_radio/poste.hpp"
#include "poste_radio/wifi_groupe_session.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::string_view kHorsPorteeWifi = note::kHorsPorteeWifi.francais;
inline constexpr std::string_view kWifiHorsService = note::kWifiHorsService.francais;

// The group state seen through the station rules' interface: the
// registered terminals with the time they last announced themselves.
class GroupeWifiSession final : public GroupeWifi {
 public:
  explicit GroupeWifiSession(EtatWifiGroupe& etat) : etat_(etat) {}
  const std::map<std::uint32_t, PairWifi>& pairs() const override;
  bool session_ouverte() const override { return etat_.session.has_value(); }
  Resultat<Envoye> envoyer_trame_wifi_groupe(std::uint32_t destinataire, const ContenuRadio& contenu,
                                             bool accuse, std::uint64_t maintenant_ms) override;

 private:
  EtatWifiGroupe& etat_;
  mutable std::map<std::uint32_t, PairWifi> pairs_;
};

// What the link hands over for the group.
struct ReglagesWifiGroupe {
  std::filesystem::path dossier_radio;
  SourceCleGroupe source_cle;
  // The station's switch, as the page sets it.
  std::shared_ptr<std::atomic<bool>> interrupteur = std::make_shared<std::atomic<bool>>(false);
  std::optional<ReseauWifi> reseau;
  OuvrirSocketWifi ouvrir_socket;
  SourceAleaWifi alea;
  std::uint16_t port = kPortWifiGroupe;
};

struct LiaisonWifiGroupe {
  // Its deliveries awaiting a Wi-Fi acknowledgement are `livraisons_en_attente`.
  EtatWifiGroupe etat;
  GroupeWifiSession groupe{etat};
  std::shared_ptr<std::atomic<bool>> interrupteur;
  std::uint16_t port = kPortWifiGroupe;
  bool module_radio = true;

  LiaisonWifiGroupe() = default;
  LiaisonWifiGroupe(const LiaisonWifiGroupe&) = delete;
  LiaisonWifiGroupe& operator=(const LiaisonWifiGroupe&) = delete;
};

// Without a module the group is always on: there is nothing else to carry
// the station's traffic, so the switch is not consulted.
std::unique_ptr<LiaisonWifiGroupe> creer_liaison_wifi_groupe(ReglagesWifiGroupe reglages, bool module_radio);
// Closes the session; nothing awaited is kept.
void liberer_liaison_wifi_groupe(LiaisonWifiGroupe& liaison);

// Sends what it can of one outgoing payload over the group and updates its
// journal message (`id_journal`) and the object bookkeeping; true when the
// radio must carry it too. `groupe` is null while no session is open.
bool acheminer_par_wifi(GroupeWifi* groupe, std::map<std::uint32_t, LivraisonEnAttente>& remises,
                        bool module_radio, Poste& poste, std::optional<std::uint64_t> id_journal,
                        std::uint32_t destinataire, const ContenuRadio& contenu, std::uint64_t maintenant_ms);
bool acheminer_par_wifi(LiaisonWifiGroupe& liaison, Poste& poste, std::optional<std::uint64_t> id_journal,
                        std::uint32_t destinataire, const ContenuRadio& contenu, std::uint64_t maintenant_ms);

// Rebuilds the station record's Wi-Fi view (`liaison` null: the transport is
// not running); true when it differs from the one it replaces. `sensible`
// is set when more than the last-heard times moved.
bool maj_vue_wifi(const LiaisonWifiGroupe* liaison, Poste& poste, bool actif, std::uint16_t port,
                  std::uint64_t maintenant_ms, bool* sensible = nullptr);

}  // namespace kavelo::moteur::poste_radio
