#include "doses/substances.hpp"

#include <gtest/gtest.h>

#include "doses/mentions.hpp"
#include "medicaments/correspondances_us.hpp"

namespace kavelo::moteur {
namespace {

// The shown name of the substance a text names first, empty when none.
std::string premiere_substance(Territoire territoire, std::string_view texte) {
  const auto liste = substances_du_territoire(territoire);
  const auto a = analyser_texte(texte, liste, mots_surdose(territoire));
  return a.mentions.empty() ? std::string() : liste[a.mentions.front().substance].nom_affiche;
}

TEST(SubstancesDuTerritoire, FrenchListMergesIodineAndAddsRehydrationSalts) {
  const auto liste = substances_du_territoire(Territoire::France);
  ASSERT_EQ(liste.size(), 61u);
  EXPECT_EQ(liste[0].nom_affiche, "paracétamol");
  EXPECT_EQ(liste[59].nom_affiche, "iode");
  EXPECT_EQ(liste[60].nom_affiche, "sels de réhydratation orale");
  for (const auto& s : liste) {
    EXPECT_NE(s.nom_affiche, "povidone iodée (Bétadine)");
    EXPECT_NE(s.nom_affiche, "iodure de potassium");
  }
  EXPECT_EQ(liste[59].noms.size(), 10u);
  EXPECT_EQ(remedes_france().size(), 61u);
}

TEST(SubstancesDuTerritoire, NamesAreRecognisedPerTerritory) {
  const std::tuple<Territoire, std::string_view, std::string_view> cas[] = {
      {Territoire::France, "Appliquez de la Bétadine.", "iode"},
      {Territoire::France, "De l'iodure de potassium.", "iode"},
      {Territoire::France, "Du Doliprane.", "paracétamol"},
      {Territoire::France, "De l'acétaminophène.", "paracétamol"},
      {Territoire::France, "Un sachet de SRO.", "sels de réhydratation orale"},
      {Territoire::EtatsUnis, "Take Tylenol.", "acetaminophen"},
      {Territoire::EtatsUnis, "APAP 500 mg", "acetaminophen"},
      {Territoire::RoyaumeUni, "paracetamol", "acetaminophen"},
      {Territoire::EtatsUnis, "senna tablets", "sennosides, USP"},
      {Territoire::EtatsUnis, "warfarine", "warfarin"},
      {Territoire::EtatsUnis, "acetaminophen / ascorbic acid / pheniramine", "acetaminophen / ascorbic acid / pheniramine"},
      {Territoire::France, "Rien ici.", ""},
  };
  for (const auto& [territoire, texte, attendu] : cas) EXPECT_EQ(premiere_substance(territoire, texte), attendu) << texte;
}

TEST(SubstancesDuTerritoire, EnglishListHoldsTheTableThenNewGenerics) {
  const auto table = lire_table_substances();
  ASSERT_EQ(table.size(), 152u);
  EXPECT_EQ(table.front().substance, "acenocoumarol");
  EXPECT_EQ(table[140].substance, "sennosides, USP");
  EXPECT_EQ(table.back().substance, "zopiclone");
  const auto liste = substances_du_territoire(Territoire::EtatsUnis);
  ASSERT_GE(liste.size(), 152u);
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(liste[i].nom_affiche, table[i].substance);
  // A correspondence row whose generic nothing recognises comes after the table.
  const auto lignes = lire_lignes_substances("substance,rxcui,noms,source,date_verification\n"
                                             "\"a, b\",1,\"a, b|c\",x,2026-01-01\n"
                                             "short,line\n");
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].substance, "a, b");
  EXPECT_TRUE(lire_lignes_substances("substance\nx\n").empty());
}

TEST(ErreurDelivranceInconnue, NamesTheAcceptedValues) {
  EXPECT_EQ(erreur_delivrance_inconnue("prescription"),
            "unknown variant `prescription`, expected one of `sans-ordonnance`, `sur-ordonnance`, `les-deux`, "
            "`non-commercialise`, `a-verifier`");
  const auto table = lire_table_correspondances_us(
      "generique_us,rxcui,termes_etrangers,marques_us,delivrance,source,date_verification,remarques\n"
      "a,1,,,prescription,,2026-11-23,\n"
      "b,2,,,sur-ordonnance,,2026-11-23,\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].generique_us, "b");
  EXPECT_EQ(lire_delivrance("prescription").error().texte(), erreur_delivrance_inconnue("prescription"));
}

}  // namespace
}  // namespace kavelo::moteur
