#pragma once
// Putting a channel and LoRa settings on the module: ask for its admin
// passkey, then set_channel, set_config when the LoRa settings differ, and a
// fresh configuration request so that the new settings come back. Each
// transport writes with its own size check.

#include <cstdint>
#include <optional>
#include <string_view>

#include "erreur.hpp"
#include "liaison/milieu_simule.hpp"
#include "poste_radio/etat_module.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr const char* kModulePasPresente =
    "Le module ne s'est pas encore présenté : réessayez dans quelques secondes.";
inline constexpr std::uint64_t kAttenteCleSessionMs = 5'000;

// Asks for the change: it waits for the passkey, or is applied at once when
// the passkey is known. Success means asked or sent, not taken.
Resultat<void> demander_canal_module(EtatModule& etat, ChangementModule demande,
                                     std::uint64_t maintenant_ms);
// Applies the pending change, if any; it is no longer pending afterwards.
Resultat<void> appliquer_canal_module(EtatModule& etat);
// One AdminMessage to the module's own node.
Resultat<void> envoyer_admin_module(EtatModule& etat, std::uint32_t noeud, VueOctets admin);
// A configuration request with the next packet id.
Resultat<void> demander_config_module(EtatModule& etat);

// use_preset, modem_preset and region of the module's LoRa settings (the
// last occurrence of each wins); none when the bytes do not read cleanly.
std::optional<EtatLoraModule> lire_etat_lora(VueOctets octets);

// The module's number of a preset name; any other name is long-fast.
std::uint32_t numero_prereglage(std::string_view nom);

}  // namespace kavelo::moteur::poste_radio
