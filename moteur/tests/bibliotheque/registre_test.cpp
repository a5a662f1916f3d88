#include "bibliotheque/registre.hpp"

#include <gtest/gtest.h>

#include "aide_foyer.hpp"
#include "chiffrement/chiffrement.hpp"
#include "dossier_temporaire.hpp"
#include "sauvegarde/documents_personnels.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test_foyer::cle_essai;

constexpr std::string_view kEntete =
    "id,titre,domaine,langue,editeur,edition,licence,conditions,redistribuable,url,date_verification,fichier,"
    "remarques\n";

Source source(std::string id, std::string titre, std::string remarques = "") {
  Source s;
  s.id = std::move(id);
  s.titre = std::move(titre);
  s.domaine = "eau";
  s.langue = "fr";
  s.redistribuable = "oui";
  s.remarques = std::move(remarques);
  return s;
}

TEST(Registre, PersonalRowsReadBackUnchangedPlainAndEncrypted) {
  DossierTemporaire d;
  const Cle32 cle = cle_essai(8);
  const std::vector<Source> sources = {
      source("perso-guide", "Guide, 2e édition", "ligne 1\nligne \"2\""),
      source("perso-notes", "Notes", ""),
      // What a spreadsheet would take for a formula comes back as written.
      source("perso-signes", "=SOMME(A1)", "-2 degrés, @ici, +3"),
  };
  for (const Cle32* k : {static_cast<const Cle32*>(nullptr), &cle}) {
    ASSERT_TRUE(ecrire_registre_personnel(d.chemin(), sources, k));
    const std::string brut = test::lire(chemin_registre_personnel(d.chemin()));
    if (k == nullptr) {
      EXPECT_TRUE(brut.starts_with(kEntete));
      EXPECT_NE(brut.find("\"Guide, 2e édition\""), std::string::npos);
      EXPECT_NE(brut.find("\"ligne 1\nligne \"\"2\"\"\""), std::string::npos);
    } else {
      EXPECT_TRUE(brut.starts_with(kLigneMagique));
    }
    auto lu = lire_registre_personnel(d.chemin(), k);
    ASSERT_TRUE(lu) << lu.error().texte();
    EXPECT_EQ(*lu, sources);
  }
  // Encrypted and no key: the path and the locked-vault text.
  auto sans_cle = lire_registre_personnel(d.chemin(), nullptr);
  ASSERT_FALSE(sans_cle);
  const std::string message = sans_cle.error().texte();
  EXPECT_NE(message.find(chemin_registre_personnel(d.chemin()).string()), std::string::npos);
  EXPECT_TRUE(message.ends_with(" est chiffré et la clé n'est pas ouverte.")) << message;
  // No rows: an empty file, read back as no rows; no file at all reads the same.
  ASSERT_TRUE(ecrire_registre_personnel(d.chemin(), {}, nullptr));
  EXPECT_EQ(test::lire(chemin_registre_personnel(d.chemin())), "");
  EXPECT_TRUE(lire_registre_personnel(d.chemin(), nullptr)->empty());
  fs::remove(chemin_registre_personnel(d.chemin()));
  EXPECT_TRUE(lire_registre_personnel(d.chemin(), nullptr)->empty());
}

TEST(Registre, CommonRegistryFormats) {
  const std::string ligne = "g1,Guide de l'eau,eau,fr,Ministère,3e édition,CC BY,,oui,https://x,2024-01-02,g1.pdf,r\n";
  struct Cas {
    const char* nom;
    std::string contenu;
    std::size_t lignes;  // rows read; npos: the read fails
    std::string erreur = "";
  };
  const Cas cas[] = {
      {"ordinaire", std::string(kEntete) + ligne, 1},
      {"marque d'ordre", "\xEF\xBB\xBF" + std::string(kEntete) + ligne, 1},
      {"CR LF", "id,titre,domaine,langue,editeur,edition,licence,conditions,redistribuable,url,date_verification,"
                "fichier,remarques\r\ng1,Guide de l'eau,eau,fr,Ministère,3e édition,CC BY,,oui,https://x,2024-01-02,"
                "g1.pdf,r\r\n",
       1},
      {"en-tête seul", std::string(kEntete), 0},
      {"vide", "", 0},
      {"autre ordre et colonne notes",
       "notes,remarques,fichier,date_verification,url,redistribuable,conditions,licence,edition,editeur,langue,"
       "domaine,titre,id\nx,r,g1.pdf,2024-01-02,https://x,oui,,CC BY,3e édition,Ministère,fr,eau,Guide de l'eau,g1\n",
       1},
      {"sans fichier",
       "id,titre,domaine,langue,editeur,edition,licence,conditions,redistribuable,url,date_verification,remarques\n"
       "g1,Guide de l'eau,eau,fr,Ministère,3e édition,CC BY,,oui,https://x,2024-01-02,r\n",
       1},
      {"sans titre",
       "id,domaine,langue,editeur,edition,licence,conditions,redistribuable,url,date_verification,fichier,remarques\n",
       std::string::npos, "titre"},
      {"url deux fois", std::string(kEntete.substr(0, kEntete.size() - 1)) + ",url\n", std::string::npos, "url"},
      {"ligne courte", std::string(kEntete) + ligne + "g2,Court\n", std::string::npos, "enregistrement 3"},
      {"non UTF-8", std::string(kEntete) + "g1,\xff,eau,fr,,,,,,,,,\n", std::string::npos, "UTF-8"},
  };
  DossierTemporaire d;
  for (const Cas& c : cas) {
    test::ecrire(d / "registre.csv", c.contenu);
    auto lu = lire_registre_commun(d / "registre.csv");
    if (c.lignes == std::string::npos) {
      ASSERT_FALSE(lu) << c.nom;
      EXPECT_NE(lu.error().texte().find(c.erreur), std::string::npos) << c.nom << ": " << lu.error().texte();
      continue;
    }
    ASSERT_TRUE(lu) << c.nom << ": " << lu.error().texte();
    ASSERT_EQ(lu->size(), c.lignes) << c.nom;
    if (c.lignes == 0) continue;
    const Source& s = lu->front();
    EXPECT_EQ(s.id, "g1") << c.nom;
    EXPECT_EQ(s.titre, "Guide de l'eau") << c.nom;
    EXPECT_EQ(s.edition, "3e édition") << c.nom;
    EXPECT_EQ(s.remarques, "r") << c.nom;
    EXPECT_EQ(s.fichier, std::string(c.nom) == "sans fichier" ? "" : "g1.pdf") << c.nom;
  }
  auto absent = lire_registre_commun(d / "absent.csv");
  ASSERT_FALSE(absent);
  EXPECT_TRUE(absent.error().texte().starts_with("lecture du registre ")) << absent.error().texte();
}

TEST(Registre, PersonalRegistryFailureNamesTheRegistry) {
  DossierTemporaire d;
  test::ecrire(chemin_registre_personnel(d.chemin()), std::string(kEntete) + "court\n");
  auto lu = lire_registre_personnel(d.chemin(), nullptr);
  ASSERT_FALSE(lu);
  EXPECT_TRUE(lu.error().texte().starts_with("registre des documents personnels")) << lu.error().texte();
}

TEST(Registre, YearOfAnEdition) {
  const std::pair<std::string, std::optional<std::int32_t>> cas[] = {
      {"3e édition, 2019", 2019}, {"1998 puis 2004", 1998}, {"(1987)", 1987}, {"2019a", std::nullopt},
      {"20190", std::nullopt},   {"1899", std::nullopt},    {"2100", std::nullopt}, {"", std::nullopt},
      {"éd. 2001", 2001},
  };
  for (const auto& [texte, annee] : cas) EXPECT_EQ(extraire_annee(texte), annee) << texte;
}

}  // namespace
}  // namespace kavelo::moteur
