#include "reactions/priorites.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "motif_pcre.hpp"

#include "objets/articles.hpp"
#include "reactions/formulation.hpp"
#include "territoire/vue_territoire.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

enum class Service { Samu, Pompiers, Police };

struct MotifPriorites {
  Service service;
  const char* expression;
};

// Tried in order on the folded text; the first that matches decides.
constexpr MotifPriorites kMotifs[] = {
    {Service::Samu,
     R"(\b(ne respire (plus|pas)|arret cardiaque|crise cardiaque|not breathing|stopped breathing|cardiac arrest|heart attack))"},
    {Service::Samu, R"(\b(etouff|etrangl|chok(e|es|ed|ing)\b))"},
    {Service::Samu,
     R"(\b(inconscient|evanoui|perte de connaissance|unconscious|unresponsive|fainted|passed out))"},
    {Service::Samu, R"(\b(saign|hemorrag|bleed))"},
    {Service::Samu,
     R"(\b(blesse|blessure|plaie|fractur|(est|sont|suis) tombee?s?\b|s est (casse|coupe)|coupure (au|a la)\b|injur|wound|(deep )?cut (my|his|her|their)\b|broken (arm|leg|bone|hip|wrist|ankle|neck|back)))"},
    {Service::Samu, R"(\b(brulure|s est brulee?s?\b|burned (his|her|my|their)\b|scald))"},
    {Service::Samu,
     R"(\b(malaise|douleur (a la poitrine|thoracique)|paralys|avc\b|convuls|chest pain|stroke\b|seizure))"},
    {Service::Pompiers,
     R"(\b(coincee?s? (sous|par|dans (l|la|le|les) (decombres|gravats|ascenseur|voiture|vehicule|eau))|pris(e|es)? au piege|ensevelie?s?\b|emportee?s? par (les eaux|le courant)|trapped|buried|swept away))"},
    {Service::Pompiers,
     R"(\b(odeur de gaz|fuite de gaz|monoxyde|smells? (of )?gas|gas leak|carbon monoxide))"},
    {Service::Police, R"(\b(agress|intrus|cambriol|attacked|intruder|burglar))"},
};

std::string numero_france(Service s) {
  switch (s) {
    case Service::Samu:
      return "le 15 (SAMU) ou le 112";
    case Service::Pompiers:
      return "le 18 (pompiers) ou le 112";
    case Service::Police:
      return "le 17 (police) ou le 112";
  }
  return "le 112";
}

std::string joindre_priorites(const std::vector<std::string>& parties,
                              std::string_view separateur) {
  std::string texte;
  for (const std::string& p : parties) {
    if (!texte.empty()) texte += separateur;
    texte += p;
  }
  return texte;
}

std::optional<std::int64_t> age_priorites(const Membre& m, std::int64_t annee) {
  if (!m.annee_naissance || *m.annee_naissance < 1901 || *m.annee_naissance > annee) {
    return std::nullopt;
  }
  return annee - *m.annee_naissance;
}

}  // namespace

void to_json(Json& json, const PrioriteReaction& p) {
  json = Json::object();
  json["cle"] = p.cle;
  json["titre"] = p.titre;
  json["detail"] = p.detail;
}

void ajouter_priorite(std::vector<PrioriteReaction>& priorites, std::string_view cle,
                      std::string_view titre, std::string detail) {
  priorites.push_back({std::string(cle), std::string(titre), std::move(detail)});
}

std::optional<std::string> detecter_appel_secours(Territoire territoire, std::string_view texte) {
  // Folding blanks apostrophes too, so "s'est coupé" reads "s est coupe".
  std::string replie = objets::replier_texte(texte);
  static const Motif saignement_de_nez(R"(\b(saigne du nez|saignement de nez|nose ?bleed))");
  // Compiled once for the program: this runs on every question asked.
  static const std::vector<std::unique_ptr<Motif>> compiles = [] {
    std::vector<std::unique_ptr<Motif>> v;
    for (const MotifPriorites& m : kMotifs) v.push_back(std::make_unique<Motif>(m.expression));
    return v;
  }();
  replie = saignement_de_nez.remplacer_tout(replie, " ");
  for (std::size_t i = 0; i < std::size(kMotifs); ++i) {
    const MotifPriorites& m = kMotifs[i];
    if (!compiles[i]->trouve(replie)) continue;
    if (territoire == Territoire::France) return numero_france(m.service);
    for (const NumeroUrgence& n : numeros_urgence(territoire)) {
      if (n.id == "urgences" && !n.numero.empty()) return std::string(n.numero);
    }
    return std::string("112");
  }
  return std::nullopt;
}

std::optional<std::string_view> sujet_condition(int condition, bool anglais) {
  struct Sujet {
    int condition;
    std::string_view francais;
    std::string_view anglais;
  };
  constexpr Sujet kSujets[] = {
      {1, "appartement", "flat"},
      {2, "enfants", "children"},
      {3, "bébé", "baby"},
      {4, "animaux", "pets"},
      {5, "traitement", "treatment"},
      {6, "chauffage à combustion", "fuel-burning heating"},
      {7, "groupe électrogène", "generator"},
      {9, "sous-sol", "basement"},
      {10, "puits ou forage", "well"},
      {11, "personne seule", "living alone"},
      {13, "mobilité réduite", "reduced mobility"},
      {14, "appareil médical électrique", "powered medical equipment"},
      {15, "sans voiture", "no car"},
  };
  for (const Sujet& s : kSujets) {
    if (s.condition == condition) return anglais ? s.anglais : s.francais;
  }
  return std::nullopt;
}

void ajouter_priorite_secours(std::vector<PrioriteReaction>& priorites, Redaction r,
                              Territoire territoire, std::string_view situation) {
  const auto numero = detecter_appel_secours(territoire, situation);
  if (!numero) return;
  ajouter_priorite(priorites, "secours", r.anglais ? "Call for help" : "Appeler les secours",
                   r.anglais ? "what is happening puts someone in danger: call " + *numero +
                                   " before anything else."
                             : "ce qui se passe met une personne en danger : appelez " + *numero +
                                   " avant tout autre geste.");
}

void ajouter_priorite_conduite(std::vector<PrioriteReaction>& priorites, Redaction r, Depart depart,
                               bool contre_conduite) {
  if (!contre_conduite) return;
  std::string detail;
  if (depart == Depart::Rester) {
    detail = r.anglais ? "it does not include staying put for this hazard: only stay "
                         "if leaving "
                         "is impossible or if the authorities say so."
                       : "elle ne prévoit pas de rester sur place pour ce risque : "
                         "ne restez que "
                         "si partir est impossible ou si les autorités le demandent.";
  } else {
    detail = r.anglais ? "it does not include leaving for this hazard: only leave if the "
                         "authorities say so or if the home is no longer safe."
                       : "elle ne prévoit pas de partir pour ce risque : ne partez que "
                         "sur ordre "
                         "des autorités ou si le logement n'est plus sûr.";
  }
  ajouter_priorite(priorites, "conduite",
                   r.anglais ? "Follow the official advice" : "Suivre la conduite officielle",
                   std::move(detail));
}

std::vector<std::string> personnes_fragiles(const std::vector<Membre>& membres, Redaction r,
                                            std::int64_t annee,
                                            const std::vector<std::string>& besoins) {
  std::vector<std::string> fragiles;
  for (const Membre& m : membres) {
    std::vector<std::string> d;
    const auto a = age_priorites(m, annee);
    if (m.categorie == "enfant") {
      d.push_back(a ? (r.anglais ? "child, age " + std::to_string(*a)
                                 : "enfant, " + std::to_string(*a) + " ans")
                    : (r.anglais ? "child" : "enfant"));
    } else if (m.categorie == "animal") {
      d.emplace_back(r.anglais ? "pet" : "animal");
    } else if (m.categorie == "bebe") {
      d.emplace_back(r.anglais ? "baby" : "bébé");
    } else if (a && *a >= 65) {
      d.push_back(r.anglais ? "age " + std::to_string(*a) : std::to_string(*a) + " ans");
    }
    if (!rogner_blancs(m.traitements).empty()) {
      d.push_back(std::string(r.anglais ? "treatment" : "traitement") + std::string(r.etiquette()) +
                  condenser_texte(m.traitements, 80));
    }
    if (!d.empty()) {
      fragiles.push_back(std::string(rogner_blancs(m.prenom)) + " (" + joindre_priorites(d, ", ") +
                         ")");
    }
  }
  const std::pair<std::string_view, std::pair<std::string_view, std::string_view>> kBesoins[] = {
      {"aines", {"une personne âgée", "an older person"}},
      {"mobilite-reduite", {"une personne à mobilité réduite", "someone with reduced mobility"}},
      {"sante-electrique",
       {"une personne qui dépend d'un appareil médical électrique",
        "someone who depends on powered medical equipment"}},
  };
  for (const auto& [cle, textes] : kBesoins) {
    if (std::ranges::find(besoins, cle) != besoins.end()) {
      fragiles.emplace_back(r.anglais ? textes.second : textes.first);
    }
  }
  return fragiles;
}

void ajouter_priorite_fragiles(std::vector<PrioriteReaction>& priorites, Redaction r,
                               const std::vector<std::string>& fragiles) {
  if (fragiles.empty()) return;
  ajouter_priorite(priorites, "fragiles",
                   r.anglais ? "Most vulnerable first" : "Les plus fragiles d'abord",
                   joindre_priorites(fragiles, r.liste()));
}

void ajouter_priorite_prevenir(std::vector<PrioriteReaction>& priorites, Redaction r,
                               const std::vector<ContactPlan>& contacts) {
  const auto contact =
      std::ranges::find_if(contacts, [](const ContactPlan& c) { return c.hors_zone; });
  if (contact == contacts.end()) return;
  std::string qui(rogner_blancs(contact->nom));
  if (const std::string_view lien = rogner_blancs(contact->lien); !lien.empty()) {
    qui += " (" + std::string(lien) + ")";
  }
  ajouter_priorite(priorites, "prevenir",
                   r.anglais ? "Tell the out-of-area contact" : "Prévenir le contact hors zone",
                   r.anglais ? "tell " + qui +
                                   " where you are going: everyone in the household reaches this "
                                   "contact if you get separated."
                             : "dites à " + qui +
                                   " où vous allez : c'est le contact que chacun joint si le "
                                   "foyer est séparé.");
}

void ajouter_priorite_emporter(std::vector<PrioriteReaction>& priorites, Redaction r,
                               const std::vector<Membre>& membres,
                               const std::vector<std::string>& prenoms_des_sacs) {
  const RepartitionPersonnes p = repartir_personnes(membres, prenoms_des_sacs);
  std::vector<std::string> parties;
  if (!p.avec.empty()) {
    parties.push_back(std::string(r.anglais ? "ready bags" : "sacs prêts") +
                      std::string(r.etiquette()) + joindre_prenoms(p.avec));
  }
  if (!p.sans.empty()) {
    parties.push_back(std::string(r.anglais ? "no bag" : "sans sac") + std::string(r.etiquette()) +
                      joindre_prenoms(p.sans));
  }
  if (parties.empty()) return;
  ajouter_priorite(priorites, "tenir", r.anglais ? "Take along" : "Emporter",
                   joindre_priorites(parties, r.liste()));
}

void ajouter_priorite_tenir_sur_place(std::vector<PrioriteReaction>& priorites, Redaction r,
                                      const BesoinJournalier& eau,
                                      const BesoinJournalier& nourriture) {
  if (!(eau.par_jour > 0)) return;
  const auto au_dixieme = [](double jours) { return std::floor(10 * jours) / 10; };
  std::optional<double> jours_eau;
  std::optional<double> jours_nourriture;
  if (eau.autonomie_jours) jours_eau = au_dixieme(*eau.autonomie_jours);
  if (nourriture.par_jour > 0 && nourriture.autonomie_jours) {
    jours_nourriture = au_dixieme(*nourriture.autonomie_jours);
  }
  std::string detail;
  if ((jours_eau && *jours_eau > 0) || (jours_nourriture && *jours_nourriture > 0)) {
    std::vector<EntreeDuree> entrees;
    if (jours_eau && *jours_eau > 0) {
      entrees.emplace_back(DureeSujet{r.anglais ? "water" : "eau", *jours_eau});
    } else {
      entrees.emplace_back(std::string(r.anglais ? "no water stored" : "pas d'eau en réserve"));
    }
    if (jours_nourriture && *jours_nourriture > 0) {
      entrees.emplace_back(DureeSujet{r.anglais ? "food" : "nourriture", *jours_nourriture});
    } else {
      entrees.emplace_back(
          std::string(r.anglais ? "no food stored" : "pas de nourriture en réserve"));
    }
    detail = std::string(r.anglais ? "supplies at this place" : "réserves de ce lieu") +
             std::string(r.etiquette()) +
             joindre_priorites(libeller_durees(entrees, r.anglais), ", ") + ".";
  } else {
    detail = r.anglais ? "no water or food supplies recorded for this place."
                       : "aucune réserve d'eau ni de nourriture enregistrée pour ce lieu.";
  }
  ajouter_priorite(priorites, "tenir", r.anglais ? "Hold out at home" : "Tenir sur place",
                   std::move(detail));
}

}  // namespace kavelo::moteur
