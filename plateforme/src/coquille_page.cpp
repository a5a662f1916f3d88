#include "coquille_page.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <cctype>

namespace kavelo::plateforme {

namespace {

const EntreeRessource* trouver(const TableRessources& table, std::string_view chemin) {
  const auto it = std::lower_bound(table.entrees.begin(), table.entrees.end(), chemin,
                                   [](const EntreeRessource& e, std::string_view c) { return e.cle < c; });
  if (it == table.entrees.end() || it->cle != chemin) return nullptr;
  return &*it;
}

std::string_view sans_blancs(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

bool egal_sans_casse(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A weight of zero ("q=0", "q=0.0", "q=0.000") refuses the coding.
bool poids_nul(std::string_view parametres) {
  while (!parametres.empty()) {
    const auto fin = parametres.find(';');
    const std::string_view p = sans_blancs(parametres.substr(0, fin));
    parametres = fin == std::string_view::npos ? std::string_view{} : parametres.substr(fin + 1);
    const auto egal = p.find('=');
    if (egal == std::string_view::npos || !egal_sans_casse(sans_blancs(p.substr(0, egal)), "q")) continue;
    const std::string_view valeur = sans_blancs(p.substr(egal + 1));
    if (valeur.empty() || valeur.front() != '0') return false;
    return valeur.find_first_not_of("0.", 0) == std::string_view::npos;
  }
  return false;
}

}  // namespace

std::optional<std::span<const std::uint8_t>> ressource_compressee(const TableRessources& table,
                                                                  std::string_view chemin) {
  const EntreeRessource* e = trouver(table, chemin);
  if (e == nullptr) return std::nullopt;
  return std::span<const std::uint8_t>(e->contenu, e->taille);
}

bool accepte_brotli(std::string_view accept_encoding) {
  while (!accept_encoding.empty()) {
    const auto fin = accept_encoding.find(',');
    const std::string_view element = accept_encoding.substr(0, fin);
    accept_encoding = fin == std::string_view::npos ? std::string_view{} : accept_encoding.substr(fin + 1);
    const auto point_virgule = element.find(';');
    if (!egal_sans_casse(sans_blancs(element.substr(0, point_virgule)), "br")) continue;
    return point_virgule == std::string_view::npos || !poids_nul(element.substr(point_virgule + 1));
  }
  return false;
}

std::string_view cache_page(std::string_view chemin) {
  // The build names its files "/assets/<name>-<8-character hash>.<ext>".
  constexpr std::string_view dossier = "/assets/";
  if (chemin.starts_with(dossier)) {
    const std::string_view nom = chemin.substr(dossier.size());
    const auto point = nom.rfind('.');
    constexpr std::size_t n = 8;
    const auto empreinte = [&] {
      for (std::size_t i = point - n; i < point; ++i) {
        const unsigned char c = static_cast<unsigned char>(nom[i]);
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
      }
      return true;
    };
    if (point != std::string_view::npos && point > n && nom[point - n - 1] == '-' &&
        nom.find('/') == std::string_view::npos && empreinte()) {
      return "public, max-age=31536000, immutable";
    }
  }
  return "no-cache";
}

std::optional<std::vector<std::uint8_t>> lire_ressource(const TableRessources& table,
                                                        std::string_view chemin) {
  const EntreeRessource* it = trouver(table, chemin);
  if (it == nullptr) return std::nullopt;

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
      {"woff", "font/woff"},         {"json", "application/json"},  {"pbf", "application/x-protobuf"},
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
