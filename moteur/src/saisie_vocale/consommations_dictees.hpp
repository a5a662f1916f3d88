#pragma once
// What the household says it used up ("deux bouteilles d'eau et une boîte de
// raviolis"), cut into phrases and matched against the stock articles and
// the main place's reserves. Pure: the candidates are read by the caller.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"

namespace kavelo::moteur::saisie_vocale {

// The words of a text that can name a supply: folded, singular, without
// marks and without the 64 words that carry no identity.
std::vector<std::string> mots_significatifs(std::string_view texte);

// The four texts of an inventory entry that the score reads.
struct EntreeInventaire {
  std::string categorie;
  std::string nom;
  std::string unite;
  std::string designation;  // an object line's label; empty for a stock article
};

// 3 per word naming the entry, 1 per category synonym, 1 per unit word of
// the entry's unit, then 1 more when the spoken unit is the entry's.
int score_correspondance(std::span<const std::string> mots, const std::optional<std::string>& unite,
                         const EntreeInventaire& entree);

struct LigneObjets {
  std::int64_t habitation_id = 0;
  std::string genre;
  std::string format;
};

struct CandidatConsommation {
  std::optional<std::int64_t> article_id;
  std::optional<LigneObjets> inventaire;
  EntreeInventaire entree;
  double quantite = 0;  // held now
  std::optional<std::string> peremption;
  std::optional<double> litres_par_unite;
};

struct ConsommationReconnue {
  std::optional<std::int64_t> article_id;
  std::optional<LigneObjets> inventaire;
  std::string nom;
  std::string designation;
  std::string categorie;
  double quantite = 0;
  std::string unite;
  double disponible = 0;
  std::optional<std::string> peremption;
  std::string extrait;
};

struct ConsommationsDictees {
  std::vector<ConsommationReconnue> reconnues;
  std::vector<std::string> incomprises;
};

void to_json(Json& json, const ConsommationReconnue& c);
void to_json(Json& json, const ConsommationsDictees& c);

// Each phrase of the sentence matched to its best candidate; a phrase that
// names nothing known lands in `incomprises`, one made of empty words nowhere.
ConsommationsDictees lire_consommations_dictees(std::string_view phrase, std::string_view aujourd_hui,
                                                std::span<const CandidatConsommation> candidats);

}  // namespace kavelo::moteur::saisie_vocale
