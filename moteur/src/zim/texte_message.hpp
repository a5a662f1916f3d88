#pragma once
// Messages with their values in place of each "{}", in order (this
// compiler's library has no std::format).

#include <string>
#include <string_view>
#include <type_traits>

namespace kavelo::moteur {

namespace detail {
inline std::string en_texte(std::string_view v) { return std::string(v); }
inline std::string en_texte(const std::string& v) { return v; }
inline std::string en_texte(const char* v) { return v; }
template <class T>
  requires std::is_arithmetic_v<T>
std::string en_texte(T v) {
  return std::to_string(v);
}
}  // namespace detail

template <class... A>
std::string composer_message(std::string_view modele, const A&... valeurs) {
  std::string sortie;
  auto suivant = [&](const std::string& v) {
    const auto place = modele.find("{}");
    sortie.append(modele.substr(0, place));
    if (place == std::string_view::npos) {
      modele = {};
      return;
    }
    sortie += v;
    modele.remove_prefix(place + 2);
  };
  (suivant(detail::en_texte(valeurs)), ...);
  sortie.append(modele);
  return sortie;
}

}  // namespace kavelo::moteur
