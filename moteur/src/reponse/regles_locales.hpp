#pragma once
// A short notice for questions on subjects that local rules govern and
// change often (fire, hunting, fishing, foraging, water): where the
// household lives and whom to ask. French for France, English elsewhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lois/lois_uk.hpp"
#include "lois/lois_us.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::moteur {

// The subjects (0 fire, 1 hunting, 2 fishing, 3 foraging, 4 water) a
// normalised question matches, in table order.
std::vector<std::uint8_t> trouver_themes_regles_locales(std::string_view question_normalisee, bool anglais);

std::optional<std::string> rediger_regles_locales(std::string_view question, const TerritoireFoyer& territoire,
                                                  const LoisUs& lois_us, const LoisUk& lois_uk);

}  // namespace kavelo::moteur
