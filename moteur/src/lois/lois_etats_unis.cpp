#include "lois/lois_etats_unis.hpp"

#include <algorithm>

#include "territoire/tables_territoire.hpp"
#include "texte_normalise.hpp"

namespace kavelo::moteur {

namespace {

using Mots = std::vector<std::string_view>;

struct GroupeLoiUs {
  std::string_view theme;
  Mots mots;
};

struct IntentionLoiUs {
  Mots declencheurs;
  Mots retraits;
  Mots exclusions;
  std::vector<GroupeLoiUs> groupes;
  std::vector<GroupeLoiUs> terrains;
  Mots par_defaut;
  bool terrain_suffit = false;
};

const Mots kForets = {"national forest", "national forests", "forest service", "foret nationale", "forets nationales"};
const Mots kParcs = {"national park", "national parks", "parc national", "parcs nationaux"};
const Mots kBlm = {"blm", "bureau of land management"};

const std::vector<IntentionLoiUs>& intentions() {
  static const std::vector<IntentionLoiUs> table = {
      {// burning
       {"fire", "fires", "campfire", "campfires", "bonfire", "bonfires", "burning", "burn ban", "burn permit",
        "burn pile", "burn barrel", "burn trash", "burn brush", "burn leaves", "fire pit", "open burning", "brush pile",
        "brush piles", "yard waste", "burn debris", "burn garbage", "burn yard", "feu", "feux", "feu de camp",
        "brulage", "ecobuage", "barbecue", "brasero"},
       {},
       {"burns", "burned", "sunburn", "burning sensation", "house fire", "kitchen fire", "grease fire",
        "fire extinguisher", "smoke detector", "smoke alarm", "fire a gun", "fire my gun", "brulure", "brulures",
        "brule", "brulee", "incendie domestique", "arme a feu", "armes a feu", "campfire wood"},
       {},
       {{"forets_nationales_feu", kForets}, {"parcs_nationaux_feu", kParcs}, {"blm_feu", kBlm}},
       {"feu_brulage"},
       false},
      {// hunting
       {"hunt", "hunting", "hunter", "hunters", "deer", "elk", "game animal", "game animals", "chasse", "chasser",
        "gibier"},
       {"hunting rifle", "hunting rifles", "hunting shotgun", "hunting shotguns", "hunting firearm",
        "hunting firearms", "hunting gun", "hunting guns", "hunting knife", "hunting knives", "fusil de chasse",
        "fusils de chasse", "carabine de chasse", "carabines de chasse", "couteau de chasse", "couteaux de chasse"},
       {"chasse d eau", "self defense", "intruder"},
       {{"chasse_methodes",
         {"bait", "baiting", "spotlight", "spotlighting", "at night", "night", "lights", "poison", "poisoned", "appat",
          "appats", "de nuit", "lampe", "phare"}}},
       {{"forets_nationales_chasse", kForets}, {"parcs_nationaux_chasse_peche", kParcs}},
       {"chasse_permis"},
       false},
      {// trapping
       {"trap", "traps", "trapping", "trapper", "trapline", "snare", "snares", "snaring", "leghold", "foothold",
        "conibear", "piege", "pieges", "piegeage", "pieger", "collet", "collets"},
       {},
       {"mouse trap", "mousetrap", "rat trap", "fly trap", "sand trap", "speed trap", "tourist trap", "grease trap",
        "trap door", "booby trap", "booby traps", "piege a souris"},
       {{"piegeage_pieges",
         {"snare", "snares", "snaring", "leghold", "foothold", "conibear", "body grip", "body gripping", "steel jaw",
          "kind of trap", "type of trap", "types of traps", "collet", "collets"}},
        {"piegeage_releve",
         {"check", "checked", "checking", "unchecked", "how often", "every day", "daily", "relever", "releve",
          "visiter", "visite"}}},
       {{"forets_nationales_chasse", kForets}, {"parcs_nationaux_chasse_peche", kParcs}},
       {"piegeage_permis"},
       false},
      {// fishing
       {"fish", "fishing", "angling", "angler", "trout", "catfish", "peche", "pecher", "poisson", "poissons", "truite",
        "truites", "hamecon"},
       {},
       {"poisoning", "bone", "cook", "cooking", "store", "fish oil", "fish tank", "aquarium", "intoxication", "arete",
        "cuire", "cuisson", "conserver"},
       {{"peche_methodes",
         {"net", "nets", "netting", "gill net", "seine", "trotline", "trotlines", "jug line", "spear", "spearfishing",
          "gig", "snag", "snagging", "poison", "explosive", "explosives", "dynamite", "electrofishing", "filet",
          "filets", "explosif", "explosifs", "nasse"}}},
       {{"forets_nationales_chasse", kForets}, {"parcs_nationaux_chasse_peche", kParcs}},
       {"peche_permis"},
       false},
      {// foraging
       {"forage", "foraging", "forager", "mushroom", "mushrooms", "berries", "wild plants", "wild plant",
        "wild edibles", "ginseng", "pine nuts", "firewood", "campfire wood", "gather wood", "collect wood",
        "gather plants", "pick plants", "rockhounding", "cueillette", "cueillir", "champignon", "champignons", "baies",
        "plantes sauvages", "bois mort"},
       {},
       {"poisoning", "poisonous", "symptoms", "ate", "eat", "eaten", "cook", "cooking", "edible", "intoxication",
        "symptomes", "mange", "manger", "cuire", "cuisson", "toxique", "comestible"},
       {{"cueillette_privee",
         {"private land", "private property", "someone else", "someone s", "somebody else", "somebody s", "neighbor",
          "neighbors", "neighbour", "owner", "landowner", "fenced", "posted", "no trespassing", "trespass",
          "trespassing", "terrain prive", "propriete privee", "proprietaire", "voisin"}},
        {"cueillette_etat",
         {"state land", "state lands", "state park", "state parks", "state forest", "state forests", "public land",
          "public lands", "terres de l etat", "parc d etat", "foret d etat"}}},
       {{"forets_nationales_cueillette", kForets}, {"parcs_nationaux_cueillette", kParcs}, {"blm_cueillette", kBlm}},
       {"cueillette_privee", "cueillette_etat"},
       true},
      {// water
       {},
       {},
       {"purify", "purification", "boil", "boiling", "filter", "disinfect", "bleach", "safe to drink", "drinkable",
        "potable", "purifier", "bouillir", "filtrer"},
       {{"eau_pluie",
         {"rainwater", "rain water", "rain barrel", "rain barrels", "collect rain", "harvest rain", "eau de pluie",
          "recuperateur d eau"}},
        {"eau_puits",
         {"water well", "private well", "domestic well", "drill a well", "dig a well", "drilling a well",
          "digging a well", "well water", "well permit", "permit for a well", "puits", "forage d eau"}},
        {"eau_droits",
         {"water rights", "water right", "irrigation", "groundwater", "take water from", "pump water from", "divert",
          "diversion", "droit d eau", "droits d eau", "prelevement d eau", "prelever de l eau", "pompage",
          "nappe phreatique"}}},
       {},
       {},
       false},
      {// firearms
       {"gun", "guns", "firearm", "firearms", "handgun", "handguns", "pistol", "pistols", "rifle", "rifles", "shotgun",
        "shotguns", "revolver", "concealed carry", "open carry", "ccw", "arme", "armes", "arme a feu", "armes a feu",
        "pistolet", "fusil", "carabine"},
       {},
       {"nail gun", "glue gun", "water gun", "heat gun", "staple gun", "spray gun", "flare gun", "starter pistol",
        "self defense", "intruder", "stand your ground", "castle doctrine", "shoot someone", "legitime defense",
        "pistolet a colle"},
       {{"armes_stockage",
         {"store", "storing", "storage", "gun safe", "lock", "locked", "lockbox", "child", "children", "kid", "kids",
          "minor", "minors", "teen", "teenager", "ranger", "enfant", "enfants", "mineur", "mineurs", "coffre fort"}},
        {"armes_transport",
         {"car", "vehicle", "truck", "drive", "driving", "transport", "transporting", "glove box", "glovebox", "trunk",
          "voiture", "vehicule", "transporter"}},
        {"armes_port", {"carry", "carrying", "concealed", "holster", "in public", "porter", "port d arme"}},
        {"armes_transport_interetats",
         {"interstate", "across state lines", "state line", "state lines", "another state", "other states",
          "through states", "through other states", "cross state", "road trip", "entre etats", "autre etat",
          "traverser"}}},
       {{"parcs_nationaux_armes", kParcs}},
       {"armes_port"},
       false},
      {// good samaritan
       {"good samaritan", "good samaritans", "bon samaritain", "get sued", "be sued", "sued for helping",
        "liable for helping", "liable if i help"},
       {},
       {},
       {},
       {},
       {"secours_bon_samaritain"},
       false},
      {// radio
       {},
       {},
       {},
       {{"radio_part15", {"lora", "meshtastic", "meshcore", "part 15", "unlicensed radio", "915 mhz"}},
        {"radio_frs_gmrs",
         {"frs", "gmrs", "walkie talkie", "walkie talkies", "two way radio", "two way radios", "talkie walkie",
          "talkies walkies"}},
        {"radio_amateur",
         {"ham radio", "ham license", "amateur radio", "radio amateur", "radioamateur", "call sign", "callsign"}}},
       {},
       {},
       false},
  };
  return table;
}

bool trouve_lois_etats_unis(const std::string& texte, std::string_view mot) {
  return texte.find(" " + std::string(mot) + " ") != std::string::npos;
}

bool un_trouve_lois_etats_unis(const std::string& texte, const Mots& mots) {
  return std::any_of(mots.begin(), mots.end(),
                     [&](std::string_view m) { return trouve_lois_etats_unis(texte, m); });
}

void ajouter_cle_loi(std::vector<std::string>& liste, std::string_view cle) {
  if (std::find(liste.begin(), liste.end(), cle) == liste.end()) liste.emplace_back(cle);
}

}  // namespace

std::vector<std::string> themes_loi_us_question(std::string_view question) {
  const std::string q = " " + normaliser_texte(question) + " ";
  std::vector<std::string> etats;
  std::vector<std::string> federaux;
  for (const IntentionLoiUs& i : intentions()) {
    std::string texte = q;
    for (std::string_view r : i.retraits) {
      const std::string motif = " " + std::string(r) + " ";
      for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p))
        texte.replace(p, motif.size(), " ");
    }
    std::vector<std::string_view> specifiques;
    for (const GroupeLoiUs& g : i.groupes)
      if (un_trouve_lois_etats_unis(texte, g.mots)) specifiques.push_back(g.theme);
    if (i.declencheurs.empty() ? specifiques.empty()
                               : !un_trouve_lois_etats_unis(texte, i.declencheurs))
      continue;
    if (un_trouve_lois_etats_unis(texte, i.exclusions)) continue;
    std::vector<std::string_view> terrains;
    for (const GroupeLoiUs& g : i.terrains)
      if (un_trouve_lois_etats_unis(texte, g.mots)) terrains.push_back(g.theme);
    const bool specifique_etat =
        std::any_of(specifiques.begin(), specifiques.end(), [](std::string_view t) { return !est_theme_federal(t); });
    std::vector<std::string_view> cles;
    if (!specifique_etat && !(i.terrain_suffit && !terrains.empty()))
      cles.insert(cles.end(), i.par_defaut.begin(), i.par_defaut.end());
    cles.insert(cles.end(), specifiques.begin(), specifiques.end());
    cles.insert(cles.end(), terrains.begin(), terrains.end());
    for (std::string_view c : cles) ajouter_cle_loi(est_theme_federal(c) ? federaux : etats, c);
  }
  etats.insert(etats.end(), federaux.begin(), federaux.end());
  return etats;
}

std::optional<LoisEtatsUnis> repondre_loi_us(const LoisUs& lois, std::string_view question,
                                             std::optional<std::string_view> etat, std::string_view aujourd_hui) {
  const std::vector<std::string> themes = themes_loi_us_question(question);
  if (themes.empty()) return std::nullopt;
  LoisEtatsUnis r;
  if (etat)
    if (const auto ligne = trouver_etat_americain(*etat)) r.etat = std::string(ligne->code);
  for (const std::string& theme : themes) {
    const bool federal = est_theme_federal(theme);
    if (!federal && !r.etat) {
      r.etat_a_choisir = true;
      continue;
    }
    SujetLoi s;
    s.juridiction = federal ? std::string("US") : *r.etat;
    const Juridiction* j = chercher_par_cle_texte(lois, s.juridiction);
    if (j)
      s.nom = j->nom;
    else if (const auto e = trouver_etat_americain(s.juridiction))
      s.nom = std::string(e->nom);
    else
      s.nom = "United States";
    s.theme = theme;
    const auto titres = normaliser_code_juridiction(s.juridiction) == "US" ? themes_federaux_us() : themes_etats_us();
    for (const ThemeLoi& t : titres)
      if (t.cle == theme) s.pratique = std::string(t.titre);
    if (j) {
      const Fiche* fiche = par_theme(j->fiches, theme);
      const Absent* absent = par_theme(j->absents, theme);
      if (fiche) {
        s.fiche = *fiche;
        s.a_revoir = fiche_a_revoir(fiche->articles, aujourd_hui);
      }
      if (absent) s.absence = *absent;
      s.a_reverifier = fiche && fiche->a_reverifier ? true : absent ? absent->a_reverifier : false;
      if (const Agence* a = trouver_agence_theme(j->agences, theme)) s.agence = *a;
    }
    r.sujets.push_back(std::move(s));
  }
  return r;
}

}  // namespace kavelo::moteur
