#pragma once
// The go-bag catalogue: the recommended lists of the three territories by age
// band and formula, with what each crisis scenario adds to an adult's bag,
// and what the catalogue knows of an item: its nature (perishable, water,
// energy), its default weight, and the names that count as the same item.
// Names are compared byte for byte: case counts, nothing is trimmed.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "membres/tranches.hpp"

namespace kavelo::moteur {

struct NatureArticle {
  bool perissable = false;
  bool eau = false;
  std::optional<std::string> energie;  // "piles" or "batterie"
  std::optional<std::string> conseil;
  std::optional<std::string> conseil_cle;
};
// The object alone: perissable, eau, energie, conseil, conseil_cle.
void to_json(Json& json, const NatureArticle& nature);

// One item of a recommended list, ready to be put into a bag.
struct ArticleConseille {
  std::string nom;
  double quantite = 1;
  std::optional<double> litres;   // per unit
  std::optional<double> poids_g;  // per unit
  bool confie = false;            // goes into the carrier's bag
  NatureArticle nature;
};

// The nature of a name. A name the catalogue does not know (typed by the
// user) is perishable, is water when it begins with "eau" or "water" and runs
// on cells or a battery when its lower-case form says so.
NatureArticle nature_article_sac(std::string_view nom);

bool est_article_catalogue(std::string_view nom);

// Whether the name is exactly (byte for byte) one of the names of the
// recommended lists of France, the United States and the United Kingdom,
// over every age band, formula and scenario addition.
bool est_article_sac_recommande(std::string_view nom);

// The default weight of one unit, in grams.
std::optional<double> poids_par_defaut(std::string_view nom);

// The group of names that count as the same item as `nom`, if any.
std::optional<std::span<const std::string_view>> noms_equivalents(std::string_view nom);

// The litres per person of the territory's water guide and its text.
double litres_eau_par_personne(Territoire territoire);
std::string_view regle_eau(Territoire territoire);

// The label of an age band in the territory's wording.
std::string_view libelle_tranche(Territoire territoire, Tranche tranche);

// Formulas: "leger", "complet", "risques" (only the scenario additions). Any
// other text reads as "complet".
std::vector<std::string_view> liste_conseillee_tranche(Territoire territoire, Tranche tranche,
                                                       std::string_view formule,
                                                       std::span<const std::string> scenarios);

// A small child's complement for "leger" or "complet"; empty otherwise.
std::vector<std::string_view> complement_petit_enfant(Territoire territoire, Tranche tranche,
                                                      std::string_view formule);

ArticleConseille completer_article_conseille(std::string_view nom, bool confie);

// The distinct scenario keys of the household's places.
Resultat<std::vector<std::string>> scenarios_du_foyer(Base& base);

// The recommended list of a member of this band for this formula, in the
// household's territory.
Resultat<std::vector<ArticleConseille>> liste_sac_conseillee(Base& base, Tranche tranche,
                                                             std::string_view formule);

}  // namespace kavelo::moteur
