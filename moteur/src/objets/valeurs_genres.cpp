#include "objets/valeurs_genres.hpp"

#include <unordered_map>

namespace kavelo::moteur::objets {

const ValeursGenre* valeurs_genre(std::string_view genre) {
  // Asked once per object for thousands of objects: the table is indexed
  // once; the first entry of a genre wins, as a scan in order would.
  static const auto index = [] {
    std::unordered_map<std::string_view, const ValeursGenre*> i;
    for (const ValeursGenre& v : valeurs_genres()) i.try_emplace(v.genre, &v);
    return i;
  }();
  const auto it = index.find(genre);
  return it == index.end() ? nullptr : it->second;
}

const FormatGenre* format_du_genre(const ValeursGenre& valeurs, std::string_view cle) {
  for (const FormatGenre& f : valeurs.formats) {
    if (f.cle == cle) return &f;
  }
  return nullptr;
}

}  // namespace kavelo::moteur::objets
