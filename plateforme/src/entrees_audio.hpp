#pragma once
// Audio inputs through the desktop's sound server (PulseAudio, or PipeWire's
// pulse service): the inputs by the names the sound settings show, the
// default one, its own configuration, and capture streams whose callbacks run
// on a thread of the library's. A server that does not answer counts as no
// default input and as a list that cannot be read. Also whether the machine
// has an output to play sound on.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "erreur.hpp"

namespace kavelo::plateforme {

struct EntreeAudio {
  std::string nom;          // the server's own name, for opening
  std::string description;  // what the household sees and chooses
};

// Sample formats by short name: "i16", "i32", "f32", "u8", "i24", or the
// server's own name for the rare others.
struct ConfigurationAudio {
  std::uint32_t canaux = 0;
  std::uint32_t taux = 0;
  std::string format;
};

// The server's sources that are not monitors of an output, in its order.
Resultat<std::vector<EntreeAudio>> lister_entrees_audio();

// None when the server has no default source or cannot be reached.
std::optional<EntreeAudio> entree_audio_par_defaut();

Resultat<ConfigurationAudio> configuration_entree(const EntreeAudio& entree);

// Whether sound played here can be heard: the sound server has an output
// other than the stand-in it makes when it has none ("auto_null"), or, with
// no server to reach, `cartes` (the kernel's list of sound cards) names one.
// A speech tool with nowhere to play ends at once without a sound.
bool sortie_audio_presente(const std::filesystem::path& cartes = "/proc/asound/cards");

// One capture stream. `donnees` receives interleaved samples of the
// configuration's format in this machine's byte order; `incident` a text for
// each failure while it runs. Both run on the library's thread, never at once.
class FluxAudio {
 public:
  using Donnees = std::function<void(std::span<const std::byte>)>;
  using Incident = std::function<void(const std::string&)>;

  static Resultat<std::unique_ptr<FluxAudio>> construire(const EntreeAudio& entree,
                                                         const ConfigurationAudio& configuration,
                                                         Donnees donnees, Incident incident);
  Resultat<void> demarrer();
  // Stops the capture; no callback runs once it returns.
  ~FluxAudio();

  FluxAudio(const FluxAudio&) = delete;
  FluxAudio& operator=(const FluxAudio&) = delete;

  struct Interne;

 private:
  explicit FluxAudio(std::unique_ptr<Interne> interne);
  std::unique_ptr<Interne> interne_;
};

}  // namespace kavelo::plateforme
