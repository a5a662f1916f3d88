// What a point, a zone or a route must pass to go on the radio, and how a
// map element is read into one: limits, words, cuts and refusals.
#include "partage_radio/carte_radio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <random>

namespace kavelo::moteur::partage_radio {
namespace {

constexpr std::uint64_t kInstantCarte = 1'800'000'000'000;

std::string refus(const auto& r) { return r ? std::string() : r.error().texte(); }

ElementCarte element(std::string geometrie, std::string nom = "Lieu") {
  ElementCarte e;
  e.id = 7;
  e.nom = std::move(nom);
  e.geometrie = std::move(geometrie);
  return e;
}

std::string anneau(std::size_t n, bool ferme) {
  std::string s = R"({"type":"Polygon","coordinates":[[)";
  for (std::size_t i = 0; i < n; ++i) {
    const double a = 2 * 3.14159265358979 * static_cast<double>(i) / static_cast<double>(n);
    s += (i ? "," : "") + std::string("[") + std::to_string(2 + 0.01 * std::cos(a)) + "," +
         std::to_string(48 + 0.01 * std::sin(a)) + "]";
  }
  if (ferme) s += "," + s.substr(s.find("[[") + 2, s.find(']', s.find("[[")) - s.find("[[") - 1);
  return s + "]]}";
}

TEST(CarteRadio, PointLimitsWordsAndCuts) {
  auto p = corps_point_radio("  " + std::string(61, 'n') + " ", " note ", "eau", 90, -180, std::nullopt, kInstantCarte);
  ASSERT_TRUE(p) << refus(p);
  EXPECT_EQ(p->nom, std::string(60, 'n') + "…");
  EXPECT_EQ(p->note, "note");
  EXPECT_EQ(p->categorie, 1);
  EXPECT_EQ(p->latitude, 900'000'000);
  EXPECT_EQ(p->longitude, -1'800'000'000);
  EXPECT_EQ(p->signale_le_min, kInstantCarte / 60'000);
  EXPECT_EQ(corps_point_radio(std::string(60, 'n'), "", "eau", 0, 0, std::nullopt, 0)->nom, std::string(60, 'n'));
  // Categories read exactly; half away from zero, not to even.
  EXPECT_EQ(corps_point_radio("a", "", "Eau", 0, 0, std::nullopt, 0)->categorie, 0);
  EXPECT_EQ(corps_point_radio("a", "", " eau", 0, 0, std::nullopt, 0)->categorie, 0);
  EXPECT_EQ(corps_point_radio("a", "", "x", 0.00000025, -0.00000025, std::nullopt, 0)->latitude, 3);
  EXPECT_EQ(corps_point_radio("a", "", "x", 0.00000025, -0.00000025, std::nullopt, 0)->longitude, -3);
  EXPECT_EQ(refus(corps_point_radio("a", "", "eau", 90.0000001, 2, std::nullopt, 0)),
            "Coordonnées hors limites : 90.0000001, 2");
  EXPECT_EQ(refus(corps_point_radio("a", "", "eau", 91, -200.5, std::nullopt, 0)),
            "Coordonnées hors limites : 91, -200.5");
  EXPECT_EQ(refus(corps_point_radio("   ", "", "eau", 0, 0, std::nullopt, 0)), "Donnez un nom au point ou à la zone.");
  EXPECT_EQ(refus(corps_point_radio("a", "", "eau", NAN, 0, std::nullopt, 0)).rfind("Coordonnées hors limites", 0), 0U);
}

TEST(CarteRadio, SpotDetailsAreReadAsWordsAndTrimmed) {
  InfosSpotSaisie i;
  i.etat = " resolu ";
  i.gravite = "critique";
  i.fiabilite = "actif";
  i.acces = "bloque";
  i.quantite = std::string(45, 'q');
  i.attributs = {"a", " ", "b", std::string(30, 't'), "", "c", "d", "e", "f"};
  auto p = corps_point_radio("a", "", "eau", 0, 0, i, 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->infos.etat, 3);
  EXPECT_EQ(p->infos.gravite, 3);
  EXPECT_EQ(p->infos.fiabilite, 0);
  EXPECT_EQ(p->infos.acces, 4);
  EXPECT_EQ(p->infos.quantite, std::string(40, 'q') + "…");
  EXPECT_EQ(p->infos.attributs,
            (std::vector<std::string>{"a", "b", std::string(24, 't') + "…", "c", "d", "e"}));

  EXPECT_TRUE(lire_infos_spot(Json::parse(R"({"etat":"partiel","inconnu":3})")));
  EXPECT_FALSE(lire_infos_spot(Json::parse(R"({"etat":null})")));
  EXPECT_FALSE(lire_infos_spot(Json::parse(R"({"attributs":["a",2]})")));
}

TEST(CarteRadio, ZonesAreTakenAsGivenWithinTheirCount) {
  std::vector<std::pair<double, double>> trois = {{1, 2}, {3, 4}, {5, 6}};
  auto z = corps_zone_radio(" Z ", "contaminee", trois);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->categorie, 7);
  EXPECT_EQ(z->sommets.size(), 3U);
  EXPECT_EQ(z->sommets[0], (kavelo::radio::PointGeo{10'000'000, 20'000'000}));
  EXPECT_EQ(refus(corps_zone_radio("Z", "x", {{1, 2}, {3, 4}})), "Une zone partagée compte de 3 à 200 sommets.");
  EXPECT_EQ(refus(corps_zone_radio("Z", "x", std::vector<std::pair<double, double>>(201, {1, 1}))),
            "Une zone partagée compte de 3 à 200 sommets.");
  EXPECT_EQ(refus(corps_zone_radio("Z", "x", {{1, 2}, {95, 4}, {5, 6}})), "Coordonnées hors limites : 95, 4");
}

TEST(CarteRadio, ElementRingsLoseTheirClosingVertexAndLongOnesAreSimplified) {
  struct Cas {
    std::size_t n;
    bool ferme;
    std::size_t attendu;  // 0: refused
  };
  for (const Cas& c : {Cas{40, true, 40}, Cas{3, true, 3}, Cas{2, true, 0}, Cas{1000, false, 40}}) {
    auto r = convertir_element_carte(element(anneau(c.n, c.ferme)), 0);
    if (c.attendu == 0) {
      EXPECT_EQ(refus(r), "Une zone partagée compte de 3 à 200 sommets.") << c.n;
      continue;
    }
    ASSERT_TRUE(r) << c.n << refus(r);
    const auto& z = std::get<ZoneObjet>(r->corps);
    EXPECT_LE(z.sommets.size(), c.attendu) << c.n;
    if (c.n <= 40) {
      EXPECT_EQ(z.sommets.size(), c.attendu) << c.n;
    }
    // The ring's first position is kept.
    EXPECT_EQ(z.sommets.front(), (kavelo::radio::PointGeo{kavelo::radio::coordonnee_radio(48),
                                                          kavelo::radio::coordonnee_radio(2.01)}))
        << c.n;
  }
}

TEST(CarteRadio, ElementLinesBecomeRoutesAndRoutesCarryTheirProfiles) {
  std::string ligne = R"({"type":"LineString","coordinates":[)";
  for (int i = 0; i < 100; ++i) ligne += (i ? "," : "") + std::string("[") + std::to_string(2 + i * 0.001) + "," + std::to_string(48 + (i % 7) * 0.0013) + "]";
  ligne += "]}";
  auto r = convertir_element_carte(element(ligne), 0);
  ASSERT_TRUE(r) << refus(r);
  const auto& t = std::get<TrajetObjet>(r->corps);
  EXPECT_LE(t.points.size(), 25U);
  EXPECT_EQ(t.points.front().longitude, kavelo::radio::coordonnee_radio(2));
  EXPECT_EQ(t.points.back().longitude, kavelo::radio::coordonnee_radio(2.099));
  EXPECT_EQ(t.profils, std::vector<std::uint8_t>(t.points.size() - 1, 3));

  EXPECT_EQ(refus(convertir_element_carte(element(R"({"type":"LineString","coordinates":[[2,48]]})"), 0)),
            "Un trajet partagé compte de 2 à 25 points de passage.");
  auto avec = [](std::string trajet) {
    auto e = element(R"({"type":"LineString","coordinates":"ignored"})");
    e.trajet = std::move(trajet);
    return convertir_element_carte(e, 0);
  };
  EXPECT_EQ(refus(avec(R"({"points":[[2,48],[2.1,48],[2.2,48]],"profils":["pied","velo","voiture"]})")),
            "Il faut un profil par tronçon.");
  EXPECT_EQ(refus(avec(R"({"points":[[2,48],[2.1,48],[2.2,48]],"profils":["pied","Velo"]})")), "profil inconnu : Velo");
  EXPECT_EQ(refus(avec(R"({"points":[[2,48]],"profils":[]})")), "Un trajet partagé compte de 2 à 25 points de passage.");
  EXPECT_EQ(refus(avec(R"({"points":[[200,48],[2,48]],"profils":["pied"]})")), "Coordonnées hors limites : 48, 200");
  EXPECT_EQ(refus(avec("")).rfind("trajet illisible: ", 0), 0U);
  EXPECT_EQ(refus(avec(R"({"points":[]})")).rfind("trajet illisible", 0), 0U);
  auto bon = avec(R"({"points":[[2,48],[2.1,48.1],[2.2,48]],"profils":["velo","hors-piste"]})");
  ASSERT_TRUE(bon) << refus(bon);
  EXPECT_EQ(std::get<TrajetObjet>(bon->corps).profils, (std::vector<std::uint8_t>{1, 3}));
}

// Lines and rings are read straight into positions when they are written
// plainly; every other way of writing the same geometry must give the same object.
TEST(CarteRadio, TheSameGeometryWrittenOtherwiseGivesTheSameObject) {
  const auto positions = [](bool altitude) {
    std::string s;
    for (int i = 0; i < 60; ++i) {
      const double a = 2 * 3.14159265358979 * i / 60;
      s += (i ? "," : "") + std::string("[") + std::to_string(2 + 0.01 * std::cos(a)) + "," +
           std::to_string(48 + 0.01 * std::sin(a) + 0.001 * (i % 3)) + (altitude ? ",120]" : "]");
    }
    return s;
  };
  const std::string p = positions(false);
  const std::string ferme = p + "," + p.substr(0, p.find(']') + 1);
  struct Cas {
    std::string simple, autrement;
  };
  const std::vector<Cas> cas = {
      {R"({"type":"Polygon","coordinates":[[)" + ferme + "]]}", R"({"coordinates":[[)" + ferme + R"(]],"type":"Polygon"})"},
      {R"({"type":"Polygon","coordinates":[[)" + ferme + "]]}", R"({"type":"Polygon","coordinates":[[)" + ferme + "],[[2,48],[2.001,48],[2,48.001]]]}"},
      {R"({"type":"Polygon","coordinates":[[)" + ferme + "]]}", R"({"type":"Polygon","bbox":[1,2,3,4],"coordinates":[[)" + ferme + "]]}"},
      {R"({"type":"Polygon","coordinates":[[)" + p + "]]}", R"({"type":"Polygon","coordinates":[[)" + positions(true) + "]]}"},
      {R"({"type":"LineString","coordinates":[)" + p + "]}", "{ \"type\" : \"LineString\",\n \"coordinates\" : [" + p + "] }"},
      {R"({"type":"LineString","coordinates":[)" + p + "]}", R"({"type":"LineString","coordinates":[)" + positions(true) + "]}"},
      {R"({"type":"LineString","coordinates":[[2,48],[3,49]]})", R"({"type":"LineString","coordinates":[[2.0,48.0],[3e0,49]]})"},
  };
  for (const Cas& c : cas) {
    const auto a = convertir_element_carte(element(c.simple), 0);
    const auto b = convertir_element_carte(element(c.autrement), 0);
    ASSERT_TRUE(a) << refus(a);
    ASSERT_TRUE(b) << c.autrement.substr(0, 80) << refus(b);
    EXPECT_EQ(a->corps, b->corps) << c.autrement.substr(0, 80);
  }
  // Plain in shape but not in content: the whole reading gives its refusal.
  EXPECT_EQ(refus(convertir_element_carte(element(R"({"type":"LineString","coordinates":[[2,48],[3]]})"), 0)),
            "coordonnée invalide : [3]");
  EXPECT_EQ(refus(convertir_element_carte(element(R"({"type":"Polygon","coordinates":[[[2,48],[3,49],[]]]})"), 0)),
            "coordonnée invalide : []");
  EXPECT_FALSE(convertir_element_carte(element(R"({"type":"LineString","coordinates":[[2,48],[3,49]],"type":"x"})"), 0));
}

// The straight reader against the whole reading: every number format JSON
// allows, white space anywhere, lines and rings short and long. The same
// text with one more member is read whole; both must give the same object.
TEST(CarteRadio, PlainGeometriesReadStraightMatchTheWholeReading) {
  std::mt19937 hasard(94);
  const auto nombre = [&](double v) {
    char b[64];
    switch (hasard() % 6) {
      case 0: std::snprintf(b, sizeof b, "%.17g", v); break;
      case 1: std::snprintf(b, sizeof b, "%.6f", v); break;
      case 2: std::snprintf(b, sizeof b, "%.12E", v); break;
      case 3: std::snprintf(b, sizeof b, "%.3e", v); break;
      case 4: std::snprintf(b, sizeof b, "%lld", static_cast<long long>(std::llround(v))); break;
      default: std::snprintf(b, sizeof b, "%.9g", v); break;
    }
    return std::string(b);
  };
  const auto blanc = [&] {
    static const char* const kBlancs[] = {"", "", "", " ", "\n", "\t ", "\r\n  "};
    return std::string(kBlancs[hasard() % 7]);
  };
  for (int essai = 0; essai < 300; ++essai) {
    const bool zone = essai % 2 == 0;
    const std::size_t n = std::vector<std::size_t>{2, 3, 24, 25, 26, 40, 41, 42, 300, 2000}[hasard() % 10];
    std::uniform_real_distribution<double> bruit(-0.02, 0.02);
    std::string positions;
    std::vector<std::pair<double, double>> attendues;
    for (std::size_t i = 0; i < n; ++i) {
      const double a = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(n);
      const double lon = essai % 7 == 0 ? -0.0 + bruit(hasard) : 2.35 + 0.05 * std::cos(a) + bruit(hasard);
      const double lat = (essai % 5 == 0 ? -33.9 : 48.85) + 0.03 * std::sin(a) + bruit(hasard);
      const std::string x = nombre(lon), y = nombre(lat);
      attendues.emplace_back(Json::parse(x).get<double>(), Json::parse(y).get<double>());
      positions += (i ? "," + blanc() : "") + "[" + blanc() + x + blanc() + "," + blanc() + y + blanc() + "]";
    }
    if (zone && essai % 4 == 0) {
      positions += "," + positions.substr(0, positions.find(']') + 1);
      attendues.push_back(attendues.front());
    }
    const std::string coordonnees = zone ? "[" + blanc() + "[" + positions + "]" + blanc() + "]" : "[" + positions + "]";
    const std::string type = zone ? "\"Polygon\"" : "\"LineString\"";
    const std::string simple = essai % 3 == 0
        ? "{" + blanc() + "\"coordinates\"" + blanc() + ":" + coordonnees + "," + blanc() + "\"type\":" + type + blanc() + "}" + blanc()
        : blanc() + "{\"type\"" + blanc() + ":" + blanc() + type + ",\"coordinates\":" + blanc() + coordonnees + "}";
    const std::string entier = "{\"type\":" + type + ",\"bbox\":[0,0,1,1],\"coordinates\":" + coordonnees + "}";
    const auto lu = lire_geometrie_simple(simple);
    ASSERT_TRUE(lu) << simple.substr(0, 120);
    EXPECT_EQ(lu->type, zone ? "Polygon" : "LineString");
    ASSERT_EQ(lu->positions.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i) {
      // Bit for bit, as the whole reading gives each number.
      EXPECT_EQ(std::memcmp(&lu->positions[i], &attendues[i], sizeof attendues[i]), 0) << simple.substr(0, 120);
    }
    ASSERT_FALSE(lire_geometrie_simple(entier));
    const auto a = convertir_element_carte(element(simple), kInstantCarte);
    const auto b = convertir_element_carte(element(entier), kInstantCarte);
    ASSERT_EQ(static_cast<bool>(a), static_cast<bool>(b)) << refus(a) << " / " << refus(b);
    if (a) {
      EXPECT_EQ(a->corps, b->corps) << simple.substr(0, 120);
    } else {
      EXPECT_EQ(refus(a), refus(b));
    }
  }
}

// What the straight reader leaves to the whole reading.
TEST(CarteRadio, GeometriesNotPlainlyWrittenAreLeftToTheWholeReading) {
  const std::vector<std::string> textes = {
      R"({"type":"Line\u0053tring","coordinates":[[2,48],[3,49]]})",
      "\xEF\xBB\xBF" R"({"type":"LineString","coordinates":[[2,48],[3,49]]})",
      R"({"type":"LineString","type":"LineString","coordinates":[[2,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[2,48],[3,49]],"coordinates":[[2,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[2,48],[3,49]],"properties":{}})",
      R"({"type":"LineString","coordinates":[[2,48,100],[3,49,100]]})",
      R"({"type":"LineString","coordinates":[[2],[3,49]]})",
      R"({"type":"LineString","coordinates":[]})",
      R"({"type":"LineString","coordinates":[[2,48],[3,49],]})",
      R"({"type":"LineString","coordinates":[[[2,48],[3,49]]]})",
      R"({"type":"Polygon","coordinates":[[2,48],[3,49],[2,49]]})",
      R"({"type":"Polygon","coordinates":[[[2,48],[3,49],[2,49]],[[2,48],[3,49],[2,49]]]})",
      R"({"type":"Polygon","coordinates":[[[[2,48],[3,49],[2,49]]]]})",
      R"({"type":"Polygon","coordinates":[[]]})",
      R"({"type":"Point","coordinates":[2,48]})",
      R"({"type":"LineString","coordinates":[[02,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[2.,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[.5,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[+2,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[2e,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[1e400,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[NaN,48],[3,49]]})",
      R"({"type":"LineString","coordinates":[[2,48],[3,49]]} x)",
      R"({"type":"LineString","coordinates":[[2,48],[3,49]])",
      R"({"type":"Ligne","coordinates":[[2,48],[3,49]]})",
      R"({"type":48,"coordinates":[[2,48],[3,49]]})",
      R"([{"type":"LineString","coordinates":[[2,48],[3,49]]}])",
  };
  for (const auto& t : textes) EXPECT_FALSE(lire_geometrie_simple(t)) << t;
  // Integers are read from their exact value, a negative zero as zero.
  const auto zero = lire_geometrie_simple(R"({"type":"LineString","coordinates":[[-0,48],[-0.0,9007199254740993]]})");
  ASSERT_TRUE(zero);
  EXPECT_FALSE(std::signbit(zero->positions[0].first));
  EXPECT_TRUE(std::signbit(zero->positions[1].first));
  EXPECT_EQ(zero->positions[1].second, 9007199254740992.0);
}

TEST(CarteRadio, ElementGeometriesThatCannotBeShared) {
  struct Cas {
    std::string geometrie;
    std::string debut;
  };
  const std::vector<Cas> cas = {
      {R"({"type":"MultiPolygon","coordinates":[]})", "Cet élément ne peut pas être partagé : géométrie MultiPolygon."},
      {R"({"coordinates":[1,2]})", "Cet élément ne peut pas être partagé : géométrie ."},
      {R"({"type":"Point"})", "coordonnée invalide : null"},
      {R"({"type":"Point","coordinates":[1]})", "coordonnée invalide : [1]"},
      {R"({"type":"Polygon","coordinates":[[[1,2],"x",[3,4]]]})", "coordonnée invalide : \"x\""},
      {R"({"type":"Polygon","coordinates":[1]})", "liste de coordonnées attendue"},
      {R"({"type":"Point","coordinates":[1,2]} x)", "géométrie illisible: "},
  };
  for (const Cas& c : cas) {
    const std::string r = refus(convertir_element_carte(element(c.geometrie), 0));
    EXPECT_EQ(r.substr(0, c.debut.size()), c.debut) << c.geometrie << " → " << r;
  }
}

TEST(CarteRadio, APointElementKeepsItsLinkAndDropsUnreadableDetails) {
  auto e = element(R"({"type":"Point","coordinates":[2.35,48.85,35]})");
  e.categorie = "abri";
  e.notes = "porte bleue";
  e.infos = "{pas du json";
  e.objet_radio = "+42";
  auto r = convertir_element_carte(e, kInstantCarte);
  ASSERT_TRUE(r) << refus(r);
  EXPECT_EQ(r->remplace, std::optional<std::uint64_t>(42));
  const auto& p = std::get<PointObjet>(r->corps);
  EXPECT_EQ(p.categorie, 2);
  EXPECT_EQ(p.note, "porte bleue");
  EXPECT_TRUE(p.infos.vide());
  EXPECT_EQ(p.latitude, 488'500'000);
  e.objet_radio = "abc";
  EXPECT_FALSE(convertir_element_carte(e, 0)->remplace);
  e.infos = R"({"horaires":"8h-12h"})";
  EXPECT_EQ(std::get<PointObjet>(convertir_element_carte(e, 0)->corps).infos.horaires, "8h-12h");
}

TEST(CarteRadio, SimplifiedLinesKeepTheirEndsAndOrder) {
  std::vector<std::pair<double, double>> ligne;
  for (int i = 0; i < 500; ++i) ligne.emplace_back(i * 0.001, std::sin(i * 0.05) * 0.01);
  const auto s = simplifier_ligne(ligne, 25);
  ASSERT_LE(s.size(), 25U);
  EXPECT_EQ(s.front(), ligne.front());
  EXPECT_EQ(s.back(), ligne.back());
  for (std::size_t i = 1; i < s.size(); ++i) EXPECT_LT(s[i - 1].first, s[i].first);
  const std::vector<std::pair<double, double>> courte = {{0, 0}, {0, 0}, {1, 1}};
  EXPECT_EQ(simplifier_ligne(courte, 25), courte);
}

}  // namespace
}  // namespace kavelo::moteur::partage_radio
