#include <gtest/gtest.h>

#include "aides_ia/consignes_aides.hpp"
#include "aides_ia/resultat_aide.hpp"
#include "aides_ia/texte_aide.hpp"

namespace kavelo::moteur {
namespace {

TEST(RetirerMarkdown, StripsHeadingsBoldAndWrappingQuotes) {
  const struct {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"## Plan\n**Eau** : 3 litres", "Plan\nEau : 3 litres"},
      {"\"Restez chez vous.\"\n\n", "Restez chez vous."},
      {"  \"\"Deux\"\"  ", "Deux"},
      {"###\n  \n#", ""},
      {"- un\n* deux\n\n_trois_ et __quatre__", "- un\n* deux\n\n_trois_ et quatre"},
      {"ligne  \r\nsuite\t", "ligne\nsuite"},
      // Spaces go before the signs are looked at, so an indented heading keeps them.
      {"Titre\n   ## Sous-titre", "Titre\n## Sous-titre"},
      {"\tTabulation", "Tabulation"},
      {"Un\n\tdeux", "Un\n\tdeux"},
  };
  for (const auto& c : cas) EXPECT_EQ(retirer_markdown(c.texte), c.attendu) << c.texte;
}

TEST(SurUneLigne, JoinsTrimmedLinesWithOneSpace) {
  EXPECT_EQ(sur_une_ligne("  RDV 14h  \r\n\n  pont nord \n"), "RDV 14h pont nord");
  EXPECT_EQ(sur_une_ligne("\n \n"), "");
}

TEST(BlocLignesDatees, TakesTheNewestLinesWithinTheBudget) {
  const std::string long2500(2500, 'a');
  const struct {
    const char* nom;
    std::vector<LigneDatee> lignes;
    std::string attendu;
    std::uint64_t ignorees;
  } cas[] = {
      {"blank skipped", {{"08:00", "Départ"}, {"09:15", "  "}, {"10:30", "Arrivée"}},
       "[08:00] Départ\n[10:30] Arrivée", 0},
      {"trims and joins inner line feeds", {{" 08:00 ", "  a\nb\rc  "}}, "[08:00] a b\rc", 0},
      {"two newest of three", {{"1", long2500}, {"2", long2500}, {"3", long2500}},
       "[2] " + long2500 + "\n[3] " + long2500, 1},
      {"newest alone", {{"1", "x"}, {"2", std::string(7000, 'b')}}, "[2] " + std::string(7000, 'b'), 1},
      {"nothing", {{"1", ""}, {"2", "\n"}}, "", 0},
      {"none", {}, "", 0},
  };
  for (const auto& c : cas) {
    const BlocLignes bloc = bloc_lignes_datees(c.lignes);
    EXPECT_EQ(bloc.texte, c.attendu) << c.nom;
    EXPECT_EQ(bloc.lignes_ignorees, c.ignorees) << c.nom;
  }
}

TEST(BlocLignesDatees, CountsCodePointsAndOneLineFeedPerLine) {
  // "[h] é" is 5 code points (6 bytes), 6 with its line feed: 1000 lines
  // fill 6000 exactly and the 1001st would pass it; counted in bytes, only
  // 857 would fit.
  std::vector<LigneDatee> lignes;
  for (int i = 0; i < 1300; ++i) lignes.push_back({"h", "é"});
  const BlocLignes bloc = bloc_lignes_datees(lignes);
  EXPECT_EQ(bloc.lignes_ignorees, 300u);
}

TEST(LigneDatee, ReadsAnObjectOrAPairAndRefusesOtherShapes) {
  EXPECT_EQ(Json::parse(R"(["08:00","Départ"])").get<LigneDatee>().texte, "Départ");
  const auto objet = Json::parse(R"({"heure":"08:00","texte":"Départ","autre":1})").get<LigneDatee>();
  EXPECT_EQ(objet.heure, "08:00");
  EXPECT_EQ(objet.texte, "Départ");
  const struct {
    const char* json;
    const char* message;
  } refus[] = {
      {R"(["08:00"])", "struct LigneDatee with 2 elements"},
      {R"(["08:00","a","b"])", "struct LigneDatee with 2 elements"},
      {R"({"heure":"08:00"})", "missing field `texte`"},
      {R"({"texte":"a"})", "missing field `heure`"},
      {R"([8,"a"])", "string"},
      {R"("08:00")", "expected struct LigneDatee"},
  };
  for (const auto& r : refus) {
    try {
      (void)Json::parse(r.json).get<LigneDatee>();
      ADD_FAILURE() << r.json;
    } catch (const Json::exception& e) {
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
    }
  }
}

TEST(ComparerNombres, AddedAndLostInSetOrder) {
  const struct {
    const char* source;
    const char* ecrit;
    std::vector<std::string> ajoutes, perdus;
  } cas[] = {
      {"12 personnes, 40 litres", "12 personnes, 41 litres et encore 41", {"41"}, {"40"}},
      {"[08:00] Départ", "- [08:00] Départ", {}, {}},
      {"Rien", "Rien", {}, {}},
      {"deux sacs", "2 sacs", {}, {}},
  };
  for (const auto& c : cas) {
    const NombresCompares n = comparer_nombres(c.source, c.ecrit);
    EXPECT_EQ(n.ajoutes, c.ajoutes) << c.ecrit;
    EXPECT_EQ(n.perdus, c.perdus) << c.ecrit;
  }
}

TEST(EcrireResultatAide, FourMembersInOrder) {
  EXPECT_EQ(ecrire_resultat_aide({"Texte", {"41"}, {}, 2}),
            R"({"texte":"Texte","nombres_ajoutes":["41"],"nombres_perdus":[],"lignes_ignorees":2})");
}

TEST(ConsignesAides, PromptsHaveTheirByteSizes) {
  const struct {
    Aide aide;
    std::size_t francais, anglais;
  } cas[] = {
      {Aide::Reactions, 2395, 2160},  {Aide::PointSituation, 792, 671}, {Aide::Ecoute, 888, 790},
      {Aide::Raccourcir, 711, 620},   {Aide::CompteRendu, 938, 787},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(prompt_aide(c.aide, false).size(), c.francais) << static_cast<int>(c.aide);
    EXPECT_EQ(prompt_aide(c.aide, true).size(), c.anglais) << static_cast<int>(c.aide);
    EXPECT_FALSE(prompt_aide(c.aide, false).ends_with('\n'));
  }
  EXPECT_TRUE(prompt_aide(Aide::Ecoute, true).find("for example \"- [14:32]\".") != std::string_view::npos);
}

TEST(ConsignesAides, UserMessagesWrapTheDataInTripleQuotes) {
  EXPECT_EQ(message_aide(Aide::Reactions, false, "X"), "Données :\n\"\"\"\nX\n\"\"\"");
  EXPECT_EQ(message_aide(Aide::Reactions, true, "X"), "Data:\n\"\"\"\nX\n\"\"\"");
  EXPECT_EQ(message_aide(Aide::PointSituation, true, "X"), "Logbook entries, oldest first:\n\"\"\"\nX\n\"\"\"");
  EXPECT_EQ(message_aide(Aide::Ecoute, false, "X"),
            "Transcriptions, de la plus ancienne à la plus récente :\n\"\"\"\nX\n\"\"\"");
  EXPECT_EQ(message_aide(Aide::Raccourcir, true, "X"), "Message to shorten:\n\"\"\"\nX\n\"\"\"");
  EXPECT_EQ(message_aide(Aide::CompteRendu, false, "X"), "Note à mettre au propre :\n\"\"\"\nX\n\"\"\"");
}

TEST(ConsignesAides, TokenLimits) {
  const struct {
    Aide aide;
    std::size_t caracteres;
    std::uint32_t limite;
  } cas[] = {
      {Aide::Reactions, 0, 700},         {Aide::Reactions, 100'000, 700},
      {Aide::PointSituation, 30, 210},   {Aide::PointSituation, 2999, 1199},
      {Aide::PointSituation, 3000, 1200}, {Aide::PointSituation, 9000, 1200},
      {Aide::Ecoute, 299, 299},          {Aide::Ecoute, 2999, 1199},
      {Aide::Ecoute, 3000, 1200},        {Aide::Raccourcir, 1, 60},
      {Aide::Raccourcir, 500, 310},      {Aide::Raccourcir, 1080, 600},
      {Aide::Raccourcir, 1200, 600},     {Aide::CompteRendu, 1, 200},
      {Aide::CompteRendu, 1000, 700},    {Aide::CompteRendu, 2600, 1500},
      {Aide::CompteRendu, 4000, 1500},
  };
  for (const auto& c : cas)
    EXPECT_EQ(limite_jetons_aide(c.aide, c.caracteres), c.limite)
        << static_cast<int>(c.aide) << " " << c.caracteres;
}

TEST(ConsignesAides, OwnTextsFillTheirCounts) {
  EXPECT_EQ(texte_note_trop_longue(false, 4001),
            "Note trop longue pour l'assistant (4001 caractères, 4000 au plus) : découpez-la en plusieurs entrées.");
  EXPECT_EQ(texte_message_trop_long(false, 1201),
            "Message trop long pour être raccourci (1201 caractères, 1200 au plus) : découpez-le.");
  EXPECT_EQ(texte_message_trop_long(true, 1201),
            "Message too long to shorten (1201 characters, 1200 at most): split it.");
  EXPECT_EQ(texte_rien_a_resumer(Aide::Ecoute, true), "No transcription to summarise.");
  EXPECT_EQ(texte_rien_a_resumer(Aide::PointSituation, false), "Aucune entrée du carnet à résumer.");
  EXPECT_TRUE(aide_en_anglais(Territoire::RoyaumeUni));
  EXPECT_FALSE(aide_en_anglais(Territoire::France));
}

}  // namespace
}  // namespace kavelo::moteur
