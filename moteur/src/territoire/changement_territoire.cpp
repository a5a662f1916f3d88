/*
 * Compares what the database holds for each place with two preparation catalogues, listing what
 * the old territory's catalogue has and the new one lacks or words otherwise. The preview goes
 * through the places in id order, adding scenarios, then done tasks, then crisis plans, and ends
 * with the operation. The JSON converters carry that list to and from its stored text. Reading it
 * back checks the territory first, then asks the database about each element in turn. All queries
 * here are reads, so saving the preview is up to the caller, which must ask for it before the new
 * territory is written.
 */
#include "territoire/changement_territoire.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/reglages.hpp"
#include "lecture_record.hpp"
#include "lieux/taches.hpp"
#include "preparation/catalogue_preparation.hpp"

namespace kavelo::moteur {

// The keys must stay in step with from_json below: a list already stored under the setting is read
// back by these same names.
void to_json(Json& json, const ElementAncienTerritoire& e) {
  json = Json::object();
  json["genre"] = e.genre;
  json["habitation_id"] = json_optionnel(e.habitation_id);
  json["habitation"] = json_optionnel(e.habitation);
  json["scenario"] = e.scenario;
  json["titre"] = e.titre;
  json["tache_id"] = json_optionnel(e.tache_id);
  json["texte"] = json_optionnel(e.texte);
  json["retire"] = e.retire;
}

// The kind, the scenario, the title and `retire` are required, so a stored list lacking one of
// them is refused as a whole. The kind's value is not checked here: an unknown one reads well and
// is dropped later by existe_encore.
void from_json(const Json& json, ElementAncienTerritoire& e) {
  LecteurRecord r(json, "ElementAncienTerritoire", 8);
  e.genre = r.requis<std::string>("genre");
  e.habitation_id = r.optionnel<std::int64_t>("habitation_id");
  e.habitation = r.optionnel<std::string>("habitation");
  e.scenario = r.requis<std::string>("scenario");
  e.titre = r.requis<std::string>("titre");
  e.tache_id = r.optionnel<std::int64_t>("tache_id");
  e.texte = r.optionnel<std::string>("texte");
  e.retire = r.requis<bool>("retire");
}

void to_json(Json& json, const ChangementTerritoire& c) {
  json = Json::object();
  json["ancien"] = c.ancien;
  json["nouveau"] = c.nouveau;
  json["elements"] = c.elements;
}

void from_json(const Json& json, ChangementTerritoire& c) {
  LecteurRecord r(json, "ChangementTerritoire", 3);
  c.ancien = r.requis<std::string>("ancien");
  c.nouveau = r.requis<std::string>("nouveau");
  c.elements = r.requis<std::vector<ElementAncienTerritoire>>("elements");
}

namespace {

// Every row of a query as (column 0 as an integer, column 1 as text).
Resultat<std::vector<std::pair<std::int64_t, std::string>>> lignes_id_texte(Requete& requete) {
  return requete.lire_lignes(
      [](const Requete& r) -> Resultat<std::pair<std::int64_t, std::string>> {
        // The text is read through a call that can fail, and that failure is returned for the row
        // instead of an empty or shortened name.
        auto texte = r.texte_utf8(1);
        if (!texte) return echec(std::move(texte.error()));
        return std::pair{r.entier(0), std::move(*texte)};
      });
}

// A query of this file: only compile-time texts may be wrapped in EXISTS.
struct RequeteConstante {
  // Being consteval, this refuses at compile time a text assembled at run time, so values can
  // reach the query only as bound parameters. The view stays valid because it points into a
  // literal.
  consteval RequeteConstante(const char* sql) : texte(sql) {}  // NOLINT: built from literals
  std::string_view texte;
};

// Whether the constant query, with its parameters bound, finds a row.
template <class... Valeurs>
Resultat<bool> existe_requete(Base& base, RequeteConstante requete, const Valeurs&... valeurs) {
  // SELECT EXISTS gives one row holding 0 or 1 whether or not the inner query matches, so the
  // answer is read from column 0 and not from the presence of a row.
  std::string sql = "SELECT EXISTS (";
  sql.append(requete.texte).append(")");
  auto r = base.preparer(sql);
  if (!r) return echec(std::move(r.error()));
  // The comma fold runs from left to right, so the first value is bound to ?1, the second to ?2:
  // the arguments must follow the numbering in the SQL.
  int numero = 0;
  (r->lier(++numero, valeurs), ...);
  auto ligne = r->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  return *ligne && r->entier(0) != 0;
}

bool scenario_du_catalogue(const CataloguePreparation& c, std::string_view id) {
  return c.scenario(id) != nullptr;
}

std::string titre_ancien(const CataloguePreparation& ancien, std::string_view id) {
  const Scenario* s = ancien.scenario(id);
  return std::string(s ? s->titre : id);
}

// The place's scenario ids in the old catalogue's order, unknown ids first.
std::vector<std::string> dans_l_ordre_du_catalogue(std::vector<std::string> ids,
                                                   const CataloguePreparation& catalogue) {
  // The rank is the position plus one, which leaves 0 for an id the catalogue does not have. With
  // a catalogue a, b, c, the ids c, x, a rank 3, 0, 1 and come out as x, a, c.
  auto rang = [&](const std::string& id) -> std::size_t {
    for (std::size_t i = 0; i < catalogue.scenarios.size(); ++i) {
      if (catalogue.scenarios[i].id == id) return i + 1;
    }
    return 0;
  };
  // Unknown ids all share rank 0; the stable sort keeps them in the order they were given.
  std::stable_sort(ids.begin(), ids.end(),
                   [&](const std::string& a, const std::string& b) { return rang(a) < rang(b); });
  return ids;
}

// The scenario and the key together find the task in a catalogue; the id is kept so that the same
// row can be looked up again later.
struct TacheFaite {
  std::int64_t id;
  std::string scenario;
  std::string cle;
};

// A row without a key cannot be matched to a catalogue and is left out by the query, as is a task
// not yet done.
Resultat<std::vector<TacheFaite>> taches_faites(Base& base, std::int64_t habitation_id) {
  auto r = base.preparer(
      "SELECT id, scenario, cle FROM taches WHERE habitation_id = ?1 AND cle IS NOT NULL "
      "AND fait_le IS NOT NULL ORDER BY id");
  if (!r) return echec(std::move(r.error()));
  r->lier(1, habitation_id);
  return r->lire_lignes([](const Requete& q) -> Resultat<TacheFaite> {
    return TacheFaite{q.entier(0), q.texte(1), q.texte(2)};
  });
}

// Plans come out in the order of their scenario id, not in catalogue order as the scenarios of a
// place do.
Resultat<std::vector<std::string>> scenarios_plans_crise(Base& base, std::int64_t habitation_id) {
  auto r =
      base.preparer("SELECT scenario FROM plans_crise WHERE habitation_id = ?1 ORDER BY scenario");
  if (!r) return echec(std::move(r.error()));
  r->lier(1, habitation_id);
  return r->lire_lignes([](const Requete& q) -> Resultat<std::string> { return q.texte(0); });
}

// Fills what the kinds tied to a place have in common. The task fields stay empty and `retire`
// stays true unless the caller changes them. The title comes from the old catalogue, since the new
// one may not know the scenario.
ElementAncienTerritoire element(std::string genre, std::int64_t habitation_id,
                                const std::string& habitation, const std::string& scenario,
                                const CataloguePreparation& ancien) {
  ElementAncienTerritoire e;
  e.genre = std::move(genre);
  e.habitation_id = habitation_id;
  e.habitation = habitation;
  e.scenario = scenario;
  e.titre = titre_ancien(ancien, scenario);
  return e;
}

// Appends to the caller's list as it goes: on an error, what was added before it stays there, so
// the list is usable only after success.
Resultat<void> elements_du_lieu(Base& base, std::int64_t id, const std::string& nom,
                                const CataloguePreparation& ancien,
                                const CataloguePreparation& nouveau,
                                std::vector<ElementAncienTerritoire>& elements) {
  std::vector<std::string> scenarios;
  KAVELO_LIRE(scenarios, scenarios_habitation(base, id));
  for (const auto& s : dans_l_ordre_du_catalogue(std::move(scenarios), ancien)) {
    // A scenario in both catalogues still applies, and one that the old catalogue lacks was not
    // tied to the old territory: neither is listed.
    if (scenario_du_catalogue(ancien, s) && !scenario_du_catalogue(nouveau, s))
      elements.push_back(element("scenario", id, nom, s, ancien));
  }

  std::vector<TacheFaite> taches;
  KAVELO_LIRE(taches, taches_faites(base, id));
  for (const auto& t : taches) {
    const TacheCatalogue* avant = ancien.tache(t.scenario, t.cle);
    // Without an entry in the old catalogue there is no old wording to compare or to show.
    if (avant == nullptr) continue;
    const TacheCatalogue* apres = nouveau.tache(t.scenario, t.cle);
    // Three outcomes for a done task: same text in both catalogues, not listed; key kept with
    // another text, listed with `retire` false; key gone from the new catalogue, listed with
    // `retire` true.
    if (apres != nullptr && apres->texte == avant->texte) continue;
    auto e = element("consigne", id, nom, t.scenario, ancien);
    e.tache_id = t.id;
    e.texte = avant->texte;
    e.retire = apres == nullptr;
    elements.push_back(std::move(e));
  }

  std::vector<std::string> plans;
  KAVELO_LIRE(plans, scenarios_plans_crise(base, id));
  for (const auto& s : plans) {
    if (scenario_du_catalogue(ancien, s) && !scenario_du_catalogue(nouveau, s))
      elements.push_back(element("plan-crise", id, nom, s, ancien));
  }
  return {};
}

// Takes one step of the query, so it gives at most one element. The left join keeps an operation
// whose place no longer exists, which an inner join would lose.
Resultat<std::optional<ElementAncienTerritoire>> element_operation(
    Base& base, const CataloguePreparation& ancien, const CataloguePreparation& nouveau) {
  auto r = base.preparer(
      "SELECT o.scenario, o.habitation_id, h.nom FROM operation o "
      "LEFT JOIN habitations h ON h.id = o.habitation_id");
  if (!r) return echec(std::move(r.error()));
  auto ligne = r->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return std::optional<ElementAncienTerritoire>{};
  const std::string scenario = r->texte(0);
  if (!scenario_du_catalogue(ancien, scenario) || scenario_du_catalogue(nouveau, scenario))
    return std::optional<ElementAncienTerritoire>{};
  ElementAncienTerritoire e;
  e.genre = "operation";
  // A place deleted since the operation began leaves both fields null.
  if (!r->est_nulle(2)) {
    e.habitation_id = r->entier(1);
    e.habitation = r->texte(2);
  }
  e.scenario = scenario;
  e.titre = titre_ancien(ancien, scenario);
  return std::optional(std::move(e));
}

// Each kind is looked up in its own table. An element without the id its kind needs, or of an
// unknown kind, counts as gone. A task must also still be done: unticking it takes it off the
// list.
Resultat<bool> existe_encore(Base& base, const ElementAncienTerritoire& e) {
  if (e.genre == "scenario") {
    if (!e.habitation_id) return false;
    return existe_requete(
        base, "SELECT 1 FROM habitation_scenarios WHERE habitation_id = ?1 AND scenario = ?2",
        *e.habitation_id, e.scenario);
  }
  if (e.genre == "consigne") {
    if (!e.tache_id) return false;
    return existe_requete(base, "SELECT 1 FROM taches WHERE id = ?1 AND fait_le IS NOT NULL",
                          *e.tache_id);
  }
  if (e.genre == "plan-crise") {
    if (!e.habitation_id) return false;
    return existe_requete(base,
                          "SELECT 1 FROM plans_crise WHERE habitation_id = ?1 AND scenario = ?2",
                          *e.habitation_id, e.scenario);
  }
  // Matched by scenario alone, because the element may carry no place.
  if (e.genre == "operation")
    return existe_requete(base, "SELECT 1 FROM operation WHERE scenario = ?1", e.scenario);
  return false;
}

}  // namespace

// The old territory is read from the settings, so this must run before the new one is stored;
// afterwards both would be equal and the list empty.
Resultat<ChangementTerritoire> apercu_ancien_territoire(Base& base, Territoire nouveau) {
  Territoire ancien = Territoire::France;
  KAVELO_LIRE(ancien, territoire_du_foyer(base));
  ChangementTerritoire apercu;
  apercu.ancien = std::string(code_territoire(ancien));
  apercu.nouveau = std::string(code_territoire(nouveau));
  // Both codes are already filled in here, which lets the caller tell an unchanged territory from
  // a change that lists nothing.
  if (ancien == nouveau) return apercu;

  const CataloguePreparation& catalogue_ancien = catalogue_preparation(ancien);
  const CataloguePreparation& catalogue_nouveau = catalogue_preparation(nouveau);
  auto lieux = base.preparer("SELECT id, nom FROM habitations ORDER BY id");
  if (!lieux) return echec(std::move(lieux.error()));
  std::vector<std::pair<std::int64_t, std::string>> habitations;
  KAVELO_LIRE(habitations, lignes_id_texte(*lieux));
  for (const auto& [id, nom] : habitations) {
    KAVELO_ESSAYER(
        elements_du_lieu(base, id, nom, catalogue_ancien, catalogue_nouveau, apercu.elements));
  }
  std::optional<ElementAncienTerritoire> operation;
  KAVELO_LIRE(operation, element_operation(base, catalogue_ancien, catalogue_nouveau));
  if (operation) apercu.elements.push_back(std::move(*operation));
  return apercu;
}

Resultat<std::optional<ChangementTerritoire>> changement_territoire_restant(Base& base) {
  using Reponse = std::optional<ChangementTerritoire>;
  std::optional<std::string> texte;
  KAVELO_LIRE(texte, lire_reglage(base, kCleChangementTerritoire));
  // A missing setting is an ordinary answer of none, whereas a text that does not parse or lacks a
  // required field is an error.
  if (!texte) return Reponse{};
  auto json = lire_json(*texte);
  if (!json) return echec(std::move(json.error()).contexte("changement de territoire illisible"));
  auto stocke = lire_record<ChangementTerritoire>(*json);
  if (!stocke)
    return echec(std::move(stocke.error()).contexte("changement de territoire illisible"));

  Territoire actuel = Territoire::France;
  KAVELO_LIRE(actuel, territoire_du_foyer(base));
  if (stocke->nouveau != code_territoire(actuel)) return Reponse{};

  // The elements are moved out of the parsed copy in their stored order; the titles and texts
  // remain those of the day of the preview.
  ChangementTerritoire restant{stocke->ancien, stocke->nouveau, {}};
  for (auto& e : stocke->elements) {
    bool existe = false;
    KAVELO_LIRE(existe, existe_encore(base, e));
    if (existe) restant.elements.push_back(std::move(e));
  }
  if (restant.elements.empty()) return Reponse{};
  return Reponse(std::move(restant));
}

}  // namespace kavelo::moteur
