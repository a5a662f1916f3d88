#include "plan_familial/commandes_plan_familial.hpp"

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "plan_familial/catalogue_plan.hpp"
#include "plan_familial/contacts_plan.hpp"
#include "plan_familial/etablissements.hpp"
#include "plan_familial/plan_familial.hpp"
#include "plan_familial/rendez_vous.hpp"
#include "plan_familial/roles_plan.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

namespace {

// Reads the record under `cle` before the lock is taken, then saves it in
// one transaction and answers its id.
template <class Record, Resultat<std::int64_t> (*Enregistrer)(Base&, const Record&)>
void enregistrer_element_plan(RequetePage& requete, EtatFoyer& foyer, std::string_view cle) {
  auto record = lire_argument<Record>(requete, cle);
  if (!record) return rejeter(requete, record.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) { return Enregistrer(b, *record); }));
}

template <Resultat<void> (*Supprimer)(Base&, std::int64_t)>
void supprimer(RequetePage& requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) { return Supprimer(b, *id); }));
}

}  // namespace

void catalogue_plan_familial(RequetePage requete, EtatFoyer& foyer) {
  repondre(requete, foyer.lire([](Base& b) { return moteur::catalogue_plan_familial(b); }));
}

void plan_familial(RequetePage requete, EtatFoyer& foyer) {
  repondre(requete, foyer.lire([](Base& b) { return moteur::charger_plan_familial(b); }));
}

void enregistrer_communication_plan(RequetePage requete, EtatFoyer& foyer) {
  auto communication = lire_argument<moteur::Communication>(requete, "communication");
  if (!communication) return rejeter(requete, communication.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::ecrire_communication_plan(b, *communication);
  }));
}

void enregistrer_contact_plan(RequetePage requete, EtatFoyer& foyer) {
  enregistrer_element_plan<moteur::ContactPlan, moteur::enregistrer_contact_plan>(requete, foyer, "contact");
}

void supprimer_contact_plan(RequetePage requete, EtatFoyer& foyer) {
  supprimer<moteur::supprimer_contact_plan>(requete, foyer);
}

void enregistrer_role_plan(RequetePage requete, EtatFoyer& foyer) {
  enregistrer_element_plan<moteur::Role, moteur::enregistrer_role_plan>(requete, foyer, "role");
}

void supprimer_role_plan(RequetePage requete, EtatFoyer& foyer) {
  supprimer<moteur::supprimer_role_plan>(requete, foyer);
}

void enregistrer_rendez_vous(RequetePage requete, EtatFoyer& foyer) {
  enregistrer_element_plan<moteur::RendezVous, moteur::enregistrer_rendez_vous>(requete, foyer, "rendezVous");
}

void supprimer_rendez_vous(RequetePage requete, EtatFoyer& foyer) {
  supprimer<moteur::supprimer_rendez_vous>(requete, foyer);
}

void enregistrer_etablissement(RequetePage requete, EtatFoyer& foyer) {
  enregistrer_element_plan<moteur::Etablissement, moteur::enregistrer_etablissement>(requete, foyer,
                                                                        "etablissement");
}

void supprimer_etablissement(RequetePage requete, EtatFoyer& foyer) {
  supprimer<moteur::supprimer_etablissement>(requete, foyer);
}

}  // namespace kavelo::app
