#pragma once
// Where the documents shown with an answer disagree on a figure: the doses
// of the substances the question names, and the boiling time of drinking
// water, read from each excerpt as an interval and compared by document.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bibliotheque/passage.hpp"
#include "calendrier/territoire.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct ValeurLue {
  std::string sujet;
  std::string extrait;
  const Passage* passage = nullptr;  // owned by the caller
  std::uint64_t numero = 0;          // 1-based
  double minimum = 0;
  double maximum = 0;
};

struct VersionEcart {
  std::string document_id;
  std::string titre;
  std::optional<std::int32_t> annee;
  std::vector<std::string> valeurs;
  std::vector<std::uint64_t> passages;
};

struct Ecart {
  std::string sujet;
  std::vector<VersionEcart> versions;
};

Json ecart_json(const Ecart& e);

// `numeros` are the 1-based numbers of the passages to read, in order.
std::vector<ValeurLue> lire_valeurs_extraits(Territoire territoire, std::string_view question,
                                             std::span<const Passage> passages,
                                             std::span<const std::uint64_t> numeros);

std::vector<Ecart> relever_ecarts(Territoire territoire, std::string_view question, std::span<const Passage> passages,
                                  std::span<const std::uint64_t> numeros);

// One figure: digits (with a decimal comma or point, groups of three) or a number word.
std::optional<double> lire_nombre(std::string_view texte);

}  // namespace kavelo::moteur
