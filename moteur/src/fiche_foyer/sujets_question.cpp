#include "fiche_foyer/sujets_question.hpp"

#include <algorithm>

#include "casse_unicode.hpp"
#include "objets/articles.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

using M = std::string_view;

// Written folded, tried in this order.
constexpr M kSante[] = {
    "sante",      "medic",  "traitement",   "ordonnance",    "allerg",  "dose",    "posolog",
    "malad",      "bless",  "soin",         "soign",         "fievre",  "douleur", "poids",
    "pese",       "asthm",  "diabet",       "insulin",       "cardiaq", "tension", "pharma",
    "trousse",    "secour", "paracetamol",  "doliprane",     "ibuprof", "enfant",  "bebe",
    "nourrisson", "health", "prescription", "sick",          "ill.",    "injur",   "wound",
    "fever",      "pain.",  "weigh",        "child",         "kid.",    "kids.",   "baby",
    "babies",     "infant", "first aid",    "acetaminophen", "tylenol", "advil"};
constexpr M kStock[] = {"stock",    "reserve",  "provision", "inventaire", "autonomie", "tenir",
                        "tiendr",   "tient",    "durer",     "durera",     "peremp",    "perim",
                        "dlc.",     "ddm.",     "rationn",   "ravitaill",  "penurie",   "courses.",
                        "supplies", "supply",   "inventory", "pantry",     "expir",     "ration",
                        "shortage", "stockpil", "how long",  "last."};
constexpr M kEau[] = {"eau", "boire", "bouteille", "potable", "hydrat", "water", "drink", "bottle"};
constexpr M kNourriture[] = {"nourri",  "mange",   "repas",   "aliment", "conserve", "cuisin",
                             "recette", "kcal",    "calori",  "vivres.", "faim",     "riz",
                             "pate",    "farine",  "sucre",   "lait",    "legume",   "fruit",
                             "viande",  "poisson", "cereale", "food",    "eat",      "meal",
                             "cook",    "recipe",  "canned",  "rice",    "flour",    "hungry"};
constexpr M kHygiene[] = {"hygien",    "savon",   "toilette", "dentifrice", "couche",
                          "desinfect", "soap",    "toilet",   "toothpaste", "diaper",
                          "nappy",     "nappies", "sanitiz",  "sanitis",    "wash"};
constexpr M kEnergie[] = {"pile",       "batter",   "lampe",
                          "torche",     "electri",  "courant",
                          "coupure",    "panne",    "groupe electrogene",
                          "carbur",     "essence",  "gazole",
                          "gaz",        "bougie",   "chauff",
                          "poele",      "chemine",  "ramon",
                          "froid",      "hiver",    "radio",
                          "flashlight", "torch",    "power",
                          "outage",     "blackout", "generator",
                          "fuel",       "gas.",     "candle",
                          "heat",       "stove",    "fireplace",
                          "chimney",    "cold",     "winter"};
constexpr M kOutils[] = {"outil", "couteau", "corde", "scie", "hache", "bache",    "tool",
                         "knife", "rope",    "saw.",  "axe.", "tarp",  "duct tape"};
constexpr M kSemences[] = {"semence", "graine",     "semis", "semer",  "potager",  "jardin",
                           "planter", "plantation", "seed",  "garden", "allotment"};
constexpr M kSacs[] = {"sac",      "kit",      "evacu", "partir", "fuir", "quitter", "depart.",
                       "departs.", "emporter", "bag",   "leave",  "grab", "go bag"};
constexpr M kLieux[] = {"lieu",     "maison",    "logement", "appart",   "habitation", "residen",
                        "domicile", "adresse",   "repli",    "chalet",   "carte",      "point",
                        "zone",     "itinerai",  "trajet",   "chemin",   "rendez",     "refuge",
                        "abri",     "quartier",  "commune",  "ville",    "village",    "distance",
                        "pres.",    "proche",    "loin",     "rejoindr", "aller.",     "source",
                        "puits",    "forage",    "riviere",  "ruisseau", "etang",      "lac.",
                        "danger",   "sous sol",  "cave",     "etage",    "place",      "home",
                        "house",    "apartment", "flat.",    "address",  "map.",       "route",
                        "trail",    "path",      "meet",     "rally",    "shelter",    "near",
                        "nearby",   "far.",      "reach",    "spring",   "well.",      "river",
                        "lake",     "stream",    "basement", "floor"};
constexpr M kOu[] = {"where"};
constexpr M kRangement[] = {
    "range",   "trouv", "cherch",  "perdu",   "egare",     "mis.",   "mise.",   "pose",   "objet",
    "affaire", "piece", "dedans",  "contien", "contenu",   "stored", "storage", "kept",   "keep",
    "find",    "lost",  "misplac", "item",    "belonging", "room",   "inside",  "contain"};
constexpr M kContacts[] = {
    "contact",   "appel",     "telephon",   "joindre",         "prevenir", "famille",
    "familial",  "voisin",    "medecin",    "ecole",           "creche",   "college",
    "lycee",     "rendez",    "role",       "responsab",       "communic", "radio",
    "frequen",   "indicatif", "proches.",   "qui fait",        "qui doit", "qui s occupe",
    "call",      "phone",     "family",     "neighbo",         "doctor",   "school",
    "daycare",   "nursery",   "meet",       "responsib",       "callsign", "call sign",
    "relatives", "who does",  "who should", "who is in charge"};
constexpr M kPreparation[] = {"prepar", "check list", "checklist", "liste",   "a faire",
                              "tache",  "etape",      "priorit",   "progres", "scenario",
                              "risque", "menace",     "task",      "step",    "risk",
                              "threat", "hazard",     "to do",     "todo"};
constexpr M kPapiers[] = {"papier",   "document",   "passeport", "identite",    "permis",
                          "vitale",   "ordonnance", "assurance", "paper",       "passport",
                          "identity", "licen",      "insurance", "prescription"};
constexpr M kCarnet[] = {"carnet", "journal", "evenement", "hier",      "releve",  "observ",
                         "log.",   "logbook", "happen",    "yesterday", "incident"};

static_assert(std::size(kSante) == 48 && std::size(kStock) == 28 && std::size(kEau) == 8 &&
              std::size(kNourriture) == 30 && std::size(kHygiene) == 15 &&
              std::size(kEnergie) == 36 && std::size(kOutils) == 13 && std::size(kSemences) == 11 &&
              std::size(kSacs) == 13 && std::size(kLieux) == 64 && std::size(kOu) == 1 &&
              std::size(kRangement) == 26 && std::size(kContacts) == 40 &&
              std::size(kPreparation) == 19 && std::size(kPapiers) == 14 &&
              std::size(kCarnet) == 11);

bool correspond(std::span<const std::string> mots, std::string_view bordee, std::string_view cle) {
  if (cle.find(' ') != std::string_view::npos) {
    std::string phrase;
    phrase.reserve(cle.size() + 2);
    phrase += ' ';
    phrase += cle;
    phrase += ' ';
    return bordee.find(phrase) != std::string_view::npos;
  }
  if (cle.ends_with('.')) {
    const std::string_view mot = cle.substr(0, cle.size() - 1);
    return std::ranges::any_of(mots, [&](const std::string& m) { return m == mot; });
  }
  return std::ranges::any_of(mots, [&](const std::string& m) { return m.starts_with(cle); });
}

}  // namespace

QuestionRepliee replier_question(std::string_view question) {
  QuestionRepliee q;
  const std::string repliee = objets::replier_texte(question);
  for (const std::string_view mot : couper_blancs(repliee)) q.mots.emplace_back(mot);
  q.bordee.reserve(repliee.size() + 2);
  q.bordee.push_back(' ');
  for (const std::string& mot : q.mots) {
    q.bordee += mot;
    q.bordee.push_back(' ');
  }
  return q;
}

bool question_contient_mot_cle(std::span<const std::string> mots, std::string_view bordee,
                               std::span<const std::string_view> mots_cles) {
  return std::ranges::any_of(mots_cles,
                             [&](std::string_view c) { return correspond(mots, bordee, c); });
}

SujetsQuestion analyser_question(std::string_view question) {
  const QuestionRepliee q = replier_question(question);
  const auto a = [&](std::span<const std::string_view> cles) {
    return question_contient_mot_cle(q.mots, q.bordee, cles);
  };
  SujetsQuestion s;
  // Folding would make the adverb "où" the conjunction "ou".
  s.sujet_ou = minuscules_unicode(question).find("où") != std::string::npos || a(kOu);
  s.sujet_sante = a(kSante);
  s.sujet_stock = a(kStock);
  s.sujet_eau = a(kEau);
  s.sujet_nourriture = a(kNourriture);
  s.sujet_hygiene = a(kHygiene);
  s.sujet_energie = a(kEnergie);
  s.sujet_outils = a(kOutils);
  s.sujet_semences = a(kSemences);
  s.sujet_sacs = a(kSacs);
  s.sujet_lieux = a(kLieux);
  s.sujet_rangement = s.sujet_ou || a(kRangement);
  s.sujet_contacts = a(kContacts);
  s.sujet_preparation = a(kPreparation);
  s.sujet_papiers = a(kPapiers);
  s.sujet_carnet = a(kCarnet);
  return s;
}

}  // namespace kavelo::moteur::fiche_foyer
