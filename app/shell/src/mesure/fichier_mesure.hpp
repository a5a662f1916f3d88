#pragma once
// The measurement's record and its file "mesure.json": compact, plain (it
// works while the vault is locked), read strictly and never failing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

struct Mesure {
  bool active = true;
  std::optional<std::uint64_t> premier_jour;  // day numbers since 1970
  std::optional<std::uint64_t> signale_le;
  bool anterieur = false;  // the data folder held data before the first stamping
  std::vector<std::string> etapes;
  std::vector<std::string> etapes_signalees;

  bool operator==(const Mesure&) const = default;
};

void to_json(Json& j, const Mesure& m);
void from_json(const Json& j, Mesure& m);

inline constexpr std::size_t kFichierMesureMax = 64 * 1024;

// The record of `texte`; none when it is not a valid record.
std::optional<Mesure> lire_texte_mesure(std::string_view texte);
// Never fails: a missing file is the default record; a file that cannot be
// read or is not a valid record is the default record switched off, so that
// a damaged file never turns the measurement back on by itself.
Mesure lire_etat_mesure(const std::filesystem::path& chemin);
// Compact, through a temporary sibling renamed over the file.
Resultat<void> ecrire_etat_mesure(const std::filesystem::path& chemin, const Mesure& mesure);

}  // namespace kavelo::app
