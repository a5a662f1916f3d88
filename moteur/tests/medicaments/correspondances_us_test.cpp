#include "medicaments/correspondances_us.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "doses/substances.hpp"

namespace kavelo::moteur {
namespace {

std::vector<std::string> textes(const CorrespondanceUs& c) {
  std::vector<std::string> t;
  for (const TermeCorrespondance& terme : c.termes) t.push_back(terme.texte);
  return t;
}

const CorrespondanceUs& ligne(std::string_view generique) {
  const auto table = table_correspondances_us().value();
  const auto it = std::ranges::find(table, generique, &CorrespondanceUs::generique_us);
  EXPECT_NE(it, table.end()) << generique;
  return *it;
}

TEST(TableCorrespondancesUs, TableLivree) {
  const auto lue = table_correspondances_us();
  ASSERT_TRUE(lue.has_value());
  const auto table = *lue;
  ASSERT_EQ(table.size(), 140u);
  EXPECT_EQ(table.front().generique_us, "acenocoumarol");
  EXPECT_EQ(table[1].generique_us, "acetaminophen");
  EXPECT_EQ(table[109].generique_us, "penicillin G");
  EXPECT_EQ(table.back().generique_us, "zopiclone");

  const CorrespondanceUs& a = ligne("acetaminophen");
  EXPECT_FALSE(a.rxcui);
  EXPECT_EQ(a.delivrance, Delivrance::LesDeux);
  EXPECT_EQ(a.date_verification, "2026-12-29");
  EXPECT_EQ(textes(a), (std::vector<std::string>{"acetaminophen", "Tylenol", "paracétamol",
                                                 "acétaminophène", "Doliprane", "Dafalgan",
                                                 "Efferalgan", "Dolko", "Claradol"}));
  EXPECT_EQ(a.termes[2].mots, (std::vector<std::string>{"paracetamol"}));
  EXPECT_EQ(a.termes[3].mots, (std::vector<std::string>{"acetaminophene"}));

  // Withdrawn from the US market on 2020-04-01: no brand, not marketed.
  const CorrespondanceUs& r = ligne("ranitidine");
  EXPECT_TRUE(r.marques_us.empty());
  EXPECT_EQ(r.delivrance, Delivrance::NonCommercialise);
  EXPECT_EQ(mention_delivrance(Delivrance::NonCommercialise), "not marketed in the United States");
  EXPECT_EQ(texte_delivrance(Delivrance::SansOrdonnance), "sans-ordonnance");

  // The lines nobody has checked from a named page say so, and claim nothing.
  const std::vector<std::string> verifiees = {"acetaminophen", "ranitidine"};
  std::size_t a_completer = 0;
  for (const CorrespondanceUs& c : table) {
    if (std::ranges::find(verifiees, c.generique_us) != verifiees.end()) continue;
    ++a_completer;
    EXPECT_EQ(c.delivrance, Delivrance::AVerifier) << c.generique_us;
    EXPECT_FALSE(c.rxcui) << c.generique_us;
    EXPECT_TRUE(c.marques_us.empty()) << c.generique_us;
    EXPECT_EQ(c.termes.size(), 1u) << c.generique_us;
    EXPECT_EQ(c.date_verification, "") << c.generique_us;
  }
  EXPECT_EQ(a_completer, 138u);
}

TEST(TableCorrespondancesUs, MotsDesTermes) {
  std::vector<TermeCorrespondance> t;
  ajouter_terme_correspondance(t, "Humex Rhume");
  ajouter_terme_correspondance(t, "acetaminophen / codeine");
  ajouter_terme_correspondance(t, "!!");
  EXPECT_EQ(t[0].mots, (std::vector<std::string>{"humex", "rhume"}));
  EXPECT_EQ(t[1].mots, (std::vector<std::string>{"acetaminophen", "codeine"}));
  EXPECT_EQ(t[2].mots, (std::vector<std::string>{""}));
  EXPECT_EQ(decouper_liste_barres(" A | | B "), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(decouper_liste_barres("").empty());
}

TEST(TableCorrespondancesUs, CollecterMorceaux) {
  struct Cas {
    const char* texte;
    char separateur;
    std::vector<std::string> morceaux;
  } cas[] = {
      {"a b", ' ', {"a", "b"}},
      {"/x/", '/', {"", "x", ""}},
      {"a//b", '/', {"a", "", "b"}},
      {"", '/', {""}},
  };
  for (const Cas& c : cas) EXPECT_EQ(collecter_morceaux(c.texte, c.separateur), c.morceaux) << c.texte;
}

TEST(TableCorrespondancesUs, LectureDesChamps) {
  const std::string csv =
      "generique_us,rxcui,termes_etrangers,marques_us,delivrance,source,date_verification,"
      "remarques\n"
      "garde,,\"x, \"\"y\"\"|z\", A | | B ,sur-ordonnance,,2026-01-01,\"note, avec virgule\"\n"
      "fin,5,,,a-verifier,,,";
  const auto t = lire_table_correspondances_us(csv);
  ASSERT_TRUE(t.has_value());
  ASSERT_EQ(t->size(), 2u);
  EXPECT_EQ((*t)[0].generique_us, "garde");
  EXPECT_FALSE((*t)[0].rxcui);
  EXPECT_EQ((*t)[0].marques_us, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(textes((*t)[0]), (std::vector<std::string>{"garde", "A", "B", "x, \"y\"", "z"}));
  EXPECT_EQ((*t)[1].generique_us, "fin");
  EXPECT_EQ((*t)[1].rxcui, "5");
  // Without rxcui, lines still read, with none.
  const auto sans = lire_table_correspondances_us(
      "generique_us,termes_etrangers,marques_us,delivrance,date_verification\nx,,,les-deux,\n");
  ASSERT_TRUE(sans.has_value());
  ASSERT_EQ(sans->size(), 1u);
  EXPECT_FALSE((*sans)[0].rxcui);
}

// The table is read whole or not at all: one line it cannot read makes it
// unreadable, and the failure names that line.
TEST(TableCorrespondancesUs, UneLigneIllisibleRendLaTableIllisible) {
  const std::string entete =
      "generique_us,rxcui,termes_etrangers,marques_us,delivrance,source,date_verification,remarques\n";
  const std::string bonne = "un,1,,,sur-ordonnance,,2026-01-01,\n";
  const struct {
    std::string texte;
    std::string erreur;
  } cas[] = {
      {entete + bonne + "deux,2,,,Sur-ordonnance,,2026-01-01,\n",
       "ligne 3 : " + erreur_delivrance_inconnue("Sur-ordonnance")},
      {entete + bonne + "deux,2,,,sur ordonnance,,2026-01-01,\n",
       "ligne 3 : " + erreur_delivrance_inconnue("sur ordonnance")},
      {entete + "sept,3,,,sur-ordonnance,,2026-01-01\n" + bonne, "ligne 2 : 7 champs au lieu de 8"},
      {entete + bonne + "neuf,4,,,sur-ordonnance,,2026-01-01,,\n", "ligne 3 : 9 champs au lieu de 8"},
      {entete + bonne + "\n" + bonne, "ligne 3 : 1 champs au lieu de 8"},
      {entete + ",4,,,sur-ordonnance,,2026-01-01,\n", "ligne 2 : générique vide"},
      {"generique_us,rxcui\nx,1\n", "colonne manquante : termes_etrangers"},
      {entete, "aucune ligne"},
      {"", "table vide"},
  };
  for (const auto& c : cas) {
    const auto t = lire_table_correspondances_us(c.texte);
    ASSERT_FALSE(t.has_value()) << c.texte;
    EXPECT_EQ(t.error().texte(), c.erreur) << c.texte;
  }
  EXPECT_FALSE(lire_delivrance("Sur-ordonnance"));
}

TEST(TableCorrespondancesUs, DeuxFilsLaMemeListe) {
  const CorrespondanceUs* vus[2] = {};
  std::thread a([&] { vus[0] = table_correspondances_us().value().data(); });
  std::thread b([&] { vus[1] = table_correspondances_us().value().data(); });
  a.join();
  b.join();
  EXPECT_NE(vus[0], nullptr);
  EXPECT_EQ(vus[0], vus[1]);
}

}  // namespace
}  // namespace kavelo::moteur
