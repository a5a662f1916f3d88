// Random text as each file of the sharing folder that this terminal reads
// back: the transfer list, the settings, an offer's record and the header
// of an upload. What the list loader keeps writes back to a list that loads
// the same. Any crash or sanitizer report is a finding.

#include <cstdlib>
#include <string_view>

#include "partage/liste_transferts.hpp"
#include "partage/noms_partage.hpp"
#include "partage/offres_locales.hpp"
#include "partage/reglages_partage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::partage;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto lue = lire_liste_transferts_texte(texte);
  std::string ecrit;
  ecrire_liste_transferts(lue.transferts, ecrit);
  const auto relue = lire_liste_transferts_texte(ecrit);
  if (relue.ignores != 0 || relue.transferts.size() != lue.transferts.size()) std::abort();
  (void)lire_reglages_partage_texte(texte);
  if (const auto offre = lire_offre_locale_texte(texte)) {
    std::string j;
    ecrire_offre_locale_json(*offre, j);
    if (lire_offre_locale_texte(j) != offre) std::abort();
  }
  (void)lire_entete_fichier(texte);
  const std::string nom = nettoyer_nom_fichier(texte);
  if (nom.empty() || nom.size() > kNomOctetsMax || nom.find('/') != std::string::npos) std::abort();
  return 0;
}
