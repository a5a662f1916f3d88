#pragma once
// One connection to a mesh module: what the station loop knows of the module
// and holds for it (queue, airtime, reassembly, counters), built when the
// link opens and lost with it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "file/file_envoi.hpp"
#include "fragment/fragment.hpp"
#include "liaison/evenements_module.hpp"
#include "maillage/canal.hpp"
#include "poste_radio/transport_module.hpp"

namespace kavelo::moteur::poste_radio {

using namespace kavelo::radio;

enum class Licence { Non, Oui, Inconnu };

struct EtatModule {
  std::optional<std::uint64_t> dernier_battement_ms;
  std::vector<EvenementModule> evenements;
  std::optional<Octets> config_lora;
  std::optional<Octets> cle_session;
  std::optional<ChangementModule> demande_canal;
  std::uint64_t demande_canal_le_ms = 0;
  bool presente = false;
  std::uint32_t noeud = 0;
  std::unique_ptr<TransportModule> transport;
  std::uint32_t sondages_a_vide = 0;
  bool ecrit_depuis_lecture = true;
  std::uint32_t compteur_paquets = 0;
  bool config_complete = false;
  Licence licencie = Licence::Inconnu;
  FileEnvoi file;
  FenetreAntenne fenetre;
  std::vector<Envoi> refuses;
  Reassembleur reassembleur;
  ParametresLora parametres_lora;
  std::uint16_t numero_message = 0;
};

// The state of a link just opened with the configuration request `identifiant`.
EtatModule creer_etat_module(std::unique_ptr<TransportModule> transport,
                             std::uint32_t identifiant, bool territoire_us,
                             const ParametresLora& lora);

// The next packet id: after 0xFFFFFFFF comes 1, never 0.
std::uint32_t prochain_id_paquet(EtatModule& etat);

// One ToRadio message through the transport; a success is noted so that the
// next pass reads the module's answer.
Resultat<void> ecrire_module(EtatModule& etat, VueOctets message);

}  // namespace kavelo::moteur::poste_radio
