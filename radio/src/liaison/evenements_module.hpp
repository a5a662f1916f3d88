#pragma once
// What one pass of a module station loop takes from the module before it
// touches the station record: the facts read from FromRadio messages, the
// private-port packets kept for reassembly, and the payloads they complete.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "maillage/canal.hpp"
#include "maillage/module.hpp"
#include "message/contenu.hpp"

namespace kavelo::radio {

namespace evenement {
struct AccusePaquet {
  std::uint32_t paquet = 0;
  std::uint32_t erreur = 0;  // the module's routing error reason, 0 acknowledged
};
struct PositionNoeud {
  std::uint32_t noeud = 0;
  PositionMaillage position;
};
struct NomNoeud {
  std::uint32_t noeud = 0;
  std::string nom;
};
struct CanalPrincipal {
  ReglagesCanal reglages;
};
struct LoraModule {
  EtatLoraModule lora;
};
struct LicenceModule {
  bool licencie = false;
};
struct MesuresNoeud {
  std::uint32_t noeud = 0;
  MesuresModule mesures;
  std::uint32_t heure = 0;  // seconds since 1970; 0 now
};
}  // namespace evenement

using EvenementModule =
    std::variant<evenement::AccusePaquet, evenement::PositionNoeud, evenement::NomNoeud,
                 evenement::CanalPrincipal, evenement::LoraModule, evenement::LicenceModule,
                 evenement::MesuresNoeud>;

// A packet of the private port, kept for reassembly.
struct PaquetPrive {
  Octets charge;
  std::optional<float> snr;
  std::uint32_t de = 0;
  std::uint32_t vers = 0;
};

// One payload once reassembled and decoded, or handed over by the local
// Wi-Fi group (then `par_wifi`).
struct RecuRadio {
  ContenuRadio contenu;
  std::optional<float> snr;
  std::uint32_t de = 0;
  std::uint32_t vers = 0;
  bool par_wifi = false;
};

}  // namespace kavelo::radio
