#pragma once
// Where a text names known substances: its words, its sentences and each
// mention, with whether an overdose word stands just before it.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "doses/substances.hpp"

namespace kavelo::moteur {

struct MentionSubstance {
  std::size_t substance = 0;  // index in the substance list given
  std::size_t mot = 0;        // index of its first word
  std::size_t phrase = 0;
  bool apres_surdose = false;  // an overdose word among the three words before
};

struct AnalyseTexte {
  std::vector<std::size_t> debuts_mots;  // byte offsets, ascending
  std::vector<std::size_t> fins_phrases;  // just after each delimiter
  std::vector<MentionSubstance> mentions;
};

// The overdose words of the territory (normalised): 8 for France, 14 otherwise.
std::span<const std::string_view> mots_surdose(Territoire territoire);

AnalyseTexte analyser_texte(std::string_view texte, std::span<const SubstanceConnue> substances,
                            std::span<const std::string_view> mots_surdose);

// The words of a text ([\p{L}\p{N}]+) with their byte offsets.
struct MotTexte {
  std::size_t debut = 0;
  std::size_t fin = 0;
};
std::vector<MotTexte> mots_et_positions(std::string_view texte);

}  // namespace kavelo::moteur
