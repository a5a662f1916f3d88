#include "doses/mentions.hpp"

#include <algorithm>
#include <array>

#include "bibliotheque/motif.hpp"
#include "texte_normalise.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::array<std::string_view, 14> kSurdose{"surdose",   "surdosage", "trop",           "exces",
                                                    "intoxication", "empoisonnement", "overdose", "poisoning",
                                                    "overdoses", "overdosed", "too",  "excess",
                                                    "toxic",     "toxicity"};

const Motif& motif_mot() {
  static const Motif m(R"([\p{L}\p{N}]+)");
  return m;
}

const Motif& motif_fin_phrase() {
  static const Motif m("[.!?](?:\\s|$)|[;•·\\n]");
  return m;
}

}  // namespace

std::span<const std::string_view> mots_surdose(Territoire territoire) {
  if (territoire == Territoire::France) return std::span<const std::string_view>(kSurdose).first(8);
  return kSurdose;
}

std::vector<MotTexte> mots_et_positions(std::string_view texte) {
  std::vector<MotTexte> mots;
  for (const auto& c : motif_mot().toutes(texte)) mots.push_back({c.debut, c.fin});
  return mots;
}

AnalyseTexte analyser_texte(std::string_view texte, std::span<const SubstanceConnue> substances,
                            std::span<const std::string_view> surdose) {
  AnalyseTexte a;
  std::vector<std::string> formes;
  for (const MotTexte& m : mots_et_positions(texte)) {
    a.debuts_mots.push_back(m.debut);
    formes.push_back(normaliser_texte(texte.substr(m.debut, m.fin - m.debut)));
  }
  for (const auto& c : motif_fin_phrase().toutes(texte)) a.fins_phrases.push_back(c.fin);

  std::size_t i = 0;
  while (i < formes.size()) {
    std::size_t meilleure = 0;
    std::size_t longueur = 0;
    bool trouve = false;
    for (std::size_t s = 0; s < substances.size(); ++s) {
      for (const std::vector<std::string>& nom : substances[s].noms) {
        if (nom.empty() || nom.size() > formes.size() - i) continue;
        if (!std::equal(nom.begin(), nom.end(), formes.begin() + static_cast<std::ptrdiff_t>(i))) continue;
        // The longest name wins; between equals, the later one.
        if (!trouve || nom.size() >= longueur) {
          meilleure = s;
          longueur = nom.size();
          trouve = true;
        }
      }
    }
    if (!trouve) {
      ++i;
      continue;
    }
    MentionSubstance m;
    m.substance = meilleure;
    m.mot = i;
    m.phrase = static_cast<std::size_t>(
        std::upper_bound(a.fins_phrases.begin(), a.fins_phrases.end(), a.debuts_mots[i]) - a.fins_phrases.begin());
    for (std::size_t j = i >= 3 ? i - 3 : 0; j < i; ++j)
      if (std::find(surdose.begin(), surdose.end(), formes[j]) != surdose.end()) m.apres_surdose = true;
    a.mentions.push_back(m);
    i += longueur;
  }
  return a;
}

}  // namespace kavelo::moteur
