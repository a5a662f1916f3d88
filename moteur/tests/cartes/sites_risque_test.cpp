#include "cartes/sites_risque.hpp"

#include <gtest/gtest.h>

#include "carte_essai.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test_carte::creer_base_risques;

std::string caracteristique(std::string_view proprietes,
                            std::string_view coordonnees = "[4.8, 45.7]") {
  return R"({"type":"Feature","properties":)" + std::string(proprietes) +
         R"(,"geometry":{"type":"Point","coordinates":)" + std::string(coordonnees) + "}}";
}

std::string collection(std::initializer_list<std::string> features) {
  std::string s = R"({"type":"FeatureCollection","features":[)";
  bool premier = true;
  for (const auto& f : features) {
    if (!premier) s += ",";
    s += f;
    premier = false;
  }
  return s + "]}";
}

TEST(InstallationsNucleaires, RadiusNameAndIodineFlag) {
  struct Cas {
    std::string proprietes;
    std::optional<double> rayon_km;
    std::string nom;
    bool iode;
  };
  const std::vector<Cas> cas = {
      {R"({"site":"Centrale d'essai","rayon_ppi":"20000","risque_iode":"t"})", 20,
       "Centrale d'essai", true},
      {R"({"site":"","nom_inst":"Réacteur d'essai","rayon_ppi":20000})", 20, "Réacteur d'essai",
       false},
      {R"({"rayon_ppi":2500.5,"risque_iode":"true"})", 2.5005, "", false},
      {R"({"site":5,"nom_inst":"Nom","rayon_ppi":0,"risque_iode":"T"})", std::nullopt, "Nom",
       false},
      {R"({"rayon_ppi":-5,"risque_iode":true})", std::nullopt, "", false},
      {R"({"rayon_ppi":"abc"})", std::nullopt, "", false},
      {R"({"rayon_ppi":"20000 m"})", std::nullopt, "", false},
      // An infinite radius would put every place inside the zone.
      {R"({"rayon_ppi":"inf"})", std::nullopt, "", false},
      {R"({"rayon_ppi":"1e999"})", std::nullopt, "", false},
      {R"({"rayon_ppi":"nan"})", std::nullopt, "", false},
      {R"("pas un objet")", std::nullopt, "", false},
  };
  for (const Cas& c : cas) {
    const auto sites = lire_installations_nucleaires(collection({caracteristique(c.proprietes)}));
    ASSERT_TRUE(sites) << c.proprietes;
    ASSERT_EQ(sites->size(), 1u) << c.proprietes;
    const SiteRisque& s = sites->front();
    EXPECT_EQ(s.rayon_km, c.rayon_km) << c.proprietes;
    EXPECT_EQ(s.nom, c.nom) << c.proprietes;
    EXPECT_EQ(s.iode, c.iode) << c.proprietes;
    EXPECT_EQ(s.genre, "nucleaire");
    EXPECT_EQ(s.lon, 4.8);
    EXPECT_EQ(s.lat, 45.7);
  }
}

TEST(InstallationsNucleaires, FeaturesWithoutUsablePositionAreSkipped) {
  const auto sites = lire_installations_nucleaires(collection({
      caracteristique("{}", "[4.8]"),
      caracteristique("{}", R"(["4.8", 45.7])"),
      caracteristique("{}", "[200, 45.7]"),
      caracteristique("{}", "[4.8, -91]"),
      R"({"properties":{"site":"sans géométrie"}})",
      caracteristique(R"({"site":"Gardée"})", "[5, 45, 120]"),
      caracteristique(R"({"site":"Entière"})", "[5, 45]"),
  }));
  ASSERT_TRUE(sites);
  ASSERT_EQ(sites->size(), 2u);
  EXPECT_EQ((*sites)[0].nom, "Gardée");
  EXPECT_EQ((*sites)[1].lon, 5.0);
  EXPECT_FALSE(lire_installations_nucleaires(R"({"features":{}})"));
  EXPECT_FALSE(lire_installations_nucleaires("pas du JSON"));
  EXPECT_TRUE(lire_installations_nucleaires(R"({"features":[]})")->empty());
}

TEST(SitesSeveso, NameTakesTheTownInParentheses) {
  const auto sites = lire_sites_seveso(R"({"results":[
      {"nom_ets":"Dépôt","commune":"Lyon","longitude":4.83,"latitude":45.76},
      {"nom_ets":"Dépôt","commune":"","longitude":4,"latitude":45},
      {"commune":"Lyon","longitude":4,"latitude":45},
      {"nom_ets":"Sans position","latitude":45},
      {"nom_ets":"Texte","longitude":"4","latitude":45}]})");
  ASSERT_TRUE(sites);
  ASSERT_EQ(sites->size(), 3u);
  EXPECT_EQ((*sites)[0], (SiteRisque{std::nullopt, "Dépôt (Lyon)", "seveso", 4.83, 45.76, false}));
  EXPECT_EQ((*sites)[1].nom, "Dépôt");
  EXPECT_EQ((*sites)[2].nom, " (Lyon)");
  EXPECT_TRUE(lire_sites_seveso(R"({"autre":1})")->empty());
  EXPECT_FALSE(lire_sites_seveso("{"));
}

// A data root whose map folder the test fills, read through a layer whose
// clock the test moves.
class CoucheEssai : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
  fs::path risques = dossier / "carte" / "sources" / "risques";
  std::chrono::steady_clock::time_point maintenant{std::chrono::hours(1000)};
  CoucheSitesRisque couche{[this] { return maintenant; }};

  void ecrire_json(std::string_view nom, std::string_view contenu) {
    fs::create_directories(risques);
    test::ecrire(risques / nom, contenu);
  }
  std::optional<std::vector<SiteRisque>> charger() { return couche.charger(dossier.chemin()); }
  void avancer(int secondes) { maintenant += std::chrono::seconds(secondes); }
};

TEST_F(CoucheEssai, NoSourceGivesAbsentAndStaysCached) {
  EXPECT_FALSE(charger());
  ecrire_json("installations_nucleaires.json", R"({"features":[]})");
  avancer(10);
  EXPECT_FALSE(charger());  // not read again
  avancer(291);
  const auto sites = charger();
  ASSERT_TRUE(sites);
  EXPECT_TRUE(sites->empty());
}

TEST_F(CoucheEssai, ForgettingTheLoadShowsWhatAPackInstalledAtOnce) {
  EXPECT_FALSE(charger());
  ecrire_json("installations_nucleaires.json", R"({"features":[]})");
  couche.oublier();
  EXPECT_TRUE(charger()) << "read again without waiting for the cache to age";
}

TEST_F(CoucheEssai, TheJsonSourcesLeaveTheMainPlaceDatabaseOut) {
  creer_base_risques(dossier / "carte" / "lieux.sqlite", {{"Dans lieux", "nucleaire", 1, 1}},
                     false);
  creer_base_risques(dossier / "carte" / "lieux-nord.sqlite", {{"Dans nord", "industriel", 2, 2}},
                     false);
  // Without the JSON sources, the main place database counts.
  auto sans_json = lire_sites_a_risque(dossier.chemin());
  ASSERT_TRUE(sans_json);
  ASSERT_EQ(sans_json->size(), 2u);
  EXPECT_EQ((*sans_json)[0].nom, "Dans lieux");

  ecrire_json("installations_nucleaires.json", R"({"features":[]})");
  const auto avec_json = lire_sites_a_risque(dossier.chemin());
  ASSERT_TRUE(avec_json);
  ASSERT_EQ(avec_json->size(), 1u);
  EXPECT_EQ((*avec_json)[0].nom, "Dans nord");
  EXPECT_EQ((*avec_json)[0].genre, "industriel");  // as a place database stores it
}

TEST_F(CoucheEssai, MergesTheSourcesInOrderAndDropsRepeats) {
  ecrire_json("installations_nucleaires.json",
              collection({caracteristique(R"({"site":"Centrale d'essai"})", "[0.0, 45.0]"),
                          caracteristique(R"({"site":"Centrale d'essai"})", "[0.0, 45.0]")}));
  ecrire_json(
      "seveso.json",
      R"({"results":[{"nom_ets":"Dépôt","commune":"Lyon","longitude":4.8,"latitude":45.7}]})");
  creer_base_risques(dossier / "carte" / "risques-uk.sqlite",
                     {{"Usine d'essai", "industriel", -1.5, 53.0, 2.5},
                      {"Centrale d'essai", "nucleaire", 0.00005, 45.00005, std::nullopt},
                      {"Site UK", "nucleaire", -3, 54, std::nullopt}},
                     true);
  creer_base_risques(dossier / "carte" / "lieux-sud.sqlite",
                     {{"Centrale d'essai", "nucleaire", 0.0001, 45.0},
                      {"Dépôt (Lyon)", "industriel", 4.8, 45.70009},
                      {"Usine d'essai", "industriel", -1.5, 53.0},
                      {"Hors carte", "nucleaire", 300, 45}},
                     false);
  const auto sites = lire_sites_a_risque(dossier.chemin());
  ASSERT_TRUE(sites);
  std::vector<std::string> vus;
  for (const auto& s : *sites) vus.push_back(s.nom + "/" + s.genre);
  EXPECT_EQ(vus,
            (std::vector<std::string>{"Centrale d'essai/nucleaire", "Centrale d'essai/nucleaire",
                                      "Dépôt (Lyon)/seveso", "Usine d'essai/seveso",
                                      "Site UK/nucleaire", "Centrale d'essai/nucleaire"}));
  EXPECT_EQ((*sites)[3].rayon_km, 2.5);
  EXPECT_EQ((*sites)[5].lon, 0.0001);
}

TEST_F(CoucheEssai, ABadRowRemovesItsWholeDatabaseOnly) {
  creer_base_risques(dossier / "carte" / "lieux-a.sqlite", {{"Bon A", "nucleaire", 1, 1}}, false);
  creer_base_risques(dossier / "carte" / "lieux-b.sqlite",
                     {{"Bon B", "nucleaire", 1, 1}, {"", "nucleaire", 2, 2}}, false);
  {
    auto b = Base::ouvrir(dossier / "carte" / "lieux-b.sqlite");
    ASSERT_TRUE(b && b->executer("UPDATE risques SET lon = 'texte' WHERE nom = ''"));
  }
  test::ecrire(dossier / "carte" / "lieux-c.sqlite", "abîmée");
  const auto sites = lire_sites_a_risque(dossier.chemin());
  ASSERT_TRUE(sites);
  ASSERT_EQ(sites->size(), 1u);
  EXPECT_EQ((*sites)[0].nom, "Bon A");
}

TEST_F(CoucheEssai, ReadsTheFilesAgainOnlyOnceTheCacheIsOlderThan300Seconds) {
  ecrire_json("installations_nucleaires.json",
              collection({caracteristique(R"({"site":"Première"})")}));
  ASSERT_EQ(charger()->size(), 1u);
  ecrire_json("seveso.json", R"({"results":[{"nom_ets":"Ajouté","longitude":4,"latitude":45}]})");
  avancer(10);
  EXPECT_EQ(charger()->size(), 1u);
  avancer(289);
  EXPECT_EQ(charger()->size(), 1u);
  avancer(2);  // 301 seconds after the first load
  EXPECT_EQ(charger()->size(), 2u);
}

}  // namespace
}  // namespace kavelo::moteur
