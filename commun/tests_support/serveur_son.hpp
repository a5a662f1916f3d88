#pragma once
// A private sound server for tests: Debian's PulseAudio on a socket of its
// own, with an output (whose monitor must never count as an input) and
// sources fed from pipes, so that captures hear exactly the bytes written.
// It never touches the user's own sound server.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dossier_temporaire.hpp"
#include "processus_enfant.hpp"

namespace kavelo::test {

struct SourceEssai {
  std::string nom;          // the server's name, also the pipe's
  std::string description;  // what the inputs list shows
  std::string format = "s16le";
  std::uint32_t taux = 16000;
  std::uint32_t canaux = 1;
};

class ServeurSonEssai {
 public:
  // The first source is the default input unless `defaut` names another
  // (or is "-": the server's own choice, the output's monitor). Its one
  // output plays nowhere.
  explicit ServeurSonEssai(std::vector<SourceEssai> sources, std::string defaut = {});
  // A server with no input whose outputs are `sorties` (none for a machine
  // with nothing to play on).
  static std::unique_ptr<ServeurSonEssai> avec_sorties(std::vector<std::string> sorties);
  ~ServeurSonEssai();
  ServeurSonEssai(const ServeurSonEssai&) = delete;
  ServeurSonEssai& operator=(const ServeurSonEssai&) = delete;

  bool pret() const { return pret_; }
  // For PULSE_SERVER.
  std::string adresse() const;
  // Raw samples in the source's format; returns once the server took them.
  bool nourrir(const std::string& source, std::string_view octets) const;
  // Its log, to show when something went wrong.
  std::string journal() const;

 private:
  struct Sorties {
    std::vector<std::string> noms;
  };
  ServeurSonEssai(std::vector<SourceEssai> sources, std::string defaut, Sorties sorties);

  DossierTemporaire dossier_;
  std::unique_ptr<ProcessusEnfant> demon_;
  bool pret_ = false;
};

// Mono signed 16-bit little-endian samples of a sine at `amplitude` (0–1).
std::string sinus_s16(double secondes, std::uint32_t taux, std::uint32_t canaux, double amplitude);

// Speech made by the real tools: espeak-ng says `texte` in the voice `voix`
// ("fr", "en") into its own WAV file (22,050 Hz mono) at `wav`. False when
// it failed.
bool parole_wav(const std::string& voix, const std::string& texte, const std::filesystem::path& wav);
// That speech converted by sox to signed 16-bit little-endian samples at
// `taux` on `canaux` channels (each channel the same), as a source is fed.
// Empty when either tool failed.
std::string parole_s16(const std::string& voix, const std::string& texte, std::uint32_t taux, std::uint32_t canaux);
// A known tail to feed after speech: 0.2 s of a faint tone, whose level
// (0.01 / sqrt 2) tells that everything fed before it has arrived.
std::string marque_s16(std::uint32_t taux, std::uint32_t canaux);
bool niveau_de_marque(double niveau);
// Signed 16-bit little-endian bytes as samples.
std::vector<std::int16_t> echantillons_s16(std::string_view octets);

// The WAV files left anywhere under `dossier`.
std::vector<std::filesystem::path> sons_sous(const std::filesystem::path& dossier);

}  // namespace kavelo::test
