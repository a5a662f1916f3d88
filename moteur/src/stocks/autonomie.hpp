#pragma once
// How long the household's water and food last: at its needs for its
// territory (the autonomy), and at the pace of its last days of use (the
// resources at the recent pace). Both read only; the needs come from the
// calculators behind CalculsBesoins.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/besoins.hpp"

namespace kavelo::moteur {

struct AutonomieFoyer {
  std::uint64_t personnes = 0;  // members who are not animals
  double litres_eau = 0;
  std::optional<double> jours_eau;
  std::string hypothese_eau;
  double litres_eau_par_jour = 0;
  double kcal = 0;
  std::optional<double> jours_nourriture;
  double kcal_par_jour = 0;
  std::uint64_t articles_sans_kcal = 0;
};
// The compact object in field order (ecrire_autonomie).
void to_json(Json& json, const AutonomieFoyer& autonomie);

struct LigneRessource {
  ArticleStock article;
  double consomme = 0;
  std::optional<double> jours_au_rythme;
  std::optional<double> jours_pour_le_foyer;
  bool en_premier = false;
  bool perime = false;
  std::optional<GroupeReserve> inventaire;  // none for a stock article
};
void to_json(Json& json, const LigneRessource& ligne);

struct RessourcesAuRythme {
  AutonomieFoyer autonomie;
  std::int64_t fenetre_jours = 7;
  double litres_consommes = 0;
  double kcal_consommees = 0;
  std::optional<double> jours_eau_au_rythme;
  std::optional<double> jours_nourriture_au_rythme;
  std::vector<LigneRessource> articles;
};
void to_json(Json& json, const RessourcesAuRythme& ressources);
// The same record as its to_json gives it, compact, written straight into
// one text: a thousand stock lines built as a tree first took a quarter of
// the answer's time.
std::string ecrire_ressources_au_rythme(const RessourcesAuRythme& ressources);

// The water assumption of a territory, the same in every interface language.
std::string_view hypothese_eau(Territoire territoire);

// The autonomy from the members, the resources and the territory setting,
// with the needs of one day from today.
// `aujourdhui`: the caller's day, in days since 1970-01-01.
Resultat<AutonomieFoyer> calculer_autonomie(Base& base, const CalculsBesoins& besoins,
                                            std::int64_t aujourdhui);
// The same from what it reads, already read.
Resultat<AutonomieFoyer> autonomie_depuis(const CalculsBesoins& besoins, Territoire territoire,
                                          std::span<const Membre> membres,
                                          std::span<const ArticleStock> ressources,
                                          std::int64_t aujourdhui);

// The window of recent days: the days since the running operation started,
// today counted, from 1 to 7; 7 without an operation.
Resultat<std::int64_t> fenetre_recente(Base& base);

// Each stock article and each reserve of the main place with its use over the
// window, the days it lasts at that pace, the first to use of each category
// and the expired ones, with the household's totals at that pace.
Resultat<RessourcesAuRythme> ressources_au_rythme(Base& base, const CalculsBesoins& besoins,
                                                  const ReservesRecentes& reserves);

// The net use over the last `fenetre` days of each stock article that has
// use in the window, by article id.
Resultat<std::unordered_map<std::int64_t, double>> consommations_par_article(Base& base,
                                                                             std::int64_t fenetre);

// What the resources at the recent pace are figured from.
struct LecturesRessources {
  std::int64_t fenetre = 7;
  std::vector<ArticleStock> articles;  // the stock in list order
  std::unordered_map<std::int64_t, double> sommes;  // consommations_par_article
  std::vector<ReserveRecente> reserves;
  AutonomieFoyer autonomie;
  std::string jour;  // today, "YYYY-MM-DD"
};
RessourcesAuRythme assembler_ressources_au_rythme(LecturesRessources lu);
// Of those, what no member enters (all but the autonomy), read in the order
// ressources_au_rythme reads them: kept apart, it stands when a member's
// needs change.
Resultat<LecturesRessources> lire_ressources_sans_membres(Base& base, const ReservesRecentes& reserves);

}  // namespace kavelo::moteur
