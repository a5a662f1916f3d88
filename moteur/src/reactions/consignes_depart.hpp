#pragma once
// The household's decision in a crisis, and the paragraph of steps that goes
// with it: shelter in the place, or leave it, as the territory's authorities
// advise, adapted to children, animals and a flat.

#include <optional>
#include <string>
#include <string_view>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

enum class Depart { Rester, PartirVite, PartirTroisJours };

// "rester", "partir-vite", "partir-trois-jours".
std::string_view mot_depart(Depart depart);
std::optional<Depart> depart_du_mot(std::string_view mot);

// The steps joined by the territory's separator, ending with ".".
std::string consignes_depart_abri(Territoire territoire, Depart depart, bool enfants, bool animaux,
                                  bool appartement);

}  // namespace kavelo::moteur
