#pragma once
// The household's private mesh channel as a link people pass around, with the
// system's own checks, and the decision of what a module needs changed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "maillage/protobuf.hpp"

namespace kavelo::radio {

// The mesh firmware's public channel address, then the base64 ChannelSet.
inline constexpr std::string_view kPrefixeLienMaillage = "https://meshtastic.org/e/#";
inline constexpr std::size_t kMaxNomCanal = 11;

struct CanalMaillage {
  std::string nom;
  Octets cle;
  std::uint32_t prereglage = kLongFast;
  bool region_us = false;
  bool operator==(const CanalMaillage&) const = default;
};

struct EtatLoraModule {
  std::uint32_t prereglage = 0;
  std::uint32_t region = 0;  // 0 not set, 1 US, 3 EU_868
  bool prereglage_actif = false;
};

namespace changement {
struct Aucun {
  bool operator==(const Aucun&) const = default;
};
struct ReglerLora {
  std::uint32_t prereglage = 0;
  bool region_us = false;
  bool operator==(const ReglerLora&) const = default;
};
struct ReglerCanal {
  CanalMaillage canal;
  bool operator==(const ReglerCanal&) const = default;
};
}  // namespace changement
using ChangementModule =
    std::variant<changement::Aucun, changement::ReglerLora, changement::ReglerCanal>;

Resultat<CanalMaillage> lire_lien_maillage(std::string_view texte);
Resultat<CanalMaillage> verifier_canal(std::string_view nom, VueOctets cle,
                                       std::uint32_t prereglage);
std::string ecrire_lien_maillage(const CanalMaillage& canal);
ChangementModule comparer_reglages_canal(const std::optional<CanalMaillage>& voulu,
                                         const ReglagesCanal& module, const EtatLoraModule& lora,
                                         bool region_us, std::uint32_t prereglage_reglages);

}  // namespace kavelo::radio
