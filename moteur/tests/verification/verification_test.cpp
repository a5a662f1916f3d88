#include "verification/verification.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

using Liste = std::vector<std::string>;

Passage passage(std::string texte, std::string titre = "Guide", std::optional<std::int32_t> annee = std::nullopt,
                std::optional<std::int64_t> page = std::nullopt) {
  Passage p;
  p.document_id = "guide";
  p.titre = std::move(titre);
  p.texte = std::move(texte);
  p.annee = annee;
  p.page = page;
  return p;
}

TEST(NumerosCites, ReadsListsNotRangesAndOpenBrackets) {
  const std::pair<std::string, std::vector<std::uint64_t>> cas[] = {
      {"Voir [2, 5].", {2, 5}},
      {"Voir [2;5] et [5].", {2, 5}},
      {"Voir [1-3].", {1, 3}},
      {"Voir [0] et [9].", {}},
      {"Faites bouillir [3", {3}},
      {"Faites bouillir [3  ", {3}},
      {"Faites [3 bouillir", {}},
      {"[99999999999999999999999] [4]", {4}},
      {"", {}},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(numeros_cites(texte, 6), attendu) << texte;
}

TEST(VerifierNombresReponse, SourcesNumbersFromQuestionPassagesAndEmergencyNumbers) {
  struct Cas {
    std::string nom;
    Territoire territoire;
    std::string texte;
    std::string question;
    std::vector<Passage> passages;
    Liste attendu;
  };
  const std::vector<Cas> cas = {
      {"citation is no number", Territoire::EtatsUnis, "Boil the water for 1 minute [2].", "",
       {passage("Bring to a boil."), passage("Boil for 1 minute.")}, {}},
      {"list numbering is no number", Territoire::France, "1. Faites bouillir.\n2. Laissez refroidir.\n", "", {}, {}},
      {"French emergency number", Territoire::France, "Appelez le 15.", "", {}, {}},
      {"poison line written with dashes", Territoire::EtatsUnis, "Call 1-800-222-1222 now.", "", {}, {}},
      {"poison line written with brackets", Territoire::EtatsUnis, "Call (800) 222-1222 or 800.222.1222.", "", {},
       {}},
      {"year and page of the reference", Territoire::France, "Selon le guide de 2019, page 12.", "",
       {passage("Rien.", "Guide", 2019, 12)}, {}},
      {"a page number followed by a dose unit", Territoire::France, "Donnez 12 mg.", "",
       {passage("Rien.", "Guide", 2019, 12)}, {"12"}},
      {"3 is not 3,0", Territoire::France, "Prenez 3 g.", "", {passage("Prenez 3,0 g.")}, {"3"}},
      {"thousands comma", Territoire::France, "Stockez 1,500 litres.", "", {passage("Stockez 1500 litres.")}, {}},
      {"number words", Territoire::France, "Attendez dix-sept minutes, deux fois, un jour.", "",
       {passage("17 minutes, 2 fois.")}, {}},
      {"number in the question", Territoire::France, "Pour 16 kg, voyez l'extrait.", "Mon enfant fait 16 kg", {}, {}},
      {"number in the title or mark", Territoire::France, "Voir la fiche 42 et le point 7.", "",
       {[] {
         Passage p = passage("Rien.", "Fiche 42");
         p.repere = "§ 7";
         return p;
       }()},
       {}},
      {"France reports the first reading", Territoire::France, "Stockez 1,500 litres.", "", {}, {"1.500"}},
      {"the United States report the last", Territoire::EtatsUnis, "Store 1,500 gallons.", "", {}, {"1500"}},
      {"sorted and each once", Territoire::France, "Attendez 7 minutes puis 3 minutes, puis 7.", "", {}, {"3", "7"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(verifier_nombres_reponse(c.texte, c.question, c.passages, c.territoire), c.attendu) << c.nom;
}

TEST(ReponseEstUnRefus, NeedsTheSentenceAndNoCitation) {
  const std::tuple<std::string, Territoire, bool> cas[] = {
      {"Je n'ai pas de source pour répondre à cette question.", Territoire::France, true},
      {"Je n'ai pas de source pour répondre à cette question. [1", Territoire::France, false},
      {"Je ne peux pas poser de diagnostic.", Territoire::France, true},
      {"I can\u2019t make a diagnosis.", Territoire::EtatsUnis, true},
      {"I CANNOT make a diagnosis.", Territoire::RoyaumeUni, true},
      {"I don't have a source to answer this question.", Territoire::RoyaumeUni, true},
      {"I can't answer questions about self-defense law.", Territoire::EtatsUnis, true},
      {"I don't have a source to answer this question.", Territoire::France, false},
      {"Boil the water [1].", Territoire::EtatsUnis, false},
      {"", Territoire::France, false},
  };
  for (const auto& [texte, territoire, attendu] : cas) EXPECT_EQ(reponse_est_un_refus(texte, territoire), attendu) << texte;
}

TEST(MasquerChiffresApercu, HidesFiguresKeepsCompleteCitations) {
  const std::pair<std::string, std::string> cas[] = {
      {"Prenez 2 comprimés [3]", "Prenez … comprimés [3]"},
      {"deux fois", "… fois"},
      {"vingt-deux", "…-…"},
      {"Faites bouillir [3", "Faites bouillir […"},
      {"Voir [1, 3] : 1 000,5 L et 2.5 kg", "Voir [1, 3] : … L et … kg"},
      {"Dix jours, Twenty cups", "… jours, … cups"},
      {"", ""},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(masquer_chiffres_apercu(texte), attendu) << texte;
}

TEST(RelevervNombres, DigitsThenWords) {
  const auto nombres = relever_nombres("1 234 567 puis 1,234.5, 1/2 et trois, vingt-et-un, mille-deux");
  std::vector<std::vector<std::string>> lectures;
  for (const auto& n : nombres) lectures.push_back(n.lectures);
  const std::vector<std::vector<std::string>> attendu = {
      {"1234567"}, {"1234.5"}, {"1"}, {"2"}, {"3"}, {"21"}, {"1000"}, {"2"}};
  EXPECT_EQ(lectures, attendu);
  EXPECT_TRUE(nombres[0].fin.has_value());
  EXPECT_FALSE(nombres[4].fin.has_value());
  EXPECT_EQ(nombres_du_texte("1,500 et deux"), (Liste{"1.500", "1500", "2"}));
}

TEST(EnleverCitationsEtNumerotation, RemovesMarksAndListPrefixes) {
  EXPECT_EQ(enlever_citations_et_numerotation("1. Bouillir [2].\n  **2)** Filtrer [1, 3]\n### 3. Fin"),
            "Bouillir .\nFiltrer \nFin");
}

}  // namespace
}  // namespace kavelo::moteur
