#include "objets/regles_genres.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "objets/catalogue_genres.hpp"
#include "objets/valeurs_genres.hpp"

namespace kavelo::moteur::objets {

namespace {

using Liste = std::span<const std::string_view>;

bool dans(Liste liste, std::string_view genre) {
  return std::find(liste.begin(), liste.end(), genre) != liste.end();
}

constexpr std::string_view kCuves[] = {"cuve-fioul", "cuve-gaz-aerienne", "cuve-gaz-enterree",
                                       "cuve-eau-pluie", "citerne-souple"};

constexpr std::string_view kEnVrac[] = {"cafe",
                                        "libre",
                                        "javel",
                                        "epicerie",
                                        "jerrican",
                                        "bidon-eau",
                                        "cuve-fioul",
                                        "charbon-bois",
                                        "aliments-secs",
                                        "bouteille-gaz",
                                        "cuve-eau-pluie",
                                        "citerne-souple",
                                        "cartouches-gaz",
                                        "bois-chauffage",
                                        "petrole-lampant",
                                        "cuve-gaz-aerienne",
                                        "cuve-gaz-enterree",
                                        "nourriture-animaux",
                                        "lait-longue-conservation"};

constexpr std::string_view kNonAchetes[] = {"gaz", "cachette", "vanne-eau", "tableau-electrique",
                                            "compteur-electrique"};

// Consumables and small items that carry no legal warranty.
constexpr std::string_view kSansGarantie[] = {"garde-manger",
                                              "sacs-zip-aluminium",
                                              "tablettes-combustibles",
                                              "alcool-bruler",
                                              "gants-nitrile",
                                              "papier-toilette",
                                              "sacs-poubelle",
                                              "protections-periodiques",
                                              "sacs-hygieniques",
                                              "lessive",
                                              "liquide-vaisselle",
                                              "sciure",
                                              "bougies",
                                              "allumettes",
                                              "briquet-bic",
                                              "allume-feu",
                                              "sacs-sable",
                                              "bouchons-oreilles",
                                              "carnet-crayon",
                                              "ruban-adhesif",
                                              "couches",
                                              "lingettes",
                                              "litiere",
                                              "poules",
                                              "biberon",
                                              "tetine",
                                              "couverture-survie",
                                              "couvertures",
                                              "vetements-chauds",
                                              "vetement-pluie",
                                              "gants-travail",
                                              "bouillotte",
                                              "moustiquaire",
                                              "bache",
                                              "seaux-alimentaires",
                                              "ouvre-boite",
                                              "couverts",
                                              "pierre-feu",
                                              "loupe-fresnel",
                                              "doudou",
                                              "jeux-livres",
                                              "jeu-de-cartes",
                                              "brosse-dents",
                                              "trousse-toilette",
                                              "bassine-pliable",
                                              "carte-papier",
                                              "porte-cartes",
                                              "miroir-signalisation",
                                              "cordelette",
                                              "sangles",
                                              "kit-couture",
                                              "kit-reparation",
                                              "pierre-aiguiser",
                                              "arrosoir",
                                              "bacs-culture",
                                              "ciseaux-pince",
                                              "tire-tique",
                                              "kit-dentaire",
                                              "pilulier",
                                              "chapeau-soleil",
                                              "manuel-secourisme",
                                              "masque-insufflation",
                                              "attelle",
                                              "sifflet",
                                              "tissu-signalement",
                                              "gilet-reflechissant",
                                              "sacs-etanches",
                                              "panneau-signalisation",
                                              "combinaison-protection",
                                              "fixation-meubles",
                                              "munitions",
                                              "cles-coupure"};

constexpr std::pair<std::string_view, std::string_view> kCategories[] = {
    {"eau", "eau"},
    {"piles", "energie"},
    {"bougies", "energie"},
    {"batons-lumineux", "energie"},
    {"cartouches-gaz", "energie"},
    {"bouteille-gaz", "energie"},
    {"tablettes-combustibles", "energie"},
    {"bois-chauffage", "energie"},
    {"petrole-lampant", "energie"},
    {"charbon-bois", "energie"},
    {"alcool-bruler", "energie"},
    {"carburant", "energie"},
    {"pastilles-eau", "hygiene"},
    {"javel", "hygiene"},
    {"savon", "hygiene"},
    {"savon-liquide", "hygiene"},
    {"shampoing", "hygiene"},
    {"dentifrice", "hygiene"},
    {"papier-toilette", "hygiene"},
    {"sacs-poubelle", "hygiene"},
    {"protections-periodiques", "hygiene"},
    {"couches", "hygiene"},
    {"lingettes", "hygiene"},
    {"sacs-hygieniques", "hygiene"},
    {"lessive", "hygiene"},
    {"liquide-vaisselle", "hygiene"},
    {"sciure", "hygiene"},
    {"medicaments", "medicaments"},
    {"comprimes-iode", "medicaments"},
    {"sels-rehydratation", "medicaments"},
    {"complements-vitamines", "medicaments"},
    {"lait-infantile", "nourriture"},
    {"petits-pots", "nourriture"},
    {"nourriture-animaux", "nourriture"},
    {"semences", ""},  // no category, though perishable food of the family "vivres"
};

// The keeping time of a genre: its first "peremption" gesture.
std::optional<std::uint16_t> conservation_du_genre(const ValeursGenre& v) {
  for (const GesteEntretien& g : v.entretien) {
    if (g.geste == "peremption") return g.mois;
  }
  return std::nullopt;
}

}  // namespace

std::string format_effectif(std::string_view genre, std::string_view format) {
  const ValeursGenre* v = valeurs_genre(genre);
  if (v == nullptr || v->formats.empty()) return {};
  if (format_du_genre(*v, format) != nullptr) return std::string(format);
  return std::string(v->formats.front().cle);
}

std::optional<ValeursPrevues> valeurs_prevues(std::string_view genre, std::string_view format) {
  const ValeursGenre* v = valeurs_genre(genre);
  if (v == nullptr) return std::nullopt;
  const std::optional<std::uint16_t> mois_du_genre = conservation_du_genre(*v);
  const FormatGenre* f = format_du_genre(*v, format);
  if (f == nullptr && !v->formats.empty()) f = &v->formats.front();
  if (f == nullptr) return ValeursPrevues{v->kcal, v->poids_g, mois_du_genre};
  return ValeursPrevues{f->kcal, f->poids_g,
                        f->conservation_mois ? f->conservation_mois : mois_du_genre};
}

bool genre_pese(std::string_view genre) {
  return !dans(kCuves, genre);
}

bool genre_vrac(std::string_view genre) {
  return dans(kEnVrac, genre);
}

bool genre_achete(std::string_view genre) {
  if (dans(kNonAchetes, genre)) return false;
  const EntreeCatalogue* e = entree_catalogue(genre);
  return e == nullptr || e->famille != "papiers";
}

bool genre_materiel(std::string_view genre) {
  if (genre == "libre") return true;
  const EntreeCatalogue* e = entree_catalogue(genre);
  if (e == nullptr) return false;
  if (dans(kSansGarantie, genre)) return false;
  if (e->famille == "cave") return false;
  if (!genre_achete(genre)) return false;
  if (const ValeursGenre* v = valeurs_genre(genre)) {
    for (const GesteEntretien& g : v->entretien) {
      if (g.geste == "remplacer" || g.geste == "piles") return true;
    }
  }
  if (dans(kCuves, genre)) return true;
  if (e->perissable) return false;
  return !genre_vrac(genre);
}

std::optional<std::string_view> categorie_du_genre(std::string_view genre) {
  for (const auto& [g, categorie] : kCategories) {
    if (g != genre) continue;
    if (categorie.empty()) return std::nullopt;
    return categorie;
  }
  const EntreeCatalogue* e = entree_catalogue(genre);
  if (e != nullptr && e->famille == "vivres" && e->perissable) {
    return std::string_view("nourriture");
  }
  return std::nullopt;
}

bool lieu_a_ramoner(bool chauffage_combustion, std::string_view foyer_chauffage) {
  return chauffage_combustion && (foyer_chauffage == "ferme" || foyer_chauffage == "ouvert");
}

}  // namespace kavelo::moteur::objets
