#pragma once
// The household sheet's sections on supplies, go-bags, and power and
// heating.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "fiche_foyer/formulation_fiche.hpp"
#include "fiche_foyer/sujets_question.hpp"
#include "lieux/habitation.hpp"
#include "membres/membres.hpp"
#include "sacs/etat_sac.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/echeances_stock.hpp"

namespace kavelo::moteur::fiche_foyer {

// The stock categories a question asks for, in their fixed order; weapons
// and ammunition never.
std::vector<std::string_view> categories_stock_demandees(const SujetsQuestion& sujets);

// "Eau" / "Water" …; a key outside the table as stored.
std::string_view libelle_categorie_stock(std::string_view categorie, bool anglais);

// What the supplies and power sections read of the household whatever the
// question, so that it can be kept per household version and day: the
// resources with their needs, the go-bag expiries within 30 days, and the
// household's battery sets (the first member's bag that lists any).
struct LecturesStocksFiche {
  std::vector<ArticleStock> ressources;
  std::vector<EcheanceStock> echeances;
  std::vector<PilesFoyer> piles;
};
Resultat<LecturesStocksFiche> lire_stocks_fiche(Base& base, std::int64_t aujourdhui,
                                                std::span<const Membre> membres);
// Its parts: the go-bag expiries within 30 days, the household's battery sets.
Resultat<std::vector<EcheanceStock>> echeances_fiche(Base& base, std::int64_t aujourdhui);
Resultat<std::vector<PilesFoyer>> piles_fiche(Base& base, std::span<const Membre> membres);

// The household's resources of the asked categories with their quantity,
// place and expiry; the categories with nothing in stock first; the go-bag
// expiries within 30 days when food, water or the stock in general is asked.
Resultat<SectionFiche> section_stocks(Base& base, std::int64_t aujourdhui, bool anglais,
                                      std::span<const std::string_view> categories,
                                      bool sujet_stock);
SectionFiche section_stocks(const LecturesStocksFiche& lu, std::int64_t aujourdhui, bool anglais,
                            std::span<const std::string_view> categories, bool sujet_stock);

// One line per member's go-bag that holds articles.
Resultat<SectionFiche> section_sacs(Base& base, bool anglais, std::span<const Membre> membres);

// Combustion heating and chimney sweeping, boilers and their service, the
// household's battery sets, and the go-bag batteries and cells due within
// 30 days.
Resultat<SectionFiche> section_energie(Base& base, std::int64_t aujourdhui, bool anglais,
                                       std::span<const Habitation> lieux);
SectionFiche section_energie(const LecturesStocksFiche& lu, std::int64_t aujourdhui, bool anglais,
                             std::span<const Habitation> lieux);

}  // namespace kavelo::moteur::fiche_foyer
