#pragma once
// One recording turned into text by the speech-to-text tool `whisper-cli`,
// one child process per recording: the tool and model lookups, the WAV file
// it reads (in a private folder), the audio context sized to the recording,
// the cleaning of its output and a second run when the first one looped.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::app {

// The recognition language and its prompts follow the household's territory.
enum class LangueDictee { francais, anglais };

inline constexpr std::string_view kInviteDictee =
    "Question de survie en français : eau potable, premiers secours, hypothermie, abri, feu, povidone iodée.";
inline constexpr std::string_view kInviteDicteeAnglais =
    "Survival question in English: drinking water, first aid, hypothermia, shelter, fire, povidone-iodine.";

// Where the tool is: TEMBRA_WHISPER as it stands, else outils/whisper/whisper-cli
// (data root, then beside the program), else the PATH.
std::optional<std::filesystem::path> trouver_whisper(const std::filesystem::path& racine,
                                                     const std::optional<std::filesystem::path>& dossier_programme);
// The model: TEMBRA_MODELE_DICTEE under the data directory (no fallback),
// else the first known name present in `<donnees>/modeles`.
std::optional<std::filesystem::path> choisir_modele_dictee(const std::filesystem::path& donnees);

// Our folder for recorded speech (mode 0700, in the per-user runtime folder,
// else in the system's temporary folder); one that exists and is not ours
// with mode 0700 is refused.
Resultat<std::filesystem::path> dossier_sons_prives();

// The process whose recording or tool output a private file is, as its name
// says: "tembra-dictee-<pid>.wav", "tembra-radio-<pid>-<debut_ms>.wav",
// "tembra-sortie-<pid>-<n>.txt", "tembra-erreurs-<pid>-<n>.txt". None for
// any other name.
std::optional<pid_t> processus_du_son(std::string_view nom);
// At start-up: what processes no longer running left in the private folder
// (killed before they could delete it). Files of a live process and names
// not ours stay; a link is removed, never followed.
void effacer_sons_orphelins();

// The 44-byte header then the samples (16 kHz mono, signed 16-bit).
std::string octets_wav(std::span<const float> echantillons);
// Written to a fresh file of mode 0600, never through a link already there.
Resultat<void> ecrire_wav(const std::filesystem::path& chemin, std::span<const float> echantillons);

// A recording overwritten, then unlinked (the runtime folder may be on a
// disk); a link is removed, never followed.
void effacer_son(const std::filesystem::path& chemin);

// The tool's audio context for a WAV file of that size (none: unreadable).
std::uint32_t contexte_audio(std::optional<std::uintmax_t> taille);

std::string nettoyer_lignes(std::string_view sortie);

// A word as repetitions compare it: its leading and trailing marks (any
// character but a letter or a digit) removed, in lower case.
std::string cle_mot(std::string_view mot);

// A block repeated from a word is looked for within this many words ahead
// (blocks of up to half of it): a dictation holds far fewer, and the time
// spent stays in proportion to the text, whatever the tool wrote.
inline constexpr std::size_t kFenetreRepetitions = 2048;

// Each run of a block repeated back to back, three times or more for up to
// three words, twice or more for longer ones, kept once; a text that is
// nothing but one or two words repeated gives nothing.
std::string retirer_repetitions(std::string_view texte);

struct OutilsDictee {
  std::filesystem::path racine;
  std::filesystem::path donnees;
  std::optional<std::filesystem::path> dossier_programme;
};

// How long one run may take: 300 s plus ten times the recording's length
// (300 s when the WAV file's size is unknown).
std::chrono::seconds limite_whisper(std::optional<std::uintmax_t> taille_wav);

// One run of the tool; its whole standard output. Past `limite` (none: the
// one of the WAV file's size) the tool is terminated, killed 2 s later, and
// the run fails.
Resultat<std::string> lancer_whisper(const OutilsDictee& outils, const std::filesystem::path& wav,
                                     std::string_view invite, std::uint32_t contexte, LangueDictee langue,
                                     std::optional<std::chrono::seconds> limite = std::nullopt);

// The cleaned transcription of a WAV file, possibly empty.
Resultat<std::string> transcrire_fichier(const OutilsDictee& outils, const std::filesystem::path& wav,
                                         std::string_view invite, LangueDictee langue);

}  // namespace kavelo::app
