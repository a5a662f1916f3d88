#pragma once
// Pointers to the United States law texts that govern what a question is
// about (the state's rules and the federal ones), chosen from the words of
// the question; the language model is never asked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lois/lois_us.hpp"
#include "lois/lois_uk.hpp"

namespace kavelo::moteur {

struct LoisEtatsUnis {
  std::optional<std::string> etat;
  bool etat_a_choisir = false;
  std::vector<SujetLoi> sujets;
};

// The theme keys the question asks about: state themes then federal ones.
std::vector<std::string> themes_loi_us_question(std::string_view question);

// None when no theme was found. `etat` is the household's first territory text.
std::optional<LoisEtatsUnis> repondre_loi_us(const LoisUs& lois, std::string_view question,
                                             std::optional<std::string_view> etat, std::string_view aujourd_hui);

}  // namespace kavelo::moteur
