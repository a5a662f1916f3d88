#include "lois/commandes_lois.hpp"

#include "calendrier/dates.hpp"
#include "commandes/reponses.hpp"
#include "lois/json_loi.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::app {

void loi_objets_tranchants(RequetePage requete, moteur::EtatFoyer& foyer) {
  // The lock is held for the territory only, never for the law lookup.
  auto territoire = foyer.lire([](moteur::Base& b) { return moteur::charger_territoire_foyer(b); });
  if (!territoire) return rejeter(requete, territoire.error());
  std::optional<moteur::ReponseLoiUk> reponse;
  if (territoire->territoire == moteur::Territoire::RoyaumeUni) {
    const std::string aujourd_hui = moteur::date_depuis_jours(moteur::aujourdhui_en_jours());
    std::optional<std::string_view> nation;
    if (territoire->division) nation = *territoire->division;
    reponse = moteur::repondre_loi_uk(moteur::charger_lois_uk(), "Can I carry a knife in my grab bag?",
                                      nation, aujourd_hui);
  }
  EcrivainJson json;
  moteur::ecrire_json_loi_objets_tranchants(json, reponse);
  repondre_texte_json(requete, Resultat<std::string>(json.prendre()));
}

}  // namespace kavelo::app
