#pragma once
// The built-in solar irradiation tables: seven French regions (PVGIS) and the
// United States states retrieved so far (NREL PVWatts), each row with the
// darkest month of every season, and the hypotheses that cite them.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "besoins/hypotheses.hpp"
#include "donnees_integrees.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// Season index: 0 hiver, 1 printemps, 2 ete, 3 automne.
using Saison = int;

struct LigneEnsoleillement {
  std::string id;       // region id, or state code
  std::string libelle;  // region label, or state name
  std::string ville;
  std::string base;
  std::uint64_t section = 0;
  double inclinaison = 0;
  std::array<double, 12> mensuel{};
  std::array<int, 4> mois_retenu{};
  std::array<double, 4> valeur_retenue{};
};

struct EnteteTable {
  std::string extrait_le;
  std::string citation;
};

struct TableEnsoleillement {
  EnteteTable entete;
  std::vector<LigneEnsoleillement> lignes;
};

// Read on first use, kept until the program ends.
const TableIntegree<TableEnsoleillement>& table_pvgis();
const TableIntegree<TableEnsoleillement>& table_nrel();

// The territory's table (France: PVGIS, else NREL), or the refusal; what
// serves a command asks here first.
Resultat<const TableEnsoleillement*> table_ensoleillement(Territoire territoire);

// The rows and headers once checked; unreadable, they are empty.
const std::vector<LigneEnsoleillement>& regions_pvgis();
const std::vector<LigneEnsoleillement>& etats_nrel();
const EnteteTable& entete_pvgis();
const EnteteTable& entete_nrel();

// One row from its monthly values (at least twelve): the darkest month of
// each season, the earlier month of the season on equal values.
LigneEnsoleillement ligne_ensoleillement(std::string id, std::string libelle, std::string ville,
                                         std::string base, std::uint64_t section,
                                         double inclinaison, std::span<const double> mensuel);

// Exact codes only: "été" or "Hiver" are no season.
std::optional<Saison> saison_depuis_cle(std::string_view texte);
// The region whose id has the same bytes.
const LigneEnsoleillement* region_pvgis(std::string_view id);

struct EtatEtSaison {
  const LigneEnsoleillement* ligne = nullptr;
  Saison saison = 0;
};
// The state's row and the season, or one of three English error texts.
Resultat<EtatEtSaison> etat_nrel_et_saison(const std::optional<std::string>& etat,
                                           const std::optional<std::string>& saison);

Hypothese hypothese_ensoleillement_pvgis(const LigneEnsoleillement& ligne, Saison saison);
Hypothese hypothese_ensoleillement_nrel(const LigneEnsoleillement& ligne, Saison saison);

// {"id", "libelle", "ville", "section", "inclinaison", "base", "mensuel",
// "mois_retenu", "ensoleillement"}.
Json json_region_ensoleillement(const LigneEnsoleillement& ligne);

}  // namespace kavelo::moteur
