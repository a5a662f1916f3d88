#include "lieux/taches.hpp"
#include "texte_borne.hpp"

#include <algorithm>

#include "lieux/liste_habitations.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

bool contient(const std::vector<std::string>& liste, std::string_view valeur) {
  return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}

bool un_membre(const ContexteConditions& c, auto&& predicat) {
  return std::any_of(c.membres.begin(), c.membres.end(), predicat);
}

}  // namespace

Refus refus_scenario_inconnu(std::string_view scenario) {
  return {"Scénario inconnu : " + std::string(scenario),
          "Unknown scenario: " + std::string(scenario)};
}

Resultat<ContexteConditions> contexte_conditions_foyer(Base& base,
                                                       std::optional<Habitation> habitation) {
  ContexteConditions c;
  c.habitation = std::move(habitation);
  KAVELO_LIRE(c.membres, lister_membres(base));
  KAVELO_LIRE(c.besoins, besoins_particuliers_foyer(base));
  auto annee = base.entier("SELECT CAST(strftime('%Y', 'now') AS INTEGER)");
  if (!annee) return echec(std::move(annee.error()));
  c.annee = annee->value_or(0);
  return c;
}

bool condition_remplie(const ContexteConditions& c, ConditionReflexe condition) {
  const Habitation* h = c.habitation ? &*c.habitation : nullptr;
  const bool sans_membre = c.membres.empty();
  switch (condition) {
    case ConditionReflexe::Toujours:
      return true;
    case ConditionReflexe::Appartement:
      return h == nullptr || h->logement == "appartement";
    case ConditionReflexe::Enfants:
      return sans_membre || un_membre(c, [](const Membre& m) {
               return m.categorie == "enfant" || m.categorie == "bebe";
             });
    case ConditionReflexe::Bebe:
      return sans_membre || un_membre(c, [](const Membre& m) { return m.categorie == "bebe"; });
    case ConditionReflexe::Animaux:
      return sans_membre || un_membre(c, [](const Membre& m) { return m.categorie == "animal"; });
    case ConditionReflexe::Traitements:
      return sans_membre || un_membre(c, [](const Membre& m) {
               return !rogner_blancs(m.traitements).empty() || !rogner_blancs(m.allergies).empty();
             });
    case ConditionReflexe::Combustion:
      return h == nullptr || h->chauffage_combustion;
    case ConditionReflexe::GroupeElectrogene:
      return h == nullptr || h->groupe_electrogene;
    case ConditionReflexe::CombustionOuGroupe:
      return h == nullptr || h->chauffage_combustion || h->groupe_electrogene;
    case ConditionReflexe::SousSol:
      return h == nullptr || h->sous_sol;
    case ConditionReflexe::Puits:
      return h == nullptr || h->puits;
    case ConditionReflexe::Seul:
      return std::count_if(c.membres.begin(), c.membres.end(),
                           [](const Membre& m) { return m.categorie != "animal"; }) == 1;
    case ConditionReflexe::Vulnerables:
      return contient(c.besoins, "aines") || contient(c.besoins, "mobilite-reduite") ||
             contient(c.besoins, "sante-electrique") || un_membre(c, [&](const Membre& m) {
               return m.categorie == "adulte" && m.annee_naissance &&
                      c.annee - *m.annee_naissance > 64;
             });
    case ConditionReflexe::MobiliteReduite:
      return contient(c.besoins, "mobilite-reduite");
    case ConditionReflexe::SanteElectrique:
      return contient(c.besoins, "sante-electrique");
    case ConditionReflexe::SansVoiture:
      return contient(c.besoins, "sans-voiture");
  }
  return false;
}

Resultat<std::vector<std::string>> scenarios_habitation(Base& base, std::int64_t habitation_id) {
  auto requete =
      base.preparer("SELECT scenario FROM habitation_scenarios WHERE habitation_id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, habitation_id);
  return requete->lire_lignes([](const Requete& r) -> Resultat<std::string> { return r.texte(0); });
}

namespace {

// Walks what seeding the place would do: with `ecrire`, does it; without,
// writes nothing and stops at the first change due. True when a change was
// due (an unknown place counts as one, so that the seeding refuses it).
// `lu`: the place when the caller has read it already.
Resultat<bool> parcourir_semis(Base& base, std::int64_t habitation_id, bool ecrire,
                               const Habitation* lu = nullptr) {
  std::vector<std::string> choisis;
  KAVELO_LIRE(choisis, scenarios_habitation(base, habitation_id));
  if (choisis.empty()) {
    // Nothing to seed: the place and its objects need not be read, but a
    // place that does not exist is still refused.
    auto existe = base.preparer("SELECT 1 FROM habitations WHERE id = ?1");
    if (!existe) return echec(std::move(existe.error()));
    existe->lier(1, habitation_id);
    bool trouve = false;
    KAVELO_LIRE(trouve, existe->pas());
    if (!trouve) {
      if (!ecrire) return true;
      return echec(refus_lieu_introuvable());
    }
    return false;
  }
  // The conditions weigh only the place's own fields, never its rooms nor
  // their equipment: its row alone is read, not its plan nor its objects.
  Habitation lieu;
  if (lu != nullptr) {
    lieu = *lu;
  } else {
    KAVELO_LIRE(lieu, lire_habitation_sans_plan(base, habitation_id));
  }
  ContexteConditions contexte;
  KAVELO_LIRE(contexte, contexte_conditions_foyer(base, std::move(lieu)));
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));

  // Both kept prepared: every save and view of a place runs the checks.
  const char* sql_inserer =
      ecrire ? "INSERT INTO taches (habitation_id, scenario, cle, texte) SELECT ?1, ?2, ?3, ?4 "
               "WHERE NOT EXISTS (SELECT 1 FROM taches WHERE habitation_id = ?1 AND scenario = "
               "?2 AND cle = ?3)"
             : "SELECT NOT EXISTS (SELECT 1 FROM taches WHERE habitation_id = ?1 AND scenario = "
               "?2 AND cle = ?3)";
  const char* sql_retirer =
      ecrire ? "DELETE FROM taches WHERE habitation_id = ?1 AND scenario = ?2 AND cle = ?3 "
               "AND fait_le IS NULL"
             : "SELECT EXISTS (SELECT 1 FROM taches WHERE habitation_id = ?1 AND scenario = ?2 "
               "AND cle = ?3 AND fait_le IS NULL)";
  // True when the check's single row says a change is due.
  auto du = [](Requete& r) -> Resultat<bool> {
    bool ligne = false;
    KAVELO_LIRE(ligne, r.pas());
    return ligne && r.entier(0) != 0;
  };

  return base.avec_requete_gardee(sql_inserer, [&](Requete& inserer) -> Resultat<bool> {
    return base.avec_requete_gardee(sql_retirer, [&](Requete& retirer) -> Resultat<bool> {
      bool change = false;
      for (const auto& scenario : choisis) {
        for (const auto& tache : catalogue->taches) {
          if (tache.scenario != scenario || tache.phase != Phase::Avant) continue;
          if (condition_remplie(contexte, tache.condition)) {
            inserer.reinitialiser();
            inserer.lier(1, habitation_id).lier(2, tache.scenario).lier(3, tache.cle);
            if (ecrire) {
              KAVELO_ESSAYER(inserer.lier(4, tache.texte).executer());
            } else {
              KAVELO_LIRE(change, du(inserer));
            }
          } else {
            retirer.reinitialiser();
            retirer.lier(1, habitation_id).lier(2, tache.scenario).lier(3, tache.cle);
            if (ecrire) {
              KAVELO_ESSAYER(retirer.executer());
            } else {
              KAVELO_LIRE(change, du(retirer));
            }
          }
          if (change) return true;
        }
      }
      return false;
    });
  });
}

}  // namespace

Resultat<void> semer_taches_scenarios(Base& base, std::int64_t habitation_id) {
  // Checked first with reads alone: an up-to-date place, the usual case,
  // then prepares no insert nor delete, whose journal triggers cost more
  // than the checks.
  auto du = parcourir_semis(base, habitation_id, false);
  if (!du) return echec(std::move(du.error()));
  if (!*du) return {};
  auto fait = parcourir_semis(base, habitation_id, true);
  if (!fait) return echec(std::move(fait.error()));
  return {};
}

Resultat<bool> taches_a_semer(Base& base, std::int64_t habitation_id) {
  return parcourir_semis(base, habitation_id, false);
}

Resultat<bool> taches_a_semer(Base& base, const Habitation& lieu) {
  return parcourir_semis(base, lieu.id.value_or(0), false, &lieu);
}

Resultat<void> activer_scenario_habitation(Base& base, std::int64_t habitation_id,
                                           std::string_view scenario) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  if (catalogue->scenario(scenario) == nullptr) return echec(refus_scenario_inconnu(scenario));
  auto requete = base.preparer(
      "INSERT OR IGNORE INTO habitation_scenarios (habitation_id, scenario) VALUES (?1, ?2)");
  if (!requete) return echec(std::move(requete.error()));
  KAVELO_ESSAYER(requete->lier(1, habitation_id).lier(2, scenario).executer());
  return semer_taches_scenarios(base, habitation_id);
}

Resultat<void> desactiver_scenario(Base& base, std::int64_t habitation_id,
                                   std::string_view scenario) {
  for (std::string_view sql :
       {"DELETE FROM habitation_scenarios WHERE habitation_id = ?1 AND scenario = ?2",
        "DELETE FROM taches WHERE habitation_id = ?1 AND scenario = ?2"}) {
    auto requete = base.preparer(sql);
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->lier(1, habitation_id).lier(2, scenario).executer());
  }
  return {};
}

Resultat<std::vector<GroupeTaches>> check_list(Base& base, std::int64_t habitation_id) {
  KAVELO_ESSAYER(semer_taches_scenarios(base, habitation_id));
  return lire_check_list(base, habitation_id);
}

Resultat<std::vector<GroupeTaches>> lire_check_list(Base& base, std::int64_t habitation_id) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  std::vector<std::string> choisis;
  KAVELO_LIRE(choisis, scenarios_habitation(base, habitation_id));
  std::vector<TacheLieu> taches;
  KAVELO_LIRE(taches, lister_taches_habitation(base, habitation_id));
  return grouper_taches_par_scenario(catalogue->scenarios, choisis, taches);
}

Resultat<void> cocher_tache(Base& base, std::int64_t id, bool fait) {
  auto requete = base.preparer(
      "UPDATE taches SET fait_le = CASE WHEN ?1 THEN date('now') ELSE NULL END WHERE id = ?2");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, std::int64_t{fait ? 1 : 0}).lier(2, id).executer();
}

Resultat<std::int64_t> ajouter_tache(Base& base, std::int64_t habitation_id,
                                     std::string_view scenario, std::string_view texte) {
  std::string rogne;
  KAVELO_LIRE(rogne, texte_borne(texte, kTexteLigne, "Tâche", "Task"));
  if (rogne.empty()) return echec(Refus{"La tâche est vide.", "The task is empty."});
  auto requete =
      base.preparer("INSERT INTO taches (habitation_id, scenario, texte) VALUES (?1, ?2, ?3)");
  if (!requete) return echec(std::move(requete.error()));
  KAVELO_ESSAYER(requete->lier(1, habitation_id).lier(2, scenario).lier(3, rogne).executer());
  return base.dernier_id();
}

Resultat<void> supprimer_tache(Base& base, std::int64_t id) {
  auto requete = base.preparer("DELETE FROM taches WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, id).executer();
}

}  // namespace kavelo::moteur
