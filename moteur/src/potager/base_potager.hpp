#pragma once
// The French garden's dataset (INRAE's Pépinière-Mesclun market-gardening
// base, north-west of France), compiled in and parsed once, with the
// garden's sources and built-in hypotheses.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "besoins/hypotheses.hpp"
#include "donnees_integrees.hpp"
#include "erreur.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

struct RendementPotager {
  double min = 0;
  double max = 0;
  std::string unite;  // "kg/m²", "bottes/m²" or "pièces/m²"
  std::string ligne;
};

struct CyclePotager {
  bool abri = false;
  std::string implantation;  // "semis", "plantation" or "non précisée"
  std::array<std::uint32_t, 2> semaines_implantation{};
  std::array<std::uint32_t, 2> semaines_recolte{};  // above 52: the following year
  std::string ligne;
};

struct LegumePotager {
  std::string nom;
  std::string famille;
  std::vector<CyclePotager> cycles;
  std::optional<RendementPotager> rendement;
  std::int64_t section = 0;
};

struct BasePotager {
  std::string extrait_le;
  std::string version;
  std::vector<LegumePotager> legumes;
};

// Parses a dataset text; the error begins with the parser's own message.
Resultat<BasePotager> lire_base_potager(std::string_view texte);
// The compiled-in dataset, parsed on first use, or the built-in data refusal.
const TableIntegree<BasePotager>& table_base_potager();
Resultat<const BasePotager*> base_potager();

// The base as a whole (page 1) or one vegetable's section.
ReferenceSource source_pepiniere(std::int64_t page);
ReferenceSource source_fruits_legumes();

// The garden's five built-in hypotheses, by key.
const EntreeHypothese& entree_potager(std::string_view cle);
// Prepared for an answer, with the garden's way of writing references.
Hypothese hypothese_potager(const EntreeHypothese& entree);

}  // namespace kavelo::moteur
