#pragma once
// Bringing a pack from the pack server: each part fetched by a worker into
// the pack's download folder, checked, resumed after a cut, through its
// compressed copy when one is smaller; then the folder installed whole by
// the package engine. And the estimate of what is left and how fast. The
// download folder is reached from its data folder without following a link
// at any step (`CheminSous`), so that a link planted there cannot take a
// byte elsewhere.

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client_http.hpp"
#include "commandes/requete.hpp"
#include "coquille.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "packs/catalogue.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/installation.hpp"
#include "packs/manifeste.hpp"
#include "packs/telechargement_regles.hpp"

namespace kavelo::app {

struct EtatPacks;
struct EtatAssistant;
struct EtatItineraires;

inline constexpr std::string_view kEvenementProgressionPack = "progression-pack";

// The pause between two attempts: the seconds, then both flags; false when
// a flag was seen. The real one waits; tests pass their own.
using PauseEssai = std::function<bool(double secondes, const std::atomic<bool>& annulation,
                                      const std::atomic<bool>& arret)>;

struct OptionsTelechargement {
  PauseEssai pause;                   // empty: the real wait
  moteur::packs::Horloge horloge;     // empty: the monotonic clock
};

// The agent of a download (20 s to connect, 60 s without a byte) and of an
// estimate (10 s and 15 s), both following up to 5 redirections to https.
plateforme::ReglagesAgentHttp reglages_agent_telechargement();
plateforme::ReglagesAgentHttp reglages_agent_estimation();

// The outcome of one part: the final file's digest when computed here,
// none when complete but not hashed in this call.
using IssuePart = Resultat<std::optional<std::string>>;

IssuePart telecharger_fichier_pack(const plateforme::AgentHttp& agent, const std::atomic<bool>& annulation,
                                   const std::string& base, const moteur::packs::CheminSous& dossier,
                                   const moteur::packs::FichierPaquet& fichier,
                                   const std::optional<moteur::packs::EntreeZst>& zst, std::size_t position,
                                   moteur::packs::SuiviProgression& suivi, const std::atomic<bool>& arret,
                                   const OptionsTelechargement& options = {});

// `<cible>.zst` decompressed into `<cible>.decomp`, bounded by the file's
// size and checked against its digest, then renamed `<cible>`.
IssuePart decompresser_part_pack(const moteur::packs::CheminSous& cible, const moteur::packs::FichierPaquet& fichier,
                                 const std::atomic<bool>& annulation, const std::atomic<bool>& arret);

// What the workers of one download share.
struct ContexteParts {
  std::span<const moteur::packs::FichierPaquet> fichiers;
  const moteur::packs::IndexZst* index = nullptr;
  const plateforme::AgentHttp* agent = nullptr;
  std::string base;
  moteur::packs::CheminSous dossier;
  moteur::packs::SuiviProgression* suivi = nullptr;
  const std::atomic<bool>* annulation = nullptr;
  OptionsTelechargement options;

  std::mutex verrou_file;
  std::deque<std::size_t> file;
  std::atomic<bool> arret{false};
  std::mutex verrou_erreur;
  std::optional<Erreur> premiere_erreur;
  std::mutex verrou_empreintes;
  moteur::packs::EmpreintesVerifiees empreintes;
};

// The body of one worker thread.
void traiter_file_parts(ContexteParts& contexte);

// Every missing part of the manifest into `dossier`, four at a time; the
// digests computed while writing.
Resultat<moteur::packs::EmpreintesVerifiees> telecharger_parts_pack(
    std::span<const moteur::packs::FichierPaquet> fichiers, const moteur::packs::CheminSous& dossier,
    const std::string& base, const plateforme::AgentHttp& agent, const moteur::packs::IndexZst& index,
    const std::atomic<bool>& annulation, const moteur::packs::RappelProgression& rappel,
    const OptionsTelechargement& options = {});

// A small file of the server (manifest, signature, index), cut at 4 MiB.
Resultat<std::string> telecharger_petit_fichier(const plateforme::AgentHttp& agent, const std::string& adresse);

// The index at `base`/zst.json; empty when missing or unreadable.
moteur::packs::IndexZst lire_index_zst_serveur(const plateforme::AgentHttp& agent, const std::string& base);

// The chain from the manifest to the installation, on a server given by the
// caller (`serveur`, without the pack's id), with the slot already claimed.
Resultat<moteur::packs::Installation> telecharger_et_installer_pack(
    plateforme::Coquille* application, const moteur::packs::Pack& pack, EtatPacks& packs, EtatAssistant& assistant,
    EtatItineraires& itineraires, const std::string& serveur, const OptionsTelechargement& options = {});

// The whole download of a pack of the catalogue: the checks, the server's
// choice, the single slot, the chain above.
Resultat<moteur::packs::Installation> telecharger_pack_bloquant(plateforme::Coquille* application,
                                                                std::string_view id, EtatPacks& packs,
                                                                EtatAssistant& assistant,
                                                                EtatItineraires& itineraires,
                                                                std::string_view adresse_reglee,
                                                                std::string_view territoire,
                                                                const OptionsTelechargement& options = {});

// How much of a pack is left and how fast the server sends: the
// `EstimationTelechargement` object.
Resultat<Json> estimer_pack(std::string_view id, const EtatPacks& packs, std::string_view adresse_reglee,
                            std::string_view territoire);

// The page commands.
void lancer_telecharger_pack(RequetePage requete);
void lancer_estimer_telechargement_pack(RequetePage requete);

}  // namespace kavelo::app
