#include "lois/lois_uk.hpp"

#include <algorithm>
#include <cstdio>

#include "lois/textes_integres.hpp"
#include "territoire/tables_territoire.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

using V = std::string_view;

constexpr JuridictionUk kJuridictions[] = {
    {"UK", "uk", "United Kingdom"},  {"EAW", "EAW", "England and Wales"},
    {"ENG", "ENG", "England"},       {"WLS", "WLS", "Wales"},
    {"SCT", "SCT", "Scotland"},      {"NIR", "NIR", "Northern Ireland"},
};

constexpr ThemeLoi kThemesNation[] = {
    {"couteaux_port", "Carrying a knife or other bladed or pointed article in a public place"},
    {"couteaux_interdits", "Buying, selling or owning prohibited knives and offensive weapons"},
    {"armes_feu", "Owning a firearm or shotgun"},
    {"armes_air", "Owning an air rifle or air pistol"},
    {"armes_arbaletes", "Buying, owning or using a crossbow"},
    {"chasse_chiens", "Hunting wild mammals with dogs"},
    {"chasse_cerf", "Killing or taking deer"},
    {"piegeage_collets", "Setting snares"},
    {"piegeage_glu", "Using glue traps"},
    {"peche_licence", "Freshwater fishing with a rod and line"},
    {"cueillette_soi", "Picking wild mushrooms, flowers, fruit or foliage for your own use"},
    {"cueillette_protegees", "Uprooting wild plants or picking protected plants"},
    {"feu_exterieur", "Lighting fires outdoors"},
    {"campement", "Wild camping"},
    {"eau_pluie", "Collecting rainwater"},
    {"eau_prelevement", "Taking water from a river, stream, spring, well or borehole"},
    {"secours_premiers", "Giving first aid or emergency help to a stranger"},
};

constexpr ThemeLoi kThemesRadio[] = {
    {"radio_868", "Using licence-exempt low-power radios such as LoRa mesh devices on 868 MHz"},
    {"radio_pmr446", "Using PMR446 walkie-talkies"},
    {"radio_amateur", "Transmitting on amateur radio bands"},
};

constexpr V kLegitimeDefense[] = {
    "self defence",     "self defense",     "defend myself",     "defend yourself",
    "defend my family", "defend my home",   "protect myself",    "for protection",
    "intruder",         "intruders",        "burglar",           "burglars",
    "attacker",         "attackers",        "reasonable force",  "stand your ground",
    "pepper spray",     "taser",            "stun gun",          "legitime defense",
    "me defendre",      "se defendre",      "autodefense",       "auto defense",
    "bombe lacrymogene", "gaz lacrymogene", "agresseur",         "cambrioleur",
};

struct Groupe {
  V theme;
  std::vector<V> mots;
};

// One keyword topic; every word is already in the folded form.
struct RubriqueLoiUk {
  std::vector<V> declencheurs;
  std::vector<V> exclusions;
  std::vector<Groupe> groupes;
  std::vector<V> themes_par_defaut;
};

const std::vector<RubriqueLoiUk>& rubriques() {
  static const std::vector<RubriqueLoiUk> r = {
      // Knives
      {{"knife", "knives", "blade", "blades", "bladed", "penknife", "pocketknife", "pocket knife",
        "multitool", "multi tool", "multi tools", "leatherman", "swiss army knife", "machete",
        "machetes", "axe", "axes", "hatchet", "hatchets", "sword", "swords", "couteau", "couteaux",
        "canif", "lame", "lames", "machette", "machettes", "hache", "hachette", "opinel",
        "couteau suisse", "epee", "sabre"},
       {"wound", "wounds", "cut myself", "stab wound", "sharpen", "sharpening", "sharpener",
        "bleeding", "blessure", "plaie", "coupure", "aiguiser", "affuter"},
       {{"couteaux_interdits",
         {"zombie", "flick knife", "flick knives", "gravity knife", "butterfly knife", "balisong",
          "knuckleduster", "knuckle duster", "knuckledusters", "ninja sword", "swordstick",
          "banned", "prohibited", "illegal to own", "own", "owning", "buy", "buying", "sell",
          "selling", "possess", "possession", "under 18", "couteau papillon", "cran d arret",
          "poing americain", "acheter", "posseder", "vendre"}},
        {"couteaux_port",
         {"carry", "carrying", "carried", "in public", "public place", "in my bag", "in my car",
          "in the car", "go bag", "bug out bag", "bugout bag", "grab bag", "emergency bag",
          "evacuation bag", "emergency kit", "rucksack", "backpack", "on me", "with me", "porter",
          "sur moi", "dans mon sac", "sac d evacuation", "sac d urgence", "dans la voiture",
          "en public"}}},
       {"couteaux_port"}},
      // Firearms, air weapons and crossbows
      {{"gun", "guns", "firearm", "firearms", "shotgun", "shotguns", "rifle", "rifles", "pistol",
        "pistols", "handgun", "handguns", "airgun", "airguns", "air weapon", "air weapons",
        "crossbow", "crossbows", "fusil", "fusils", "carabine", "carabines", "arme a feu",
        "armes a feu", "pistolet", "arbalete", "arbaletes"},
       {"nail gun", "glue gun", "water gun", "heat gun", "staple gun", "spray gun", "flare gun",
        "starting pistol", "starter pistol", "pistolet a colle"},
       {{"armes_feu",
         {"shotgun", "shotguns", "firearm", "firearms", "firearm certificate",
          "shotgun certificate", "handgun", "handguns", "fusil de chasse", "arme a feu",
          "armes a feu"}},
        {"armes_air",
         {"air rifle", "air rifles", "air gun", "air guns", "airgun", "airguns", "air pistol",
          "air pistols", "air weapon", "air weapons", "pellet", "pellets", "bb gun",
          "carabine a plomb", "carabine a air comprime", "pistolet a plomb"}},
        {"armes_arbaletes", {"crossbow", "crossbows", "arbalete", "arbaletes"}}},
       {"armes_feu"}},
      // Hunting
      {{"hunt", "hunting", "hunter", "hunters", "deer", "stag", "stags", "venison", "stalking",
        "hare coursing", "hounds", "chasse", "chasser", "chasseur", "cerf", "cerfs", "chevreuil",
        "chevreuils", "biche", "gibier"},
       {"job hunting", "house hunting", "bargain hunting", "treasure hunt", "egg hunt",
        "chasse d eau", "chasse au tresor", "tick", "ticks", "lyme", "tique", "tiques",
        "hit a deer", "collision"},
       {{"chasse_chiens",
         {"dog", "dogs", "hound", "hounds", "lurcher", "lurchers", "terrier", "terriers",
          "fox hunting", "hare coursing", "coursing", "beagle", "beagles", "chien", "chiens",
          "chasse a courre"}},
        {"chasse_cerf",
         {"deer", "stag", "stags", "roe", "venison", "stalking", "cerf", "cerfs", "chevreuil",
          "chevreuils", "biche", "daim"}}},
       {"chasse_cerf", "chasse_chiens"}},
      // Trapping
      {{"trap", "traps", "trapping", "snare", "snares", "snaring", "glue trap", "glue traps",
        "glue board", "glue boards", "sticky trap", "sticky traps", "piege", "pieges",
        "piegeage", "pieger", "collet", "collets", "glu"},
       {"speed trap", "tourist trap", "sand trap", "trap door", "trapdoor", "fly trap", "flytrap",
        "grease trap", "thirst trap", "suis piege", "etre piege", "piege par", "pieges par",
        "piege dans", "pieges dans"},
       {{"piegeage_collets", {"snare", "snares", "snaring", "collet", "collets"}},
        {"piegeage_glu",
         {"glue trap", "glue traps", "glue board", "glue boards", "sticky trap", "sticky traps",
          "sticky board", "glue", "piege a colle", "pieges a colle", "glu"}}},
       {"piegeage_collets"}},
      // Fishing
      {{"fish", "fishing", "angling", "angler", "anglers", "rod licence", "rod license",
        "fishing licence", "fishing license", "trout", "salmon", "carp", "pike", "eel", "eels",
        "peche", "pecher", "pecheur", "canne a peche", "permis de peche", "truite", "truites",
        "saumon", "brochet", "carpe"},
       {"poisoning", "cook", "cooking", "fish oil", "fish tank", "aquarium", "bone", "bones",
        "store", "storing", "freezer", "fridge", "recipe", "fish finger", "fish fingers",
        "intoxication", "arete", "cuire", "cuisson", "conserver", "recette", "confiture", "sirop",
        "noyau", "compote", "fruit", "fruits"},
       {},
       {"peche_licence"}},
      // Gathering wild plants
      {{"forage", "foraging", "forager", "mushroom", "mushrooms", "fungi", "fungus", "berries",
        "blackberries", "blackberry", "wild garlic", "nettles", "nettle", "elderflower",
        "elderberries", "sloes", "wild plants", "wild plant", "wild flowers", "wildflowers",
        "bluebells", "bluebell", "uproot", "uprooting", "pick flowers", "picking flowers",
        "cueillette", "cueillir", "champignon", "champignons", "baies", "mures", "ail des ours",
        "orties", "plantes sauvages", "plante sauvage", "fleurs sauvages", "deraciner"},
       {"poisoning", "poisonous", "symptoms", "ate", "eaten", "cook", "cooking", "recipe",
        "identify", "identification", "toxic", "toxique", "intoxication", "symptomes", "mange",
        "manger", "cuire", "cuisson", "recette", "identifier"},
       {{"cueillette_soi",
         {"pick", "picking", "gather", "gathering", "collect", "own use", "for myself", "sell",
          "selling", "cueillir", "ramasser", "vendre"}},
        {"cueillette_protegees",
         {"uproot", "uprooting", "dig up", "digging up", "protected", "rare", "roots", "bulbs",
          "deraciner", "arracher", "protegee", "protegees", "protege", "proteges"}}},
       {"cueillette_soi"}},
      // Outdoor fires
      {{"fire", "fires", "campfire", "campfires", "bonfire", "bonfires", "fire pit", "firepit",
        "open fire", "barbecue", "barbecues", "bbq", "burn", "burning", "feu", "feux",
        "feu de camp", "brasero"},
       {"house fire", "kitchen fire", "chip pan", "fire extinguisher", "extinguisher",
        "smoke alarm", "smoke detector", "fire alarm", "fire escape", "fire blanket",
        "electrical fire", "car fire", "on fire", "fire brigade", "fire service", "wildfire",
        "wildfires", "burns", "burnt", "burned", "sunburn", "fire a gun", "fire a rifle",
        "fire a shotgun", "fire my gun", "brulure", "brulures", "incendie", "arme a feu",
        "armes a feu", "coup de feu", "feu de foret"},
       {},
       {"feu_exterieur"}},
      // Camping
      {{"wild camping", "wild camp", "camp", "camping", "tent", "tents", "bivvy", "bivy",
        "bivouac", "bushcraft", "stealth camping", "sleep outdoors", "sleeping outdoors",
        "hammock camping", "campement", "camper", "tente", "nuit dehors", "dormir dehors"},
       {"refugee camp", "camp de refugies", "feu de camp", "feux de camp", "concentration camp"},
       {},
       {"campement"}},
      // Water
      {{},
       {"purify", "purification", "boil", "boiling", "filter", "filtering", "disinfect",
        "sterilise", "sterilize", "chlorine", "tablets", "safe to drink", "drinkable", "potable",
        "purifier", "bouillir", "filtrer", "desinfecter", "javel"},
       {{"eau_pluie",
         {"rainwater", "rain water", "water butt", "water butts", "rain barrel", "rain barrels",
          "collect rain", "collecting rain", "harvest rainwater", "harvesting rainwater",
          "eau de pluie", "recuperateur d eau", "cuve de pluie"}},
        {"eau_prelevement",
         {"borehole", "boreholes", "water well", "private well", "dig a well", "drill a well",
          "sink a well", "sink a borehole", "abstract water", "abstraction", "abstracting",
          "take water from", "taking water from", "pump water from", "river water",
          "stream water", "spring water", "water from a river", "water from a stream",
          "water from the river", "water from a spring", "puits", "forage d eau",
          "faire un forage", "prelever de l eau", "prelevement d eau", "pomper l eau",
          "eau de riviere", "eau de source"}}},
       {}},
      // Aid to a stranger
      {{"good samaritan", "good samaritans", "bon samaritain", "sued for helping", "be sued",
        "get sued", "liable for helping", "liable if i help", "sued if i help",
        "responsible if i help", "sarah act", "heroism act", "duty to help", "obliged to help",
        "required to help", "porter secours", "non assistance", "responsable si j aide"},
       {},
       {},
       {"secours_premiers"}},
      // Radio
      {{},
       {},
       {{"radio_868",
         {"lora", "meshtastic", "meshcore", "868", "868 mhz", "mesh radio",
          "licence exempt radio", "license exempt radio", "short range device",
          "short range devices"}},
        {"radio_pmr446",
         {"pmr446", "pmr 446", "pmr", "walkie talkie", "walkie talkies", "walkietalkie",
          "two way radio", "two way radios", "talkie walkie", "talkies walkies"}},
        {"radio_amateur",
         {"ham radio", "ham licence", "ham license", "amateur radio", "radio amateur",
          "radioamateur", "radioamateurs", "call sign", "callsign", "foundation licence",
          "intermediate licence", "raynet"}}},
       {}},
  };
  return r;
}

// Trimmed, ASCII letters upper-cased.
std::string code_normalise(std::string_view code) {
  std::string c(rogner_blancs(code));
  for (char& x : c) {
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
  }
  return c;
}

bool est_theme_radio(std::string_view theme) {
  return std::any_of(std::begin(kThemesRadio), std::end(kThemesRadio),
                     [&](const ThemeLoi& t) { return t.cle == theme; });
}

// The legislation site's host without its www label.
std::string_view hote_legislation_uk() {
  constexpr std::string_view prefixe = "https://www.";
  return kBaseLegislationUk.substr(prefixe.size(), kBaseLegislationUk.size() - prefixe.size() - 1);
}

// The UK's own checks of an article: a reference that names the law and the
// provision, and an address on the official legislation site.
void propre_article_uk(std::vector<std::string>& m, std::string_view t, std::string_view l,
                       const Article& a) {
  const std::string tl = std::string(t) + ", " + std::string(l);
  if (a.reference.find(", ") == std::string::npos) {
    m.push_back(tl + " : titre de la loi et disposition non séparés par « , »");
  }
  if (!a.url.starts_with(kBaseLegislationUk) ||
      (a.url_lecture && !est_adresse_web(*a.url_lecture))) {
    m.push_back(tl + " : adresse hors de " + std::string(hote_legislation_uk()));
  }
}

}  // namespace

std::span<const JuridictionUk> juridictions_uk() {
  return kJuridictions;
}

std::vector<std::string_view> lister_juridictions_uk(std::string_view code) {
  const std::string c = code_normalise(code);
  if (c == "UK") return {"UK"};
  if (c == "EAW") return {"EAW", "UK"};
  if (c == "ENG") return {"ENG", "EAW", "UK"};
  if (c == "WLS") return {"WLS", "EAW", "UK"};
  if (c == "SCT") return {"SCT", "UK"};
  if (c == "NIR") return {"NIR", "UK"};
  return {};
}

std::string_view nom_juridiction_uk(std::string_view code) {
  const std::string c = code_normalise(code);
  for (const JuridictionUk& j : kJuridictions) {
    if (j.code == c) return j.nom;
  }
  return "";
}

const Juridiction* trouver_juridiction_uk(const LoisUk& lois, std::string_view code) {
  const auto j = lois.find(code_normalise(code));
  return j == lois.end() ? nullptr : &j->second;
}

const Juridiction* trouver_juridiction_theme_uk(const LoisUk& lois, std::string_view code,
                                                std::string_view theme) {
  for (std::string_view maillon : lister_juridictions_uk(code)) {
    const auto j = lois.find(std::string(maillon));
    if (j == lois.end()) continue;
    if (par_theme(j->second.fiches, theme) || par_theme(j->second.absents, theme)) {
      return &j->second;
    }
  }
  return nullptr;
}

std::span<const ThemeLoi> themes_loi_uk(std::string_view code) {
  if (code_normalise(code) == "UK") return kThemesRadio;
  return kThemesNation;
}

std::span<const std::string_view> mots_legitime_defense() {
  return kLegitimeDefense;
}

Resultat<void> charger_fiches_loi_uk(LoisUk& lois, std::string_view fichier,
                                     std::string_view texte) {
  const std::string nom_fichier(fichier);
  auto lu = lire_juridiction(texte);
  if (!lu) {
    return echec(std::move(lu.error()).contexte("fiches de loi " + nom_fichier + ".toml illisibles"));
  }
  Juridiction& j = *lu;
  std::vector<std::string> m;
  const auto ligne = std::find_if(std::begin(kJuridictions), std::end(kJuridictions),
                                  [&](const JuridictionUk& x) { return x.code == j.juridiction; });
  if (ligne == std::end(kJuridictions)) {
    m.push_back("juridiction inconnue « " + j.juridiction + " »");
  } else {
    if (j.nom != ligne->nom) {
      m.push_back("nom « " + j.nom + " » au lieu de « " + std::string(ligne->nom) + " »");
    }
    if (fichier != ligne->fichier) {
      m.push_back("la juridiction " + j.juridiction + " doit être dans " +
                  std::string(ligne->fichier) + ".toml");
    }
  }
  controler_contenu(j, {themes_loi_uk(j.juridiction), propre_article_uk, kLegitimeDefense}, m);
  if (!m.empty()) {
    std::string liste;
    for (const std::string& x : m) liste += (liste.empty() ? "" : " ; ") + x;
    return echec(Erreur("fiches de loi " + nom_fichier + ".toml refusées : " + liste));
  }
  std::string code = j.juridiction;
  lois.insert_or_assign(std::move(code), std::move(j));
  return {};
}

LoisUk construire_lois_uk(std::span<const TexteLoi> textes) {
  LoisUk lois;
  for (const TexteLoi& t : textes) {
    auto r = charger_fiches_loi_uk(lois, t.nom, t.texte);
    if (!r) std::fprintf(stderr, "%s\n", r.error().texte().c_str());
  }
  return lois;
}

const LoisUk& charger_lois_uk() {
  static const LoisUk lois = construire_lois_uk(textes_loi_uk());
  return lois;
}

const std::string& avertissement_loi_uk() {
  static const std::string texte =
      "This is information, not legal advice. Kavelo quotes the law in force as published on " +
      std::string(hote_legislation_uk()) +
      " on the date shown, without review by a lawyer; byelaws and other local rules are not "
      "included. Check with the authority named, or take legal advice, before relying on it.";
  return texte;
}

std::optional<ReponseLoiUk> repondre_loi_uk(const LoisUk& lois, std::string_view question,
                                            std::optional<std::string_view> nation,
                                            std::string_view aujourd_hui) {
  const std::string q = " " + normaliser_texte(question) + " ";
  const auto present = [&](std::string_view mot) {
    return q.find(" " + std::string(mot) + " ") != std::string::npos;
  };
  const auto un_des = [&](const std::vector<V>& mots) {
    return std::any_of(mots.begin(), mots.end(), present);
  };
  if (std::any_of(std::begin(kLegitimeDefense), std::end(kLegitimeDefense), present)) {
    return std::nullopt;
  }
  std::vector<std::string_view> themes, radio;
  for (const RubriqueLoiUk& r : rubriques()) {
    std::vector<std::string_view> trouves;
    for (const Groupe& g : r.groupes) {
      if (un_des(g.mots)) trouves.push_back(g.theme);
    }
    if (!r.declencheurs.empty() ? !un_des(r.declencheurs) : trouves.empty()) continue;
    if (un_des(r.exclusions)) continue;
    if (trouves.empty()) trouves.assign(r.themes_par_defaut.begin(), r.themes_par_defaut.end());
    for (std::string_view t : trouves) {
      auto& liste = est_theme_radio(t) ? radio : themes;
      if (std::find(liste.begin(), liste.end(), t) == liste.end()) liste.push_back(t);
    }
  }
  themes.insert(themes.end(), radio.begin(), radio.end());
  if (themes.empty()) return std::nullopt;

  ReponseLoiUk reponse;
  if (nation) {
    if (const auto n = trouver_nation_britannique(*nation)) reponse.nation = std::string(n->code);
  }
  reponse.avertissement = avertissement_loi_uk();
  for (std::string_view theme : themes) {
    std::string code;
    if (est_theme_radio(theme)) {
      code = "UK";
    } else if (reponse.nation) {
      code = *reponse.nation;
    } else {
      reponse.nation_a_choisir = true;
      continue;
    }
    SujetLoi s;
    const Juridiction* j = trouver_juridiction_theme_uk(lois, code, theme);
    const Fiche* fiche = j ? par_theme(j->fiches, theme) : nullptr;
    const Absent* absent = j ? par_theme(j->absents, theme) : nullptr;
    s.a_reverifier = fiche && fiche->a_reverifier ? true : absent ? absent->a_reverifier : false;
    for (std::string_view maillon : lister_juridictions_uk(code)) {
      const auto x = lois.find(std::string(maillon));
      if (x == lois.end()) continue;
      if (const Agence* a = trouver_agence_theme(x->second.agences, theme)) {
        s.agence = *a;
        break;
      }
    }
    s.juridiction = j ? j->juridiction : code;
    s.nom = std::string(nom_juridiction_uk(s.juridiction));
    s.theme = std::string(theme);
    for (const ThemeLoi& t : themes_loi_uk(code)) {
      if (t.cle == theme) s.pratique = std::string(t.titre);
    }
    if (fiche) {
      s.fiche = *fiche;
      s.a_revoir = fiche_a_revoir(fiche->articles, aujourd_hui);
    }
    if (const Juridiction* k = trouver_juridiction_uk(lois, s.juridiction)) {
      if (const Absent* a = par_theme(k->absents, theme)) s.absence = *a;
    }
    reponse.sujets.push_back(std::move(s));
  }
  return reponse;
}

std::optional<Agence> agence_domaine_uk(const LoisUk& lois, std::string_view code,
                                        DomaineAgence domaine) {
  for (std::string_view maillon : lister_juridictions_uk(code)) {
    const auto j = lois.find(std::string(maillon));
    if (j == lois.end()) continue;
    if (const Agence* a = trouver_agence_theme(j->second.agences, mot_domaine(domaine))) return *a;
  }
  return std::nullopt;
}

}  // namespace kavelo::moteur
