#include "plan_crise/plan_crise.hpp"
#include "texte_borne.hpp"

#include "base/colonnes.hpp"
#include "lecture_record.hpp"
#include "lieux/liste_habitations.hpp"
#include "lieux/taches.hpp"
#include "cartes/elements_carte.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

Refus refus_deplacement_inconnu(std::string_view deplacement) {
  return {"Façon de se déplacer inconnue : " + std::string(deplacement),
          "Unknown way of getting there: " + std::string(deplacement)};
}

Refus refus_point_introuvable() {
  return {"Point de convergence introuvable.", "Meeting place not found."};
}

Refus refus_itineraire_pas_trace() {
  return {"Un itinéraire est un tracé de la carte.", "A route is a track drawn on the map."};
}

bool deplacement_connu(std::string_view deplacement) {
  for (const Deplacement& d : deplacements()) {
    if (d.id == deplacement) return true;
  }
  return false;
}

Resultat<void> verifier_point_existe(Base& base, std::optional<std::int64_t> id) {
  if (!id) return {};
  auto requete = base.preparer("SELECT count(*) > 0 FROM plan_rendez_vous WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, *id);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne || requete->entier(0) == 0) return echec(refus_point_introuvable());
  return {};
}

Resultat<void> verifier_itineraire(Base& base, std::optional<std::int64_t> id) {
  if (!id) return {};
  auto element = charger_element_carte(base, *id);
  if (!element) return echec(std::move(element.error()));
  if (element->genre != "trace") return echec(refus_itineraire_pas_trace());
  return {};
}

}  // namespace

void from_json(const Json& json, PlanCrise& plan) {
  LecteurRecord l(json, "PlanCrise", 9);
  plan.habitation_id = l.requis<std::int64_t>("habitation_id");
  plan.scenario = l.requis<std::string>("scenario");
  plan.abri = l.par_defaut<std::string>("abri", "");
  plan.destination_id = l.optionnel<std::int64_t>("destination_id");
  plan.destination_secours_id = l.optionnel<std::int64_t>("destination_secours_id");
  plan.itineraire_id = l.optionnel<std::int64_t>("itineraire_id");
  plan.itineraire_secours_id = l.optionnel<std::int64_t>("itineraire_secours_id");
  plan.deplacement = l.par_defaut<std::string>("deplacement", "");
  plan.notes = l.par_defaut<std::string>("notes", "");
}

void ecrire_json_plan_crise(EcrivainJson& json, const PlanCrise& plan) {
  json.debut_objet();
  json.champ("habitation_id", plan.habitation_id);
  json.champ("scenario", plan.scenario);
  json.champ("abri", plan.abri);
  json.champ("destination_id", plan.destination_id);
  json.champ("destination_secours_id", plan.destination_secours_id);
  json.champ("itineraire_id", plan.itineraire_id);
  json.champ("itineraire_secours_id", plan.itineraire_secours_id);
  json.champ("deplacement", plan.deplacement);
  json.champ("notes", plan.notes);
  json.fin_objet();
}

const std::array<Deplacement, 3>& deplacements() {
  static constexpr std::array<Deplacement, 3> kDeplacements{{
      {"pied", "À pied"},
      {"velo", "À vélo"},
      {"voiture", "En voiture"},
  }};
  return kDeplacements;
}

std::string ecrire_json_catalogue_plans_crise() {
  EcrivainJson json;
  json.debut_objet();
  json.cle("deplacements");
  json.debut_liste();
  for (const Deplacement& d : deplacements()) {
    json.debut_objet();
    json.champ("id", d.id);
    json.champ("libelle", d.libelle);
    json.fin_objet();
  }
  json.fin_liste();
  json.fin_objet();
  return json.prendre();
}

Resultat<PlanCrise> charger_plan_crise(Base& base, std::int64_t habitation_id,
                                       std::string_view scenario) {
  PlanCrise plan;
  plan.habitation_id = habitation_id;
  plan.scenario = std::string(scenario);
  auto requete = base.preparer(
      "SELECT abri, destination_id, destination_secours_id, itineraire_id, "
      "itineraire_secours_id, deplacement, notes FROM plans_crise "
      "WHERE habitation_id = ?1 AND scenario = ?2");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, habitation_id).lier(2, scenario);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return plan;
  const Requete& r = *requete;
  KAVELO_LIRE(plan.abri, colonnes::texte(r, 0));
  KAVELO_LIRE(plan.destination_id, colonnes::entier_optionnel(r, 1));
  KAVELO_LIRE(plan.destination_secours_id, colonnes::entier_optionnel(r, 2));
  KAVELO_LIRE(plan.itineraire_id, colonnes::entier_optionnel(r, 3));
  KAVELO_LIRE(plan.itineraire_secours_id, colonnes::entier_optionnel(r, 4));
  KAVELO_LIRE(plan.deplacement, colonnes::texte(r, 5));
  KAVELO_LIRE(plan.notes, colonnes::texte(r, 6));
  return plan;
}

Resultat<void> enregistrer_plan_crise(Base& base, const PlanCrise& saisi) {
  PlanCrise plan = saisi;
  KAVELO_ESSAYER(borner_texte(plan.abri, kTexteNote, "Abri", "Shelter"));
  KAVELO_ESSAYER(borner_texte(plan.notes, kTexteNote, "Notes", "Notes"));

  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  if (catalogue->scenario(plan.scenario) == nullptr) {
    return echec(refus_scenario_inconnu(plan.scenario));
  }
  if (auto lieu = lire_habitation_seule(base, plan.habitation_id); !lieu) {
    return echec(std::move(lieu.error()));
  }
  if (!plan.deplacement.empty() && !deplacement_connu(plan.deplacement)) {
    return echec(refus_deplacement_inconnu(plan.deplacement));
  }
  KAVELO_ESSAYER(verifier_point_existe(base, plan.destination_id));
  KAVELO_ESSAYER(verifier_point_existe(base, plan.destination_secours_id));
  KAVELO_ESSAYER(verifier_itineraire(base, plan.itineraire_id));
  KAVELO_ESSAYER(verifier_itineraire(base, plan.itineraire_secours_id));

  auto requete = base.preparer(
      "INSERT INTO plans_crise (habitation_id, scenario, abri, destination_id, "
      "destination_secours_id, itineraire_id, itineraire_secours_id, deplacement, notes) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
      "ON CONFLICT (habitation_id, scenario) DO UPDATE SET abri = excluded.abri, "
      "destination_id = excluded.destination_id, "
      "destination_secours_id = excluded.destination_secours_id, "
      "itineraire_id = excluded.itineraire_id, "
      "itineraire_secours_id = excluded.itineraire_secours_id, "
      "deplacement = excluded.deplacement, notes = excluded.notes "
      // A plan saved as it stands is not rewritten: its sync entry and the
      // household's clock stay as they are, and the journal had nothing to
      // record of it anyway.
      "WHERE (abri, destination_id, destination_secours_id, itineraire_id, "
      "itineraire_secours_id, deplacement, notes) IS NOT (excluded.abri, excluded.destination_id, "
      "excluded.destination_secours_id, excluded.itineraire_id, excluded.itineraire_secours_id, "
      "excluded.deplacement, excluded.notes)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, plan.habitation_id).lier(2, plan.scenario).lier(3, rogner_blancs(plan.abri));
  const std::optional<std::int64_t>* ids[] = {&plan.destination_id, &plan.destination_secours_id,
                                              &plan.itineraire_id, &plan.itineraire_secours_id};
  for (int i = 0; i < 4; ++i) {
    if (*ids[i]) {
      requete->lier(4 + i, **ids[i]);
    } else {
      requete->lier(4 + i, nullptr);
    }
  }
  requete->lier(8, plan.deplacement).lier(9, rogner_blancs(plan.notes));
  return requete->executer();
}

}  // namespace kavelo::moteur
