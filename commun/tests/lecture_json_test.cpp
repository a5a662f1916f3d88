#include "lecture_json.hpp"

#include <gtest/gtest.h>

namespace kavelo::lecture {
namespace {

std::optional<Json> analyser(std::string_view texte) {
  return analyser_strict(
      std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()));
}

TEST(AnalyserStrict, AcceptsOneValueWithWhiteSpaceOnly) {
  struct Cas {
    std::string texte;
    bool accepte;
  };
  const std::vector<Cas> cas = {
      {" \t\r\n{\"a\": 1}\n ", true},
      {"", false},
      {"   ", false},
      {"{} {}", false},
      {"{}x", false},
      {"\xEF\xBB\xBF{}", false},         // a byte-order mark is not white space
      {"{\"a\": \"\xC3\x28\"}", false},  // invalid UTF-8 in a string
      {"{\"a\": 1,}", false},
      {"// note\n{}", false},
      {"[1e400]", false},  // beyond a double
  };
  for (const auto& c : cas) EXPECT_EQ(analyser(c.texte).has_value(), c.accepte) << c.texte;
}

TEST(AnalyserStrict, RefusesNestingBeyondTheLimit) {
  const auto imbrique = [](int niveaux) {
    return std::string(niveaux, '[') + std::string(niveaux, ']');
  };
  EXPECT_TRUE(analyser(imbrique(128)));
  EXPECT_FALSE(analyser(imbrique(129)));
  EXPECT_FALSE(analyser(imbrique(100000)));
}

struct Fiche {
  bool actif = true;
  std::uint8_t niveau = 20;
  std::string nom = "x";
};

Lu<void> lire_fiche(const Json& v, Fiche& f) {
  const Membre membres[] = {membre("actif", f.actif), membre("niveau", f.niveau),
                            membre("nom", f.nom)};
  return lire_struct(v, "Fiche", membres);
}

Lu<Fiche> fiche(std::string_view texte) {
  const auto v = analyser(texte);
  if (!v) return refus("syntax");
  Fiche f;
  auto lu = lire_fiche(*v, f);
  if (!lu) return std::unexpected(lu.error());
  return f;
}

TEST(LireStruct, RepeatedMembersAreRefusedOnlyWhenTheyAreTheRecordsOwn) {
  auto doublon = fiche(R"({"actif": false, "actif": true})");
  ASSERT_FALSE(doublon);
  EXPECT_EQ(doublon.error().texte(), "duplicate field `actif`");

  auto inconnu = fiche(R"({"autre": 1, "autre": [2, {"x": 1, "x": 2}], "niveau": 7})");
  ASSERT_TRUE(inconnu) << inconnu.error().texte();
  EXPECT_EQ(inconnu->niveau, 7);
  EXPECT_TRUE(inconnu->actif);

  auto trois = fiche(R"({"nom": "a", "nom": "b", "nom": "c"})");
  ASSERT_FALSE(trois);
  EXPECT_EQ(trois.error().message, "duplicate field `nom`");
}

TEST(LireStruct, ReadsObjectsByNameAndArraysByPosition) {
  struct Cas {
    std::string texte;
    std::string refus;  // empty: accepted
    bool actif = true;
    int niveau = 20;
    std::string nom = "x";
  };
  const std::vector<Cas> cas = {
      {"{}", ""},
      {R"({"Actif": false})", ""},  // names compare exactly
      {R"({"niveau": 255})", "", true, 255},
      {R"({"niveau": 0})", "", true, 0},
      {R"({"niveau": -0})", "", true, 0},
      {"[false]", "", false},
      {R"([true, 3, "y"])", "", true, 3, "y"},
      {"[]", ""},
      {R"({"niveau": 256})",
       "niveau: invalid value: integer `256`, expected an integer from 0 to 255"},
      {R"({"niveau": -1})",
       "niveau: invalid value: integer `-1`, expected an integer from 0 to 255"},
      {R"({"niveau": 20.0})",
       "niveau: invalid type: floating point `20.0`, expected an integer from 0 to 255"},
      {R"({"niveau": 2e1})",
       "niveau: invalid type: floating point `20.0`, expected an integer from 0 to 255"},
      {R"({"niveau": "3"})",
       "niveau: invalid type: string \"3\", expected an integer from 0 to 255"},
      {R"({"actif": null})", "actif: invalid type: null, expected a boolean"},
      {R"({"nom": 1})", "nom: invalid type: integer `1`, expected a string"},
      {"[true, 3, \"y\", 4]", "invalid length 4, expected fewer elements in array"},
      {"null", "invalid type: null, expected struct Fiche"},
      {"\"Fiche\"", "invalid type: string \"Fiche\", expected struct Fiche"},
  };
  for (const auto& c : cas) {
    auto f = fiche(c.texte);
    if (c.refus.empty()) {
      ASSERT_TRUE(f) << c.texte << ": " << f.error().texte();
      EXPECT_EQ(f->actif, c.actif) << c.texte;
      EXPECT_EQ(f->niveau, c.niveau) << c.texte;
      EXPECT_EQ(f->nom, c.nom) << c.texte;
    } else {
      ASSERT_FALSE(f) << c.texte;
      EXPECT_EQ(f.error().texte(), c.refus) << c.texte;
    }
  }
}

TEST(LireValeurs, SignedAndWideIntegersKeepTheirWholeRange) {
  std::int32_t i = 0;
  EXPECT_TRUE(lire(Json(-2147483648LL), i));
  EXPECT_EQ(i, std::numeric_limits<std::int32_t>::min());
  EXPECT_FALSE(lire(Json(2147483648LL), i));
  std::uint32_t u = 0;
  EXPECT_TRUE(lire(Json(4294967295ULL), u));
  EXPECT_EQ(u, 4294967295u);
  EXPECT_FALSE(lire(*analyser("4294967296"), u));
  EXPECT_FALSE(lire(*analyser("123456789012345678901234567890"), u));  // parsed as a real
}

TEST(LireValeurs, SinglePrecisionRealsTakeTheNearestFloat) {
  float f = 0;
  ASSERT_TRUE(lire(*analyser("-40"), f));
  EXPECT_EQ(f, -40.0f);
  ASSERT_TRUE(lire(*analyser("0.1"), f));
  EXPECT_EQ(f, 0.1f);
  ASSERT_TRUE(lire(*analyser("1e39"), f));
  EXPECT_TRUE(std::isinf(f));
  EXPECT_FALSE(lire(Json(nullptr), f));
}

enum class Mode { non, oui, batterie };
constexpr Mot<Mode> kModes[] = {
    {"non", Mode::non}, {"oui", Mode::oui}, {"batterie", Mode::batterie}};

TEST(LireEnumeration, TakesItsWordsExactlyOrAOneMemberObject) {
  struct Cas {
    Json valeur;
    std::optional<Mode> attendu;
    std::string refus;
  };
  const std::vector<Cas> cas = {
      {"oui", Mode::oui, ""},
      {Json{{"batterie", nullptr}}, Mode::batterie, ""},
      {"Oui", std::nullopt, "unknown variant `Oui`, expected one of `non`, `oui`, `batterie`"},
      {"", std::nullopt, "unknown variant ``, expected one of `non`, `oui`, `batterie`"},
      {Json{{"oui", 1}}, std::nullopt,
       "invalid type: map, expected one of `non`, `oui`, `batterie`"},
      {Json{{"oui", nullptr}, {"non", nullptr}}, std::nullopt,
       "invalid type: map, expected one of `non`, `oui`, `batterie`"},
      {nullptr, std::nullopt, "invalid type: null, expected one of `non`, `oui`, `batterie`"},
      {1, std::nullopt, "invalid type: integer `1`, expected one of `non`, `oui`, `batterie`"},
  };
  for (const auto& c : cas) {
    Mode m = Mode::non;
    auto lu = lire_enumeration(c.valeur, m, kModes);
    if (c.attendu) {
      ASSERT_TRUE(lu) << c.valeur;
      EXPECT_EQ(m, *c.attendu);
    } else {
      ASSERT_FALSE(lu) << c.valeur;
      EXPECT_EQ(lu.error().texte(), c.refus);
    }
  }
}

}  // namespace
}  // namespace kavelo::lecture
