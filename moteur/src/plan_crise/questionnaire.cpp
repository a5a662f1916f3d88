#include "plan_crise/questionnaire.hpp"
#include "texte_borne.hpp"

#include <array>
#include <map>

#include "base/colonnes.hpp"
#include "lieux/liste_habitations.hpp"
#include "plan_crise/contenu_plans.hpp"
#include "preparation/revue_habitation.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

ThemeQuestion theme_depuis_nom(std::string_view nom) {
  if (nom == "lieux") return ThemeQuestion::Lieux;
  if (nom == "parcours") return ThemeQuestion::Parcours;
  return ThemeQuestion::Moyens;
}

using TablesQuestions = std::array<std::vector<QuestionPlan>, 3>;

std::vector<QuestionPlan> construire_questions(Territoire territoire, std::vector<LigneContenuPlan> lignes) {
  std::vector<QuestionPlan> questions;
  for (auto& l : lignes) {
    if (l.territoire != territoire) continue;
    questions.push_back({source_guide(catalogue_preparation(territoire), l.page),
                         std::move(l.scenario), std::move(l.cle), std::move(l.texte),
                         theme_depuis_nom(l.theme), l.origine});
  }
  return questions;
}

Resultat<TablesQuestions> lire_questions(std::string_view texte) {
  auto lignes = lire_contenu_questions(texte);
  if (!lignes) return echec(lignes.error());
  if (lignes->empty()) return echec(Erreur("aucune question"));
  return TablesQuestions{construire_questions(Territoire::France, *lignes),
                         construire_questions(Territoire::EtatsUnis, *lignes),
                         construire_questions(Territoire::RoyaumeUni, *lignes)};
}

const TableIntegree<TablesQuestions>& table_questions() {
  static const TableIntegree<TablesQuestions> table("plan_crise/questions.tsv",
                                                    contenu_questions_plan(), lire_questions);
  return table;
}

Refus refus_question_inconnue(std::string_view scenario, std::string_view cle) {
  const std::string quoi = std::string(scenario) + "/" + std::string(cle);
  return {"Question inconnue : " + quoi, "Unknown question: " + quoi};
}

}  // namespace

std::string_view nom_theme(ThemeQuestion theme) {
  switch (theme) {
    case ThemeQuestion::Lieux:
      return "lieux";
    case ThemeQuestion::Parcours:
      return "parcours";
    case ThemeQuestion::Moyens:
      break;
  }
  return "moyens";
}

const TableIntegreeBase& table_questions_plan() {
  return table_questions();
}

Resultat<std::span<const QuestionPlan>> questionnaire_plan(Territoire territoire) {
  const auto tables = table_questions().acces();
  if (!tables) return echec(tables.error());
  return std::span<const QuestionPlan>((**tables)[static_cast<std::size_t>(territoire)]);
}

Resultat<std::vector<ReponsePlan>> questions_plan_crise(Base& base, std::int64_t habitation_id,
                                                        std::string_view scenario) {
  auto requete = base.preparer(
      "SELECT cle, reponse FROM plans_crise_reponses WHERE habitation_id = ?1 AND scenario = ?2");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, habitation_id).lier(2, scenario);
  std::map<std::string, std::string, std::less<>> stockees;
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    std::string cle, reponse;
    KAVELO_LIRE(cle, colonnes::texte(r, 0));
    KAVELO_LIRE(reponse, colonnes::texte(r, 1));
    stockees.emplace(std::move(cle), std::move(reponse));
    return {};
  }));
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));

  std::span<const QuestionPlan> questions;
  KAVELO_LIRE(questions, questionnaire_plan(territoire));
  std::vector<ReponsePlan> reponses;
  for (const QuestionPlan& q : questions) {
    if (q.scenario != scenario) continue;
    const auto trouvee = stockees.find(q.cle);
    reponses.push_back({q, trouvee == stockees.end() ? std::string() : trouvee->second});
  }
  return reponses;
}

Resultat<void> repondre_plan_crise(Base& base, std::int64_t habitation_id,
                                   std::string_view scenario, std::string_view cle,
                                   std::string_view reponse) {
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  std::span<const QuestionPlan> questions;
  KAVELO_LIRE(questions, questionnaire_plan(territoire));
  bool connue = false;
  for (const QuestionPlan& q : questions) {
    if (q.scenario == scenario && q.cle == cle) {
      connue = true;
      break;
    }
  }
  if (!connue) return echec(refus_question_inconnue(scenario, cle));
  if (auto lieu = lire_habitation(base, habitation_id); !lieu) {
    return echec(std::move(lieu.error()));
  }

  std::string texte;
  KAVELO_LIRE(texte, texte_borne(reponse, kTexteNote, "Réponse", "Answer"));
  auto requete = base.preparer(
      texte.empty() ? "DELETE FROM plans_crise_reponses WHERE habitation_id = ?1 AND scenario = ?2 "
                      "AND cle = ?3"
                    : "INSERT INTO plans_crise_reponses (habitation_id, scenario, cle, reponse) "
                      "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (habitation_id, scenario, cle) "
                      "DO UPDATE SET reponse = excluded.reponse");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, habitation_id).lier(2, scenario).lier(3, cle);
  if (!texte.empty()) requete->lier(4, texte);
  return requete->executer();
}

void ecrire_json_reponse_plan(EcrivainJson& json, const ReponsePlan& r) {
  json.debut_objet();
  json.champ("scenario", r.question.scenario);
  json.champ("cle", r.question.cle);
  json.champ("theme", nom_theme(r.question.theme));
  json.champ("texte", r.question.texte);
  ecrire_champ_json_source(json, r.question.source);
  json.champ("origine", code_origine_contenu(r.question.origine));
  json.champ("reponse", r.reponse);
  json.fin_objet();
}

}  // namespace kavelo::moteur
