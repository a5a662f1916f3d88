// A base's radio answer built from the assistant's: which passages go, how
// the citations follow them, the notices, the 420-byte cut, and the index
// fingerprint the asker compares with.
#include "partage_radio/questions_radio.hpp"

#include <gtest/gtest.h>

#include "bibliotheque/index_documents.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur::partage_radio {
namespace {

PassageCite passage(std::int64_t id, std::uint64_t numero, bool cite, std::string document = "guide") {
  PassageCite p;
  p.passage.id = id;
  p.passage.document_id = std::move(document);
  p.numero = numero;
  p.cite = cite;
  return p;
}

TEST(QuestionsRadio, TheFingerprintCoversSharedDocumentsOnly) {
  auto base = Base::ouvrir_en_memoire();
  ASSERT_TRUE(base);
  ASSERT_TRUE(base->executer("CREATE TABLE passages (id INTEGER PRIMARY KEY, document_id TEXT NOT NULL)"));
  // No shared passage: the digest of nothing, e3 b0 c4 42 read little-endian.
  EXPECT_EQ(compter_passages_par_document(*base).value_or(0), 1120186595U);
  ASSERT_TRUE(base->executer("INSERT INTO passages VALUES (5, 'abc'), (6, 'abc'), (9, 'perso-x')"));
  // 28 bytes hashed: "abc", a zero byte, then 2, 5 and 6 on 8 bytes each.
  EXPECT_EQ(compter_passages_par_document(*base).value_or(0), 2217579046U);
}

TEST(QuestionsRadio, CitationGroupsFollowTheKeptPassages) {
  const std::map<std::uint64_t, std::uint64_t> m = {{3, 2}, {1, 1}};
  struct Cas {
    std::string texte;
    std::map<std::uint64_t, std::uint64_t> nouveaux;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"Eau [3] et sel [1].", m, "Eau [2] et sel [1]."},
      {"Voir [1, 3].", {{3, 1}}, "Voir [1]."},
      {"Texte, voir [5]", {{3, 1}}, "Texte, voir"},
      {"De [2–4] à [1-20]", {{2, 1}, {3, 2}, {4, 3}, {20, 4}}, "De [1, 2, 3] à [4]"},
      {"[4-2]", {{4, 1}, {2, 2}, {3, 3}}, "[1, 2]"},
      {"[voir 2] et [] et [2", {{2, 1}}, "[voir 2] et [] et [2"},
      {"A [1]; B [2; 1]", {}, "A; B"},
  };
  for (const Cas& c : cas) EXPECT_EQ(renumeroter_citations(c.texte, c.nouveaux), c.attendu) << c.texte;
}

TEST(QuestionsRadio, PassagesGoByIdAndTheTextCitesThemInOrder) {
  ReponseAssistant r;
  r.texte = "Faites bouillir [3], puis filtrez [1]. Voir aussi [2].";
  r.passages = {passage(40, 3, true), passage(12, 1, true), passage(7, 2, false), passage(99, 4, true, "perso-carnet")};
  r.passages[3].cite = false;
  const auto a = reponse_radio(r, false, 77);
  EXPECT_EQ(a.passages, (std::vector<std::uint32_t>{12, 40}));
  EXPECT_EQ(a.texte, "Faites bouillir [2], puis filtrez [1]. Voir aussi.");
  EXPECT_EQ(a.empreinte_index, 77U);
  EXPECT_FALSE(a.refus);
}

TEST(QuestionsRadio, RefusedHeldBackPersonalAndSilentAnswers) {
  ReponseAssistant refus;
  refus.refus = true;
  refus.texte = "  Je ne peux pas répondre à cela.  ";
  refus.passages = {passage(1, 1, true)};
  EXPECT_EQ(reponse_radio(refus, false, 1).texte, "Je ne peux pas répondre à cela.");
  EXPECT_TRUE(reponse_radio(refus, false, 1).refus);

  ReponseAssistant retenue;
  retenue.bloquee = true;
  retenue.texte = "42 litres [1]";
  for (int i = 0; i < 9; ++i) retenue.passages.push_back(passage(100 - i, static_cast<std::uint64_t>(i + 1), false));
  retenue.passages.push_back(passage(1, 20, false, "perso-a"));
  const auto b = reponse_radio(retenue, false, 1);
  EXPECT_EQ(b.texte, "Réponse retenue par le contrôle des chiffres : lisez les passages.");
  EXPECT_EQ(b.passages, (std::vector<std::uint32_t>{95, 96, 97, 98, 99, 100}));
  EXPECT_EQ(reponse_radio(retenue, true, 1).texte, "Answer held back by the number check: read the passages.");

  ReponseAssistant perso;
  perso.texte = "Selon votre carnet [1] et le guide [2].";
  perso.passages = {passage(5, 1, true, "perso-carnet"), passage(6, 2, true)};
  const auto c = reponse_radio(perso, false, 1);
  EXPECT_EQ(c.texte.rfind("La réponse s'appuie sur des documents personnels de la base", 0), 0U);
  EXPECT_EQ(c.passages, (std::vector<std::uint32_t>{6}));
  EXPECT_EQ(reponse_radio(perso, true, 1).texte.rfind("The answer relies on personal documents", 0), 0U);

  // Excerpts only: passages without text, none cited; they still go.
  ReponseAssistant extraits;
  extraits.passages = {passage(8, 1, false), passage(3, 2, false)};
  const auto d = reponse_radio(extraits, false, 1);
  EXPECT_EQ(d.texte, "");
  EXPECT_EQ(d.passages, (std::vector<std::uint32_t>{3, 8}));

  ReponseAssistant sans;
  sans.texte = "Rien [1] de cité.";
  EXPECT_EQ(reponse_radio(sans, false, 1).texte, "Rien de cité.");
  EXPECT_TRUE(reponse_radio(sans, false, 1).passages.empty());
}

TEST(QuestionsRadio, LongTextsAreCutAtASentenceOrASpace) {
  EXPECT_EQ(couper_reponse_radio("  " + std::string(420, 'a') + " \n"), std::string(420, 'a'));
  const auto coupe = couper_reponse_radio(std::string(421, 'a'));
  EXPECT_EQ(coupe, std::string(414, 'a') + " [\xE2\x80\xA6]");
  EXPECT_LE(coupe.size(), 420U);
  // A sentence end past byte 140 is where it cuts.
  const std::string phrases = std::string(200, 'b') + ". " + std::string(300, 'c');
  EXPECT_EQ(couper_reponse_radio(phrases), std::string(200, 'b') + ". [\xE2\x80\xA6]");
  // One at byte 140 or before does not count: the last space does.
  const std::string tot = std::string(100, 'b') + ". " + std::string(250, 'c') + " " + std::string(200, 'd');
  EXPECT_EQ(couper_reponse_radio(tot), std::string(100, 'b') + ". " + std::string(250, 'c') + " [\xE2\x80\xA6]");
  // The cut never splits a character.
  std::string accents;
  while (accents.size() < 500) accents += "é";
  const auto e = couper_reponse_radio(accents);
  EXPECT_LE(e.size(), 420U);
  EXPECT_EQ(e.substr(0, 414), accents.substr(0, 414));
}

}  // namespace
}  // namespace kavelo::moteur::partage_radio

namespace kavelo::moteur::partage_radio {
namespace {

// A common index in the library's schema, written by the test.
struct IndexEssai {
  kavelo::test::DossierTemporaire dossier;
  Base base = std::move(*ouvrir_index_commun(dossier / "index" / "tembra.sqlite"));
  IndexEssai() {
    EXPECT_TRUE(base.executer(
        "INSERT INTO documents (id, titre, annee) VALUES ('guide', 'Guide eau', 2021), ('nu', 'Fiche', NULL), "
        "('perso-carnet', 'Carnet', NULL);"
        "INSERT INTO passages (id, document_id, page, repere, texte) VALUES "
        "(12, 'guide', 4, 'encadré', 'Faire bouillir.'), (13, 'nu', NULL, NULL, 'Filtrer.'), "
        "(14, 'perso-carnet', NULL, NULL, 'Notre puits.');"));
  }
  std::uint32_t empreinte() { return compter_passages_par_document(base).value_or(0); }
};

TEST(PassagesRadio, CitedPassagesComeFromAnIdenticalIndexOnly) {
  IndexEssai i;
  const auto ok = passages_radio_json(i.base, {13, 12, 99, 14, 12}, i.empreinte());
  ASSERT_TRUE(ok) << ok.error().texte();
  EXPECT_EQ(*ok,
            R"({"conforme":true,"passages":[{"id":13,"reference":"Fiche","document_id":"nu","texte":"Filtrer."},)"
            R"({"id":12,"reference":"Guide eau (2021), p. 4, encadré","document_id":"guide","texte":"Faire bouillir."},)"
            R"({"id":12,"reference":"Guide eau (2021), p. 4, encadré","document_id":"guide","texte":"Faire bouillir."}],)"
            R"("manquants":[99,14]})");
  EXPECT_EQ(*passages_radio_json(i.base, {12, 13}, i.empreinte() + 1),
            R"({"conforme":false,"passages":[],"manquants":[12,13]})");
  EXPECT_EQ(*passages_radio_json(i.base, {}, i.empreinte()), R"({"conforme":true,"passages":[],"manquants":[]})");
}

}  // namespace
}  // namespace kavelo::moteur::partage_radio
