#pragma once
// Opening the library for the assistant: the tier the machine's memory
// allows (or the setting asks), the chat model that fits, the index with
// the personal one attached, every vector in memory, and the model servers
// of that tier.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assistant/etat_assistant.hpp"
#include "base/sql.hpp"
#include "bibliotheque/index_documents.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "medicaments/bdpm.hpp"
#include "passages_wikipedia/passages.hpp"

namespace kavelo::app {

// The opened library's own parts.
struct IndexBibliotheque {
  moteur::Base base;
};
struct VecteursPassages {
  moteur::VecteursPassages liste;
};
struct DonneesMedicaments {
  moteur::CatalogueBdpm catalogue;
};

inline constexpr std::string_view kModeleVecteurs = "modeles/bge-m3-Q8_0.gguf";
inline constexpr std::string_view kModeleReclassement = "modeles/bge-reranker-v2-m3-Q8_0.gguf";
inline constexpr std::uint16_t kPortVecteurs = 8093;
inline constexpr std::uint16_t kPortDiscussion = 8094;
inline constexpr std::uint16_t kPortReclassement = 8097;

// "complet", "leger", "minimal", "extraits-seuls".
std::string_view texte_palier(PalierAssistant palier);

// The tier of the installed memory alone; complet when it is unknown.
PalierAssistant palier_automatique(std::optional<std::uint64_t> memoire);

// The sizes every server of one opening gets.
ReglagesServeur reglages_palier(PalierAssistant palier);

// `TEMBRA_MODELE` (unchecked, relative to the data directory), else the
// first candidate present that fits in half the memory.
std::optional<std::filesystem::path> choisir_modele_discussion(const std::filesystem::path& donnees,
                                                               bool memoire_disponible,
                                                               std::uint64_t moitie_memoire);

struct ChoixPalier {
  PalierAssistant palier = PalierAssistant::extraits_seuls;
  std::optional<std::filesystem::path> modele;  // none exactly on extraits-seuls
};

ChoixPalier choisir_palier_assistant(const EtatAssistant& etat);

// The encyclopedia archives the assistant may quote, newest first.
std::vector<moteur::ArchiveAssistant> lister_archives_wikipedia(const std::filesystem::path& donnees);

// The checks that need no server, in the opening's order: the index file,
// then the search model. Messages in the household's language.
Resultat<void> verifier_bibliotheque_installee(const std::filesystem::path& donnees, moteur::Territoire territoire);

// Opens the library; the caller holds the assistant lock and stores the
// result in the state. A failure leaves no connection and no server.
Resultat<EtatBibliotheque> ouvrir_bibliotheque(const EtatAssistant& etat, moteur::Territoire territoire,
                                               const DelaisDemarrage& delais = {});

// Paces the previews of a streamed answer (the text is only looked at, not
// copied, at each piece): called with nothing, `redaction`
// at once; with a text, `apercu` with the masked text when 150 ms or more
// have passed since the last one forwarded.
using Horloge = std::function<std::chrono::steady_clock::time_point()>;
std::function<void(const std::optional<std::string_view>&)> relayer_apercu_limite(
    std::function<void()> redaction, std::function<void(const std::string&)> apercu,
    std::function<std::string(std::string_view)> masquer, std::chrono::steady_clock::time_point derniere,
    Horloge horloge = [] { return std::chrono::steady_clock::now(); });

}  // namespace kavelo::app
