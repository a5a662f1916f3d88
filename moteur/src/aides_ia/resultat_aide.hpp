#pragma once
// The answer of a writing aid, the timestamped lines that the page hands
// over and the block the model reads of them, and the comparison of the
// numbers of the data with those of the written text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"

namespace kavelo::moteur {

struct ResultatAide {
  std::string texte;
  std::vector<std::string> nombres_ajoutes;
  std::vector<std::string> nombres_perdus;
  std::uint64_t lignes_ignorees = 0;
};
// The four members in this order.
void to_json(Json& json, const ResultatAide& resultat);
std::string ecrire_resultat_aide(const ResultatAide& resultat);

struct LigneDatee {
  std::string heure;
  std::string texte;
};
// An object with `heure` and `texte`, or an array of those two strings.
void from_json(const Json& json, LigneDatee& ligne);

inline constexpr std::size_t kMaxCaracteresBloc = 6000;

struct BlocLignes {
  std::string texte;               // "[heure] texte" lines, oldest first
  std::uint64_t lignes_ignorees = 0;  // non-empty lines the size left out
};

// The newest non-empty lines that fit in 6000 characters (each counting one
// more for its line feed); the newest one is always taken.
BlocLignes bloc_lignes_datees(const std::vector<LigneDatee>& lignes);

struct NombresCompares {
  std::vector<std::string> ajoutes;  // in the written text only
  std::vector<std::string> perdus;   // in the source only
};
NombresCompares comparer_nombres(std::string_view source, std::string_view ecrit);

}  // namespace kavelo::moteur
