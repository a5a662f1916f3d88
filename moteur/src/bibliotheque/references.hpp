#pragma once
// Small names the assistant shows: a model file's name without its
// extension, and the parts of an encyclopedia passage's document id.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavelo::moteur {

// The last component without its last extension (".fichier" and ".." stay
// whole); text that is not UTF-8 is replaced.
std::string nom_sans_extension(const std::filesystem::path& chemin);

struct ReferenceWikipedia {
  std::string copie;    // "2025-01"
  std::string fichier;  // "fr_all.zim"
  std::string chemin;   // "A/Eau_potable", possibly empty
};

// "wikipedia:<copy>:<file>#<path>"; none for any other id.
std::optional<ReferenceWikipedia> decouper_reference_wikipedia(std::string_view document_id);

}  // namespace kavelo::moteur
