#pragma once
// Checks of what the language model wrote: the excerpts it cites, the numbers
// that no source carries, whether it refused, and the preview with its
// figures masked until they are checked.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bibliotheque/passage.hpp"
#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

struct NombreTrouve {
  std::vector<std::string> lectures;  // canonical texts, never empty
  std::optional<std::size_t> fin;     // just after the digits; none for a word
};

// The excerpt numbers 1..n that the text cites, ascending, each once.
std::vector<std::uint64_t> numeros_cites(std::string_view texte, std::uint64_t n);

// Numbers of the answer that neither the question, nor a passage, nor the
// territory's emergency numbers carry; sorted, each once.
std::vector<std::string> verifier_nombres_reponse(std::string_view texte, std::string_view question,
                                                  std::span<const Passage> passages, Territoire territoire);

bool reponse_est_un_refus(std::string_view texte, Territoire territoire);

std::string enlever_citations_et_numerotation(std::string_view texte);

// Digit numbers first, in text order, then number words.
std::vector<NombreTrouve> relever_nombres(std::string_view texte);

// Every reading of every number of the text, sorted bytewise, each once.
std::vector<std::string> nombres_du_texte(std::string_view texte);

// Each figure replaced by "…"; complete citations kept.
std::string masquer_chiffres_apercu(std::string_view texte);

}  // namespace kavelo::moteur
