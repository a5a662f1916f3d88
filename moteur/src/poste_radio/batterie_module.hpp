#pragma once
// The station's own module: its battery with the time left at the present
// rate of discharge, and its own position put where the current position is
// chosen from.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "maillage/module.hpp"
#include "poste_radio/positions.hpp"
#include "poste_radio/poste.hpp"

namespace kavelo::moteur::poste_radio {

// Three hours of samples, and never more than this many: a module that
// reports without pause cannot make each report cost more.
inline constexpr std::size_t kMaxEchantillonsBatterie = 1024;
inline constexpr std::uint64_t kDureeHistoriqueMs = 10'800'000;

// Records one report about the module's own node, replaces the view and
// tells whether it changed in what the page shows (a new voltage or time
// alone is no change).
bool noter_batterie_module(HistoriqueBatterie& historique, std::optional<BatterieModule>& vue,
                           std::uint32_t noeud, const kavelo::radio::MesuresModule& mesures,
                           std::uint64_t maintenant_ms);

// Minutes left by a least-squares line through the samples, when at least
// 30 minutes and a fall of 3 points are behind it; none past 14 days.
std::optional<std::uint32_t> estimer_autonomie(const HistoriqueBatterie& historique);

// The module's own position, kept in the module slot unless the slot holds
// a later one; a time of 0 or in the future is now.
void noter_position_module(EtatPositions& positions, double latitude, double longitude,
                           double altitude, std::uint32_t heure_s, std::uint64_t maintenant_ms);

}  // namespace kavelo::moteur::poste_radio
