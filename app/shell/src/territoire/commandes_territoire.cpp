#include "territoire/commandes_territoire.hpp"

#include "base/reglages.hpp"
#include "coffre/coffre.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "noyau/etats.hpp"
#include "territoire/changement_territoire.hpp"
#include "territoire/choix_territoire.hpp"
#include "territoire/erreur_territoire.hpp"
#include "territoire/tables_territoire.hpp"
#include "territoire/territoire_foyer.hpp"
#include "territoire/vue_territoire.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void departements(RequetePage requete) {
  Json liste = Json::array();
  for (const auto& d : moteur::departements()) liste.push_back({{"code", d.code}, {"nom", d.nom}});
  repondre_json(requete, liste);
}

void etats_americains(RequetePage requete) {
  Json liste = Json::array();
  for (const auto& e : moteur::etats_americains()) {
    liste.push_back(
        {{"code", e.code}, {"nom", e.nom}, {"nom_francais", e.nom_francais}, {"fips", e.fips}});
  }
  repondre_json(requete, liste);
}

void nations_britanniques(RequetePage requete) {
  Json liste = Json::array();
  for (const auto& n : moteur::nations_britanniques()) {
    liste.push_back({{"code", n.code}, {"nom", n.nom}, {"nom_francais", n.nom_francais}});
  }
  repondre_json(requete, liste);
}

void departement(RequetePage requete, EtatFoyer& foyer) {
  auto lu = foyer.lire([](Base& b) { return moteur::lire_departement(b); });
  if (!lu) return rejeter(requete, lu.error());
  repondre_json(requete, json_optionnel(*lu));
}

void definir_departement(RequetePage requete, EtatFoyer& foyer) {
  auto code = lire_argument_optionnel<std::string>(requete, "code");
  if (!code) return rejeter(requete, code.error());
  if (*code && !moteur::trouver_departement(**code)) {
    return rejeter(requete, Erreur(Refus{"département inconnu : " + **code,
                                         "unknown département: " + **code}));
  }
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::ecrire_reglage(b, moteur::kCleDepartement, *code);
  }));
}

void lire_territoire(RequetePage requete, EtatFoyer& foyer) {
  auto vue = foyer.lire([](Base& b) { return moteur::lire_vue_territoire(b); });
  if (!vue) return rejeter(requete, vue.error());
  repondre_json(requete, moteur::json_personnels(*vue));
}

bool refus_territoire_en_anglais(const std::optional<std::string>& langue, std::string_view id) {
  if (langue) return langue->size() >= 2 && langue->starts_with("en");
  const auto territoire = moteur::territoire_depuis_code(id);
  return territoire && *territoire != moteur::Territoire::France;
}

void choisir_territoire(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument<std::string>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto etat = lire_argument_optionnel<std::string>(requete, "etat");
  if (!etat) return rejeter(requete, etat.error());
  auto comte = lire_argument_optionnel<std::string>(requete, "comte");
  if (!comte) return rejeter(requete, comte.error());
  auto langue = lire_argument_optionnel<std::string>(requete, "langue");
  if (!langue) return rejeter(requete, langue.error());

  auto vue = moteur::enregistrer_choix_territoire(foyer, *id, *etat, *comte);
  if (!vue) {
    const Erreur& e = vue.error();
    const auto* refus = std::get_if<ErreurTerritoire>(&e.source());
    if (refus != nullptr && refus_territoire_en_anglais(*langue, *id)) {
      return requete.canal.rejet(moteur::texte_anglais_erreur_territoire(*refus));
    }
    return rejeter(requete, e);
  }
  // Every open page follows at once, after the household lock is released.
  annoncer_territoire(poignee_application(), foyer);
  repondre_json(requete, moteur::json_personnels(*vue));
}

void apercu_changement_territoire(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument<std::string>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  const auto territoire = moteur::territoire_depuis_code(*id);
  if (!territoire) {
    return rejeter(requete,
                   Erreur(ErreurTerritoire{ErreurTerritoire::Genre::TerritoireInconnu, *id}));
  }
  repondre(requete,
           foyer.lire([&](Base& b) { return moteur::apercu_ancien_territoire(b, *territoire); }));
}

void changement_territoire(RequetePage requete, EtatFoyer& foyer) {
  auto restant = foyer.lire([](Base& b) { return moteur::changement_territoire_restant(b); });
  if (!restant) return rejeter(requete, restant.error());
  if (!*restant) return repondre_null(requete);
  repondre_json(requete, Json(**restant));
}

void oublier_changement_territoire(RequetePage requete, EtatFoyer& foyer) {
  repondre_vide(requete, foyer.ecrire([](Base& b) {
    return moteur::supprimer_reglage(b, moteur::kCleChangementTerritoire);
  }));
}

}  // namespace kavelo::app
