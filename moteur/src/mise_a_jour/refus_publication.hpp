#pragma once
// The refusals of a release's manifest, in both languages: the update card
// reads them in the page's. `chemin` is a release path and `version` a
// version as the manifest writes them; the JSON reader's own texts follow
// under `contexte_manifeste_version_illisible` as they come.

#include <cstdint>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur::mise_a_jour {

inline Refus refus_manifeste_version_trop_grand(std::size_t octets) {
  const std::string n = std::to_string(octets);
  return {"manifeste de la version trop volumineux : " + n + " octets", "release manifest too large: " + n + " bytes"};
}

inline Refus contexte_manifeste_version_illisible() {
  return {"manifeste de la version illisible", "unreadable release manifest"};
}

inline Refus refus_format_version(std::uint32_t format) {
  const std::string f = std::to_string(format);
  return {"format de version inconnu : " + f, "unknown release format: " + f};
}

inline Refus refus_autre_systeme(std::string_view cible_lue, std::string_view arch_lue, std::string_view cible,
                                 std::string_view arch) {
  const std::string lu = std::string(cible_lue) + "/" + std::string(arch_lue);
  const std::string ici = std::string(cible) + "/" + std::string(arch);
  return {"version publiée pour " + lu + ", pas pour " + ici, "version published for " + lu + ", not for " + ici};
}

inline Refus refus_numero_version(std::string_view version) {
  const std::string v(version);
  return {"numéro de version illisible : « " + v + " »", "unreadable version number: “" + v + "”"};
}

inline Refus refus_chemin_publication(std::string_view chemin) {
  const std::string c(chemin);
  return {"chemin refusé dans la publication : « " + c + " »", "path refused in the release: “" + c + "”"};
}

inline Refus refus_chemin_deux_fois(std::string_view chemin) {
  const std::string c(chemin);
  return {"chemin donné deux fois dans la publication : « " + c + " »", "path given twice in the release: “" + c + "”"};
}

inline Refus refus_empreinte_publication(std::string_view chemin) {
  const std::string c(chemin);
  return {"empreinte illisible pour " + c, "unreadable digest for " + c};
}

inline Refus refus_publication_trop_grande(std::uint64_t octets) {
  const std::string n = std::to_string(octets);
  return {"version annoncée trop volumineuse : " + n, "announced version too large: " + n + " bytes"};
}

inline Refus refus_publication_vide() {
  return {"la version annoncée ne contient aucun fichier", "the announced version contains no file"};
}

}  // namespace kavelo::moteur::mise_a_jour
