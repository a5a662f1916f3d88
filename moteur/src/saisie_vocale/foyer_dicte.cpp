#include "saisie_vocale/foyer_dicte.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "saisie_vocale/mots_dictes.hpp"

namespace kavelo::moteur::saisie_vocale {

namespace {

constexpr std::string_view kAdultes[] = {"adulte", "adult", "parent", "homme", "femme", "man", "men", "woman", "women", "mari",
                            "epouse", "epoux", "conjoint", "conjointe", "compagne", "compagnon", "husband", "wife",
                            "partner", "grand-mere", "grand-pere", "grandmother", "grandfather", "grandparent",
                            "grand-parent", "papi", "papy", "mamie", "grandma", "grandpa"};
constexpr std::string_view kEnfants[] = {"enfant", "garcon", "gamine", "kid", "ado", "son", "boy", "teen", "fils", "girl", "child",
                            "fille", "gamin", "children", "teenager", "daughter", "adolescent", "adolescente"};
constexpr std::string_view kBebes[] = {"bebe", "baby", "babie", "nourrisson", "infant", "toddler"};
constexpr std::string_view kAnimaux[] = {"animal", "pet", "chien", "chienne", "dog", "chat", "chatte", "cat", "lapin", "rabbit",
                            "cheval", "horse", "oiseau", "bird", "poule", "chicken", "hen", "chevre", "goat",
                            "cochon", "pig", "furet", "ferret", "hamster", "cobaye", "perroquet", "parrot",
                            "tortue", "tortoise", "poney", "pony", "ane", "donkey", "mouton", "sheep"};
constexpr std::string_view kMoi[] = {"me", "moi", "seul", "seule", "alone", "myself"};
constexpr std::string_view kRemplissage[] = {"d",     "de",     "my",     "old",    "mes",     "nos",     "our",    "petit",
                                "jeune", "grand",  "small",  "young",  "older",   "vieux",   "petite", "petits",
                                "jeunes", "grands", "grande", "little", "petites", "grandes", "vieille", "adorable"};

template <class Table>
bool dans(const Table& liste, std::string_view mot) {
  return std::find(std::begin(liste), std::end(liste), mot) != std::end(liste);
}

bool dans(std::initializer_list<std::string_view> liste, std::string_view mot) {
  return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

void ajouter(std::uint32_t& compteur, double n) {
  const double somme = static_cast<double>(compteur) + std::round(n);
  compteur = somme >= 4294967295.0 ? 4294967295u : static_cast<std::uint32_t>(somme);
}

}  // namespace

void to_json(Json& json, const FoyerDicte& foyer) {
  json = Json::object();
  json["adultes"] = foyer.adultes;
  json["enfants"] = foyer.enfants;
  json["bebes"] = foyer.bebes;
  json["animaux"] = foyer.animaux;
  json["a_preciser"] = foyer.a_preciser;
}

FoyerDicte lire_foyer_dicte(std::string_view phrase) {
  FoyerDicte foyer;
  const std::vector<MotDicte> mots = decouper_mots_dictes(phrase);
  for (std::size_t i = 0; i < mots.size(); ++i) {
    const std::string& w = mots[i].forme;
    const std::string s = accorder_mot(w);
    std::uint32_t* compteur = nullptr;
    if (dans(kAdultes, w) || dans(kAdultes, s))
      compteur = &foyer.adultes;
    else if (dans(kEnfants, w) || dans(kEnfants, s))
      compteur = &foyer.enfants;
    else if (dans(kBebes, w) || dans(kBebes, s))
      compteur = &foyer.bebes;
    else if (dans(kAnimaux, s))
      compteur = &foyer.animaux;
    if (compteur == nullptr) {
      if (dans(kMoi, w)) ajouter(foyer.adultes, 1);
      continue;
    }
    // The number said just before the noun, over two filler words at most.
    std::optional<double> nombre;
    std::size_t remplissages = 0;
    std::size_t p = i;
    while (p > 0) {
      --p;
      if (dans(kRemplissage, mots[p].forme)) {
        if (++remplissages > 2) break;
        continue;
      }
      const auto lu = lire_nombre_en_mots(mots, p);
      if (lu && lu->mots == 1) nombre = lu->valeur;
      break;
    }
    if (nombre) {
      if (*nombre >= 1) ajouter(*compteur, *nombre);
      continue;
    }
    const bool pluriel = (w != s && w != "fils") || dans({"men", "women", "children"}, w);
    if (pluriel)
      foyer.a_preciser.emplace_back(phrase.substr(mots[i].debut, mots[i].fin - mots[i].debut));
    else
      ajouter(*compteur, 1);
  }
  return foyer;
}

}  // namespace kavelo::moteur::saisie_vocale
