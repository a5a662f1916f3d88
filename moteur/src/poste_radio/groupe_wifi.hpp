#pragma once
// The local Wi-Fi group as the station's rules see it: the terminals heard
// on it and the sending of one payload. The group session itself (its
// socket, keys and frames) implements this; a loop without one has none.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "erreur.hpp"
#include "message/contenu.hpp"

namespace kavelo::moteur::poste_radio {

// A terminal counts as present while heard less than this long ago.
inline constexpr std::uint64_t kPresenceWifiMs = 16'000;

struct PairWifi {
  std::string indicatif;
  std::string adresse;  // dotted IPv4 or IPv6 text
  std::uint16_t port = 0;
  std::uint64_t vu_le_ms = 0;
  bool a_jour = false;  // its session reference is the group's current one
};

// Heard less than 16,000 ms before now; a time ahead of now counts as now.
inline bool present_wifi(std::uint64_t vu_le_ms, std::uint64_t maintenant_ms) {
  return maintenant_ms <= vu_le_ms || maintenant_ms - vu_le_ms < kPresenceWifiMs;
}

class GroupeWifi {
 public:
  virtual ~GroupeWifi() = default;
  // The group's peers by node number.
  virtual const std::map<std::uint32_t, PairWifi>& pairs() const = 0;
  // A group session is open (not only the transport running).
  virtual bool session_ouverte() const = 0;

  struct Envoye {
    bool accuse_attendu = false;
    std::uint32_t sequence = 0;
  };
  // To every present terminal (0xFFFFFFFF) or to one present terminal, an
  // acknowledgement asked when `accuse`; an error when that one is absent.
  virtual Resultat<Envoye> envoyer_trame_wifi_groupe(std::uint32_t destinataire,
                                                     const kavelo::radio::ContenuRadio& contenu,
                                                     bool accuse, std::uint64_t maintenant_ms) = 0;
};

}  // namespace kavelo::moteur::poste_radio
