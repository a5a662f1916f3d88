#include "lieux/operation.hpp"

#include "lieux/taches.hpp"
#include "preparation/catalogue_preparation.hpp"

namespace kavelo::moteur {

Resultat<void> demarrer_operation(Base& base, std::string_view scenario,
                                  std::optional<std::int64_t> habitation_id) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  if (catalogue->scenario(scenario) == nullptr) return echec(refus_scenario_inconnu(scenario));
  auto requete = base.preparer(
      "INSERT INTO operation (id, scenario, habitation_id) VALUES (1, ?1, ?2) "
      "ON CONFLICT (id) DO UPDATE SET scenario = excluded.scenario, "
      "habitation_id = excluded.habitation_id");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, scenario).lier(2, habitation_id).executer();
}

Resultat<void> terminer_operation(Base& base) {
  return base.executer("DELETE FROM operation");
}

Resultat<std::optional<OperationEnCours>> lire_operation_en_cours(Base& base) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  auto requete = base.preparer(
      "SELECT o.scenario, o.habitation_id, h.nom, o.debut FROM operation o "
      "LEFT JOIN habitations h ON h.id = o.habitation_id WHERE o.id = 1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return std::optional<OperationEnCours>{};
  OperationEnCours o;
  o.scenario = requete->texte(0);
  if (!requete->est_nulle(1)) o.habitation_id = requete->entier(1);
  if (!requete->est_nulle(2)) o.habitation = requete->texte(2);
  o.debut = requete->texte(3);
  const std::string_view inconnu =
      catalogue->territoire == Territoire::France ? "Scénario inconnu" : "Unknown scenario";
  o.titre = std::string(libelle_scenario(catalogue->territoire, o.scenario, inconnu));
  return std::optional<OperationEnCours>(std::move(o));
}

void ecrire_json_operation(EcrivainJson& json, const std::optional<OperationEnCours>& operation) {
  if (!operation) return json.nul();
  json.debut_objet();
  json.champ("scenario", operation->scenario);
  json.champ("titre", operation->titre);
  json.champ("habitation_id", operation->habitation_id);
  json.champ("habitation", operation->habitation);
  json.champ("debut", operation->debut);
  json.fin_objet();
}

}  // namespace kavelo::moteur
