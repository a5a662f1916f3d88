#include "coquille_page.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace kavelo::plateforme {

std::optional<std::vector<std::uint8_t>> lire_ressource(const TableRessources& table,
                                                        std::string_view chemin) {
  const auto it = std::lower_bound(table.entrees.begin(), table.entrees.end(), chemin,
                                   [](const EntreeRessource& e, std::string_view c) { return e.cle < c; });
  if (it == table.entrees.end() || it->cle != chemin) return std::nullopt;

  BrotliDecoderState* etat = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (etat == nullptr) return std::nullopt;
  std::vector<std::uint8_t> sortie;
  std::uint8_t tampon[65536];
  std::size_t disponible_entree = it->taille;
  const std::uint8_t* entree = it->contenu;
  BrotliDecoderResult resultat = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  while (resultat == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::size_t disponible_sortie = sizeof tampon;
    std::uint8_t* suivant = tampon;
    resultat = BrotliDecoderDecompressStream(etat, &disponible_entree, &entree, &disponible_sortie,
                                             &suivant, nullptr);
    sortie.insert(sortie.end(), tampon, suivant);
  }
  BrotliDecoderDestroyInstance(etat);
  if (resultat != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return sortie;
}

std::string_view type_contenu_page(std::string_view chemin) {
  const auto barre = chemin.rfind('/');
  const std::string_view nom = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
  const auto point = nom.rfind('.');
  if (point == std::string_view::npos || point == 0) return "application/octet-stream";
  const std::string_view ext = nom.substr(point + 1);
  struct Type {
    std::string_view extension, type;
  };
  static constexpr Type types[] = {
      {"html", "text/html"},         {"js", "text/javascript"},   {"mjs", "text/javascript"},
      {"css", "text/css"},           {"wasm", "application/wasm"}, {"svg", "image/svg+xml"},
      {"webp", "image/webp"},        {"png", "image/png"},         {"woff2", "font/woff2"},
      {"woff", "font/woff"},         {"json", "application/json"},
  };
  for (const auto& t : types) {
    if (t.extension == ext) return t.type;
  }
  return "application/octet-stream";
}

std::string PolitiqueContenu::texte(std::span<const std::string_view> scripts) const {
  std::string t;
  for (const auto& [directive, sources] : directives) {
    if (!t.empty()) t += "; ";
    t += directive;
    for (const auto& s : sources) {
      t += ' ';
      t += s;
    }
    if (directive == "script-src") {
      for (const auto& s : scripts) {
        t += ' ';
        t += s;
      }
    }
  }
  return t;
}

}  // namespace kavelo::plateforme
