#pragma once
// The frames terminals of one radio group say to each other over a shared
// local Wi-Fi network: a kind byte (1 to 11) and its fields. Every list holds
// at most 512 items, checked before any item is read.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "erreur.hpp"
#include "message/contenu.hpp"
#include "message/primitives.hpp"

namespace kavelo::radio {

inline constexpr std::size_t kMaxElementsTrameWifi = 512;

namespace trame_wifi {
struct Presence {
  std::string indicatif;
  std::uint64_t empreinte_objets = 0;
  std::uint64_t empreinte_messages = 0;
  bool operator==(const Presence&) const = default;
};
struct Defi {
  Octets octets;
  bool operator==(const Defi&) const = default;
};
struct ReponseDefi {
  Octets octets;
  bool operator==(const ReponseDefi&) const = default;
};
// `contenu` stays bytes: the receiver acknowledges before it decodes.
struct EnvoiWifi {
  std::uint32_t accuse = 0;
  std::uint32_t destinataire = 0xFFFFFFFF;
  Octets contenu;
  bool operator==(const EnvoiWifi&) const = default;
};
struct AccuseWifi {
  std::uint32_t accuse = 0;
  bool operator==(const AccuseWifi&) const = default;
};
struct EntreeSommaireObjet {
  std::uint64_t cle = 0;
  std::uint64_t version = 0;
  std::uint32_t auteur = 0;
  bool operator==(const EntreeSommaireObjet&) const = default;
};
struct SommaireObjets {
  std::uint64_t debut = 0;
  std::uint64_t fin = 0;
  std::vector<EntreeSommaireObjet> entrees;
  bool operator==(const SommaireObjets&) const = default;
};
struct Objets {
  std::vector<ObjetRadio> objets;
  bool operator==(const Objets&) const = default;
};
struct SommaireMessages {
  std::uint64_t debut = 0;
  std::uint64_t fin = 0;
  std::vector<std::uint64_t> empreintes;
  bool operator==(const SommaireMessages&) const = default;
};
struct MessageGroupe {
  std::uint32_t de = 0;
  std::uint64_t le_ms = 0;
  ContenuRadio contenu;
  bool operator==(const MessageGroupe&) const = default;
};
struct MessagesGroupe {
  std::vector<MessageGroupe> messages;
  bool operator==(const MessagesGroupe&) const = default;
};
struct PositionNoeud {
  std::uint32_t noeud = 0;
  std::string indicatif;
  std::int32_t latitude = 0;
  std::int32_t longitude = 0;
  std::uint64_t position_le_ms = 0;
  bool operator==(const PositionNoeud&) const = default;
};
struct PositionsNoeuds {
  std::vector<PositionNoeud> positions;
  bool operator==(const PositionsNoeuds&) const = default;
};
struct Morceau {
  std::uint16_t message = 0;
  std::uint16_t index = 0;
  std::uint16_t total = 0;
  Octets octets;
  bool operator==(const Morceau&) const = default;
};
}  // namespace trame_wifi

// In the order of the kind byte.
using TrameWifiGroupe =
    std::variant<trame_wifi::Presence, trame_wifi::Defi, trame_wifi::ReponseDefi,
                 trame_wifi::EnvoiWifi, trame_wifi::AccuseWifi, trame_wifi::SommaireObjets,
                 trame_wifi::Objets, trame_wifi::SommaireMessages, trame_wifi::MessagesGroupe,
                 trame_wifi::PositionsNoeuds, trame_wifi::Morceau>;

inline std::uint8_t genre_trame_wifi(const TrameWifiGroupe& t) {
  return static_cast<std::uint8_t>(t.index() + 1);
}

Octets encoder_trame_wifi(const TrameWifiGroupe& trame);
// Bytes after the last field are ignored.
Resultat<TrameWifiGroupe> decoder_trame_wifi(VueOctets octets);

}  // namespace kavelo::radio
