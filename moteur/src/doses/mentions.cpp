#include "doses/mentions.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "motif_pcre.hpp"
#include "noms_dans_mots.hpp"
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
  // A text repeats its words: each distinct word is folded once.
  std::unordered_map<std::string_view, std::size_t> deja;
  for (const MotTexte& m : mots_et_positions(texte)) {
    a.debuts_mots.push_back(m.debut);
    const std::string_view mot = texte.substr(m.debut, m.fin - m.debut);
    const auto [it, nouveau] = deja.try_emplace(mot, formes.size());
    formes.push_back(nouveau ? normaliser_texte(mot) : formes[it->second]);
  }
  for (const auto& c : motif_fin_phrase().toutes(texte)) a.fins_phrases.push_back(c.fin);

  // The longest name starting at each word; between equals, the later one in
  // the list's order.
  std::vector<std::string_view> vues(formes.begin(), formes.end());
  std::vector<std::span<const std::string>> noms;
  std::vector<std::size_t> substance_du_nom;
  for (std::size_t s = 0; s < substances.size(); ++s)
    for (const std::vector<std::string>& nom : substances[s].noms) {
      noms.emplace_back(nom);
      substance_du_nom.push_back(s);
    }
  for (const NomDansMots& t : trouver_noms_dans_mots(vues, noms)) {
    MentionSubstance m;
    m.substance = substance_du_nom[t.nom];
    m.mot = t.mot;
    m.phrase = static_cast<std::size_t>(
        std::upper_bound(a.fins_phrases.begin(), a.fins_phrases.end(), a.debuts_mots[t.mot]) - a.fins_phrases.begin());
    for (std::size_t j = t.mot >= 3 ? t.mot - 3 : 0; j < t.mot; ++j)
      if (std::find(surdose.begin(), surdose.end(), formes[j]) != surdose.end()) m.apres_surdose = true;
    a.mentions.push_back(m);
  }
  return a;
}

}  // namespace kavelo::moteur
