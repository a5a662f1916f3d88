#pragma once
// The module station loop's bench: a transport whose two directions the test
// holds, FromRadio messages written and ToRadio messages read by the
// published definitions (the oracle), and a loop context over a temporary
// radio folder, a manual clock and a recording notifier.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dossier_temporaire.hpp"
#include "poste_radio/boucle_module.hpp"

namespace kavelo::moteur::poste_radio::essai {

struct EchangeEssai {
  std::vector<Octets> ecrits;
  std::deque<Octets> a_lire;
  bool annonce = false;
  std::optional<std::string> erreur_ecriture;
  std::optional<std::string> erreur_lecture;
};

class TransportEssai : public TransportModule {
 public:
  explicit TransportEssai(std::shared_ptr<EchangeEssai> e) : e_(std::move(e)) {}
  Resultat<void> ecrire_vers_module(VueOctets message) override;
  Resultat<std::optional<Octets>> lire_depuis_module() override;
  Resultat<bool> sonder_module() override;

 private:
  std::shared_ptr<EchangeEssai> e_;
};

// One FromRadio message per JSON value, as the module's firmware writes it.
std::vector<Octets> depuis_radio(const std::vector<nlohmann::json>& messages);
Octets depuis_radio(const nlohmann::json& message);
// Bytes of another published message (a Routing, an AdminMessage…).
Octets ecrire_message(const std::string& type, const nlohmann::json& valeur);
// The ToRadio messages as the published definitions read them.
std::vector<nlohmann::json> vers_radio(const std::vector<Octets>& messages);
nlohmann::json lire_message(const std::string& type, VueOctets octets);

std::string base64(VueOctets octets);
Octets depuis_base64(const std::string& b64);

// The acknowledgement of packet `id` by `de`, with a routing error reason.
nlohmann::json accuse(std::uint32_t de, std::uint32_t id, std::uint32_t raison);
// A private-port packet from `de` to `vers` carrying `charge`.
nlohmann::json paquet_prive(std::uint32_t de, std::uint32_t vers, VueOctets charge);

inline constexpr std::uint32_t kNoeudModule = 0x11223344;
inline constexpr std::uint64_t kDepart = 1'800'000'000'000;

// A loop and everything it runs on.
struct BancBoucle {
  kavelo::test::DossierTemporaire dossier;
  std::shared_ptr<PosteVerrouille> poste = std::make_shared<PosteVerrouille>();
  std::shared_ptr<EtatPositions> positions = std::make_shared<EtatPositions>();
  HorlogeManuelle horloge{kDepart};
  std::shared_ptr<EchangeEssai> echange = std::make_shared<EchangeEssai>();
  std::pair<CanalPoste::Emetteur, CanalPoste::Recepteur> canal = creer_canal_poste();
  std::vector<std::optional<MessageRadio>> notifications;
  int demarrages = 0;
  ContexteBoucle contexte;
  std::unique_ptr<BouclePosteModule> boucle;

  explicit BancBoucle(ReglagesBoucle reglages = {}, bool territoire_us = false);
  // The loop started on a link opened with configuration request `id`.
  void demarrer(std::uint32_t id = 1000);
  // One pass then its wait; fails the test on an error.
  bool tour();
  // Passes until `ms` later, one per wait.
  void tours_pendant(std::uint64_t ms);
  void envoyer(CommandePoste commande);
  // A journaled tracked send, as the send path makes it: its journal id.
  std::uint64_t envoyer_suivi(std::uint32_t vers, ContenuRadio contenu);
  // Feeds FromRadio messages for the next read.
  void recevoir(const std::vector<nlohmann::json>& messages);
  // The module presents itself: my_info, its own node (licensed or not),
  // then config_complete.
  void presenter(bool licencie = false);
  // What was written since the last call, as read by the oracle.
  std::vector<nlohmann::json> ecrits();
  // The private-port payloads written since the last call, with their packet.
  std::vector<std::pair<nlohmann::json, Octets>> paquets_prives();
  MessageRadio message(std::uint64_t id);

 private:
  std::size_t lus_ = 0;
};

}  // namespace kavelo::moteur::poste_radio::essai
