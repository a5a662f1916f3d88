#include "preparation/etat_general.hpp"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "ecrivain_json.hpp"
#include "json.hpp"
#include "lieux/liste_habitations.hpp"
#include "lieux/taches.hpp"
#include "membres/membres.hpp"
#include "preparation/bilan_equipement.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "preparation/controles_foyer.hpp"
#include "preparation/evaluation_habitation.hpp"
#include "preparation/sources_etat_general.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

bool renseigne(std::string_view texte) {
  return !rogner_blancs(texte).empty();
}

// The main place, else the first one, decides; the longitude alone does not.
bool adresse_principale(const std::vector<Habitation>& lieux) {
  if (lieux.empty()) return false;
  const auto principal = std::find_if(lieux.begin(), lieux.end(),
                                      [](const Habitation& h) { return h.role == "principal"; });
  const Habitation& h = principal != lieux.end() ? *principal : lieux.front();
  return h.lat.has_value() || renseigne(h.adresse) || renseigne(h.commune);
}

struct ComptesTaches {
  std::int64_t total = 0;
  std::int64_t faites = 0;
};

Resultat<ComptesTaches> compter_taches(Base& base) {
  auto requete = base.preparer("SELECT count(*), count(fait_le) FROM taches");
  if (!requete) return echec(std::move(requete.error()));
  ComptesTaches comptes;
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    comptes.total = r.entier(0);
    comptes.faites = r.entier(1);
    return {};
  }));
  return comptes;
}

Resultat<std::int64_t> compter_scenarios_choisis(Base& base) {
  auto requete = base.preparer("SELECT count(*) FROM habitation_scenarios WHERE scenario != ?1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, std::string_view("socle"));
  std::int64_t n = 0;
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    n = r.entier(0);
    return {};
  }));
  return n;
}

struct Peremptions {
  std::int64_t perimes = 0;
  std::int64_t a_venir = 0;
  void compter(std::int64_t jours_restants) { ++(jours_restants < 0 ? perimes : a_venir); }
};

// Both lists are needed: a count missing the objects in the places would be
// wrong, so either source unplugged leaves both figures unknown.
Resultat<std::optional<Peremptions>> compter_peremptions(Base& base,
                                                         const SourcesEtatGeneral& sources,
                                                         std::int64_t aujourdhui) {
  if (sources.echeances_stock == nullptr || sources.peremptions_lieux == nullptr) {
    return std::optional<Peremptions>();
  }
  Peremptions p;
  std::vector<EcheanceStock> stock;
  KAVELO_LIRE(stock, sources.echeances_stock(base, 30, aujourdhui));
  for (const EcheanceStock& e : stock) p.compter(e.jours_restants);
  std::vector<objets::PeremptionLieu> lieux;
  KAVELO_LIRE(lieux, sources.peremptions_lieux(base, 30, aujourdhui));
  for (const objets::PeremptionLieu& e : lieux) p.compter(e.jours_restants);
  return std::optional<Peremptions>(p);
}

}  // namespace

std::vector<std::string> categories_stock_disponibles(std::vector<ArticleStock> stocks) {
  std::vector<std::string> categories;
  for (ArticleStock& a : stocks) {
    if (a.quantite > 0) categories.push_back(std::move(a.categorie));
  }
  return categories;
}

Resultat<std::optional<ResumePlansCrise>> resumer_plans_crise(Base& base) {
  const SourceAvancementPlan avancement = sources_etat_general().avancement_plan;
  if (avancement == nullptr) return std::optional<ResumePlansCrise>();
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  std::vector<Habitation> lieux;
  KAVELO_LIRE(lieux, lister_habitations(base));
  ResumePlansCrise resume;
  for (const Habitation& h : lieux) {
    std::vector<std::string> choisis;
    KAVELO_LIRE(choisis, scenarios_habitation(base, *h.id));
    for (const Scenario& s : catalogue->scenarios) {
      if (std::find(choisis.begin(), choisis.end(), s.id) == choisis.end()) continue;
      std::optional<Avancement> plan;
      KAVELO_LIRE(plan, avancement(base, catalogue->territoire, *h.id, s.id));
      if (!plan) continue;
      ++resume.total;
      if (plan->faits >= plan->total) ++resume.prets;
      if (plan->faits > 0) ++resume.commences;
      if (plan->faits < plan->total && !resume.suivant) {
        resume.suivant = PlanCriseSuivant{*h.id, h.nom, std::string(s.id), std::string(s.titre)};
      }
    }
  }
  return std::optional<ResumePlansCrise>(std::move(resume));
}

Resultat<void> semer_listes_des_lieux(Base& base) {
  // The ids alone: this runs under the household lock, and the listing would
  // read every place's objects.
  auto requete = base.preparer("SELECT id FROM habitations ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  std::vector<std::int64_t> ids;
  KAVELO_LIRE(ids, requete->lire_lignes(
                       [](const Requete& r) -> Resultat<std::int64_t> { return r.entier(0); }));
  for (const std::int64_t id : ids) KAVELO_ESSAYER(semer_revue(base, id));
  return {};
}

Resultat<bool> listes_des_lieux_a_semer(Base& base) {
  auto requete = base.preparer("SELECT id FROM habitations ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  std::vector<std::int64_t> ids;
  KAVELO_LIRE(ids, requete->lire_lignes(
                       [](const Requete& r) -> Resultat<std::int64_t> { return r.entier(0); }));
  for (const std::int64_t id : ids) {
    bool du = false;
    KAVELO_LIRE(du, taches_a_semer(base, id));
    if (du) return true;
  }
  return false;
}

Resultat<EtatGeneral> etat_general(Base& base, const CartesRevue& cartes, std::int64_t aujourdhui) {
  const SourcesEtatGeneral sources = sources_etat_general();
  EtatGeneral e;
  std::vector<Habitation> lieux;
  KAVELO_LIRE(lieux, lister_habitations(base));
  e.habitations = static_cast<std::int64_t>(lieux.size());

  // A household-level point found in several reviews counts once, a
  // place-level one once per place.
  std::set<std::pair<std::int64_t, std::string>> prioritaires;
  // What the reviews read of the household as a whole is read once for all
  // places: the household lock is held meanwhile.
  FoyerRevu foyer;
  if (!lieux.empty()) {
    const CataloguePreparation* catalogue = nullptr;
    KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
    KAVELO_LIRE(foyer, lire_foyer_revu(base, *catalogue, aujourdhui));
  }
  for (const Habitation& h : lieux) {
    RevueHabitation revue;
    KAVELO_LIRE(revue, evaluer_habitation_semee(base, *h.id, cartes.sites, cartes.zones_inondables,
                                                cartes.aleas_us, foyer));
    for (const ScenarioPropose& s : revue.scenarios) {
      if (s.scenario.id != "socle" && s.propose && !s.actif) ++e.risques_proposes;
    }
    for (Recommandation& r : revue.recommandations) {
      if (r.niveau != NiveauRecommandation::Prioritaire) continue;
      prioritaires.emplace(r.theme == ThemeRecommandation::Lieu ? *h.id : 0, std::move(r.cle));
    }
  }
  e.prioritaires = static_cast<std::int64_t>(prioritaires.size());
  e.adresse_principale = adresse_principale(lieux);

  ComptesTaches taches;
  KAVELO_LIRE(taches, compter_taches(base));
  e.taches_total = taches.total;
  e.taches_faites = taches.faites;
  std::optional<Peremptions> peremptions;
  KAVELO_LIRE(peremptions, compter_peremptions(base, sources, aujourdhui));
  if (peremptions) {
    e.perimes = peremptions->perimes;
    e.peremptions_30_jours = peremptions->a_venir;
  }
  KAVELO_LIRE(e.scenarios_choisis, compter_scenarios_choisis(base));

  std::vector<EtatSacMembre> sacs;
  KAVELO_LIRE(sacs, etat_sacs(base, aujourdhui));
  for (const EtatSacMembre& s : sacs) {
    if (s.articles < 1) continue;
    ++e.sacs_commences;
    if (s.manquants == 0) ++e.sacs_complets;
    if (s.a_verifier) ++e.sacs_a_verifier;
  }

  std::vector<ArticleStock> ressources;
  if (sources.besoins != nullptr) {
    KAVELO_LIRE(ressources, sources.besoins->evaluer_besoins_foyer(base));
    std::vector<std::string> categories = categories_stock_disponibles(ressources);
    std::sort(categories.begin(), categories.end());
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    e.categories_stock = std::move(categories);
  }

  BilanEquipement bilan;
  KAVELO_LIRE(bilan, bilan_equipement_foyer(base));
  e.equipement = {std::move(bilan.conduites), bilan.indispensables, bilan.indispensables_couverts,
                  bilan.niveau, bilan.conduites_choisies};

  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres(base));
  e.membres = static_cast<std::int64_t>(membres.size());
  if (sources.besoins != nullptr) {
    KAVELO_LIRE(
        e.autonomie,
        calculer_autonomie(base, RessourcesDejaLues(*sources.besoins, ressources), aujourdhui));
  }
  KAVELO_LIRE(e.operation, lire_operation_en_cours(base));
  if (sources.plan_familial != nullptr) KAVELO_LIRE(e.plan, sources.plan_familial(base));
  KAVELO_LIRE(e.plans_crise, resumer_plans_crise(base));
  return e;
}

std::string ecrire_json_etat_general(const EtatGeneral& e) {
  std::vector<std::string_view> indisponibles;
  EcrivainJson json;
  json.debut_objet();
  json.champ("habitations", e.habitations);
  json.champ("adresse_principale", e.adresse_principale);
  json.champ("risques_proposes", e.risques_proposes);
  json.champ("taches_faites", e.taches_faites);
  json.champ("taches_total", e.taches_total);
  auto entier_ou_indisponible = [&](std::string_view cle, const std::optional<std::int64_t>& n) {
    json.champ(cle, n);
    if (!n) indisponibles.push_back(cle);
  };
  entier_ou_indisponible("perimes", e.perimes);
  entier_ou_indisponible("peremptions_30_jours", e.peremptions_30_jours);
  json.champ("membres", e.membres);
  json.cle("autonomie");
  if (e.autonomie) {
    json.brut(Json(*e.autonomie).dump());
  } else {
    json.nul();
    indisponibles.push_back("autonomie");
  }
  json.cle("operation");
  ecrire_json_operation(json, e.operation);
  json.champ("prioritaires", e.prioritaires);
  json.champ("scenarios_choisis", e.scenarios_choisis);
  json.champ("sacs_commences", e.sacs_commences);
  json.champ("sacs_complets", e.sacs_complets);
  json.champ("sacs_a_verifier", e.sacs_a_verifier);
  json.cle("categories_stock");
  if (e.categories_stock) {
    json.debut_liste();
    for (const std::string& c : *e.categories_stock) json.texte(c);
    json.fin_liste();
  } else {
    json.nul();
    indisponibles.push_back("categories_stock");
  }
  json.cle("plan");
  if (e.plan) {
    json.debut_objet();
    json.champ("contacts", e.plan->contacts);
    json.champ("contacts_hors_zone", e.plan->contacts_hors_zone);
    json.champ("rendez_vous", e.plan->rendez_vous);
    json.champ("trajets_faits", e.plan->trajets_faits);
    json.champ("roles", e.plan->roles);
    json.champ("bases_arriere", e.plan->bases_arriere);
    json.fin_objet();
  } else {
    json.nul();
    indisponibles.push_back("plan");
  }
  json.cle("plans_crise");
  if (e.plans_crise) {
    json.debut_objet();
    json.champ("total", e.plans_crise->total);
    json.champ("prets", e.plans_crise->prets);
    json.champ("commences", e.plans_crise->commences);
    json.cle("suivant");
    if (const auto& s = e.plans_crise->suivant) {
      json.debut_objet();
      json.champ("habitation_id", s->habitation_id);
      json.champ("habitation", s->habitation);
      json.champ("scenario", s->scenario);
      json.champ("titre", s->titre);
      json.fin_objet();
    } else {
      json.nul();
    }
    json.fin_objet();
  } else {
    json.nul();
    indisponibles.push_back("plans_crise");
  }
  json.cle("equipement");
  json.debut_objet();
  json.champ("niveau", static_cast<std::int64_t>(e.equipement.niveau));
  json.champ("indispensables", static_cast<std::int64_t>(e.equipement.indispensables));
  json.champ("indispensables_couverts",
             static_cast<std::int64_t>(e.equipement.indispensables_couverts));
  json.cle("conduites");
  json.debut_liste();
  for (const std::string& c : e.equipement.conduites) json.texte(c);
  json.fin_liste();
  json.champ("conduites_choisies", e.equipement.conduites_choisies);
  json.fin_objet();
  if (!indisponibles.empty()) {
    json.cle("indisponibles");
    json.debut_liste();
    for (std::string_view cle : indisponibles) json.texte(cle);
    json.fin_liste();
  }
  json.fin_objet();
  return json.prendre();
}

}  // namespace kavelo::moteur
