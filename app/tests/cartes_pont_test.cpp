// The household's map elements, their GPX import and export, and the map
// searches through the bridge, on the tests' own fixture databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dossier_temporaire.hpp"
#include "guet_clair.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::id_de;
using test::PontFoyer;

const std::string kZone =
    R"({"genre":"zone","nom":"Zone A","notes":"","couleur":"#e03131","geometrie":"{\"type\":\"Polygon\",\"coordinates\":[[[2.35,48.85],[2.36,48.85],[2.36,48.86],[2.35,48.85]]]}"})";

std::string envoi_gpx(const std::string& nom, const std::string& gpx) {
  std::string corps;
  for (int i = 0; i < 4; ++i) corps += static_cast<char>((nom.size() >> (8 * i)) & 0xFF);
  return corps + nom + gpx;
}

std::string erreur(const std::pair<int, std::string>& r) {
  EXPECT_EQ(r.first, 400) << r.second;
  return r.first == 400 ? Json::parse(r.second).get<std::string>() : std::string();
}

TEST(PontCartes, MapElementsAreSavedListedAndDeletedAcrossARestart) {
  test::DossierTemporaire racine;
  std::int64_t zone = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    EXPECT_EQ(pont.appeler("elements_carte", "{}"), "[]");
    zone = id_de(pont.appeler("enregistrer_element_carte", R"({"element":)" + kZone + "}"));
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json elements = Json::parse(pont.appeler("elements_carte", "{}"));
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0].dump(),
            R"({"id":)" + std::to_string(zone) +
                R"(,"genre":"zone","nom":"Zone A","notes":"","couleur":"#e03131","geometrie":)" +
                Json(Json::parse(kZone)["geometrie"]).dump() +
                R"(,"categorie":"","trajet":null,"objet_radio":null,"lieu":null,"infos":null})");

  std::string sans_categorie = kZone;
  sans_categorie.insert(sans_categorie.size() - 1, R"(,"categorie":null)");
  EXPECT_NE(erreur(pont.essayer("enregistrer_element_carte", R"({"element":)" + sans_categorie + "}"))
                .find("element"),
            std::string::npos);
  std::string trajet_nul = kZone;
  trajet_nul.insert(trajet_nul.size() - 1, R"(,"trajet":null)");
  id_de(pont.appeler("enregistrer_element_carte", R"({"element":)" + trajet_nul + "}"));
  std::string cercle = kZone;
  cercle.replace(cercle.find("zone"), 4, "cercle");
  EXPECT_EQ(erreur(pont.essayer("enregistrer_element_carte", R"({"element":)" + cercle + "}"))
                .rfind("CHECK constraint failed", 0),
            0u);
  std::string fantome = kZone;
  fantome.insert(1, R"("id":999,)");
  EXPECT_EQ(erreur(pont.essayer("enregistrer_element_carte", R"({"element":)" + fantome + "}")),
            "élément de carte 999 introuvable");
  EXPECT_EQ(erreur(pont.essayer("supprimer_element_carte", R"({"id":999})")),
            "élément de carte 999 introuvable");
  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(erreur(pont.essayer("supprimer_element_carte", R"({"id":999})")), "map item 999 not found");
  EXPECT_EQ(Json::parse(pont.appeler("elements_carte", "{}")).size(), 2u);
  EXPECT_EQ(pont.appeler("supprimer_element_carte", R"({"id":)" + std::to_string(zone) + "}"), "null");
  EXPECT_EQ(Json::parse(pont.appeler("elements_carte", "{}")).size(), 1u);
  EXPECT_EQ(pont.arreter(), 0);
}

// The constraints of GPX 1.1 the export relies on, from its documentation.
constexpr std::string_view kSchemaGpx = R"(<?xml version="1.0" encoding="UTF-8"?>
<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema"
  targetNamespace="http://www.topografix.com/GPX/1/1" xmlns="http://www.topografix.com/GPX/1/1"
  elementFormDefault="qualified">
  <xsd:element name="gpx">
    <xsd:complexType>
      <xsd:sequence>
        <xsd:element name="wpt" type="wptType" minOccurs="0" maxOccurs="unbounded"/>
        <xsd:element name="rte" minOccurs="0" maxOccurs="unbounded"/>
        <xsd:element name="trk" type="trkType" minOccurs="0" maxOccurs="unbounded"/>
      </xsd:sequence>
      <xsd:attribute name="version" type="xsd:string" use="required" fixed="1.1"/>
      <xsd:attribute name="creator" type="xsd:string" use="required"/>
    </xsd:complexType>
  </xsd:element>
  <xsd:complexType name="wptType">
    <xsd:sequence>
      <xsd:element name="name" type="xsd:string" minOccurs="0"/>
      <xsd:element name="desc" type="xsd:string" minOccurs="0"/>
    </xsd:sequence>
    <xsd:attribute name="lat" type="latitudeType" use="required"/>
    <xsd:attribute name="lon" type="longitudeType" use="required"/>
  </xsd:complexType>
  <xsd:complexType name="trkType">
    <xsd:sequence>
      <xsd:element name="name" type="xsd:string" minOccurs="0"/>
      <xsd:element name="desc" type="xsd:string" minOccurs="0"/>
      <xsd:element name="trkseg" minOccurs="0" maxOccurs="unbounded">
        <xsd:complexType>
          <xsd:sequence>
            <xsd:element name="trkpt" type="wptType" minOccurs="0" maxOccurs="unbounded"/>
          </xsd:sequence>
        </xsd:complexType>
      </xsd:element>
    </xsd:sequence>
  </xsd:complexType>
  <xsd:simpleType name="latitudeType">
    <xsd:restriction base="xsd:decimal">
      <xsd:minInclusive value="-90.0"/>
      <xsd:maxInclusive value="90.0"/>
    </xsd:restriction>
  </xsd:simpleType>
  <xsd:simpleType name="longitudeType">
    <xsd:restriction base="xsd:decimal">
      <xsd:minInclusive value="-180.0"/>
      <xsd:maxExclusive value="180.0"/>
    </xsd:restriction>
  </xsd:simpleType>
</xsd:schema>
)";

TEST(PontCartes, GpxImportAndExportRoundTrip) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  std::string points10, points5;
  for (int i = 0; i < 10; ++i) points10 += "<trkpt lat=\"48.8" + std::to_string(i) + "\" lon=\"2.3\"/>";
  for (int i = 0; i < 5; ++i) points5 += "<trkpt lat=\"47." + std::to_string(i) + "\" lon=\"-1.5\"/>";
  const std::string gpx =
      "<?xml version=\"1.0\"?><gpx version=\"1.1\" creator=\"x\">"
      "<wpt lat=\"48.85\" lon=\"2.35\"><ele>152.5</ele></wpt>"
      "<wpt lat=\"45\" lon=\"3\"><name>Source &amp; puits</name></wpt>"
      "<rte><rtept lat=\"1\" lon=\"1\"/><rtept lat=\"2\" lon=\"2\"/><rtept lat=\"3\" lon=\"3\"/></rte>"
      "<trk><trkseg>" + points10 + "</trkseg><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg><trkseg>" +
      points5 + "</trkseg></trk></gpx>";
  const Json importe = Json::parse(
      pont.appeler("importer_gpx", envoi_gpx("essai.gpx", gpx), "application/octet-stream"));
  EXPECT_EQ(importe["points"], 2);
  EXPECT_EQ(importe["traces"], 3);
  ASSERT_EQ(importe["ids"].size(), 5u);
  const Json elements = Json::parse(pont.appeler("elements_carte", "{}"));
  EXPECT_EQ(elements[0]["nom"], "Point 1 (essai.gpx)");
  EXPECT_EQ(elements[0]["notes"], "Importé de essai.gpx\nAltitude : 152 m (d'après le fichier)");
  EXPECT_EQ(elements[0]["geometrie"], R"({"coordinates":[2.35,48.85],"type":"Point"})");
  EXPECT_EQ(elements[3]["nom"], "Tracé 2 (essai.gpx) (1/2)");
  EXPECT_EQ(elements[4]["couleur"], "#7048e8");

  EXPECT_EQ(erreur(pont.essayer("importer_gpx", "abc", "application/octet-stream")),
            "envoi du fichier incomplet");
  EXPECT_EQ(erreur(pont.essayer("importer_gpx", R"({"a":1})")),
            "Le fichier GPX doit être envoyé en binaire.");
  EXPECT_EQ(erreur(pont.essayer("importer_gpx",
                                envoi_gpx("x.gpx", "<gpx><wpt lat=\"91\" lon=\"1\"/></gpx>"),
                                "application/octet-stream")),
            "Fichier GPX mal formé : waypoint avec « lat » invalide (91).");
  EXPECT_EQ(Json::parse(pont.appeler("elements_carte", "{}")).size(), 5u);

  // One element alone goes to its own name's file.
  const std::string seul =
      Json::parse(pont.appeler("exporter_gpx", R"({"ids":[)" + importe["ids"][1].dump() + "]}"));
  EXPECT_EQ(fs::path(seul).filename(), "Source-puits.gpx");
  const std::string chemin = Json::parse(pont.appeler("exporter_gpx", R"({"ids":[]})"));
  EXPECT_EQ(fs::path(chemin), racine.chemin() / "exports" / "mes-elements.gpx");

  const fs::path schema = racine.chemin() / "gpx11-essai.xsd";
  test::ecrire(schema, kSchemaGpx);
  const auto valide = test::executer_programme({"/usr/bin/xmllint", "--noout", "--schema", schema.string(), chemin});
  EXPECT_EQ(valide.statut, 0) << valide.sortie;

  if (fs::exists("/usr/bin/gpsbabel")) {
    const auto lu = test::executer_programme(
        {"/usr/bin/gpsbabel", "-i", "gpx", "-f", chemin, "-o", "unicsv", "-F", "-"});
    EXPECT_EQ(lu.statut, 0) << lu.sortie;
    EXPECT_NE(lu.sortie.find("Source & puits"), std::string::npos) << lu.sortie;
    EXPECT_NE(lu.sortie.find("48.850000"), std::string::npos) << lu.sortie;
  } else {
    ADD_FAILURE() << "gpsbabel is not installed (scripts/setup.sh installs it)";
  }

  // Read back in, the export gives the same points and lines again.
  const std::string relu = test::lire(chemin);
  const Json reimporte = Json::parse(
      pont.appeler("importer_gpx", envoi_gpx("mes-elements.gpx", relu), "application/octet-stream"));
  EXPECT_EQ(reimporte["points"], 2);
  EXPECT_EQ(reimporte["traces"], 3);
  const Json tous = Json::parse(pont.appeler("elements_carte", "{}"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tous[5 + i]["geometrie"], tous[i]["geometrie"]) << i;

  EXPECT_EQ(erreur(pont.essayer("exporter_gpx", R"({"ids":[123456]})")), "Aucun élément à exporter.");
  EXPECT_NE(erreur(pont.essayer("exporter_gpx", R"({"ids":[1.5]})")).find("ids"), std::string::npos);
  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(erreur(pont.essayer("exporter_gpx", R"({"ids":[123456]})")), "Nothing to export.");
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontCartes, ControlCharactersInANameLeaveTheExportValidXml) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  // A name pasted with a bell, an escape and a carriage return in it.
  std::string point =
      R"({"genre":"point","nom":"Puits\u0007 nord\u001b\r\nbis","notes":"a\u0000b","couleur":"#e03131",)"
      R"("geometrie":"{\"type\":\"Point\",\"coordinates\":[2.35,48.85]}"})";
  const std::int64_t id = id_de(pont.appeler("enregistrer_element_carte", R"({"element":)" + point + "}"));
  ASSERT_GT(id, 0);
  const std::string chemin = Json::parse(pont.appeler("exporter_gpx", R"({"ids":[)" + std::to_string(id) + "]}"));
  const fs::path schema = racine.chemin() / "gpx11-essai.xsd";
  test::ecrire(schema, kSchemaGpx);
  const auto valide = test::executer_programme({"/usr/bin/xmllint", "--noout", "--schema", schema.string(), chemin});
  EXPECT_EQ(valide.statut, 0) << valide.sortie;
  const std::string exporte = test::lire(chemin);
  EXPECT_NE(exporte.find("<name>Puits\xEF\xBF\xBD nord\xEF\xBF\xBD&#13;\nbis</name>"), std::string::npos) << exporte;
  // Read back, the name keeps its line break and shows where the rest was.
  const Json reimporte =
      Json::parse(pont.appeler("importer_gpx", envoi_gpx("x.gpx", exporte), "application/octet-stream"));
  EXPECT_EQ(reimporte["points"], 1);
  const Json elements = Json::parse(pont.appeler("elements_carte", "{}"));
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[1]["nom"].get<std::string>().rfind("Puits\xEF\xBF\xBD nord\xEF\xBF\xBD", 0), 0u)
      << elements[1]["nom"];
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontCartes, AGpxPastTheSpoolThresholdIsImportedFromItsSealedSpool) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  // 300,000 points of one track, and a comment that takes the file past 40 MiB.
  std::string gpx = "<?xml version=\"1.0\"?><gpx version=\"1.1\" creator=\"essai\"><!-- ";
  while (gpx.size() < 32u * 1024 * 1024) gpx += "MARQUE-CLAIRE-DU-GPX ";
  gpx += "--><trk><name>Longue</name><trkseg>";
  for (int i = 0; i < 300'000; ++i)
    gpx += "<trkpt lat=\"45." + std::to_string(100000 + i) + "\" lon=\"3.5\"/>";
  gpx += "</trkseg></trk></gpx>";
  const std::string corps = envoi_gpx("longue.gpx", gpx);
  ASSERT_GT(corps.size(), 40u * 1024 * 1024);

  test::GuetClair guet(racine.chemin(), {"MARQUE-CLAIRE-DU-GPX", "45.100000"});
  const auto importe = pont.essayer("importer_gpx", corps, "application/octet-stream");
  guet.arreter();
  ASSERT_EQ(importe.first, 200) << importe.second;
  EXPECT_EQ(Json::parse(importe.second)["traces"], 1);
  EXPECT_GT(guet.deposes_vus(), 0u);
  EXPECT_EQ(guet.clairs(), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_empty(racine / "televersements"));
  const Json elements = Json::parse(pont.appeler("elements_carte", "{}"));
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_NE(elements[0]["geometrie"].get<std::string>().find("45.1"), std::string::npos);

  // Past the memory limit the spool still takes it; the import's own limit answers.
  std::string enorme = envoi_gpx("enorme.gpx", std::string(64u * 1024 * 1024, ' '));
  EXPECT_EQ(erreur(pont.essayer("importer_gpx", enorme, "application/octet-stream")),
            "Fichier GPX trop volumineux (64 Mo, 50 Mo au plus).");
  EXPECT_TRUE(fs::is_empty(racine / "televersements"));
  EXPECT_EQ(pont.arreter(), 0);
}

// A command that does not read its body as a file never gets a spool: past
// the threshold its raw body is held in memory (past the memory limit it is
// refused, as the bridge's own tests show).
TEST(PontCartes, ARawBodyForAnyOtherCommandIsHeldInMemory) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  test::GuetClair guet(racine.chemin(), {});
  EXPECT_EQ(erreur(pont.essayer("definir_photo_membre", std::string(40u * 1024 * 1024, 'p'),
                                "application/octet-stream")),
            "Membre de la photo non précisé.");
  guet.arreter();
  EXPECT_EQ(guet.deposes_vus(), 0u);
  EXPECT_EQ(pont.arreter(), 0);
}

void ecrire_bases(const fs::path& donnees) {
  const auto lu = test::executer_programme(
      {"/usr/bin/python3", std::string(KAVELO_SOURCE_DIR) + "/moteur/tests/cartes/bases_carte_essai.py",
       (donnees / "carte").string()});
  ASSERT_EQ(lu.statut, 0) << lu.sortie;
}

std::vector<std::string> champ(const Json& liste, const char* cle) {
  std::vector<std::string> v;
  for (const Json& e : liste) v.push_back(e[cle].get<std::string>());
  return v;
}

TEST(PontCartes, SearchesOverTheMapDatabases) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("rechercher_lieux", R"({"texte":" -- ,. "})"), "[]");
  EXPECT_EQ(erreur(pont.essayer("rechercher_lieux", R"({"texte":"Saint"})")),
            "Index des lieux absent : installez la base Kavelo.");
  EXPECT_EQ(pont.appeler("decrire_position", R"({"lat":48.0,"lon":-1.0})"),
            R"({"adresse":null,"lieu":null,"code_postal_uk":null,"conseil_uk":null})");
  EXPECT_EQ(pont.appeler("chercher_code_postal_uk", R"({"code":"AB1C 2DE"})"), "null");
  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(erreur(pont.essayer("rechercher_lieux", R"({"texte":"Saint"})")),
            "Place index missing: install the Kavelo base pack.");
  pont.appeler("definir_langue", R"({"langue":"fr"})");

  ecrire_bases(racine.chemin() / "donnees");
  const Json malo = Json::parse(pont.appeler("rechercher_lieux", R"({"texte":"Saint-Malo"})"));
  EXPECT_EQ(champ(malo, "nom"), (std::vector<std::string>{"Saint-Malo", "Saint-Malo-de-Guersac"}));
  EXPECT_EQ(malo[0].dump(), R"({"nom":"Saint-Malo","genre":"city","lon":-2.0007,"lat":48.6493})");
  EXPECT_EQ(Json::parse(pont.appeler("rechercher_lieux", R"({"texte":"essaiville"})")).size(), 15u);
  EXPECT_EQ(pont.appeler("rechercher_lieux", R"({"texte":"Saint-Europe"})"), "[]");
  EXPECT_EQ(pont.appeler("rechercher_lieux", R"({"texte":"\"saint\" OR NEAR(malo*"})"), "[]");
  EXPECT_EQ(pont.appeler("rechercher_lieux", R"({"texte":"a:b^c -d"})"), "[]");

  pont.appeler("definir_departement", R"({"code":"2B"})");
  const Json adresses =
      Json::parse(pont.appeler("rechercher_adresses", R"({"texte":"12 bis rue Victor Hugo"})"));
  EXPECT_EQ(champ(adresses, "ligne"),
            (std::vector<std::string>{"12 Rue Victor Hugo", "12 bis Rue Victor Hugo", "Rue Victor Hugo"}));
  EXPECT_EQ(champ(adresses, "code_postal"), (std::vector<std::string>{"20200", "35000", "75011"}));
  EXPECT_TRUE(adresses[0]["distance_m"].is_null());

  const Json ici = Json::parse(pont.appeler("decrire_position", R"({"lat":48.0,"lon":-1.0})"));
  EXPECT_EQ(ici["adresse"]["ligne"], "2 Chemin des Essais");
  EXPECT_EQ(ici["lieu"]["nom"], "Le Hameau");

  pont.appeler("choisir_territoire", R"({"id":"uk","etat":"eng"})");
  const Json codes = Json::parse(pont.appeler("rechercher_adresses", R"({"texte":"ab1c 2de"})"));
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0]["code_postal"], "AB1C 2DE");
  EXPECT_EQ(codes[0]["commune"], "Conseil d'essai écossais");
  EXPECT_EQ(pont.appeler("chercher_code_postal_uk", R"({"code":"AB1C"})"), "null");
  EXPECT_EQ(Json::parse(pont.appeler("chercher_code_postal_uk", R"({"code":"ab1c2de"})"))["conseil"]["code"],
            "C-ECO");
  EXPECT_EQ(Json::parse(pont.appeler("conseil_au_point", R"({"lat":51.5,"lon":-0.1})"))["nation"], "ENG");
  EXPECT_EQ(pont.appeler("conseil_au_point", R"({"lat":10,"lon":10})"), "null");
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
