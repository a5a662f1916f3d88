#include "territoire/tables_territoire.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavelo::moteur {
namespace {

TEST(Departements, MetropolitanFranceWithCorsicaBetween19And21) {
  const auto d = departements();
  ASSERT_EQ(d.size(), 96u);
  EXPECT_EQ(d.front().code, "01");
  EXPECT_EQ(d.back().code, "95");
  EXPECT_EQ(d.back().nom, "Val-d'Oise");
  EXPECT_EQ(d[18].code, "19");
  EXPECT_EQ(d[19].code, "2A");
  EXPECT_EQ(d[20].code, "2B");
  EXPECT_EQ(d[21].code, "21");
  for (const auto& e : d) {
    EXPECT_EQ(e.code.size(), 2u) << e.code;
    EXPECT_EQ(e.nom.find("’"), std::string_view::npos) << e.nom;
  }
}

TEST(Departements, FoundByExactBytesOnly) {
  EXPECT_EQ(trouver_departement("2A")->nom, "Corse-du-Sud");
  EXPECT_EQ(trouver_departement("90")->nom, "Territoire de Belfort");
  for (const char* refuse : {"2a", " 2A", "2A ", "20", "", "96", "971", "1"}) {
    EXPECT_FALSE(trouver_departement(refuse)) << refuse;
  }
}

TEST(EtatsAmericains, FiftyStatesAndTheDistrictInCodeOrder) {
  const auto e = etats_americains();
  ASSERT_EQ(e.size(), 51u);
  for (std::size_t i = 1; i < e.size(); ++i) EXPECT_LT(e[i - 1].code, e[i].code);
  for (const auto& etat : e) {
    EXPECT_EQ(etat.code.size(), 2u);
    EXPECT_EQ(etat.fips.size(), 2u) << etat.code;
  }
}

// The rows whose French names and codes the household sees spelled out;
// the others follow the public FIPS list.
TEST(EtatsAmericains, GivenRowsMatchThePublicList) {
  const EtatAmericain attendus[] = {
      {"AK", "Alaska", "Alaska", "02"},
      {"CA", "California", "Californie", "06"},
      {"DC", "District of Columbia", "district de Columbia", "11"},
      {"FL", "Florida", "Floride", "12"},
      {"GA", "Georgia", "Géorgie", "13"},
      {"HI", "Hawaii", "Hawaï", "15"},
      {"LA", "Louisiana", "Louisiane", "22"},
      {"NC", "North Carolina", "Caroline du Nord", "37"},
      {"ND", "North Dakota", "Dakota du Nord", "38"},
      {"NM", "New Mexico", "Nouveau-Mexique", "35"},
      {"PA", "Pennsylvania", "Pennsylvanie", "42"},
      {"SC", "South Carolina", "Caroline du Sud", "45"},
      {"SD", "South Dakota", "Dakota du Sud", "46"},
      {"VA", "Virginia", "Virginie", "51"},
      {"WV", "West Virginia", "Virginie-Occidentale", "54"},
      {"WY", "Wyoming", "Wyoming", "56"},
  };
  for (const auto& a : attendus) {
    const auto e = trouver_etat_americain(a.code);
    ASSERT_TRUE(e) << a.code;
    EXPECT_EQ(e->nom, a.nom);
    EXPECT_EQ(e->nom_francais, a.nom_francais);
    EXPECT_EQ(e->fips, a.fips);
  }
  EXPECT_EQ(etats_americains().front().code, "AK");
  EXPECT_EQ(etats_americains().back().code, "WY");
  // Outside the fourteen French renderings, the French name is the English one.
  std::size_t traduits = 0;
  for (const auto& e : etats_americains()) traduits += e.nom != e.nom_francais;
  EXPECT_EQ(traduits, 14u);
}

TEST(Territoire, LookupsOfStatesAndNations) {
  struct Cas {
    const char* texte;
    const char* etat;    // nullptr: none
    const char* nation;  // nullptr: none
  };
  const Cas cas[] = {
      {"ca", "CA", nullptr},      {" CA ", "CA", nullptr},          {"Ca", "CA", nullptr},
      {"dc", "DC", nullptr},      {"California", nullptr, nullptr}, {"PR", nullptr, nullptr},
      {"", nullptr, nullptr},     {"Wls", nullptr, "WLS"},          {" sct\t", nullptr, "SCT"},
      {"GB", nullptr, nullptr},   {"EN", nullptr, nullptr},         {"England", nullptr, nullptr},
      {"ENGL", nullptr, nullptr},
  };
  for (const auto& c : cas) {
    const auto e = trouver_etat_americain(c.texte);
    EXPECT_EQ(e ? std::string(e->code) : "", c.etat ? c.etat : "") << c.texte;
    const auto n = trouver_nation_britannique(c.texte);
    EXPECT_EQ(n ? std::string(n->code) : "", c.nation ? c.nation : "") << c.texte;
  }
}

TEST(Territoire, CaseInsensitiveComparisonFoldsAsciiLettersOnly) {
  struct Cas {
    std::string a, b;
    bool egal;
  };
  const Cas cas[] = {
      {"", "", true},
      {"Marin", "mARIN", true},
      {"Marin", "Marin ", false},
      {"É", "é", false},
      {"@[`{", "@[`{", true},
      {"@", "`", false},  // one apart from the letters' folding distance, not letters
      // 16 bytes and more: whole blocks, then the overlapping last block.
      {"SAN LUIS OBISPO COUNTY", "san luis obispo county", true},
      {"SAN LUIS OBISPO COUNTY", "san luis obispo countx", false},
      {"SAN LUIS OBISPO COUNTY", "xan luis obispo county", false},
      {"ABCDEFGHIJKLMNOP", "abcdefghijklmnop", true},
      {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopR", false},
      {std::string("Saint-Étienne-du-Rouvray"), std::string("SAINT-éTIENNE-DU-ROUVRAY"), false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(egal_sans_casse_ascii(c.a, c.b), c.egal) << c.a << " / " << c.b;
    EXPECT_EQ(egal_sans_casse_ascii(c.b, c.a), c.egal) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace kavelo::moteur
