#pragma once
// Where the things a few typed words designate are kept: objects in the
// rooms and containers of the places, go-bag articles, supplies. A plain
// keyword scan, best matches first; weapons and what a gun safe holds are
// never named.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "fiche_foyer/formulation_fiche.hpp"
#include "lieux/habitation.hpp"
#include "membres/membres.hpp"
#include "sacs/etat_sac.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur::fiche_foyer {

// The text folded and cut into keywords: words of 3 characters or more that
// are not stop words, a final "s" or "x" dropped from those of 4 or more.
std::vector<std::string> mots_cles_texte(std::string_view texte);

// 2 per keyword matching a primary word, else 1 per keyword matching a
// secondary word.
std::uint64_t score_designation(std::span<const std::string> mots_cles,
                                std::span<const std::string> principaux,
                                std::span<const std::string> secondaires);

// The section "Objets rangés dans les lieux :" for the text; with the
// contents of every room when `avec_contenu_pieces`, or when the text
// designates a room.
Resultat<SectionFiche> section_objets_designes(Base& base, const ContexteFiche& contexte,
                                               std::span<const Membre> membres,
                                               std::span<const ArticleStock> stocks,
                                               std::span<const Habitation> lieux,
                                               const Habitation* lieu_choisi,
                                               std::string_view texte, bool avec_contenu_pieces);

// What the section reads whatever the text: the objects in service with
// their containers (weapons and what holds them left out) and the go-bags of
// `membres`, so that it can be kept per household version and day.
struct ObjetsLusFiche;
Resultat<std::shared_ptr<const ObjetsLusFiche>> lire_objets_fiche(Base& base, const ContexteFiche& contexte,
                                                                  std::span<const Membre> membres);
// The household's battery sets from those reads: the first bag's that lists
// any, as `piles_fiche` finds them.
std::vector<PilesFoyer> piles_du_foyer_lues(const ObjetsLusFiche& lus);
// The same section from those reads; `membres` the ones they were made for.
SectionFiche section_objets_designes(const ObjetsLusFiche& lus, std::span<const Membre> membres,
                                     std::span<const ArticleStock> stocks,
                                     std::span<const Habitation> lieux, const Habitation* lieu_choisi,
                                     std::string_view texte, bool avec_contenu_pieces);

// The designated things as short texts, best first, at most 20.
Resultat<std::vector<std::string>> objets_designes(Base& base, std::string_view texte);

}  // namespace kavelo::moteur::fiche_foyer
