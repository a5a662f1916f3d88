#pragma once
// What a question to the assistant is about, read from its words: which
// sections of the household sheet it opens.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur::fiche_foyer {

struct SujetsQuestion {
  bool sujet_sante = false;
  bool sujet_stock = false;
  bool sujet_eau = false;
  bool sujet_nourriture = false;
  bool sujet_hygiene = false;
  bool sujet_energie = false;
  bool sujet_outils = false;
  bool sujet_semences = false;
  bool sujet_sacs = false;
  bool sujet_lieux = false;
  bool sujet_ou = false;
  bool sujet_rangement = false;
  bool sujet_contacts = false;
  bool sujet_preparation = false;
  bool sujet_papiers = false;
  bool sujet_carnet = false;

  bool operator==(const SujetsQuestion&) const = default;
};

// The question folded and cut into words, and those words joined by single
// spaces with one space before and after.
struct QuestionRepliee {
  std::vector<std::string> mots;
  std::string bordee;
};

QuestionRepliee replier_question(std::string_view question);

// True when one keyword matches, tried in order: a keyword holding a space is
// a phrase of whole words, one ending with "." a whole word, any other a
// prefix of some word.
bool question_contient_mot_cle(std::span<const std::string> mots, std::string_view bordee,
                               std::span<const std::string_view> mots_cles);

SujetsQuestion analyser_question(std::string_view question);

}  // namespace kavelo::moteur::fiche_foyer
