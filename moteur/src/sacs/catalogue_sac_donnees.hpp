#pragma once
// The built-in tables behind the go-bag catalogue. Constant data; read it
// through catalogue_sac.hpp.

#include <optional>
#include <span>
#include <string_view>

namespace kavelo::moteur::donnees_sac {

struct AjoutScenario {
  std::string_view scenario;
  std::span<const std::string_view> noms;
};

// The twelve lists of one territory and what each scenario adds to an
// adult's list.
struct ListesTerritoire {
  std::span<const std::string_view> adulte_leger, adulte_complet, adolescent_leger,
      adolescent_complet, enfant_leger, enfant_complet, petit_enfant, petit_enfant_leger,
      petit_enfant_complet, bebe_leger, bebe_complet, animal;
  std::span<const AjoutScenario> scenarios;
};

// Calls `f` with each list of the territory (the twelve age bands and
// formulas, then each scenario's addition), in that order: every reader of
// "the recommended lists" walks them this way.
template <class F>
void pour_chaque_liste_sac(const ListesTerritoire& l, F&& f) {
  for (auto liste : {l.adulte_leger, l.adulte_complet, l.adolescent_leger, l.adolescent_complet,
                     l.enfant_leger, l.enfant_complet, l.petit_enfant, l.petit_enfant_leger,
                     l.petit_enfant_complet, l.bebe_leger, l.bebe_complet, l.animal}) {
    f(liste);
  }
  for (const auto& ajout : l.scenarios) f(ajout.noms);
}

struct PoidsArticle {
  std::string_view nom;
  double poids_g;
};

struct EauConseillee {
  std::string_view nom;
  double quantite;
  std::optional<double> litres;  // per unit
};

// France, United States, United Kingdom, in that order.
extern const std::span<const ListesTerritoire> listes;
// Names the catalogue knows that no list recommends.
extern const std::span<const std::string_view> articles_en_plus;
// Former names still known.
extern const std::span<const std::string_view> anciens_noms;
extern const std::span<const PoidsArticle> poids_articles;
extern const std::span<const EauConseillee> eaux_conseillees;
// Perishable names besides the water items.
extern const std::span<const std::string_view> perissables;
extern const std::span<const std::string_view> a_piles;
extern const std::span<const std::string_view> a_batterie;
extern const std::span<const std::span<const std::string_view>> noms_equivalents;

}  // namespace kavelo::moteur::donnees_sac
