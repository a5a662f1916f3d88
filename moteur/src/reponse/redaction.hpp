#pragma once
// The two chat messages of an answer (the territory's system prompt and the
// user message with the numbered excerpts and their notes), and the checks
// of the finished text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bibliotheque/passage.hpp"
#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

std::string_view prompt_systeme(Territoire territoire);

// "Je n'ai pas de source…" for France, the English sentence elsewhere.
std::string_view texte_sans_source(Territoire territoire);

// The user message. `poids_fiche` says that a household sheet goes with the
// question and gives people's weights; `termes` are the question's words in
// the manuals' terms (English-speaking territories only).
std::string message_utilisateur(std::string_view question, std::span<const Passage> passages, Territoire territoire,
                                bool poids_fiche, std::span<const std::string> termes);

struct ReponseGeneree {
  std::uint64_t duree_ms = 0;
  std::string question;
  std::string texte;
  std::vector<Passage> passages;
  std::vector<std::uint64_t> cites;
  std::vector<std::string> nombres_non_sources;
  std::vector<std::string> doses_non_sourcees;
  bool refus = false;
};

// Fills `cites`, the two lists and `refus` from `texte`, `question` and `passages`.
void verifier_reponse_generee(ReponseGeneree& reponse, Territoire territoire);

}  // namespace kavelo::moteur
