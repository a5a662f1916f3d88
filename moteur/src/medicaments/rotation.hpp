#pragma once
// The order in which the household uses its medicines: what expires first
// goes first. For each box, how fast the household takes from it over the
// last 30 days, when it runs out, what is left on its expiry day and which
// members' treatments name it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/sql.hpp"
#include "besoins/hypotheses.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "membres/membres.hpp"
#include "sources/reference_source.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/besoins.hpp"

namespace kavelo::moteur {

// Days of take-outs measured, and days before expiry that count as soon.
inline constexpr std::int64_t kFenetreMedicaments = 30;
inline constexpr std::int64_t kAlertePeremption = 30;

// One row of the stock journal over the window.
struct ConsommationArticle {
  std::int64_t article_id = 0;
  double total = 0;
  std::string premier_le;
};

// One row of the object journal over the window.
struct ConsommationCase {
  std::int64_t habitation_id = 0;
  std::string genre;
  std::string format;
  double total = 0;
  std::string premier_le;
};

// What was taken out, and the day number of the first take-out.
struct Consommation {
  double consomme = 0;
  std::int64_t premier_jour = 0;
};

using ConsommationsArticles = std::unordered_map<std::int64_t, Consommation>;
// Keyed by (genre, place, format), compared exactly.
using ConsommationsParCase = std::map<std::tuple<std::string, std::int64_t, std::string>, Consommation>;

struct MedicamentObjet {
  ArticleStock article;
  GroupeReserve inventaire;
  double consomme = 0;
  std::int64_t premier_jour = 0;
};

struct LigneRotation {
  ArticleStock article;
  std::optional<std::int64_t> jours_restants;
  bool perime = false;
  bool bientot_perime = false;
  double consomme = 0;
  std::int64_t jours_observes = 1;
  std::optional<double> par_jour;
  std::optional<std::string> epuisement;
  std::optional<double> reste_a_peremption;
  std::int64_t rang = 0;
  std::int64_t meme_nom = 0;
  bool en_premier = false;
  std::vector<std::string> pour;
  std::optional<GroupeReserve> inventaire;
};

struct TraitementMembre {
  std::string prenom;
  std::string traitement;
  std::vector<std::string> articles;
};

struct RotationMedicaments {
  ReferenceSource source;
  std::string aujourd_hui;
  std::vector<TraitementMembre> traitements;
  std::vector<LigneRotation> medicaments;
  std::vector<Hypothese> hypotheses;
};

// The readers of the two grouped journals: (article_id, total, first date)
// and (place, genre, format, total, first date). The first row that does not
// read ends the read with its error.
Resultat<std::vector<ConsommationArticle>> lire_consommations_articles(Requete& lignes);
Resultat<std::vector<ConsommationCase>> lire_consommations_objets(Requete& lignes);

// Rows by article id; a first date that does not read counts from today.
ConsommationsArticles consommations_par_article(std::span<const ConsommationArticle> lignes,
                                                std::int64_t aujourdhui);
// Rows by slot; a later row of the same slot replaces the earlier one.
ConsommationsParCase consommations_par_case(std::span<const ConsommationCase> lignes,
                                            std::int64_t aujourdhui);

// The medicine reserves among the main places' reserves, named after their
// genre's label when unnamed, each with its slot's take-outs.
std::vector<MedicamentObjet> medicaments_des_objets(std::span<const ReserveRecente> reserves,
                                                    Territoire territoire, std::int64_t aujourdhui,
                                                    const ConsommationsParCase& consommations);

// The rotation with the French source and hypotheses. Never fails.
RotationMedicaments calculer_rotation_medicaments(std::span<const Membre> membres,
                                                  std::span<const ArticleStock> articles,
                                                  const ConsommationsArticles& consommations,
                                                  std::span<const MedicamentObjet> objets,
                                                  std::int64_t aujourdhui);

Hypothese hypothese_rotation(Territoire territoire);
// A built-in entry as shown in the territory.
Hypothese hypothese_du_territoire(Territoire territoire, const EntreeHypothese& entree);

// Everything read under the caller's lock, the source and hypotheses of the
// household's territory. Nothing partial on a database error.
Resultat<RotationMedicaments> rotation_du_foyer(Base& base, std::int64_t aujourdhui);

// The answer as compact JSON text, in the fields' order.
std::string ecrire_rotation_medicaments(const RotationMedicaments& rotation);

// The household's rotation as that text, given back as last written while
// nothing it read has changed and the day is the same.
Resultat<std::shared_ptr<const std::string>> ecrire_rotation_du_foyer(Base& base,
                                                                      std::int64_t aujourdhui);

}  // namespace kavelo::moteur
