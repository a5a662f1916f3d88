#pragma once
// The sharing settings and their file `reglages.json` of the sharing folder:
// one compact object, `limite_mo` then `reception_auto`.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur::partage {

inline constexpr std::uint64_t kLimiteMoDefaut = 100;
inline constexpr std::uint64_t kLimiteMoMax = 1073;
// The largest file offered or received, whatever the setting says.
inline constexpr std::uint64_t kOctetsPartageMax = 1'073'741'824;

struct ReglagesPartage {
  std::uint64_t limite_mo = kLimiteMoDefaut;
  bool reception_auto = true;
  bool operator==(const ReglagesPartage&) const = default;
  // The limit in bytes, never above 1,073,741,824.
  std::uint64_t limite_octets() const;
};

void ecrire_reglages_partage(const ReglagesPartage& reglages, std::string& sortie);

// The stored values, without a range check; the defaults when the text is
// not an object (or a two-element array) holding both members.
ReglagesPartage lire_reglages_partage_texte(std::string_view texte);
ReglagesPartage lire_reglages_partage(const std::filesystem::path& dossier_partage);

// From 1 to 1073 only: "Limite de 1 à 1073 Mo." otherwise. Written through
// a ".provisoire" sibling renamed over the file.
Resultat<void> enregistrer_reglages_partage(const std::filesystem::path& dossier_partage,
                                            const ReglagesPartage& reglages);

}  // namespace kavelo::moteur::partage
