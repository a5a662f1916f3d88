#pragma once
// The wording of the crisis-plan questions and scenario guides: content kept
// apart from the code in two tab-separated files, compiled in, read once.
// Each line says whether its text was given whole or completed by us from
// its first words, so that the completed ones can be reviewed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

struct LigneContenuPlan {
  Territoire territoire = Territoire::France;
  std::string scenario;
  std::string cle;    // question key, or guide section
  std::string theme;  // questions only: "lieux", "parcours", "moyens"
  std::int64_t page = 0;
  bool a_relire = false;  // completed by us from its first words
  std::string texte;
};

// Question lines: territory, scenario, key, theme, page, origin, text.
// Guide lines: territory, scenario, section, page, origin, text. The origin
// is "donne" or "a-relire". Lines starting with '#' are comments.
Resultat<std::vector<LigneContenuPlan>> lire_contenu_questions(std::string_view contenu);
Resultat<std::vector<LigneContenuPlan>> lire_contenu_guides(std::string_view contenu);

std::string_view contenu_questions_plan();
std::string_view contenu_guides_plan();

}  // namespace kavelo::moteur
