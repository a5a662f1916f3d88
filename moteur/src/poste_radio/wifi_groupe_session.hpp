#pragma once
// The radio group's session on the local Wi-Fi, as one station link owns
// it: reading the group key every 3 s, opening the session (its socket,
// salt, keys and first numbers) at most every 30 s, closing it when the key
// changes or goes or the transport is switched off, and the send path: one
// datagram sealed, one frame sent whole or in parts, one radio payload to
// one registered terminal or to all.
//
// Everything runs on the station's thread; only `wifi_local` is shared.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "erreur.hpp"
#include "message/contenu.hpp"
#include "message/trame_wifi.hpp"
#include "poste_radio/wifi_groupe_datagramme.hpp"
#include "reseau/sockets.hpp"
#include "secret.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::uint32_t kTousLesNoeuds = 0xFFFFFFFF;
inline constexpr std::uint64_t kRelectureCleMs = 3000;
inline constexpr std::uint64_t kEssaiOuvertureMs = 30000;
inline constexpr std::uint64_t kJoignableWifiMs = 16000;
inline constexpr std::uint64_t kDelaiAccuseWifiMs = 700;
inline constexpr std::string_view kCleGroupeTropCourte = "Clé du groupe trop courte pour le Wi-Fi.";
inline Refus refus_cle_groupe_courte() {
  return {std::string(kCleGroupeTropCourte), "Group key too short for the Wi-Fi."};
}

// When an inventory was last sent to a terminal: our fingerprint, its
// fingerprint, and the time.
struct MarqueInventaire {
  std::uint64_t nous = 0;
  std::uint64_t lui = 0;
  std::uint64_t le_ms = 0;
};

// A terminal registered by its last presence.
struct PairInscrit {
  std::optional<MarqueInventaire> marque_objets;
  std::optional<MarqueInventaire> marque_messages;
  std::optional<std::uint64_t> marque_positions;
  std::string nom;
  radio::AdresseSocket adresse;
  std::uint64_t inscrit_le_ms = 0;
  std::uint64_t objets = 0;
  std::uint64_t messages = 0;
  SelSession sel{};
  std::uint32_t noeud = 0;
};

// A frame cut into parts, as its parts come.
struct Reassemblage {
  std::uint64_t cree_le_ms = 0;
  std::uint16_t total = 0;
  std::vector<std::optional<radio::Octets>> parts;
};

// What one terminal's session salt opens.
struct SessionPair {
  std::optional<std::uint64_t> defi_le_ms;
  Cle32 cle;
  std::vector<std::uint32_t> numeros_vus;  // the last 256, oldest first
  radio::AdresseSocket adresse;
  FenetreRejeu fenetre;
  std::uint64_t entendu_le_ms = 0;
  bool confirme = false;
  bool defi_en_cours = false;
  std::array<std::uint8_t, 16> defi{};
  std::map<std::uint16_t, Reassemblage> morceaux;
};

// What the frame handler leaves for the receive step, in order of arrival.
namespace evenement_wifi {
struct Recu {
  radio::ContenuRadio contenu;
  std::uint32_t de = 0;
  std::uint32_t vers = 0;
};
struct Remis {
  std::uint32_t numero = 0;
};
struct Abandon {
  std::uint32_t numero = 0;
};
struct Inscrit {
  std::uint32_t noeud = 0;
  std::string nom;
};
struct ObjetsRecus {
  std::vector<radio::ObjetRadio> objets;
  std::uint32_t de = 0;
};
struct HistoriqueRecu {
  std::vector<radio::trame_wifi::MessageGroupe> messages;
  std::uint32_t de = 0;
};
struct PositionsRecues {
  std::vector<radio::trame_wifi::PositionNoeud> positions;
  std::uint32_t de = 0;
};
}  // namespace evenement_wifi
using EvenementWifi = std::variant<evenement_wifi::Recu, evenement_wifi::Remis, evenement_wifi::Abandon,
                                   evenement_wifi::Inscrit, evenement_wifi::ObjetsRecus,
                                   evenement_wifi::HistoriqueRecu, evenement_wifi::PositionsRecues>;

struct EnvoiEnAttente {
  radio::TrameWifiGroupe trame;
  std::uint64_t echeance_ms = 0;
  std::uint32_t noeud = 0;
  std::uint32_t essais = 1;
};

// A station delivery waiting for its Wi-Fi acknowledgement.
struct LivraisonEnAttente {
  bool suivi = true;
  std::uint64_t message = 0;
  std::uint32_t noeud = 0;
  radio::ContenuRadio contenu;
};

struct SessionWifiGroupe {
  std::optional<std::uint64_t> derniere_annonce_ms;
  Cle32 cle_session;
  std::map<SelSession, SessionPair> sessions_pairs;
  std::map<std::uint32_t, EnvoiEnAttente> envois_en_attente;
  SelSession sel{};
  std::optional<std::pair<std::uint64_t, std::uint64_t>> sommaire;
  bool sommaire_valide = false;
  std::string nom;
  SecretVariable cle_groupe;
  std::vector<radio::AdresseSocket> destinations;
  std::vector<EvenementWifi> evenements;
  std::optional<Refus> derniere_erreur;
  std::unique_ptr<radio::SocketDatagrammes> socket;
  IdentifiantGroupe identifiant_groupe{};
  std::uint64_t compteur = 0;
  std::map<std::uint32_t, PairInscrit> pairs_inscrits;
  std::uint32_t noeud = 0;
  std::uint32_t dernier_numero = 1;
  std::uint16_t serie_morceaux = 0;
  bool annonce_anticipee = false;
};

// The station's network override: the address bound, and where presences go.
struct ReseauWifi {
  radio::AdresseSocket adresse_locale;
  std::vector<radio::AdresseSocket> destinations;
};

using SourceCleGroupe = std::function<std::optional<SecretVariable>()>;
// The platform's UDP socket, bound to an address (the engine links no platform).
using OuvrirSocketWifi =
    std::function<Resultat<std::unique_ptr<radio::SocketDatagrammes>>(const radio::AdresseSocket&)>;
using SourceAleaWifi = std::function<Resultat<void>(std::span<std::uint8_t>)>;

// The delivery receipts owed, per node: the numbers and when they go.
struct AccusesDus {
  std::vector<std::uint16_t> numeros;
  std::optional<std::uint64_t> echeance_ms;
};

struct EtatWifiGroupe {
  std::map<std::uint32_t, AccusesDus> accuses_radio;
  std::optional<std::uint64_t> relecture_cle_ms;
  std::optional<std::uint64_t> essai_ouverture_ms;
  std::optional<SessionWifiGroupe> session;
  std::filesystem::path dossier_radio;
  std::map<std::uint32_t, LivraisonEnAttente> livraisons_en_attente;
  SourceCleGroupe source_cle;
  std::vector<LivraisonEnAttente> a_reacheminer;
  std::optional<SecretVariable> cle_lue;
  std::optional<Refus> erreur_ouverture;
  std::optional<ReseauWifi> reseau;
  std::shared_ptr<std::atomic<bool>> wifi_local = std::make_shared<std::atomic<bool>>(false);
  bool module_radio = true;
  OuvrirSocketWifi ouvrir_socket;
  SourceAleaWifi alea;  // the system's generator when empty
};

// Opens, refreshes or closes the session; the deliveries handed back.
std::vector<LivraisonEnAttente> ouvrir_session_wifi_groupe(EtatWifiGroupe& etat, std::uint64_t maintenant_ms,
                                                           bool active, std::uint32_t noeud,
                                                           const std::string& nom);
// Closes the socket and drops everything the session holds.
void fermer_session_wifi_groupe(std::optional<SessionWifiGroupe>& session);
// Closes the session; its station's waiting deliveries go to `a_reacheminer`.
void abandonner_session_wifi_groupe(EtatWifiGroupe& etat);

// Seals and sends one datagram; a destination off the local network is
// dropped, a failed send shows in `derniere_erreur`.
void envoyer_datagramme_wifi_groupe(SessionWifiGroupe& session, const radio::AdresseSocket& vers,
                                    std::span<const std::uint8_t> clair);
// One frame, whole or in parts.
void expedier_trame_wifi(SessionWifiGroupe& session, const radio::AdresseSocket& vers,
                         const radio::TrameWifiGroupe& trame);
// One radio payload to node `vers` (or every terminal): the number awaited
// with `accuse` to one node, none otherwise.
Resultat<std::optional<std::uint32_t>> envoyer_trame_wifi_groupe(SessionWifiGroupe& session, std::uint32_t vers,
                                                                 const radio::ContenuRadio& contenu, bool accuse,
                                                                 std::uint64_t maintenant_ms);

}  // namespace kavelo::moteur::poste_radio
