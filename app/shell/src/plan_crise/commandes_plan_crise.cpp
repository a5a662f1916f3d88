#include "plan_crise/commandes_plan_crise.hpp"

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/etats.hpp"
#include "plan_crise/analyse_plans_lieu.hpp"
#include "plan_crise/plan_crise.hpp"
#include "plan_crise/questionnaire.hpp"
#include "plan_crise/reflexes.hpp"
#include "plan_familial/couches_carte.hpp"

namespace kavelo::app {

using moteur::Base;

void catalogue_plans_crise(RequetePage requete) {
  requete.canal.succes_json(moteur::ecrire_json_catalogue_plans_crise());
}

void plans_crise(RequetePage requete, moteur::EtatFoyer& foyer, const Chemins& chemins) {
  auto id = lire_argument_strict<std::int64_t>(requete, "habitationId");
  if (!id) return rejeter(requete, id.error());
  moteur::CouchesRisque couches = couches_risque_carte(chemins.donnees);
  auto analyses = foyer.lire(
      [&](Base& b) { return moteur::analyser_plans_du_lieu(b, *id, std::move(couches)); });
  if (!analyses) return rejeter(requete, analyses.error());
  EcrivainJson json;
  json.debut_liste();
  for (const moteur::AnalysePlanCrise& a : *analyses) moteur::ecrire_json_guide_scenario(json, a);
  json.fin_liste();
  requete.canal.succes_json(json.prendre());
}

void plan_crise(RequetePage requete, moteur::EtatFoyer& foyer, const Chemins& chemins) {
  auto id = lire_argument_strict<std::int64_t>(requete, "habitationId");
  if (!id) return rejeter(requete, id.error());
  auto scenario = lire_argument_strict<std::string>(requete, "scenario");
  if (!scenario) return rejeter(requete, scenario.error());
  moteur::CouchesRisque couches = couches_risque_carte(chemins.donnees);
  auto analyse = foyer.lire([&](Base& b) {
    return moteur::analyser_plan_du_lieu(b, *id, *scenario, std::move(couches));
  });
  if (!analyse) return rejeter(requete, analyse.error());
  EcrivainJson json;
  moteur::ecrire_json_guide_scenario(json, *analyse);
  requete.canal.succes_json(json.prendre());
}

namespace {

template <void (*Commande)(RequetePage, moteur::EtatFoyer&, const Chemins&)>
void avec_foyer_et_chemins(RequetePage requete) {
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* chemins = etat_commande<Chemins>(requete, "chemins");
  if (chemins == nullptr) return;
  Commande(std::move(requete), *foyer, *chemins);
}

}  // namespace

void plans_crise(RequetePage requete) {
  avec_foyer_et_chemins<plans_crise>(std::move(requete));
}
void plan_crise(RequetePage requete) {
  avec_foyer_et_chemins<plan_crise>(std::move(requete));
}

void enregistrer_plan_crise(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto plan = lire_argument_strict<moteur::PlanCrise>(requete, "plan");
  if (!plan) return rejeter(requete, plan.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::enregistrer_plan_crise(b, *plan); }));
}

void repondre_plan_crise(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "habitationId");
  if (!id) return rejeter(requete, id.error());
  auto scenario = lire_argument_strict<std::string>(requete, "scenario");
  if (!scenario) return rejeter(requete, scenario.error());
  auto cle = lire_argument_strict<std::string>(requete, "cle");
  if (!cle) return rejeter(requete, cle.error());
  auto reponse = lire_argument_strict<std::string>(requete, "reponse");
  if (!reponse) return rejeter(requete, reponse.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::repondre_plan_crise(b, *id, *scenario, *cle, *reponse);
  }));
}

void reflexes(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto scenario = lire_argument_strict<std::string>(requete, "scenario");
  if (!scenario) return rejeter(requete, scenario.error());
  auto id = lire_argument_strict_optionnel<std::int64_t>(requete, "habitationId");
  if (!id) return rejeter(requete, id.error());
  auto selection =
      foyer.lire([&](Base& b) { return moteur::reflexes_du_scenario(b, *scenario, *id); });
  if (!selection) return rejeter(requete, selection.error());
  EcrivainJson json;
  json.debut_objet();
  moteur::ecrire_json_reflexes(json, "consignes", selection->consignes);
  moteur::ecrire_json_reflexes(json, "ecartees", selection->ecartees);
  json.fin_objet();
  requete.canal.succes_json(json.prendre());
}

}  // namespace kavelo::app
