/*
 * Reads the household's area from the settings, choosing which ones by the territory, which is
 * therefore loaded first.
 */
#include "territoire/territoire_foyer.hpp"

#include "base/reglages.hpp"

namespace kavelo::moteur {

Resultat<std::optional<std::string>> lire_departement(Base& base) {
  // The key is written out in the SQL and must stay equal to kCleDepartement.
  auto requete = base.preparer("SELECT valeur FROM reglages WHERE cle = 'departement'");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  // No row means that no département was recorded, which is not an error.
  if (!*ligne) return std::optional<std::string>{};
  auto valeur = requete->texte_utf8(0);
  if (!valeur) return echec(std::move(valeur.error()));
  return std::optional<std::string>(std::move(*valeur));
}

Resultat<EtatEtComte> lire_etat_et_comte(Base& base) {
  EtatEtComte lu;
  KAVELO_LIRE(lu.etat, lire_reglage(base, kCleEtat));
  KAVELO_LIRE(lu.comte, lire_reglage(base, kCleComte));
  return lu;
}

Resultat<TerritoireFoyer> charger_territoire_foyer(Base& base) {
  TerritoireFoyer foyer;
  KAVELO_LIRE(foyer.territoire, territoire_du_foyer(base));
  // In France the state and county settings are not even read, so the subdivision stays none
  // whatever they hold.
  if (foyer.territoire == Territoire::France) {
    KAVELO_LIRE(foyer.division, lire_departement(base));
    return foyer;
  }
  EtatEtComte lu;
  KAVELO_LIRE(lu, lire_etat_et_comte(base));
  foyer.division = std::move(lu.etat);
  foyer.subdivision = std::move(lu.comte);
  return foyer;
}

}  // namespace kavelo::moteur
