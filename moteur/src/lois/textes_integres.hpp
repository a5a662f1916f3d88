#pragma once
// The built-in law texts, compiled in from scripts/lois-uk and
// scripts/lois-us, in the order they are loaded.

#include <span>

#include "lois/textes_loi.hpp"

namespace kavelo::moteur {

std::span<const TexteLoi> textes_loi_uk();  // uk, EAW, ENG, WLS, SCT, NIR
std::span<const TexteLoi> textes_loi_us();  // federal, then the states by code

}  // namespace kavelo::moteur
