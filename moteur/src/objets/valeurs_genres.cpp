#include "objets/valeurs_genres.hpp"

namespace kavelo::moteur::objets {

const ValeursGenre* valeurs_genre(std::string_view genre) {
  for (const ValeursGenre& v : valeurs_genres()) {
    if (v.genre == genre) return &v;
  }
  return nullptr;
}

const FormatGenre* format_du_genre(const ValeursGenre& valeurs, std::string_view cle) {
  for (const FormatGenre& f : valeurs.formats) {
    if (f.cle == cle) return &f;
  }
  return nullptr;
}

}  // namespace kavelo::moteur::objets
