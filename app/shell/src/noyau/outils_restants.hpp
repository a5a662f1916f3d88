#pragma once
// Helper programs (routing service, language-model server) left running by an
// earlier run: each left a pid file "<enfant> <proprietaire>" in the log
// folder. At start-up those of a run that is over are stopped, but only once
// the process behind the number is seen to be such a helper: a pid file alone
// never gets a process killed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kavelo::app {

struct NombresPid {
  std::uint32_t enfant = 0;
  std::uint32_t proprietaire = 0;
};

// The first two numbers of a pid file's text (white space between them, an
// optional "+" before each); none when the text does not start so.
std::optional<NombresPid> lire_nombres_pid(std::string_view texte);

// The name of the program a process runs: the file name of its executable,
// else of the first word of its command line; none when it cannot be read.
std::optional<std::string> lire_image_processus(std::uint32_t pid);

// Reads every *.pid file of `<donnees>/index/journaux`, stops the helpers of
// runs that are over and removes their files. Never fails, says nothing.
void arreter_outils_restants(const std::filesystem::path& donnees);

}  // namespace kavelo::app
