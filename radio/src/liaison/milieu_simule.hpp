#pragma once
// A radio medium inside the program, so that the whole radio path can be
// tried without hardware: per-node inboxes of radio frames, per-node module
// events, the nodes whose module is in Licensed mode and a log of what went
// on air. One thread, no clock of its own, no lock: the parts are handles
// shared by the simulated links of one simulation.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "erreur.hpp"
#include "file/file_envoi.hpp"
#include "fragment/fragment.hpp"
#include "liaison/evenements_module.hpp"
#include "maillage/canal.hpp"

namespace kavelo::radio {

inline constexpr float kSnrSimule = 6.5F;

using BoitesSimulees = std::map<std::uint32_t, std::vector<PaquetPrive>>;
using EvenementsSimules = std::map<std::uint32_t, std::vector<EvenementModule>>;
using JournalSimule = std::vector<std::pair<std::uint32_t, std::size_t>>;

struct MilieuSimule {
  std::shared_ptr<BoitesSimulees> boites = std::make_shared<BoitesSimulees>();
  std::shared_ptr<EvenementsSimules> evenements = std::make_shared<EvenementsSimules>();
  std::shared_ptr<std::set<std::uint32_t>> licencies = std::make_shared<std::set<std::uint32_t>>();
  // (sender, frame length), one entry per frame put on the medium.
  std::shared_ptr<JournalSimule> journal = std::make_shared<JournalSimule>();
};

struct AccesSimule {
  std::shared_ptr<BoitesSimulees> boites;
  std::shared_ptr<EvenementsSimules> evenements;
  std::shared_ptr<std::set<std::uint32_t>> licencies;
  std::shared_ptr<JournalSimule> journal;
  std::uint32_t noeud = 0;
  std::uint32_t compteur_paquets = 0;  // the last id used; wraps through 0
};

struct LiaisonSimulee {
  FileEnvoi file;
  FenetreAntenne fenetre;
  std::vector<Envoi> refuses;  // set aside: the node's module is Licensed
  AccesSimule acces;
  Reassembleur reassembleur;
  ParametresLora parametres_lora;
  std::uint64_t trames_invalides = 0;
  std::uint16_t numero_message = 0;
};

struct ModuleSimule {
  std::shared_ptr<EvenementsSimules> evenements;
  std::shared_ptr<std::set<std::uint32_t>> licencies;
  std::uint32_t noeud = 0;
};

// One send that went on air, with the packet ids of its frames in order.
struct EnvoiSimule {
  Envoi envoi;
  std::vector<std::uint32_t> paquets;
};

AccesSimule inscrire_noeud_simule(MilieuSimule& milieu, std::uint32_t noeud);
ModuleSimule module_simule(const AccesSimule& acces);

void pousser_evenements_simules(EvenementsSimules& evenements, std::uint32_t noeud,
                                const std::string& nom_canal, const Octets& cle,
                                bool prereglage_actif, std::uint32_t prereglage,
                                std::uint32_t region);

Resultat<void> verifier_mode_module(const ModuleSimule& module, std::uint32_t prereglage,
                                    bool region_us);
Resultat<void> verifier_canal_module(const ModuleSimule& module, const CanalMaillage& canal);

inline constexpr const char* kTexteModeLicencie =
    "Le module est en mode radioamateur (« Licensed » dans Meshtastic) : il émet tous ses canaux "
    "en clair, comme l'exige la réglementation radioamateur, et le canal privé ne protégerait plus "
    "les messages du groupe. Désactivez ce mode dans l'application Meshtastic, puis réessayez.";
Erreur erreur_mode_licencie();
// What a link without any module answers to a settings change; none for
// `Aucun`.
std::optional<Erreur> erreur_reglage_sans_module(const ChangementModule& changement);

Resultat<std::vector<EnvoiSimule>> envoyer_simule(LiaisonSimulee& liaison, std::uint64_t maintenant_ms);
// The node must have been registered.
std::vector<RecuRadio> recevoir_simule(LiaisonSimulee& liaison, std::uint64_t maintenant_ms);

}  // namespace kavelo::radio
