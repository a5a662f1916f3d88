#include "noyau/fichiers.hpp"

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using plateforme::CorpsFichier;
using plateforme::ReponseSchema;

std::string corps(const ReponseSchema& r) {
  if (const auto* o = std::get_if<plateforme::Octets>(&r.corps)) return {o->begin(), o->end()};
  const auto& f = std::get<CorpsFichier>(r.corps);
  std::string t(f.longueur, '\0');
  std::uint64_t fait = 0;
  while (fait < f.longueur) {
    const long n =
        plateforme::lire_morceau(f, fait, reinterpret_cast<std::uint8_t*>(t.data()) + fait, 7);
    if (n <= 0) break;
    fait += static_cast<std::uint64_t>(n);
  }
  t.resize(fait);
  return t;
}

std::string entete(const ReponseSchema& r, std::string_view nom) {
  const std::string* v = plateforme::trouver_entete(r.entetes, nom);
  return v ? *v : "";
}

struct Carte {
  test::DossierTemporaire d;
  std::string mille;
  Carte() {
    for (int i = 0; i < 1000; ++i) mille += static_cast<char>('a' + i % 26);
    test::ecrire(d / "carte/tuiles.pmtiles", mille);
    test::ecrire(d / "carte/style.json", "{}");
    test::ecrire(d / "carte/image.PNG", "x");
    test::ecrire(d / "carte/vide.pbf", "");
    test::ecrire(d / "carte/avec espace/a b.png", "ab");
    test::ecrire(d / "foyer/foyer.sqlite", "secret");
    fs::create_directories(d / "carte/dossier");
  }
  ReponseSchema get(std::string_view chemin, const char* plage = nullptr) {
    const std::string p = plage ? plage : "";
    return reponse_fichier_carte(d / "carte", chemin, plage ? &p : nullptr);
  }
};

TEST(SchemaTembra, SingleByteRangesAsTheMapReaderAsksThem) {
  Carte c;
  struct Cas {
    const char* plage;
    int statut;
    std::string content_range;
    std::size_t debut, longueur;
  };
  const std::vector<Cas> cas = {
      {"bytes=0-99", 206, "bytes 0-99/1000", 0, 100},
      {"bytes=900-5000", 206, "bytes 900-999/1000", 900, 100},
      {"bytes=-100", 206, "bytes 900-999/1000", 900, 100},
      {"bytes=-5000", 206, "bytes 0-999/1000", 0, 1000},
      {"bytes=+5-+9", 206, "bytes 5-9/1000", 5, 5},
      {"bytes=999-", 206, "bytes 999-999/1000", 999, 1},
      // Unusable headers: the whole file, 200.
      {"bytes=-0", 200, "", 0, 1000},
      {"bytes=1000-", 200, "", 0, 1000},
      {"bytes=500-100", 200, "", 0, 1000},
      {"bytes=a-b", 200, "", 0, 1000},
      {"bytes=0-1,5-9", 200, "", 0, 1000},
      {"Bytes=0-9", 200, "", 0, 1000},
      {"bytes=", 200, "", 0, 1000},
      {"bytes=5", 200, "", 0, 1000},
      {"bytes=-", 200, "", 0, 1000},
      {"bytes=+-5", 200, "", 0, 1000},
      {"bytes=0-99999999999999999999", 200, "", 0, 1000},
      {"bytes=0-9\x01", 200, "", 0, 1000},
  };
  for (const auto& k : cas) {
    const ReponseSchema r = c.get("/tuiles.pmtiles", k.plage);
    EXPECT_EQ(r.statut, k.statut) << k.plage;
    EXPECT_EQ(entete(r, "Content-Range"), k.content_range) << k.plage;
    EXPECT_EQ(corps(r), c.mille.substr(k.debut, k.longueur)) << k.plage;
    EXPECT_EQ(entete(r, "Accept-Ranges"), "bytes");
    EXPECT_EQ(entete(r, "Access-Control-Allow-Origin"), "*");
    EXPECT_EQ(entete(r, "Access-Control-Expose-Headers"), "Content-Range, Content-Length, ETag");
  }
  const ReponseSchema vide = c.get("/vide.pbf", "bytes=0-9");
  EXPECT_EQ(vide.statut, 200);
  EXPECT_EQ(corps(vide), "");
}

TEST(SchemaTembra, NamesThatLeaveTheMapFolderAreRefused) {
  Carte c;
  struct Cas {
    std::string chemin;
    int statut;
  };
  const std::vector<Cas> cas = {
      {"/../foyer/foyer.sqlite", 403},
      {"/%2E%2E/foyer/foyer.sqlite", 403},
      {"/%2e%2e%2Ffoyer%2Ffoyer.sqlite", 403},
      {"/dossier/../../foyer/foyer.sqlite", 403},
      {"/..\\foyer\\foyer.sqlite", 403},
      {"/%2Fetc%2Fpasswd", 403},
      {"/%5Cetc%5Cpasswd", 403},
      {"/C:/x", 403},
      {"/c%3A/x", 403},
      {"/./style.json", 403},
      {"/style.json%00.png", 403},
      {"/absent.json", 404},
      {"/dossier", 404},
      {"/", 404},
      {"", 404},
      {"/style.json", 200},
      {"///style.json", 200},
      {"/dossier/./../style.json", 403},
      {"/avec%20espace/a%20b.png", 200},
      {"/avec%20espace%2Fa%20b.png", 200},
  };
  for (const auto& k : cas) {
    const ReponseSchema r = c.get(k.chemin);
    EXPECT_EQ(r.statut, k.statut) << k.chemin;
    if (k.statut != 200) {
      EXPECT_EQ(r.entetes, (plateforme::Entetes{{"Access-Control-Allow-Origin", "*"}})) << k.chemin;
      EXPECT_EQ(corps(r), "") << k.chemin;
    }
  }
}

TEST(SchemaTembra, ContentTypeByExactLowerCaseExtension) {
  Carte c;
  EXPECT_EQ(entete(c.get("/style.json"), "Content-Type"), "application/json");
  EXPECT_EQ(entete(c.get("/vide.pbf"), "Content-Type"), "application/x-protobuf");
  EXPECT_EQ(entete(c.get("/avec%20espace/a%20b.png"), "Content-Type"), "image/png");
  EXPECT_EQ(entete(c.get("/image.PNG"), "Content-Type"), "application/octet-stream");
  EXPECT_EQ(entete(c.get("/tuiles.pmtiles"), "Content-Type"), "application/octet-stream");
}

TEST(SchemaTembra, AWholeFileIsStreamedNotHeldInMemory) {
  Carte c;
  // A sparse file of 3 GiB: the answer only describes it.
  const fs::path gros = c.d / "carte/monde.pmtiles";
  test::ecrire(gros, "");
  fs::resize_file(gros, 3ull << 30);
  const ReponseSchema r = c.get("/monde.pmtiles");
  ASSERT_EQ(r.statut, 200);
  const auto* f = std::get_if<CorpsFichier>(&r.corps);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->longueur, 3ull << 30);
  EXPECT_EQ(r.taille_corps(), 3ull << 30);
}

}  // namespace
}  // namespace kavelo::app
