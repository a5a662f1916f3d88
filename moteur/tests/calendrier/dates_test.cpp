#include "calendrier/dates.hpp"

#include <gtest/gtest.h>

#include "calendrier/territoire.hpp"
#include "foyer_essai.hpp"
#include "membres/tranches.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

TEST(Dates, ReadsDateTextsAsDayNumbers) {
  struct Cas {
    std::string texte;
    std::optional<std::int64_t> jours;
  };
  const std::vector<Cas> cas = {
      {"1970-01-01", 0},
      {"1969-12-31", -1},
      {"2000-02-29", 11016},
      {"2024-02-29", 19782},
      {"1900-03-01", -25508},
      {"2023-02-30", 19418},  // counts on into March
      {"2023-03-02", 19418},
      {"2023-13-01", std::nullopt},
      {"2023-00-10", std::nullopt},
      {"2023-01-32", std::nullopt},
      {"2024-03-05T10:30:00", 19787},
      {"2024-03-05 une note", 19787},
      {"02024-3-05", 19787},
      {"2024-3-5", std::nullopt},    // eight bytes
      {"2024-3-5  ", std::nullopt},  // the day field holds spaces
      {"-024-01-01", std::nullopt},
      {"+999-01-01", -354650},
      {"2024-03-0\xC3\xA9", std::nullopt},  // the tenth byte splits a character
      {"2024-03-05\xC3\xA9", 19787},
      {"2024-+3-05", 19787},
      {"2024-++3-5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(jours_depuis_date(c.texte), c.jours) << c.texte;
}

TEST(Dates, WritesCanonicalTextsThatReadBack) {
  EXPECT_EQ(date_depuis_jours(0), "1970-01-01");
  EXPECT_EQ(date_depuis_jours(-25508), "1900-03-01");
  EXPECT_EQ(date_depuis_jours(-354650), "0999-01-01");
  EXPECT_EQ(date_depuis_jours(19782), "2024-02-29");
  for (std::int64_t n = -719468; n < 2'932'897; n += 997) {
    EXPECT_EQ(jours_depuis_date(date_depuis_jours(n)), n) << n;
    EXPECT_EQ(annee_depuis_jours(n), std::stoll(date_depuis_jours(n).substr(0, 4))) << n;
  }
  // The last and first days of years, around a leap day.
  EXPECT_EQ(annee_depuis_jours(*jours_depuis_date("2026-12-31")), 2026);
  EXPECT_EQ(annee_depuis_jours(*jours_depuis_date("2027-01-01")), 2027);
  EXPECT_EQ(annee_depuis_jours(*jours_depuis_date("2024-12-31")), 2024);
}

TEST(Dates, TodayAgreesWithTheDatabaseClock) {
  auto base = Base::ouvrir_en_memoire();
  ASSERT_TRUE(base);
  auto texte = base->texte("SELECT date('now')");
  ASSERT_TRUE(texte && *texte);
  EXPECT_EQ(date_depuis_jours(aujourdhui_en_jours()), **texte);
}

TEST(Dates, OneYearLaterKeepsTheDayInsideTheMonth) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cas = {
      {"2024-02-29", "2025-02-28"}, {"2023-04-31", "2024-04-30"}, {"2024-03-05", "2025-03-05"},
      {"9999-06-01", std::nullopt}, {"2024-1-15-", std::nullopt}, {"n'importe", std::nullopt},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(date_un_an_plus_tard(texte), attendu) << texte;
}

TEST(Dates, AddsMonthsOnlyToExactDates) {
  struct Cas {
    std::string texte;
    std::int64_t mois;
    std::optional<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      {"2024-01-31", 1, "2024-02-29"},
      {"2024-01-31", -1, "2023-12-31"},
      {"2024-01-31", 0, "2024-01-31"},
      {"2023-01-31", 1, "2023-02-28"},
      {"2024-05-15", -29, "2021-12-15"},
      {"2023-02-30", 1, std::nullopt},
      {"9999-12-15", 1, std::nullopt},
      // The month lengths at the ends of the four-digit years: December 9999
      // has none, since the next month's first day cannot be written.
      {"9999-10-31", 1, "9999-11-30"},
      {"9999-11-30", 1, std::nullopt},
      {"0001-01-31", 1, "0001-02-28"},
      {"0000-03-31", -1, "0000-02-29"},
      {"0001-01-15", -1, "0000-12-15"},
      {"2100-01-31", 1, "2100-02-28"},
      {"2000-01-31", 1, "2000-02-29"},
      {"2023-2-05", 1, std::nullopt},
      {" 2024-01-01", 1, std::nullopt},
      {"2024-01-01T00:00", 1, std::nullopt},
      {"2024-01-01", std::numeric_limits<std::int64_t>::max(), std::nullopt},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ajouter_mois_a_date(c.texte, c.mois), c.attendu) << c.texte << " " << c.mois;
}

TEST(Territoire, ReadsCodesIgnoringCaseAndSpaces) {
  const std::vector<std::pair<std::string, std::optional<Territoire>>> cas = {
      {"fr", Territoire::France},
      {"FR", Territoire::France},
      {" UK ", Territoire::RoyaumeUni},
      {"\xC2\xA0us\xE3\x80\x80", Territoire::EtatsUnis},  // no-break and ideographic spaces
      {"Us", Territoire::EtatsUnis},
      {"gb", std::nullopt},
      {"en", std::nullopt},
      {"fra", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [code, attendu] : cas) EXPECT_EQ(territoire_depuis_code(code), attendu) << code;
}

class TerritoireDuFoyer : public FoyerEssai {};

TEST_F(TerritoireDuFoyer, FallsBackOnFranceButReportsAFailedRead) {
  EXPECT_EQ(valeur(territoire_du_foyer(base)), Territoire::France);
  for (const auto& [code, attendu] :
       std::vector<std::pair<std::string, Territoire>>{{"us", Territoire::EtatsUnis},
                                                       {" UK", Territoire::RoyaumeUni},
                                                       {"de", Territoire::France},
                                                       {"usa", Territoire::France},
                                                       {"", Territoire::France}}) {
    auto ecrit =
        base.preparer("INSERT OR REPLACE INTO reglages (cle, valeur) VALUES ('territoire', ?1)");
    ASSERT_TRUE(ecrit);
    ASSERT_TRUE(ecrit->lier(1, code).executer());
    EXPECT_EQ(valeur(territoire_du_foyer(base)), attendu) << code;
  }
  sql("DROP TABLE reglages");
  EXPECT_FALSE(territoire_du_foyer(base));
}

TEST(Tranches, FollowTheBirthYearThenTheCategory) {
  struct Cas {
    std::string categorie;
    std::optional<std::int64_t> annee;
    Tranche attendue;
  };
  const std::vector<Cas> cas = {
      {"adulte", 2025, Tranche::Bebe},
      {"adulte", 2023, Tranche::Bebe},
      {"adulte", 2022, Tranche::PetitEnfant},
      {"adulte", 2020, Tranche::PetitEnfant},
      {"adulte", 2019, Tranche::Enfant},
      {"adulte", 2014, Tranche::Enfant},
      {"adulte", 2013, Tranche::Adolescent},
      {"adulte", 2008, Tranche::Adolescent},
      {"adulte", 2007, Tranche::Adulte},
      {"enfant", 1900, Tranche::Enfant},
      {"bebe", 2026, Tranche::Bebe},
      {"adulte", 2026, Tranche::Adulte},
      {"enfant", std::nullopt, Tranche::Enfant},
      {"animal", 2024, Tranche::Animal},
      {"animal", 1950, Tranche::Animal},
      {"chat", std::nullopt, Tranche::Adulte},
      {"Enfant", std::nullopt, Tranche::Adulte},
      {"enfant", 1901, Tranche::Adulte},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(tranche_d_age(c.categorie, c.annee, 2025), c.attendue)
        << c.categorie << " " << c.annee.value_or(0);
  }
  EXPECT_TRUE(a_besoin_de_porteur(Tranche::Bebe));
  EXPECT_TRUE(a_besoin_de_porteur(Tranche::PetitEnfant));
  EXPECT_FALSE(a_besoin_de_porteur(Tranche::Enfant));
  EXPECT_TRUE(peut_porter(Tranche::Adolescent));
  EXPECT_FALSE(peut_porter(Tranche::Enfant));
  EXPECT_TRUE(a_sac_leger(Tranche::Adulte));
  EXPECT_FALSE(a_sac_leger(Tranche::Adolescent));
}

TEST(Tranches, CurrentYearIsTheUtcYear) {
  auto base = Base::ouvrir_en_memoire();
  ASSERT_TRUE(base);
  const std::int64_t attendu = std::stoll(date_depuis_jours(aujourdhui_en_jours()).substr(0, 4));
  EXPECT_EQ(valeur(annee_courante(*base)), attendu);
}

}  // namespace
}  // namespace kavelo::moteur
