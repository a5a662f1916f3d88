#pragma once
// Pairing two devices of a household by a six-digit number, over broadcast
// datagrams on the local network: the joiner and the inviter run SPAKE2 on
// the number, the inviter hands over the invitation payload sealed under a
// key that only a holder of the same digits computes, and the joiner
// acknowledges with its name, sealed as well.
//
// The datagram: "KVL" and the byte 1; the kind (1 request, 2 reply,
// 3 acknowledgement); the joiner's 16-byte session id; then
//   request          the joiner's 33-byte SPAKE2 message (54 bytes in all)
//   reply            the inviter's 33-byte message, then the payload sealed
//                    (AES-256-GCM, zero nonce) with bytes 0-53 as associated data
//   acknowledgement  the joiner's name sealed, bytes 0-20 as associated data

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "reseau/sockets.hpp"
#include "reseau_local/charge_liaison.hpp"
#include "reseau_local/spake2.hpp"
#include "secret.hpp"

namespace kavelo::moteur::reseau_local {

using radio::Octets;

inline constexpr std::uint16_t kPortAppairage = 48870;
inline constexpr std::size_t kDemandesParInvitation = 5;
// Distinct replies that do not open after which the joiner gives up.
inline constexpr std::size_t kReponsesRefuseesMax = 5;
inline constexpr std::size_t kRepetitionsAccuse = 3;
inline constexpr std::size_t kNomAccuseMax = 64;
inline constexpr std::size_t kTailleDemande = 54;
inline constexpr std::size_t kTailleReponseMin = 70;
inline constexpr std::size_t kTailleEnteteAppairage = 21;

inline constexpr std::chrono::seconds kVieInvitation{600};
inline constexpr std::chrono::milliseconds kDelaiRejoindre{12'000};
inline constexpr std::chrono::milliseconds kRepetitionDemande{500};
inline constexpr std::chrono::milliseconds kGraceRefus{2'000};
inline constexpr std::chrono::milliseconds kPauseAppairage{50};
// One joiner opens its next exchange no sooner than 2 s after a reply it
// could not open; with the polling of both sides, two fresh exchanges
// closer than this came from more than one device.
inline constexpr std::chrono::milliseconds kEcartEssaisUnAppareil{1'500};

inline constexpr std::string_view kTexteNumeroIncorrect =
    "Numéro incorrect. Après 5 essais, l'invitation se ferme : il faudra un nouveau numéro.";
inline constexpr std::string_view kTexteAucuneReponse =
    "Aucun appareil n'a répondu. Vérifiez que les deux appareils sont sur le même Wi-Fi et que "
    "l'invitation est encore affichée.";
// The two with their English.
Refus refus_numero_incorrect();
Refus refus_aucune_reponse();

enum class GenreAppairage : std::uint8_t { Demande = 1, Reponse = 2, Accuse = 3 };

using IdSession = std::array<std::uint8_t, 16>;
using EnteteAppairage = std::array<std::uint8_t, kTailleEnteteAppairage>;
// The random source; the tests hand in one that fails.
using SourceAlea = std::function<Resultat<void>(std::span<std::uint8_t>)>;

EnteteAppairage entete_appairage(GenreAppairage genre, const IdSession& session);

// Six digits, each value equally likely; the random source's error.
Resultat<std::string> tirer_numero(const SourceAlea& alea);
// The pass phrase of a typed number: white space removed, exactly six ASCII
// digits left, "Le numéro de liaison compte 6 chiffres." otherwise.
Resultat<SecretVariable> phrase_appairage(std::string_view numero);

// The joiner's SPAKE2 (side A) from its 32-byte seed: the same seed always
// gives the same state and message.
Resultat<Spake2> demarrer_spake2_rejoint(const SecretVariable& phrase, const Cle32& graine);
// The inviter's (side B) from 64 random bytes.
Resultat<Spake2> demarrer_spake2_invitant(const SecretVariable& phrase,
                                          std::span<const std::uint8_t, 64> aleatoire);

struct ClesAppairage {
  Cle32 reponse;  // seals the reply
  Cle32 accuse;   // seals the acknowledgement
};
Resultat<ClesAppairage> deriver_cles_appairage(const Cle32& partagee, const IdSession& session);

// The header, then the plaintext sealed with the header as associated data
// ("chiffrement impossible").
Resultat<Octets> sceller_appairage(const Cle32& cle, std::span<const std::uint8_t> entete,
                                   std::span<const std::uint8_t> clair);
// The plaintext; none when the sealed part is shorter than the tag or the
// tag does not verify.
std::optional<SecretVariable> ouvrir_appairage(const Cle32& cle,
                                               std::span<const std::uint8_t> associees,
                                               std::span<const std::uint8_t> scelle);

// How an invitation ended.
struct IssueInvitation {
  enum class Etat { Liee, Epuisee, Expiree, Erreur };
  Etat etat = Etat::Erreur;
  std::string texte;  // the joined device's name (Liee)
  // Epuisee: two of the exchanges came closer together than one joiner can
  // try numbers (kEcartEssaisUnAppareil), so the attempts were not, or not
  // all, numbers mistyped here.
  bool rafale = false;
  Refus erreur;  // why it ended (Erreur), in both languages
};

// The inviter's side, one datagram at a time.
class InvitantAppairage {
 public:
  InvitantAppairage(SecretVariable phrase, SecretVariable charge, SourceAlea alea);
  // Handles one received datagram, sending the reply on `socket`; the
  // outcome when this datagram decides one. `recu_le`: when it came.
  std::optional<IssueInvitation> traiter(
      const radio::DatagrammeRecu& recu, radio::SocketDatagrammes& socket,
      std::chrono::steady_clock::time_point recu_le = std::chrono::steady_clock::now());
  // Distinct requests answered so far.
  std::size_t demandes() const { return demandes_; }

 private:
  struct Reponse {
    Cle32 accuse;
    Octets datagramme;
  };
  std::optional<IssueInvitation> demande(const radio::DatagrammeRecu& recu,
                                         radio::SocketDatagrammes& socket,
                                         std::chrono::steady_clock::time_point recu_le);
  std::optional<IssueInvitation> accuse(const radio::DatagrammeRecu& recu) const;

  SecretVariable phrase_;
  SecretVariable charge_;
  SourceAlea alea_;
  std::map<IdSession, Reponse> cache_;
  std::size_t demandes_ = 0;
  std::optional<std::chrono::steady_clock::time_point> derniere_demande_;
  bool rafale_ = false;
};

// The inviter's thread body: passes every 50 ms until an outcome, the end
// of life or the stop flag (then none, and nothing is to be touched).
std::optional<IssueInvitation> echanger_appairage(
    InvitantAppairage& invitant, radio::SocketDatagrammes& socket, const std::atomic<bool>& arret,
    std::chrono::steady_clock::duration vie = kVieInvitation);

struct OptionsRejoindre {
  // Where the request goes: 255.255.255.255:48870, or each loopback peer.
  std::vector<radio::AdresseSocket> destinations;
  SourceAlea alea;
  std::chrono::milliseconds delai = kDelaiRejoindre;
  const std::atomic<bool>* arret = nullptr;  // the program's exit
};

// The joiner's whole exchange, blocking for at most 12 s: the invitation's
// payload, read. The number was checked first with `phrase_appairage`.
Resultat<Charge> demander_appairage(radio::SocketDatagrammes& socket, std::string_view nom,
                                    const SecretVariable& phrase, const OptionsRejoindre& options);

}  // namespace kavelo::moteur::reseau_local
