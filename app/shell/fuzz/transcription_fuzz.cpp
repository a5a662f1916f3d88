// The speech tool's output as the dictation reads it: its lines cleaned
// (subtitle credits, bracketed noises), then runs of repeated words kept
// once. The result is checked against the plain search it must equal on a
// text of a few hundred words, and must never grow the text; any crash,
// sanitizer report or slow input (the search once took cubic time) is a
// finding.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "saisie_vocale/transcription.hpp"
#include "texte_unicode.hpp"

namespace {

using namespace kavelo;

[[noreturn]] void constat(const char* texte, std::string_view entree) {
  std::fprintf(stderr, "transcription_fuzz: %s\n%.*s\n", texte, static_cast<int>(std::min<std::size_t>(entree.size(), 400)),
               entree.data());
  std::abort();
}

// The search as first written: every block length tried at every word,
// blocks compared word by word. Exact, and cubic in the worst case.
std::string repetitions_de_reference(std::string_view texte, const std::vector<std::string>& cles) {
  const std::vector<std::string_view> mots = couper_blancs(texte);
  const std::size_t n = mots.size();
  std::vector<std::string_view> gardes;
  std::size_t p = 0;
  while (p < n) {
    const std::size_t r = n - p;
    std::size_t longueur = 0, copies = 0;
    for (std::size_t l = 1; l <= r / 2; ++l) {
      std::size_t k = 1;
      while (p + (k + 1) * l <= n &&
             std::equal(cles.begin() + static_cast<std::ptrdiff_t>(p), cles.begin() + static_cast<std::ptrdiff_t>(p + l),
                        cles.begin() + static_cast<std::ptrdiff_t>(p + k * l)))
        ++k;
      if ((l <= 3 && k >= 3) || (l >= 4 && k >= 2)) {
        longueur = l;
        copies = k;
        break;
      }
    }
    if (longueur == 0) {
      gardes.push_back(mots[p]);
      ++p;
      continue;
    }
    if (longueur <= 2 && p == 0 && copies * longueur == n) return {};
    for (std::size_t i = 0; i < longueur; ++i) gardes.push_back(mots[p + i]);
    p += copies * longueur;
  }
  std::string sortie;
  for (std::string_view m : gardes) {
    if (!sortie.empty()) sortie += ' ';
    sortie.append(m);
  }
  return sortie;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
  const std::string texte = app::nettoyer_lignes(entree);
  if (texte.size() > entree.size()) constat("cleaning grew the text", entree);
  const std::string sans = app::retirer_repetitions(texte);
  if (sans.size() > texte.size()) constat("removing repetitions grew the text", entree);
  if (app::retirer_repetitions(entree).size() > entree.size()) constat("removing repetitions grew the raw text", entree);
  const std::vector<std::string_view> mots = couper_blancs(texte);
  if (mots.size() <= 400) {
    std::vector<std::string> cles;
    for (std::string_view m : mots) cles.push_back(app::cle_mot(m));
    if (sans != repetitions_de_reference(texte, cles)) constat("differs from the plain search", entree);
  }
  return 0;
}
