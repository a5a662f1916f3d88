#include "potager/surface_potager.hpp"

#include <algorithm>

namespace kavelo::moteur {

namespace {

constexpr double kKgParPersonneEtParAn = 146;  // 5 portions × 80 g × 365 days

struct RendementLegume {
  const LegumePotager* legume;
  bool retenu;
};

}  // namespace

double mediane(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) * 0.5;
}

Resultat<Json> surface_potager(const BasePotager& base, std::uint32_t personnes, double part) {
  if (!(part > 0 && part <= 1))
    return echec(Erreur("la part à produire doit être comprise entre 0 et 100 %"));
  std::vector<RendementLegume> lignes;
  std::vector<double> bas, hauts;
  for (const LegumePotager& l : base.legumes) {
    if (!l.rendement) continue;
    const RendementPotager& r = *l.rendement;
    const bool retenu = r.unite == "kg/m²" && r.min > 0 && r.max >= r.min;
    lignes.push_back({&l, retenu});
    if (retenu) {
      bas.push_back(r.min);
      hauts.push_back(r.max);
    }
  }
  if (bas.empty())
    return echec(
        Erreur("Les rendements de la base Pépinière-Mesclun ne sont pas encore importés dans "
               "Kavelo."));
  const double rendement_bas = mediane(bas);
  const double rendement_haut = mediane(hauts);
  const double besoin = personnes * kKgParPersonneEtParAn * part;
  const double surface_min = besoin / rendement_haut;
  const double surface_max = besoin / rendement_bas;

  Json o = Json::object();
  o["personnes"] = personnes;
  o["part"] = part;
  o["besoin_kg_par_an"] = besoin;
  o["rendement_bas"] = rendement_bas;
  o["rendement_haut"] = rendement_haut;
  o["surface_min_m2"] = surface_min;
  o["surface_max_m2"] = surface_max;
  Json legumes = Json::array();
  for (const RendementLegume& r : lignes)
    legumes.push_back({{"legume", r.legume->nom},
                       {"min", r.legume->rendement->min},
                       {"max", r.legume->rendement->max},
                       {"unite", r.legume->rendement->unite},
                       {"retenu", r.retenu},
                       {"source", source_pepiniere(r.legume->section)}});
  o["legumes"] = std::move(legumes);
  const auto n = [](double x, int d) { return nombre_decimal_fr(x, d); };
  o["formules"] = Json::array(
      {"Besoin par personne = " + n(5, 0) + " portions x " + n(80, 0) + " g x 365 jours = " +
           n(kKgParPersonneEtParAn, 0) + " kg par an",
       "Besoin du foyer = " + std::to_string(personnes) + " personne(s) x " +
           n(kKgParPersonneEtParAn, 0) + " kg x " + n(100 * part, 0) + " % = " + n(besoin, 0) +
           " kg par an",
       "Surface = " + n(besoin, 0) + " kg / " + n(rendement_haut, 2) + " à " +
           n(rendement_bas, 2) + " kg/m² = " + n(surface_min, 0) + " à " + n(surface_max, 0) +
           " m² cultivés"});
  std::vector<Hypothese> h;
  for (std::string_view cle : {"portions-fruits-legumes", "portion-fruits-legumes", "personnes-potager"})
    h.push_back(hypothese_potager(entree_potager(cle)));
  Hypothese retenu = hypothese_potager(entree_potager("rendement-retenu"));
  retenu.valeur = rendement_bas;
  retenu.remarque = n(rendement_bas, 2) + " à " + n(rendement_haut, 2) + " kg/m², d'après " +
                    std::to_string(bas.size()) + " légumes de la base (tableau des rendements). " +
                    entree_potager("rendement-retenu").remarque.value_or("");
  retenu.source = source_pepiniere(1);
  h.push_back(std::move(retenu));
  ecrire_hypotheses(o, h);
  return o;
}

}  // namespace kavelo::moteur
