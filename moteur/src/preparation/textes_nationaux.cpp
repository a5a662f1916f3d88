#include "preparation/textes_nationaux.hpp"

#include <algorithm>
#include <array>

#include "casse_unicode.hpp"
#include "territoire/tables_territoire.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::moteur {

namespace {

struct TexteNational {
  std::string_view scenario;
  std::string_view texte;
};

constexpr TexteNational kPartoutFr[] = {
    {"coupure",
     "Concerne tout le monde : quelle qu'en soit l'origine, une crise majeure peut couper "
     "l'électricité, l'eau et les réseaux plusieurs jours"},
    {"tempete", "Tout le territoire est exposé aux tempêtes"},
    {"chaleur",
     "Tout le territoire est exposé aux canicules : celle d'août 2003 a causé près de 15 000 "
     "décès"},
    {"tempete-hivernale",
     "Toute la métropole connaît des vagues de froid, de la neige et du verglas"},
    {"industriel",
     "Tout le territoire est exposé aux accidents de transport de matières dangereuses "
     "(camion-citerne)"},
    {"pandemie", "Une épidémie peut toucher tout le territoire"},
    {"conflit",
     "Les autorités demandent à chaque foyer de se préparer aussi aux menaces graves, y compris "
     "un conflit armé"},
    {"violences-urbaines",
     "En 2005 comme en 2023, des violences urbaines ont touché des centaines de communes, grandes "
     "et moyennes"},
};

constexpr TexteNational kPartoutUk[] = {
    {"coupure",
     "Most power cuts are short and local, but wider outages lasting several days can happen"},
    {"inondation", "Flooding can happen even if you don't live or work near a river or the sea"},
    {"tempete",
     "Storms can cut power and phone networks, bring down trees and flood the coast anywhere in "
     "the UK"},
    {"tempete-hivernale",
     "Cold weather can affect anyone, and snow and ice disrupt roads and railways"},
    {"chaleur",
     "Anyone can become unwell if they get too hot; parts of England passed 40°C in July 2022"},
    {"secheresse", "Droughts are becoming more likely due to climate change"},
    {"industriel",
     "Serious chemical incidents are rare, but can happen near industrial sites, main roads and "
     "railway lines"},
    {"pandemie", "Infectious diseases can spread from person to person, directly or indirectly"},
    {"conflit",
     "The UK threat level is severe: an attack is highly likely, though the chance of being "
     "caught up in one is low"},
};

constexpr TexteNational kPartoutUs[] = {
    {"coupure",
     "Concerns everyone: whatever the cause, a major crisis can cut power, water, and networks "
     "for several days"},
    {"inondation", "Anywhere it rains, it can flood"},
    {"tornade", "Tornadoes can happen anytime and anywhere"},
    {"tempete", "In most places, thunderstorms can happen year-round and at any hour"},
    {"tempete-hivernale",
     "A winter storm can last several days and cut off heat, power, and communication services"},
    {"chaleur", "Extreme heat causes the most deaths each year among all weather-related hazards"},
    {"industriel",
     "Hazardous materials emergencies can happen wherever these materials are made, stored, or "
     "transported"},
    {"pandemie", "A pandemic can spread from person to person across several countries"},
    {"meteo-espace",
     "Severe space weather can disrupt the power grid and satellites over a wide area"},
};

// The states most exposed to a hazard, with the page of the guide that says so.
struct ExpositionEtats {
  std::string_view scenario;
  std::span<const std::string_view> etats;
  int guide;
};
constexpr std::string_view kVolcan[] = {"AK", "CA", "HI", "OR", "WA"};
constexpr std::string_view kSeisme[] = {"AK", "CA"};
constexpr std::string_view kTsunami[] = {"AK", "CA", "HI", "OR", "WA"};
constexpr std::string_view kOuragan[] = {"AL", "CT", "DE", "FL", "GA", "HI", "LA", "MA", "MD", "ME",
                                         "MS", "NC", "NH", "NJ", "NY", "RI", "SC", "TX", "VA"};
constexpr ExpositionEtats kEtatsExposes[] = {
    {"volcan", kVolcan, 38},
    {"seisme", kSeisme, 12},
    {"tsunami", kTsunami, 22},
    {"ouragan", kOuragan, 34},
};

}  // namespace

std::vector<Constat> constats_declares(const CataloguePreparation& catalogue,
                                       const Habitation& habitation) {
  std::vector<Constat> constats;
  for (const std::string& id : habitation.expositions) {
    const Exposition* e = catalogue.exposition(id);
    if (e == nullptr) continue;
    const std::string texte = catalogue.territoire == Territoire::France
                                  ? "Déclaré : " + minuscules_unicode(e->libelle)
                                  : "Declared: " + minuscule_initiale(e->libelle);
    Json valeurs = Json::object();
    valeurs["exposition"] = e->id;
    valeurs["libelle"] = e->libelle;
    constats.push_back({texte, std::string(e->scenario), std::move(valeurs), "declare"});
  }
  return constats;
}

std::vector<Constat> constats_partout(Territoire territoire) {
  std::span<const TexteNational> textes = kPartoutFr;
  if (territoire == Territoire::RoyaumeUni) textes = kPartoutUk;
  if (territoire == Territoire::EtatsUnis) textes = kPartoutUs;
  std::vector<Constat> constats;
  for (const auto& t : textes) {
    constats.push_back({std::string(t.texte), std::string(t.scenario), nullptr, "partout"});
  }
  return constats;
}

std::vector<Constat> constats_etat(std::string_view etat) {
  std::vector<Constat> constats;
  const auto trouve = trouver_etat_americain(etat);
  if (!trouve) return constats;
  for (const auto& ligne : kEtatsExposes) {
    if (std::find(ligne.etats.begin(), ligne.etats.end(), trouve->code) == ligne.etats.end()) {
      continue;
    }
    Json valeurs = Json::object();
    valeurs["etat"] = trouve->code;
    valeurs["nom"] = trouve->nom;
    valeurs["nom_francais"] = trouve->nom_francais;
    valeurs["guide"] = ligne.guide;
    constats.push_back({std::string(trouve->nom) +
                            ": among the states most exposed to this hazard (Guide " +
                            std::to_string(ligne.guide) + ")",
                        std::string(ligne.scenario), std::move(valeurs), "etat"});
  }
  return constats;
}

Resultat<std::vector<Constat>> constats_nationaux(Base& base,
                                                  const CataloguePreparation& catalogue) {
  auto constats = constats_partout(catalogue.territoire);
  if (catalogue.territoire != Territoire::EtatsUnis) return constats;
  auto subdivision = lire_etat_et_comte(base);
  if (!subdivision) return echec(std::move(subdivision.error()));
  if (subdivision->etat) {
    for (auto& c : constats_etat(*subdivision->etat)) constats.push_back(std::move(c));
  }
  return constats;
}

std::vector<std::string> scenarios_des_constats(std::span<const Constat> constats) {
  std::vector<std::string> ids;
  for (const Constat& c : constats) {
    if (std::find(ids.begin(), ids.end(), c.scenario) == ids.end()) ids.push_back(c.scenario);
  }
  return ids;
}

std::vector<ScenarioPropose> proposer_scenarios(const CataloguePreparation& catalogue,
                                                std::span<const Constat> constats,
                                                std::span<const std::string> choisis,
                                                std::span<const TacheLieu> taches) {
  std::vector<ScenarioPropose> propositions;
  for (const Scenario& s : catalogue.scenarios) {
    ScenarioPropose p;
    p.scenario = s;
    for (const TacheLieu& t : taches) {
      if (t.scenario != s.id) continue;
      ++p.total;
      if (t.fait_le) ++p.faites;
    }
    p.actif = std::find(choisis.begin(), choisis.end(), s.id) != choisis.end();
    for (const Constat& c : constats) {
      if (c.scenario != s.id) continue;
      p.raisons.push_back(c.texte);
      p.motifs.emplace_back(c.valeurs, c.genre);
    }
    p.propose = s.id == "socle" || !p.raisons.empty();
    propositions.push_back(std::move(p));
  }
  return propositions;
}

std::vector<Recommandation> points_scenarios(const CataloguePreparation& catalogue,
                                             std::span<const ScenarioPropose> propositions,
                                             std::span<const std::string> scenarios_carte) {
  std::vector<Recommandation> points;
  for (const ScenarioPropose& p : propositions) {
    const std::string id(p.scenario.id);
    if (p.actif || p.raisons.empty() ||
        std::find(scenarios_carte.begin(), scenarios_carte.end(), id) == scenarios_carte.end()) {
      continue;
    }
    Recommandation r;
    r.cle = "scenario-" + id;
    r.niveau = NiveauRecommandation::Conseille;
    r.theme = ThemeRecommandation::Lieu;
    r.action = ActionRecommandation{ActionRecommandation::Genre::Scenario, id};
    const std::string titre(p.scenario.titre);
    r.texte = catalogue.territoire == Territoire::France
                  ? "Scénario « " + titre + " » à préparer. " + p.raisons.front() + "."
                  : "Scenario to prepare: " + titre + ". " + p.raisons.front() + ".";
    Json motif = Json::object();
    motif["cle"] = p.motifs.front().second;
    if (!p.motifs.front().first.is_null()) motif["valeurs"] = p.motifs.front().first;
    r.valeurs = Json::object();
    r.valeurs["titre"] = titre;
    r.valeurs["motif"] = std::move(motif);
    points.push_back(std::move(r));
  }
  return points;
}

}  // namespace kavelo::moteur
