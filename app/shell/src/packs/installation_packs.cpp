#include "packs/installation_packs.hpp"

#include "cartes/sites_risque.hpp"
#include "json.hpp"
#include "noyau/etats.hpp"
#include "relief/relief.hpp"

namespace kavelo::app {

moteur::packs::PlaceStockage place_interne(const Chemins& chemins) {
  return moteur::packs::PlaceStockage{chemins.racine, chemins.donnees};
}

void emettre_progression_mise_a_jour(plateforme::Coquille* application, const std::string& fichier,
                                     std::uint64_t fait, std::uint64_t total) {
  if (application == nullptr) return;
  Json j = Json::object();
  j["fichier"] = fichier;
  j["fait"] = fait;
  j["total"] = total;
  application->evenements().emettre(kEvenementProgressionMiseAJour, j);
}

moteur::packs::ProgressionPaquet progression_mise_a_jour(plateforme::Coquille* application) {
  return [application](const std::string& fichier, std::uint64_t fait, std::uint64_t total) {
    emettre_progression_mise_a_jour(application, fichier, fait, total);
  };
}

void rafraichir_lecteurs_packs() {
  if (auto* relief = registre_etats().trouver<moteur::Relief>()) relief->vider_cache();
  moteur::oublier_sites_a_risque();
}

}  // namespace kavelo::app
