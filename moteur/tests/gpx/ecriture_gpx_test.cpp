#include "gpx/ecriture_gpx.hpp"

#include <gtest/gtest.h>

#include "gpx/import_gpx.hpp"

namespace kavelo::moteur::gpx {
namespace {

ElementCarte element(std::string nom, std::string geometrie, std::string notes = "",
                     std::optional<std::string> infos = std::nullopt) {
  ElementCarte e;
  e.genre = "zone";
  e.nom = std::move(nom);
  e.notes = std::move(notes);
  e.geometrie = std::move(geometrie);
  e.infos = std::move(infos);
  return e;
}

TEST(EcritureGpx, HelpersEscapeAndReadPositions) {
  EXPECT_EQ(echapper_xml("<&"), "&lt;&amp;");
  EXPECT_EQ(echapper_xml("&amp;"), "&amp;amp;");
  EXPECT_EQ(echapper_xml("l'\"eau\">"), "l'&quot;eau&quot;&gt;");
  // What XML 1.0 cannot hold becomes U+FFFD; tabs, line feeds and accents stay.
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(echapper_xml(std::string("a\0b\x01\x1F\x7F", 6)), "a" + fffd + "b" + fffd + fffd + "\x7F");
  EXPECT_EQ(echapper_xml("\tcaf\xC3\xA9\r\n"), "\tcaf\xC3\xA9&#13;\n");
  EXPECT_EQ(echapper_xml("\xEF\xBF\xBE\xEF\xBF\xBF\xC3(\xED\xA0\x80"), fffd + fffd + fffd + "(" + fffd + fffd + fffd);
  const auto p = lire_position_geojson(Json::parse("[2.35, 48.85, 35]"));
  EXPECT_EQ(p->lon, 2.35);
  EXPECT_EQ(p->lat, 48.85);
  EXPECT_EQ(lire_position_geojson(Json::parse("[2]")).error().texte(), "latitude manquante");
  EXPECT_EQ(lire_position_geojson(Json()).error().texte(), "longitude manquante");
  EXPECT_EQ(lire_position_geojson(Json("x")).error().texte(), "longitude manquante");

  const Json bon = Json::parse("[[2.35,48.85],[-1.5,47.2]]");
  const Json nombre = Json(3);
  EXPECT_EQ(*ecrire_trace_gpx("N", "D", {&bon}),
            "  <trk>\n    <name>N</name>\n    <desc>D</desc>\n    <trkseg>\n"
            "      <trkpt lat=\"48.85\" lon=\"2.35\"/>\n      <trkpt lat=\"47.2\" lon=\"-1.5\"/>\n"
            "    </trkseg>\n  </trk>\n");
  EXPECT_EQ(ecrire_trace_gpx("N", "D", {&bon, &nombre}).error().texte(), "segment invalide");
}

TEST(EcritureGpx, TheDocumentPutsWaypointsFirstAndDescribesElements) {
  const std::vector<ElementCarte> elements = {
      element("Zone \"<A&B>\" d'eau",
              R"({"type":"Polygon","coordinates":[[[2,48],[3,48],[3,49],[2,48]],[[2.1,48.1],[2.2,48.1],[2.1,48.2],[2.1,48.1]]]})",
              "  à voir  ", R"({"etat":" ouvert ","gravite":"","acces":3,"attributs":["a","",1,"b"]})"),
      element("Puits", R"({"type":"Point","coordinates":[2,48]})", "", "pas du json"),
  };
  const std::string document = *document_gpx(elements);
  EXPECT_EQ(document,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx version=\"1.1\" creator=\"Kavelo\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
            "  <wpt lat=\"48\" lon=\"2\">\n    <name>Puits</name>\n    <desc></desc>\n  </wpt>\n"
            "  <trk>\n    <name>Zone &quot;&lt;A&amp;B&gt;&quot; d'eau</name>\n"
            "    <desc>État : ouvert | a, b | à voir</desc>\n"
            "    <trkseg>\n      <trkpt lat=\"48\" lon=\"2\"/>\n      <trkpt lat=\"48\" lon=\"3\"/>\n"
            "      <trkpt lat=\"49\" lon=\"3\"/>\n      <trkpt lat=\"48\" lon=\"2\"/>\n    </trkseg>\n"
            "    <trkseg>\n      <trkpt lat=\"48.1\" lon=\"2.1\"/>\n      <trkpt lat=\"48.1\" lon=\"2.2\"/>\n"
            "      <trkpt lat=\"48.2\" lon=\"2.1\"/>\n      <trkpt lat=\"48.1\" lon=\"2.1\"/>\n"
            "    </trkseg>\n  </trk>\n</gpx>\n");

  // Read back, the names and lines come out as they went in.
  const auto relu = lire_fichier_gpx(document, "x.gpx", kLimitesGpx);
  ASSERT_TRUE(relu) << relu.error().texte();
  ASSERT_EQ(relu->size(), 3u);
  EXPECT_EQ((*relu)[0].nom, "Puits");
  EXPECT_EQ((*relu)[1].nom, "Zone \"<A&B>\" d'eau (1/2)");
  EXPECT_EQ((*relu)[1].geometrie,
            R"({"coordinates":[[2.0,48.0],[3.0,48.0],[3.0,49.0],[2.0,48.0]],"type":"LineString"})");
}

TEST(EcritureGpx, GeometriesThatCannotBeWrittenStopTheExport) {
  struct Cas {
    std::string geometrie;
    std::string message;
  };
  const std::vector<Cas> cas = {
      {R"({"type":"GeometryCollection","geometries":[]})",
       "géométrie non prise en charge pour « X » : Some(\"GeometryCollection\")"},
      {R"({"coordinates":[1,2]})", "géométrie non prise en charge pour « X » : None"},
      {R"({"type":"Polygon","coordinates":3})", "anneaux manquants"},
      {R"({"type":"MultiPolygon"})", "polygones manquants"},
      {R"({"type":"LineString"})", "segment invalide"},
      {R"({"type":"Point"})", "longitude manquante"},
      {R"({"type":"Point","coordinates":[1]})", "latitude manquante"},
  };
  for (const Cas& c : cas) {
    const auto r = document_gpx({element("X", c.geometrie)});
    ASSERT_FALSE(r) << c.geometrie;
    EXPECT_EQ(r.error().texte(), c.message);
  }
  EXPECT_TRUE(document_gpx({element("X", R"({"type":"MultiPolygon","coordinates":[3,[],[[[1,2],[3,4]]]]})")}));
  EXPECT_EQ(document_gpx({element("X", "{")}).error().causes().size(), 2u);
}

TEST(EcritureGpx, TheFileNameIsTheOnlyElementsSlug) {
  EXPECT_EQ(nom_export_gpx({element("Point d'eau n°3", "")}), "Point-d-eau-n-3");
  EXPECT_EQ(nom_export_gpx({element("***", "")}), "element");
  EXPECT_EQ(nom_export_gpx({element("  Été--2024 ", "")}), "Été-2024");
  EXPECT_EQ(nom_export_gpx({element("a", ""), element("b", "")}), "mes-elements");
}

}  // namespace
}  // namespace kavelo::moteur::gpx
