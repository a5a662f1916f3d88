#pragma once
// One FromRadio message of the mesh module turned into the one fact the
// station loops need, and the inner payloads they look at.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "maillage/protobuf.hpp"

namespace kavelo::radio {

struct PositionMaillage {
  bool valide = false;
  std::int32_t latitude = 0;
  std::int32_t longitude = 0;
  std::int32_t altitude = 0;
  std::uint32_t heure = 0;
  bool operator==(const PositionMaillage&) const = default;
};

struct MesuresModule {
  std::optional<float> tension;
  std::optional<std::uint8_t> batterie;
  bool secteur = false;
  bool operator==(const MesuresModule&) const = default;
};

struct Telemetrie {
  std::uint32_t heure = 0;
  std::optional<MesuresModule> mesures;
};

namespace recu {
struct Paquet {
  PaquetMaillage paquet;
};
struct Accuse {
  std::uint32_t paquet = 0;
  std::uint32_t erreur = 0;
};
struct MonNoeud {
  std::uint32_t noeud = 0;
};
struct InfoNoeud {
  std::uint32_t noeud = 0;
  std::optional<std::string> nom;
  bool licencie = false;
  std::optional<PositionMaillage> position;
  std::uint32_t vu_le = 0;
  std::optional<MesuresModule> mesures;
};
struct Canal {
  ReglagesCanal reglages;
  std::int32_t index = 0;
  bool principal = false;
};
struct ConfigLora {
  Octets octets;
};
struct ConfigFinie {
  std::uint32_t identifiant = 0;
};
struct Redemarre {};
struct Ignore {};
}  // namespace recu

using RecuModule =
    std::variant<recu::Paquet, recu::Accuse, recu::MonNoeud, recu::InfoNoeud, recu::Canal,
                 recu::ConfigLora, recu::ConfigFinie, recu::Redemarre, recu::Ignore>;

Resultat<RecuModule> lire_depuis_radio(VueOctets octets);
// Whether the bytes are a FromRadio the module could have sent: every field
// well formed to the last byte, and the one the stations read decoded. A
// frame that fails it is not one: its bytes may hold real frames.
bool message_module_lisible(VueOctets octets);
Resultat<PositionMaillage> lire_position_maillage(VueOctets octets);
Resultat<std::optional<std::string>> lire_info_noeud(VueOctets octets);
Resultat<Telemetrie> lire_champ_mesures(VueOctets octets);
Resultat<std::optional<Octets>> lire_champ_101(VueOctets octets);

}  // namespace kavelo::radio
