// Which entries of the personal documents folder are documents, and which
// names a backup may write back into it.

#include <gtest/gtest.h>

#include "chiffrement/chiffrement.hpp"
#include "dossier_temporaire.hpp"
#include "sauvegarde/documents_personnels.hpp"
#include "sauvegarde/etat.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> noms(const std::vector<fs::path>& chemins) {
  std::vector<std::string> n;
  for (const auto& c : chemins) n.push_back(c.filename().string());
  return n;
}

TEST(DocumentsPersonnels, TheListingKeepsDocumentsOnly) {
  struct Cas {
    const char* nom;
    std::vector<std::string> fichiers;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"index, journal, temporaries and hidden files",
       {"index.sqlite", "index.sqlite-journal", "acte.pdf", "acte.pdf.provisoire", "._acte.pdf"},
       {"acte.pdf"}},
      {"the write-ahead log of the index", {"a.pdf", "index.sqlite", "index.sqlite-wal", "b.pdf.provisoire", "._a.pdf"},
       {"a.pdf"}},
      {"the registry is a document", {"registre.csv"}, {"registre.csv"}},
      // The endings compare byte for byte: an upper-case one is a document's name.
      {"an ending in upper case", {"notes.CLAIR", "photo.PROVISOIRE"}, {"notes.CLAIR", "photo.PROVISOIRE"}},
      {"names made only of an excluded ending", {".recue", ".clair", "clair"}, {"clair"}},
      {"staging and move leftovers",
       {"b.jpg.chiffrement", "c.txt.restauration", "d.odt.clair", "e.png.recue", "f.pdf"},
       {"f.pdf"}},
      {"sorted whatever the folder's order", {"zeta.txt", "Alpha.txt", "beta.txt"},
       {"Alpha.txt", "beta.txt", "zeta.txt"}},
  };
  for (const Cas& c : cas) {
    test::DossierTemporaire d;
    fs::create_directories(d / "import-personnel" / "sous-dossier");
    for (const auto& f : c.fichiers) test::ecrire(d / "import-personnel" / f, "x");
    test::ecrire(d / "import-personnel" / "sous-dossier" / "cache.pdf", "x");
    fs::create_symlink(d / "import-personnel" / c.fichiers.front(), d / "import-personnel" / "lien.pdf");
    EXPECT_EQ(noms(lister_documents_personnels(d.chemin())), c.attendus) << c.nom;
  }
  test::DossierTemporaire vide;
  EXPECT_TRUE(lister_documents_personnels(vide.chemin()).empty());
}

TEST(DocumentsPersonnels, NamesABackupMayWriteBack) {
  const fs::path donnees = "/donnees";
  struct Cas {
    std::string nom;
    bool accepte;
  };
  const Cas cas[] = {
      {"acte de naissance.pdf", true},
      {"registre.csv", true},
      {"", false},
      {".cache", false},
      {"..", false},
      {"a/b", false},
      {"a\\b", false},
      {"index.sqlite", false},
      {"index.sqlite-wal", false},
      {std::string("a\0b", 3), false},
      {"ligne\nnouvelle", false},
      {"x.restauration", false},
      {"x.provisoire", false},
      {"x.recue", false},
  };
  for (const Cas& c : cas) {
    auto r = verifier_nom_document(donnees, "fichier/import-personnel/" + c.nom, c.nom);
    EXPECT_EQ(static_cast<bool>(r), c.accepte) << c.nom;
    if (!r) {
      EXPECT_EQ(r.error().texte(), "entrée refusée : fichier/import-personnel/" + c.nom);
    }
  }
}

TEST(DocumentsPersonnels, ANameReadsAsTextWithEachBadByteMarked) {
  const std::string r = "\xEF\xBF\xBD";
  struct Cas {
    std::string octets;
    std::string attendu;
  };
  const Cas cas[] = {
      {"relevé.pdf", "relevé.pdf"},
      // A cut sequence: each of its bytes is marked, not the sequence once.
      {"a\xE2\x82.pdf", "a" + r + r + ".pdf"},
      // Overlong and surrogate forms are no text either.
      {"\xC0\xAF.txt", r + r + ".txt"},
      {"\xED\xA0\x80x", r + r + r + "x"},
      {"\xFF._x", r + "._x"},
  };
  for (const Cas& c : cas) EXPECT_EQ(nom_document_lisible(fs::path(c.octets)), c.attendu) << c.octets;
  test::DossierTemporaire d;
  fs::create_directories(d / "import-personnel");
  test::ecrire(d / "import-personnel" / "\xC0\xAF.pdf", "x");
  test::ecrire(d / "import-personnel" / "\xFFnotes.provisoire", "x");
  EXPECT_EQ(noms(lister_documents_personnels(d.chemin())), std::vector<std::string>{"\xC0\xAF.pdf"});
}

TEST(EtatChiffrement, FileChecksFollowWhatLiesOnDisk) {
  test::DossierTemporaire d;
  const fs::path donnees = d.chemin();
  Cle32 cle;
  const auto chiffre = [&](const fs::path& p) {
    ASSERT_TRUE(ecrire_fichier_atomique(p, std::vector<std::uint8_t>{1, 2, 3}, &cle));
  };
  // A fresh installation: nothing in clear, but no household file either.
  EXPECT_TRUE(radio_chiffree(donnees));
  EXPECT_TRUE(verifier_marqueurs_chiffrement(donnees / "recus"));
  EXPECT_FALSE(foyer_chiffre(donnees));

  chiffre(donnees / "radio" / "groupe.json");
  chiffre(donnees / "radio" / "enregistrements" / "a.wav");
  EXPECT_TRUE(radio_chiffree(donnees));
  test::ecrire(donnees / "radio" / "contacts.json", "[]");
  EXPECT_FALSE(radio_chiffree(donnees));
  fs::remove(donnees / "radio" / "contacts.json");
  test::ecrire(donnees / "radio" / "enregistrements" / "a.wav.chiffrement", "reste");
  EXPECT_FALSE(radio_chiffree(donnees));

  chiffre(donnees / "parametres-personnels.json");
  EXPECT_TRUE(fichiers_parametres_chiffres(donnees));
  test::ecrire(donnees / "parametres.json.clair", "{}");
  EXPECT_FALSE(fichiers_parametres_chiffres(donnees));

  test::ecrire(donnees / "import-personnel" / "registre.csv", "nom;taille\n");
  test::ecrire(donnees / "import-personnel" / "a.pdf", "12345");
  chiffre(donnees / "import-personnel" / "b.pdf");
  EXPECT_FALSE(documents_chiffres(donnees));
  const ComptesDocuments comptes = compter_documents_personnels(donnees);
  EXPECT_EQ(comptes.documents, 2u);
  EXPECT_EQ(comptes.octets, 5u + 17 + 12 + 3 + 16);
}

}  // namespace
}  // namespace kavelo::moteur
