// Names from another terminal made safe, free names in a folder, the size
// text, and the sharing settings file.

#include "partage/noms_partage.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "dossier_temporaire.hpp"
#include "partage/reglages_partage.hpp"

namespace kavelo::moteur::partage {
namespace {

namespace fs = std::filesystem;

std::size_t caracteres_utf8(const std::string& t) {
  std::size_t n = 0;
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(NomFichierSur, CleansWhatAnotherTerminalSends) {
  std::string e300;
  for (int i = 0; i < 300; ++i) e300 += "é";
  struct Cas {
    std::string nom;
    std::string attendu;
  };
  const Cas cas[] = {
      {"../a:b?.txt", "ab.txt"},
      {std::string("../../etc/x\0:y?", 15), "xy"},
      {"../docs\\plan.pdf", "plan.pdf"},
      {"...", "fichier"},
      {"", "fichier"},
      {"dossier/", "fichier"},
      {"  . .cache  ", ".cache"},
      {" ..profil", "profil"},
      {"<a>|\"*b\x7f\xc2\x85\xc2\xa0.gpx", "ab\xc2\xa0.gpx"},
      {"bad\xff\xfe" "bytes\xc3", "badbytes"},
      {"carte du quartier.pdf", "carte du quartier.pdf"},
  };
  for (const Cas& c : cas) EXPECT_EQ(nom_de_fichier_sur(c.nom), c.attendu) << c.nom;
  // 300 "é" (600 bytes): cut at 100 characters, which fit in 200 bytes.
  const std::string long_e = nettoyer_nom_fichier(e300);
  EXPECT_EQ(caracteres_utf8(long_e), 100u);
  EXPECT_EQ(long_e.size(), 200u);
  // Four-byte characters: the byte bound cuts first, on a boundary.
  std::string emojis;
  for (int i = 0; i < 100; ++i) emojis += "\xf0\x9f\x97\xba";
  const std::string court = nettoyer_nom_fichier(emojis);
  EXPECT_EQ(court.size(), 200u);
  EXPECT_EQ(caracteres_utf8(court), 50u);
  EXPECT_EQ(nettoyer_nom_fichier(std::string(150, 'a')), std::string(100, 'a'));
}

TEST(CheminLibre, NumbersTheNameAfterEveryTakenEntryLinksIncluded) {
  kavelo::test::DossierTemporaire d;
  EXPECT_EQ(chemin_libre(d.chemin(), "carte.bin"), d / "carte.bin");
  kavelo::test::ecrire(d / "carte.bin", "1");
  EXPECT_EQ(chemin_libre(d.chemin(), "carte.bin"), d / "carte (2).bin");
  // A link that leads nowhere still takes its name.
  fs::create_symlink(d / "nulle-part", d / "carte (2).bin");
  EXPECT_EQ(chemin_libre(d.chemin(), "carte.bin"), d / "carte (3).bin");
  fs::create_directory(d / "archive.tar.gz");
  EXPECT_EQ(chemin_libre(d.chemin(), "archive.tar.gz"), d / "archive.tar (2).gz");
  kavelo::test::ecrire(d / ".profil", "1");
  EXPECT_EQ(chemin_libre(d.chemin(), ".profil"), d / ".profil (2)");
  kavelo::test::ecrire(d / "notes", "1");
  EXPECT_EQ(chemin_libre(d.chemin(), "notes"), d / "notes (2)");
}

TEST(TailleEnMo, OneDecimalWithAComma) {
  EXPECT_EQ(taille_en_mo(1'234'567), "1,2 Mo");
  EXPECT_EQ(taille_en_mo(50'000'000), "50,0 Mo");
  EXPECT_EQ(taille_en_mo(2'000'000), "2,0 Mo");
  EXPECT_EQ(taille_en_mo(0), "0,0 Mo");
  EXPECT_EQ(taille_en_mo(1'073'741'824), "1073,7 Mo");
}

TEST(ReglagesPartage, FileFormDefaultsAndRange) {
  std::string s;
  ecrire_reglages_partage({500, true}, s);
  EXPECT_EQ(s, R"({"limite_mo":500,"reception_auto":true})");
  struct Cas {
    const char* texte;
    ReglagesPartage attendu;
  };
  const Cas cas[] = {
      {R"({"limite_mo":5000,"reception_auto":false})", {5000, false}},
      {R"({"reception_auto":false,"limite_mo":7,"autre":[1]})", {7, false}},
      {"[12,false]", {12, false}},
      {R"({"limite_mo":5})", {100, true}},
      {R"({"limite_mo":1.5,"reception_auto":true})", {100, true}},
      {R"({"limite_mo":-1,"reception_auto":true})", {100, true}},
      {R"({"limite_mo":5,"reception_auto":true,"limite_mo":6})", {100, true}},
      {"[12,false,1]", {100, true}},
      {"", {100, true}},
      {R"({"limite_mo":5,"reception_auto":true} x)", {100, true}},
  };
  for (const Cas& c : cas) EXPECT_EQ(lire_reglages_partage_texte(c.texte), c.attendu) << c.texte;
  // A hand-written 5000 is kept, and the limit never passes 1,073,741,824 bytes.
  EXPECT_EQ((ReglagesPartage{5000, true}).limite_octets(), 1'073'741'824u);
  EXPECT_EQ((ReglagesPartage{~std::uint64_t{0}, true}).limite_octets(), 1'073'741'824u);
  EXPECT_EQ((ReglagesPartage{1, true}).limite_octets(), 1'000'000u);

  kavelo::test::DossierTemporaire d;
  const fs::path dossier = d / "radio" / "partage";
  EXPECT_EQ(lire_reglages_partage(dossier), ReglagesPartage{});
  ASSERT_TRUE(enregistrer_reglages_partage(dossier, {1073, true}));
  EXPECT_EQ(kavelo::test::lire(dossier / "reglages.json"), R"({"limite_mo":1073,"reception_auto":true})");
  for (std::uint64_t refusee : {0u, 1074u}) {
    const auto r = enregistrer_reglages_partage(dossier, {refusee, false});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), "Limite de 1 à 1073 Mo.");
  }
  EXPECT_EQ(lire_reglages_partage(dossier), (ReglagesPartage{1073, true}));
  ASSERT_TRUE(enregistrer_reglages_partage(dossier, {1, false}));
  EXPECT_EQ(lire_reglages_partage(dossier), (ReglagesPartage{1, false}));
  // Nothing left beside it.
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier)) ++n;
  EXPECT_EQ(n, 1u);
}

}  // namespace
}  // namespace kavelo::moteur::partage
