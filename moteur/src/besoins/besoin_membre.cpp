#include "besoins/besoin_membre.hpp"

#include <algorithm>
#include <cmath>

namespace kavelo::moteur {

namespace {

double kcal_depuis_mj(double mj) {
  return std::round(mj * 238.83);
}

// The row with the greatest lower bound not above the age.
template <class Ligne>
const Ligne& ligne_pour_age(const std::vector<Ligne>& table, std::int64_t age) {
  const Ligne* retenue = &table.front();
  for (const Ligne& l : table)
    if (l.age <= age) retenue = &l;
  return *retenue;
}

template <class Ligne>
const Ligne& ligne_par_age_exact(const std::vector<Ligne>& table, std::int64_t age) {
  return *std::find_if(table.begin(), table.end(), [&](const Ligne& l) { return l.age == age; });
}

template <class Ligne>
std::int64_t borne_suivante(const std::vector<Ligne>& table, const Ligne& ligne) {
  auto i = static_cast<std::size_t>(&ligne - table.data());
  return i + 1 < table.size() ? table[i + 1].age - 1 : ligne.age;
}

double dga_hommes(const LigneEnergieDga& l) {
  return l.valeurs.front();
}
double dga_femmes(const LigneEnergieDga& l) {
  return l.valeurs[l.valeurs.size() / 2];
}

const char* remarque_age_inconnu(Territoire territoire, const std::string& categorie) {
  const bool fr = territoire == Territoire::France;
  if (categorie == "enfant")
    return fr ? "Année de naissance non renseignée : besoin à 13 ans retenu par défaut."
              : "Birth year not entered: the need at age 13 is used by default.";
  if (categorie == "bebe")
    return fr ? "Année de naissance non renseignée : besoin à 2 ans retenu, le plus élevé avant 3 "
                "ans."
              : "Birth year not entered: the need at age 2 is used, the highest under age 3.";
  return fr ? "Année de naissance non renseignée : besoin de 18 à 29 ans retenu, le plus élevé "
              "chez l'adulte."
            : "Birth year not entered: the need at ages 19 to 20 is used, the highest for adults.";
}

}  // namespace

std::string nombre_avec_milliers(std::uint64_t n) {
  if (n < 1000) return std::to_string(n);
  std::string bas = std::to_string(n % 1000);
  return nombre_avec_milliers(n / 1000) + "," + std::string(3 - bas.size(), '0') + bas;
}

BesoinMembre besoin_du_membre(const Membre& membre, Territoire territoire, std::int64_t annee) {
  const TablesBesoins& tables = tables_besoins_lues();
  BesoinMembre b;
  b.prenom = membre.prenom;
  b.categorie = membre.categorie;
  if (membre.annee_naissance && *membre.annee_naissance >= 1901 && *membre.annee_naissance <= annee)
    b.age = annee - *membre.annee_naissance;

  if (membre.categorie == "animal") {
    if (territoire == Territoire::RoyaumeUni) {
      b.remarque =
          "No UK source in Kavelo gives an amount of water for pets: Be Ready asks for extra water "
          "without a figure (Guide 3), so it is not counted. Pet food is not counted in kcal: plan "
          "from its label.";
      return b;
    }
    const bool fr = territoire == Territoire::France;
    if (membre.poids_kg && *membre.poids_kg > 0) {
      b.litres_par_jour = *membre.poids_kg * tables.eau_animal_par_kg;
      b.hypothese_eau = "eau-animal";
      b.remarque =
          fr ? "Nourriture de l'animal non comptée en kcal : prévoir d'après son étiquette."
             : "Pet food is not counted in calories: plan from its label.";
    } else {
      b.remarque = fr ? "Poids non renseigné : son eau n'est pas comptée. Nourriture non comptée "
                        "en kcal."
                      : "Weight not entered: its water is not counted. Food not counted in "
                        "calories.";
    }
    return b;
  }

  b.litres_par_jour = entree_hypothese("eau-personne", territoire)->valeur;
  b.hypothese_eau = "eau-personne";
  if (territoire == Territoire::RoyaumeUni) return b;

  const bool femmes = membre.femme && (b.age ? *b.age >= 18 : membre.categorie == "adulte");
  std::int64_t age_retenu;
  if (b.age) {
    age_retenu = *b.age;
  } else {
    age_retenu = membre.categorie == "enfant"       ? 13
                 : membre.categorie == "bebe"       ? 2
                 : territoire == Territoire::France ? 18
                                                    : 19;
    b.remarque = remarque_age_inconnu(territoire, membre.categorie);
  }
  std::int64_t borne;
  if (territoire == Territoire::France) {
    const LigneEnergieEfsa& l = ligne_pour_age(tables.efsa, age_retenu);
    b.kcal_par_jour = kcal_depuis_mj(femmes ? l.mj_femmes : std::max(l.mj_hommes, l.mj_femmes));
    borne = l.age;
  } else {
    const LigneEnergieDga& l = ligne_pour_age(tables.dga, age_retenu);
    b.kcal_par_jour = femmes ? dga_femmes(l) : std::max(dga_hommes(l), dga_femmes(l));
    borne = l.age;
  }
  b.hypothese_kcal = "kcal-" + std::to_string(borne) + (femmes ? "-f" : "");
  return b;
}

Hypothese hypothese_kcal_fr(const LigneEnergieEfsa& ligne, bool femme) {
  const auto& table = tables_besoins_lues().efsa;
  const std::int64_t a = ligne.age;
  const std::string qui = femme ? "femme" : "personne";
  Hypothese h;
  h.cle = "kcal-" + std::to_string(a) + (femme ? "-f" : "");
  if (a == 0)
    h.libelle = "Énergie alimentaire d'un enfant de moins d'un an, par jour";
  else if (a == 1)
    h.libelle = "Énergie alimentaire d'un enfant d'un an, par jour";
  else if (a < 18)
    h.libelle = "Énergie alimentaire d'un enfant de " + std::to_string(a) + " ans, par jour";
  else if (&ligne == &table.back())
    h.libelle =
        "Énergie alimentaire d'une " + qui + " de " + std::to_string(a) + " ans ou plus, par jour";
  else
    h.libelle = "Énergie alimentaire d'une " + qui + " de " + std::to_string(a) + " à " +
                std::to_string(borne_suivante(table, ligne)) + " ans, par jour";
  h.valeur = kcal_depuis_mj(femme ? ligne.mj_femmes : std::max(ligne.mj_hommes, ligne.mj_femmes));
  h.unite = "kcal/j";
  h.nature = NatureHypothese::Sourcee;
  h.source = ReferenceSource{"efsa-drv-2017",
                             "EFSA, Dietary Reference Values for nutrients, Summary report (2017)",
                             22,
                             {}};
  h.reference = libelle_nature_source(h.nature, h.source);
  h.citation =
      "(a): 1 MJ = 238.83 kcal […] (c): PAL values of 1.4, 1.6, 1.8 and 2.0 reflect low active "
      "(sedentary), moderately active, active and very active lifestyles";
  const bool jeune = a < 18;
  std::string r = "Tableau 1 (« ARs for energy »), ligne « " + ligne.libelle + " »";
  if (!ligne.pal.empty()) r += ", colonne PAL=" + ligne.pal;
  r += " : " + nombre_decimal_fr(ligne.mj_hommes, 1) + " MJ par jour pour " +
       (jeune ? "les garçons" : "les hommes") + " (M), " + nombre_decimal_fr(ligne.mj_femmes, 1) +
       " pour " + (jeune ? "les filles" : "les femmes") + " (F). ";
  r += jeune ? "Kavelo retient la plus élevée, le sexe n'étant pas saisi"
       : femme ? "Avatar de femme choisi (« Femme » ou « Aînée ») : Kavelo retient la valeur des "
                 "femmes"
               : "Kavelo retient la plus élevée, sauf pour un membre dont l'avatar est une femme";
  r += ", convertie à 238,83 kcal par MJ. ";
  r += ligne.pal.empty()
           ? "Les nourrissons n'ont qu'une colonne ; la ligne de 11 mois, la plus élevée, vaut "
             "pour toute la première année."
           : "Colonne du niveau d'activité le plus bas que le tableau donne pour cet âge (PAL "
             "1,4 : peu actif ; PAL 1,6 : modérément actif).";
  if (&ligne == &table.back())
    r += " L'EFSA ne calcule pas ce besoin après 79 ans, faute de données de mesure en Europe "
         "(note b) : Kavelo garde cette ligne au-delà.";
  h.remarque = r;
  return h;
}

Hypothese hypothese_kcal_us(const LigneEnergieDga& ligne, bool femme) {
  const auto& table = tables_besoins_lues().dga;
  const std::int64_t a = ligne.age;
  const double m = dga_hommes(ligne);
  const double f = dga_femmes(ligne);
  const std::string qui = femme ? "woman" : "person";
  Hypothese h;
  h.cle = "kcal-" + std::to_string(a) + (femme ? "-f" : "");
  if (a == 0) {
    h.libelle = "Food energy for a child under 1 year old, per day";
  } else if (a < 18) {
    h.libelle = "Food energy for a " + std::to_string(a) + "-year-old child, per day";
  } else if (&ligne == &table.back()) {
    h.libelle = "Food energy for a " + qui + " aged " + std::to_string(a) + " or over, per day";
  } else {
    const std::int64_t b = borne_suivante(table, ligne);
    h.libelle = "Food energy for a " + qui + " aged " + std::to_string(a) +
                (b == a ? "" : " to " + std::to_string(b)) + ", per day";
  }
  h.valeur = femme || f >= m ? f : m;
  h.unite = "calories/day";
  h.nature = NatureHypothese::Sourcee;
  h.source = ReferenceSource{
      "dga-2020-2025", "Dietary Guidelines for Americans, 2020-2025, Appendix 2", ligne.page, {}};
  h.reference = libelle_nature_source_us(h.nature, h.source);
  h.citation = ligne.page == 3
                   ? "Estimated Calorie Needs per Day, by Age and Sex, Ages 12 Through 23 Months"
                   : "Estimated Calorie Needs per Day, by Age, Sex, and Physical Activity Level, "
                     "Ages 2 and Older";
  const std::string tm = nombre_avec_milliers(static_cast<std::uint64_t>(m));
  const std::string tf = nombre_avec_milliers(static_cast<std::uint64_t>(f));
  std::string r;
  if (a == 0) {
    r = "Table A2-1, row \u201c12\u201d months: " + tm + " calories for males and " + tf +
        " for females. The Dietary Guidelines give no estimate under 12 months; Kavelo uses this "
        "row, the youngest age the table gives, for the whole first year.";
  } else if (a == 1) {
    r = "Table A2-1, row \u201c21 through 23\u201d months: " + tm + " calories for males and " +
        tf + " for females, the highest of the second year of life.";
  } else {
    const char* choix =
        a <= 17 ? "Kavelo uses the higher one, since sex is not entered."
        : femme ? "Woman avatar chosen (\u201cWoman\u201d or \u201cSenior woman\u201d): Kavelo "
                  "uses the value for females."
                : "Kavelo uses the higher one, except for a member whose avatar is a woman.";
    r = "Table A2-2, row \u201c" + ligne.libelle + "\u201d, Sedentary column: " + tm +
        " calories for males, " + tf + " for females. " + choix +
        " Sedentary, \u201ca lifestyle that includes only the physical activity of independent "
        "living\u201d, is the lowest activity level of the table.";
  }
  h.remarque = r +
               " Estimates of the Institute of Medicine Estimated Energy Requirements (2002), in "
               "food calories (kilocalories).";
  return h;
}

}  // namespace kavelo::moteur
