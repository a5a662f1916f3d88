#pragma once
// What the writing aids tell the language model: each aid's system prompt
// and user message, its token limit, and the aid's own texts. The language
// follows the household's territory, never the interface.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

enum class Aide { Reactions, PointSituation, Ecoute, Raccourcir, CompteRendu };

// English for the United States and the United Kingdom, French otherwise.
bool aide_en_anglais(Territoire territoire);

std::string_view prompt_aide(Aide aide, bool anglais);

// The heading line, a line of three double quotes, the data, and another
// such line; no final line feed.
std::string message_aide(Aide aide, bool anglais, std::string_view donnees);

// `caracteres`: code points of the data the limit is taken from (the lines
// block, the trimmed message or note); the reaction list has a fixed limit.
std::uint32_t limite_jetons_aide(Aide aide, std::size_t caracteres);

// The aids' own refusals.
inline constexpr std::size_t kMaxCaracteresMessage = 1200;
inline constexpr std::size_t kMaxCaracteresNote = 4000;
std::string texte_rien_a_resumer(Aide aide, bool anglais);  // situation report, listening report
std::string texte_message_vide(bool anglais);
std::string texte_message_trop_long(bool anglais, std::size_t caracteres);
std::string texte_note_vide(bool anglais);
std::string texte_note_trop_longue(bool anglais, std::size_t caracteres);
std::string texte_aucun_modele_redaction(bool anglais);
std::string texte_rien_redige(bool anglais);

}  // namespace kavelo::moteur
