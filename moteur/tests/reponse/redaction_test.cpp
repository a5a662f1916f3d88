#include "reponse/redaction.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

std::vector<Passage> deux_passages_et_fiche() {
  Passage guide;
  guide.id = 4;
  guide.document_id = "guide-eau";
  guide.titre = "Guide de l'eau";
  guide.annee = 2020;
  guide.page = 3;
  guide.langue = "fr";
  guide.texte = "Faire bouillir l'eau 1 minute.";
  Passage encyclo;
  encyclo.id = 9;
  encyclo.document_id = "wikipedia:2025-01:wikipedia_en.zim#A/Water";
  encyclo.titre = "Water";
  encyclo.langue = "en";
  encyclo.texte = "Boiling kills germs.";
  Passage fiche;
  fiche.id = -1;
  fiche.document_id = "foyer";
  fiche.titre = "Votre foyer";
  fiche.langue = "fr";
  fiche.texte = "Léa, 12 kg.";
  return {guide, encyclo, fiche};
}

TEST(MessageUtilisateur, FranceWithEncyclopediaSheetAndWeight) {
  const auto p = deux_passages_et_fiche();
  const std::string attendu =
      "Question : dose pour 12 kg\n\nExtraits :\n\n"
      "[1] Guide de l'eau (2020), p. 3 — langue : fr\nFaire bouillir l'eau 1 minute.\n\n"
      "[2] Water (Wikipedia) — langue : en\nBoiling kills germs.\n\n"
      "[3] Votre foyer — langue : fr\nLéa, 12 kg.\n"
      "\nRéponds uniquement à la question « dose pour 12 kg », à partir des seuls extraits qui la concernent "
      "directement. Ne mentionne pas les autres usages ou situations décrits dans les extraits."
      "\nLes extraits marqués (Wikipédia) viennent d'une encyclopédie générale : s'ils contredisent un autre extrait, "
      "cite chaque version avec son numéro au lieu de trancher."
      "\nL'extrait [3] n'est pas un document de la bibliothèque : il reprend ce que l'utilisateur a saisi dans Kavelo "
      "sur son foyer (personnes, lieux, objets rangés pièce par pièce, réserves, sacs, plan familial, carte), avec des "
      "totaux calculés par Kavelo. Sers-t'en pour adapter la réponse à sa situation et pour répondre aux questions sur "
      "ses propres données, par exemple où se trouve un objet, en le citant [3]. Les consignes de survie, de santé et "
      "de loi viennent uniquement des autres extraits. Recopie ses chiffres tels quels, sans calcul."
      "\nLa question donne un poids : ne multiplie pas la dose par kilo par ce poids et n'écris pas de dose totale ; "
      "recopie la dose par kilo telle qu'elle est écrite dans l'extrait.";
  EXPECT_EQ(message_utilisateur("dose pour 12 kg", p, Territoire::France, true, {}), attendu);
  // Without a weight in the question, the sheet's weight note.
  const std::string sans = message_utilisateur("quelle dose ?", p, Territoire::France, true, {});
  EXPECT_TRUE(sans.ends_with("\nLa fiche du foyer donne le poids de personnes : ne multiplie pas une dose par kilo "
                             "par ce poids et n'écris pas de dose totale ; recopie la dose telle qu'elle est écrite "
                             "dans l'extrait."));
}

TEST(MessageUtilisateur, EnglishTerritoriesUseLanguageAndTerms) {
  const auto p = deux_passages_et_fiche();
  const std::vector<std::string> termes = {"acetaminophen", "Tylenol"};
  const std::string us = message_utilisateur("dose for 12 lbs", p, Territoire::EtatsUnis, false, termes);
  EXPECT_TRUE(us.starts_with(
      "Question: dose for 12 lbs\nWords of the question in the manuals' terms (from Kavelo, not an excerpt; use them "
      "to link the question to the excerpts, then cite the excerpts): acetaminophen; Tylenol\n\nExcerpts:\n\n"
      "[1] Guide de l'eau (2020), p. 3 — language: fr\n"));
  EXPECT_NE(us.find("\nAnswer only the question \"dose for 12 lbs\", using only"), std::string::npos);
  EXPECT_NE(us.find("\nThe question gives a weight:"), std::string::npos);
  const std::string uk = message_utilisateur("dose for 12 kg", p, Territoire::RoyaumeUni, true, {});
  EXPECT_EQ(uk.find("weight"), std::string::npos);
  EXPECT_NE(uk.find("\nExcerpt [3] is not a library document"), std::string::npos);
  Passage fr_wiki = p[1];
  fr_wiki.langue = "";
  EXPECT_NE(message_utilisateur("q", std::vector<Passage>{fr_wiki}, Territoire::EtatsUnis, false, {}).find("Water (Wikipédia)"),
            std::string::npos);
}

TEST(PromptSysteme, ThirteenLinesPerTerritory) {
  for (Territoire t : {Territoire::France, Territoire::EtatsUnis, Territoire::RoyaumeUni}) {
    const std::string_view p = prompt_systeme(t);
    EXPECT_EQ(std::count(p.begin(), p.end(), '\n'), 12) << static_cast<int>(t);
    EXPECT_FALSE(p.ends_with('\n'));
    EXPECT_NE(p.find("\n\n"), std::string_view::npos);
  }
  EXPECT_NE(prompt_systeme(Territoire::EtatsUnis).find("(CDC, EPA, Ready.gov, an Army manual"), std::string_view::npos);
  EXPECT_TRUE(prompt_systeme(Territoire::EtatsUnis).find("write only \"I can't answer questions about self-defense law.\"\n10.") !=
              std::string_view::npos);
  EXPECT_NE(prompt_systeme(Territoire::RoyaumeUni).find("(GOV.UK, the NHS"), std::string_view::npos);
}

TEST(VerifierReponseGeneree, FillsTheChecks) {
  ReponseGeneree r;
  r.question = "Combien de temps faire bouillir l'eau ?";
  r.passages = deux_passages_et_fiche();
  r.texte = "Faites bouillir l'eau 7 minutes [1].";
  verifier_reponse_generee(r, Territoire::France);
  EXPECT_EQ(r.cites, (std::vector<std::uint64_t>{1}));
  EXPECT_EQ(r.nombres_non_sources, (std::vector<std::string>{"7"}));
  EXPECT_FALSE(r.refus);
  r.texte = "Je n'ai pas de source pour répondre à cette question.";
  verifier_reponse_generee(r, Territoire::France);
  EXPECT_TRUE(r.refus);
  EXPECT_TRUE(r.cites.empty());
}

}  // namespace
}  // namespace kavelo::moteur
