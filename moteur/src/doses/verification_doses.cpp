#include "doses/verification_doses.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "motif_pcre.hpp"
#include "doses/mentions.hpp"
#include "doses/quantites.hpp"
#include "doses/substances.hpp"
#include "texte_unicode.hpp"
#include "verification/verification.hpp"

namespace kavelo::moteur {

struct MotifsDoses {
  explicit MotifsDoses(Territoire territoire)
      : dose("(?i)(" + motif_quantite_texte() + ")" + kEtendue + "(" + motif_quantite_texte() + "))?\\s*(" +
             motif_unites_texte(territoire) + ")\\b"),
        dose_extrait("(?i)(" + motif_quantite_texte() + "|\\b(?:un|une|one)\\b)" + kEtendue + "(" +
                     motif_quantite_texte() + "))?\\s*(" + motif_unites_texte(territoire) + ")\\b"),
        dose_teneur("(?i)(" + motif_quantite_texte() + "|\\b(?:un|une|one)\\b)" + kEtendue + "(" +
                    motif_quantite_texte() + "))?\\s+(?:" + motif_chiffres_texte() +
                    ")\\s*(?:mg|µg|μg|mcg|g)\\s+(" + motif_unites_texte(territoire) + ")\\b") {}
  static constexpr const char* kEtendue = "(?:(?:\\s*[-–]\\s*|\\s+(?:à|ou|to|or|et|and)\\s+)";
  Motif dose;
  Motif dose_extrait;
  Motif dose_teneur;
};

const MotifsDoses& motifs_doses(Territoire territoire) {
  static const MotifsDoses fr(Territoire::France);
  static const MotifsDoses en(Territoire::EtatsUnis);
  return territoire == Territoire::France ? fr : en;
}

namespace {

struct DoseRelevee {
  std::vector<std::string> lectures;
  std::string unite;
  bool par_kg = false;
  bool par_jour = false;
  std::size_t position = 0;
};

struct ExtraitDoses {
  AnalyseTexte analyse;
  std::vector<DoseRelevee> doses;
  bool fiche = false;
};

// A match right after ".", "/", "," or the fraction slash is part of a larger figure.
bool precede_par_separateur(std::string_view texte, std::size_t debut) {
  if (debut == 0) return false;
  const char c = texte[debut - 1];
  if (c == '.' || c == '/' || c == ',') return true;
  return debut >= 3 && texte.substr(debut - 3, 3) == "\u2044";
}

std::vector<Motif::Correspondance> correspondances(const Motif& motif, std::string_view texte) {
  std::vector<Motif::Correspondance> sortie;
  for (auto& c : motif.toutes(texte))
    if (!precede_par_separateur(texte, c.debut)) sortie.push_back(std::move(c));
  return sortie;
}

std::vector<DoseRelevee> lire_doses(const Motif::Correspondance& c, std::string_view texte, bool fractions) {
  const std::string unite = unite_canonique(c.groupe(texte, 3));
  const ParKgParJour pkj = lire_par_kg_par_jour(texte.substr(c.fin));
  std::vector<DoseRelevee> doses;
  for (std::size_t g : {1u, 2u}) {
    if (!c.a_groupe(g)) continue;
    auto lectures = lectures_nombre(c.groupe(texte, g));
    if (fractions) lectures = ajouter_fractions(std::move(lectures));
    doses.push_back({std::move(lectures), unite, pkj.par_kg, pkj.par_jour, c.groupes[g - 1]->first});
  }
  return doses;
}

bool lecture_commune(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::any_of(a.begin(), a.end(), [&](const std::string& l) { return std::find(b.begin(), b.end(), l) != b.end(); });
}

// Same unit, same per-kilogram flag, per day only if the answer's dose is.
bool compatible(const DoseRelevee& source, const std::string& unite, bool par_kg, bool par_jour) {
  return source.unite == unite && source.par_kg == par_kg && (!source.par_jour || par_jour);
}

std::size_t distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

}  // namespace

std::vector<std::string> verifier_doses(Territoire territoire, std::string_view reponse, std::string_view question,
                                        std::span<const Passage> cites) {
  const std::vector<SubstanceConnue>& substances = substances_du_territoire(territoire);
  const auto surdose = mots_surdose(territoire);
  const MotifsDoses& motifs = motifs_doses(territoire);
  const std::string nettoye = enlever_citations_et_numerotation(reponse);
  const AnalyseTexte analyse = analyser_texte(nettoye, substances, surdose);
  const AnalyseTexte analyse_question = analyser_texte(question, substances, surdose);

  std::vector<std::size_t> substances_question;
  for (const MentionSubstance& m : analyse_question.mentions) substances_question.push_back(m.substance);
  std::sort(substances_question.begin(), substances_question.end());
  substances_question.erase(std::unique(substances_question.begin(), substances_question.end()),
                            substances_question.end());

  std::vector<DoseRelevee> doses_question;
  for (const auto& c : correspondances(motifs.dose, question))
    for (DoseRelevee& d : lire_doses(c, question, false)) doses_question.push_back(std::move(d));

  std::vector<ExtraitDoses> extraits;
  for (const Passage& p : cites) {
    const bool fiche = p.document_id == "foyer";
    // The United Kingdom's answers give no dose: no library excerpt vouches for one.
    if (territoire == Territoire::RoyaumeUni && !fiche) continue;
    ExtraitDoses e;
    e.fiche = fiche;
    e.analyse = analyser_texte(p.texte, substances, surdose);
    for (const Motif* m : {&motifs.dose_extrait, &motifs.dose_teneur})
      for (const auto& c : correspondances(*m, p.texte))
        for (DoseRelevee& d : lire_doses(c, p.texte, true)) e.doses.push_back(std::move(d));
    extraits.push_back(std::move(e));
  }

  std::vector<std::string> rapport;
  const std::string_view texte = nettoye;
  for (const auto& c : correspondances(motifs.dose, texte)) {
    if (quantite_de_vehicule(texte.substr(c.fin))) continue;
    const auto mot = static_cast<std::size_t>(
        std::lower_bound(analyse.debuts_mots.begin(), analyse.debuts_mots.end(), c.debut) - analyse.debuts_mots.begin());
    const auto phrase = static_cast<std::size_t>(
        std::upper_bound(analyse.fins_phrases.begin(), analyse.fins_phrases.end(), c.debut) -
        analyse.fins_phrases.begin());

    std::vector<std::size_t> liees;
    const MentionSubstance* proche = nullptr;
    for (const MentionSubstance& m : analyse.mentions) {
      if (m.phrase != phrase) continue;
      if (proche == nullptr) {
        proche = &m;
        continue;
      }
      const std::size_t dm = distance(m.mot, mot);
      const std::size_t dp = distance(proche->mot, mot);
      // Nearer wins; at equal distance one before the dose wins over one after.
      if (dm < dp || (dm == dp && m.mot <= mot && proche->mot > mot)) proche = &m;
    }
    if (proche) {
      liees.push_back(proche->substance);
    } else {
      const MentionSubstance* avant = nullptr;
      for (const MentionSubstance& m : analyse.mentions)
        if (m.mot < mot) avant = &m;
      if (avant && mot - avant->mot <= 60)
        liees.push_back(avant->substance);
      else
        liees = substances_question;
    }

    const std::string unite = unite_canonique(c.groupe(texte, 3));
    const ParKgParJour pkj = lire_par_kg_par_jour(texte.substr(c.fin));
    bool signale = false;
    for (std::size_t g : {1u, 2u}) {
      if (!c.a_groupe(g) || signale) continue;
      auto lectures = lectures_nombre(c.groupe(texte, g));
      const bool repete = std::any_of(doses_question.begin(), doses_question.end(), [&](const DoseRelevee& q) {
        return compatible(q, unite, pkj.par_kg, pkj.par_jour) && lecture_commune(lectures, q.lectures);
      });
      if (repete) continue;
      lectures = ajouter_fractions(std::move(lectures));
      bool accepte = false;
      for (const ExtraitDoses& e : extraits) {
        // The household sheet vouches only for quantities tied to no substance.
        if (e.fiche && !liees.empty()) continue;
        for (const DoseRelevee& d : e.doses) {
          if (!compatible(d, unite, pkj.par_kg, pkj.par_jour) || !lecture_commune(lectures, d.lectures)) continue;
          if (liees.empty()) {
            accepte = true;
            break;
          }
          const auto du_texte = substances_de_la_dose(e.analyse, d.position);
          if (std::any_of(du_texte.begin(), du_texte.end(), [&](std::size_t s) {
                return std::find(liees.begin(), liees.end(), s) != liees.end();
              })) {
            accepte = true;
            break;
          }
        }
        if (accepte) break;
      }
      if (accepte) continue;
      std::string ligne = resserrer_blancs(texte.substr(c.debut, c.fin - c.debut));
      if (!liees.empty()) {
        ligne += " (";
        for (std::size_t k = 0; k < liees.size(); ++k) {
          if (k > 0) ligne += ", ";
          ligne += substances[liees[k]].nom_affiche;
        }
        ligne += ")";
      }
      if (std::find(rapport.begin(), rapport.end(), ligne) == rapport.end()) rapport.push_back(std::move(ligne));
      signale = true;
    }
  }
  return rapport;
}

}  // namespace kavelo::moteur
