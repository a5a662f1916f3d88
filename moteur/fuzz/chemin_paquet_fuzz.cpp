// The path policy over any manifest path: an accepted destination lies
// inside the place's data folder or tools folder, has no `.` or `..` part,
// and never lies under a protected path.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "casse_unicode.hpp"
#include "packs/chemin_paquet.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::packs;
  const std::string_view chemin(reinterpret_cast<const char*>(donnees), taille);
  const PlaceStockage place{"/r", "/r/d"};
  const auto destination = verifier_chemin_paquet(place, chemin);
  if (!destination) return 0;
  const std::string d = destination->string();
  const bool sous_donnees = d.starts_with("/r/d/") && d.size() > 5;
  const bool sous_outils = d.starts_with("/r/outils/") && d.size() > 10;
  if (!sous_donnees && !sous_outils) std::abort();
  for (const auto& c : *destination) {
    if (c == "." || c == "..") std::abort();
  }
  if (sous_donnees) {
    // The protected paths, as they lie in the data folder.
    const std::string bas = kavelo::minuscules_unicode(d.substr(5));
    for (const char* protege :
         {"foyer", "import-personnel", "radio", "parametres.json", "appareil.json", "verrou.json", "coffre.json",
          "coffre.cle", "mises-a-jour.jsonl", "telechargements", "parametres-personnels.json",
          "identifiant-appareil", "mesure.json", "partage-catalogue.json", "support-attente.json",
          "installation-en-cours.json"}) {
      const std::string p = protege;
      if (bas == p || bas.starts_with(p + "/")) std::abort();
    }
  }
  return 0;
}
