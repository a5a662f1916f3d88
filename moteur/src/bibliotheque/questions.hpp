#pragma once
// A question made ready for the library search: whether it is English, the
// search notes that give the manuals' words for everyday ones (and the US
// names of the medicines it names), the rewrite prompts and the reading of
// the model's one-line reply.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur {

bool question_en_anglais(std::string_view question);

struct CorrespondanceTrouvee {
  std::string terme;
  std::string generique_us;
  std::vector<std::string> marques_us;
  std::optional<std::string> rxcui;
  std::string date_verification;
  std::string libelle_delivrance;
  std::uint8_t delivrance = 0;
};

// The US medicines named in the question, in question order, each once.
std::vector<CorrespondanceTrouvee> trouver_correspondances_us(std::string_view question);
// The same over every term of a row (its generic and US brands too): the
// medicines a shown text names, for the answer's US equivalents.
std::vector<CorrespondanceTrouvee> trouver_equivalents_etats_unis(std::string_view texte);

// Glossary notes in glossary order, then, for an English question, the US
// medicine notes.
std::vector<std::string> notes_de_recherche(std::string_view question);

// The question followed by " (" the notes joined by "; " ")"; none without notes.
std::optional<std::string> question_avec_notes(std::string_view question,
                                               const std::vector<std::string>& notes);

// The system prompt of the rewrite: translation into English, or rewording
// of an English question in the manuals' vocabulary.
std::string_view consigne_reecriture(bool anglais);

// The line of the model's reply that stands for the question: its first
// line, trimmed, or the next non-empty one when the first is only a label
// ("Translation:"); the question itself for an empty reply.
std::string ligne_reecriture(std::string_view reponse, std::string_view question);

}  // namespace kavelo::moteur
