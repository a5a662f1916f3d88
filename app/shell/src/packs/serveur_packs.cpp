#include "packs/serveur_packs.hpp"

#include "noyau/variables_essais.hpp"
#include "packs/catalogue.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

std::string adresse_nette(std::string_view adresse) {
  std::string_view a = rogner_blancs(adresse);
  while (a.ends_with('/')) a.remove_suffix(1);
  return std::string(a);
}

}  // namespace

const std::string& adresse_serveur_packs() {
  static const std::string adresse = [] {
    if (const char* essai = variable_essai("TEMBRA_SERVEUR_PACKS")) return adresse_nette(essai);
    auto catalogue = moteur::packs::lire_catalogue_packs(moteur::packs::texte_catalogue_integre());
    if (!catalogue) return std::string();
    return adresse_nette(catalogue->adresse);
  }();
  return adresse;
}

}  // namespace kavelo::app
