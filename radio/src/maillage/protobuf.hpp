#pragma once
// The mesh module's protobuf messages, hand-written for exactly the fields the
// station uses: a minimal wire reader, the requests sent to a module and the
// channel settings reader. Field numbers are the module firmware's own.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "erreur.hpp"
#include "message/primitives.hpp"

namespace kavelo::radio {

struct CurseurProtobuf {
  VueOctets octets;
  std::size_t position = 0;
};

struct ChampProtobuf {
  std::uint32_t numero = 0;
  // varint, 64-bit fixed, length-delimited bytes, 32-bit fixed
  struct Fixe64 {
    std::uint64_t valeur;
  };
  struct Fixe32 {
    std::uint32_t valeur;
  };
  std::variant<std::uint64_t, Fixe64, VueOctets, Fixe32> valeur;

  const std::uint64_t* varint() const { return std::get_if<std::uint64_t>(&valeur); }
  const VueOctets* octets() const { return std::get_if<VueOctets>(&valeur); }
  const std::uint32_t* fixe32() const {
    const auto* f = std::get_if<Fixe32>(&valeur);
    return f ? &f->valeur : nullptr;
  }
};

// The next field, none at the end of the message, or an error text.
Resultat<std::optional<ChampProtobuf>> lire_champ_protobuf(CurseurProtobuf& curseur);
Erreur erreur_numero_champ();

struct PaquetMaillage {
  Octets charge;
  std::optional<float> snr;
  std::optional<std::int32_t> rssi;
  std::uint32_t de = 0;
  std::uint32_t vers = 0;
  std::uint32_t canal = 0;
  std::uint32_t id = 0;
  std::uint32_t port = 0;
  std::uint32_t reponse_a = 0;
  std::uint32_t sauts = 0;
  std::uint32_t priorite = 0;
  bool veut_reponse = false;
  bool veut_accuse = false;
  bool operator==(const PaquetMaillage&) const = default;
};

struct ReglagesCanal {
  std::string nom;
  Octets cle;
  bool operator==(const ReglagesCanal&) const = default;
};

Resultat<ReglagesCanal> lire_reglages_canal(VueOctets octets);

// Invalid UTF-8 sequences replaced by U+FFFD.
std::string texte_remplace(VueOctets octets);

inline constexpr std::uint32_t kPortPrive = 256;
inline constexpr std::uint32_t kPortAdmin = 6;
inline constexpr std::uint32_t kPortRoutage = 5;
inline constexpr std::uint32_t kPortPosition = 3;
inline constexpr std::uint32_t kPortInfoNoeud = 4;
inline constexpr std::uint32_t kPortTelemetrie = 67;

// Modem presets by their firmware number.
inline constexpr std::uint32_t kLongFast = 0;
inline constexpr std::uint32_t kLongSlow = 1;
inline constexpr std::uint32_t kMediumFast = 4;

void ecrire_champ_protobuf(Octets& sortie, std::uint32_t numero, VueOctets octets);
Octets encoder_paquet_maillage(const PaquetMaillage& paquet);
Octets ecrire_battement();
Octets ecrire_demande_config(std::uint32_t identifiant);
Octets ecrire_demande_cle_session();
Octets ecrire_lora_defaut(std::uint32_t prereglage, bool region_us);
Octets ecrire_admin_lora(const std::optional<Octets>& lora_module, std::uint32_t prereglage,
                         bool region_us, VueOctets cle_session);
Octets ecrire_admin_canal(const ReglagesCanal& reglages, VueOctets cle_session);

}  // namespace kavelo::radio
