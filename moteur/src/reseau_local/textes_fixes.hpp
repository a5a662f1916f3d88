#pragma once
// The fixed texts of every key derivation and exchange between this
// system's devices on the local network. Every device uses the same bytes:
// they may never change once devices exist, or devices of two versions
// would no longer understand each other. A test pins each of them.

#include <string_view>

namespace kavelo::moteur::reseau_local {

// Household announces and sync sessions: the label (HKDF salt of the
// announce keys, and prefix of the session keys' info) and its words.
inline constexpr std::string_view kLabelFoyer = "kavelo-foyer-1";       // 14 bytes
inline constexpr std::string_view kMotIdentifiantFoyer = "ident";       // 5
inline constexpr std::string_view kMotClient = "client";                // 6
inline constexpr std::string_view kMotServeur = "serveur";              // 7
inline constexpr std::string_view kMotBalise = "annonce";               // 7

// The radio group's Wi-Fi datagrams and its file transfers.
inline constexpr std::string_view kLabelGroupe = "kavelo-wifi-1";       // 13
inline constexpr std::string_view kMotIdentifiantGroupe = "groupe";     // 6
inline constexpr std::string_view kMotSessionGroupe = "session";        // 7
inline constexpr std::string_view kLabelTransfert = "kavelo-transfert-1";  // 18

// Pairing: the pass phrase's prefix, the two identities, the label of the
// sealed payloads and the word of the joiner's seed.
inline constexpr std::string_view kPrefixePhrase = "kavelo:";           // 7
inline constexpr std::string_view kIdentiteRejoignant = "kavelo-rejoint";  // 14
inline constexpr std::string_view kIdentiteInvitant = "kavelo-invite";  // 13
inline constexpr std::string_view kLabelLiaison = "kavelo-liaison-1";   // 16
inline constexpr std::string_view kMotGraine = "graine";                // 6

static_assert(kLabelFoyer.size() == 14 && kMotIdentifiantFoyer.size() == 5 &&
              kMotClient.size() == 6 && kMotServeur.size() == 7 && kMotBalise.size() == 7);
static_assert(kLabelGroupe.size() == 13 && kMotIdentifiantGroupe.size() == 6 &&
              kMotSessionGroupe.size() == 7 && kLabelTransfert.size() == 18);
static_assert(kPrefixePhrase.size() == 7 && kIdentiteRejoignant.size() == 14 &&
              kIdentiteInvitant.size() == 13 && kLabelLiaison.size() == 16 &&
              kMotGraine.size() == 6);

}  // namespace kavelo::moteur::reseau_local
