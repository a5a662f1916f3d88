#include "reponse/reponse_assistant.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

Passage passage(std::int64_t id, std::string document, std::string texte, std::string langue = "fr") {
  Passage p;
  p.id = id;
  p.document_id = std::move(document);
  p.titre = "Titre";
  p.langue = std::move(langue);
  p.texte = std::move(texte);
  return p;
}

ContexteReponse contexte(Territoire t, std::optional<std::string> division = {}) {
  ContexteReponse c;
  c.territoire = {t, std::move(division), std::nullopt};
  c.lois_us = &charger_lois_us();
  c.lois_uk = &charger_lois_uk();
  c.aujourdhui = "2026-12-18";
  c.modele = "discussion";
  c.palier = "complet";
  return c;
}

TEST(LireIdWikipedia, SplitsCopyFileAndPath) {
  const auto id = lire_id_wikipedia("wikipedia:2025-01:wikipedia_fr.zim#A/Eau");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->copie, "2025-01");
  EXPECT_EQ(id->fichier, "wikipedia_fr.zim");
  EXPECT_EQ(id->chemin, "A/Eau");
  EXPECT_FALSE(lire_id_wikipedia("wikipedia:2025-01:fichier"));
  EXPECT_FALSE(lire_id_wikipedia("wikipedia:fichier#A:B"));
  EXPECT_FALSE(lire_id_wikipedia("guide"));
}

TEST(CompleterReponse, BlockedAnswerShowsNoTextAndWeighsEveryPassage) {
  ReponseGeneree g;
  g.question = "Quelle dose de paracétamol ?";
  g.texte = "Faites 7 choses [1].";
  g.passages = {passage(1, "a", "Paracétamol : 500 mg. Doliprane."), passage(2, "b", "Paracétamol : 1000 mg.")};
  g.cites = {1};
  g.nombres_non_sources = {"7"};
  const auto r = completer_reponse(g, contexte(Territoire::France, "01"));
  EXPECT_TRUE(r.bloquee);
  EXPECT_EQ(r.texte, "");
  EXPECT_TRUE(r.conversions.empty());
  EXPECT_EQ(r.ecarts.size(), 1u);  // both passages count as shown
  EXPECT_TRUE(r.equivalents.empty());  // no medicine database
  EXPECT_TRUE(r.passages[0].cite);
  EXPECT_FALSE(r.passages[1].cite);
  const std::string json = ecrire_json_reponse(r);
  const std::vector<std::string> cles = {"question", "texte", "bloquee", "nombres_non_sources", "doses_non_sourcees",
                                         "refus", "passages", "modele", "duree_ms", "conversions", "equivalents",
                                         "equivalents_etats_unis", "equivalents_royaume_uni", "reglementation_locale",
                                         "lois_etats_unis", "lois_royaume_uni", "ecarts", "palier"};
  const Json lu = Json::parse(json);
  std::vector<std::string> ordre;
  for (auto it = lu.begin(); it != lu.end(); ++it) ordre.push_back(it.key());
  EXPECT_EQ(ordre, cles);
  EXPECT_EQ(lu["passages"][0]["wikipedia"], nullptr);
}

TEST(CompleterReponse, TerritoryPicksEquivalentsLawsAndNotice) {
  ReponseGeneree g;
  g.question = "Can I have a campfire in a national forest?";
  g.texte = "Acetaminophen: see [1].";
  g.cites = {1};
  g.passages = {passage(1, "a", "Tylenol is acetaminophen. Heat to 350 °F.", "en"),
                passage(2, "wikipedia:2025-01:wikipedia_en.zim#A/Fire", "Fire.", "en")};
  auto r = completer_reponse(g, contexte(Territoire::EtatsUnis));
  ASSERT_EQ(r.equivalents_etats_unis.size(), 1u);
  EXPECT_EQ(r.equivalents_etats_unis[0].generique_us, "acetaminophen");
  ASSERT_TRUE(r.lois_etats_unis);
  EXPECT_TRUE(r.lois_etats_unis->etat_a_choisir);
  EXPECT_EQ(r.passages[1].reference, "Titre, Wikipedia, copy of 2025-01, CC BY-SA license");
  EXPECT_EQ(r.passages[0].conversions.size(), 1u);
  EXPECT_TRUE(r.reglementation_locale.has_value());

  g.question = "What about Doliprane?";
  g.texte = "";
  g.cites = {};
  g.passages = {passage(1, "a", "Doliprane 500."), passage(2, "b", "paracetamol", "en")};
  r = completer_reponse(g, contexte(Territoire::RoyaumeUni));
  ASSERT_EQ(r.equivalents_royaume_uni.size(), 1u);
  EXPECT_EQ(r.equivalents_royaume_uni[0].cite, "doliprane");
  const Json lu = Json::parse(ecrire_json_reponse(r));
  EXPECT_EQ(lu["equivalents_royaume_uni"][0].size(), 2u);
  EXPECT_EQ(lu["lois_etats_unis"], nullptr);
}

}  // namespace
}  // namespace kavelo::moteur
