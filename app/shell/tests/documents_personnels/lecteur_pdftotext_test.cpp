// The engine's PDF reading through the real pdftotext, started by the
// platform's spawn layer, on PDFs the build's fixture maker writes: pages
// and accents, a document read piece by piece from its source, the text's
// bound, and the program missing, failing or hanging.
#include "documents_personnels/lecteur_pdftotext.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using moteur::OptionsExtraction;
using moteur::PassageExtrait;

std::vector<std::optional<std::uint32_t>> pages_pdftotext(const std::vector<PassageExtrait>& p) {
  std::vector<std::optional<std::uint32_t>> t;
  for (const auto& x : p) t.push_back(x.page);
  return t;
}

class LecturePdftotext : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv("TEMBRA_PDFTOTEXT"); }

  static fs::path fabrique() {
    const char* build = std::getenv("KAVELO_BUILD");
    return fs::path(build != nullptr ? build : ".") / "fabriquer_pdf_essai";
  }

  std::string pdf(const std::vector<std::string>& pages_texte) {
    const fs::path sortie = dossier_ / "essai.pdf";
    std::string commande = "\"" + fabrique().string() + "\" \"" + sortie.string() + "\"";
    for (const auto& p : pages_texte) commande += " '" + p + "'";
    const int r = std::system(commande.c_str());
    EXPECT_TRUE(WIFEXITED(r) && WEXITSTATUS(r) == 0) << commande;
    const std::string octets = test::lire(sortie);
    std::filesystem::remove(sortie);
    return octets;
  }

  OptionsExtraction options() const {
    OptionsExtraction o;
    o.pdf = &lecteur_;
    return o;
  }

  test::DossierTemporaire dossier_;
  LecteurPdftotext lecteur_;
};

const std::string kPhrasePdftotext = "contient assez de mots pour faire un passage de plus de quatre-vingts octets.";

TEST_F(LecturePdftotext, PagesAndAccentsReadPieceByPieceFromTheSource) {
  const std::string octets = pdf({"Page un " + kPhrasePdftotext, "Page deux " + kPhrasePdftotext, "",
                                  "Liste de contr\xC3\xB4le \xE2\x80\x93 \xC3\xA9t\xC3\xA9 2026 " + kPhrasePdftotext,
                                  "Page cinq " + kPhrasePdftotext});
  // The document as a spooled upload gives it: small pieces, on demand.
  SourceOctets source = SourceOctets::en_memoire(octets);
  std::size_t plus_grand = 0, lectures = 0;
  source.lire = [&, lire = source.lire](std::uint64_t position, std::span<std::uint8_t> sortie) {
    ++lectures;
    plus_grand = std::max(plus_grand, sortie.size());
    return lire(position, sortie);
  };
  auto r = moteur::extraire_passages("perso-guide", "pdf", source, options());
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(pages_pdftotext(*r), (std::vector<std::optional<std::uint32_t>>{1u, 2u, 4u, 5u}));
  EXPECT_EQ((*r)[2].texte, "Liste de contr\xC3\xB4le \xE2\x80\x93 \xC3\xA9t\xC3\xA9 2026 " + kPhrasePdftotext);
  EXPECT_LE(plus_grand, 64u * 1024);
  EXPECT_GE(lectures, 1u);
  // Nothing of the document was written beside it.
  EXPECT_TRUE(fs::is_empty(dossier_.chemin()));

  auto scan = moteur::extraire_passages("perso-scan", "pdf", pdf({"@image", "@image"}), options());
  ASSERT_TRUE(scan) << scan.error().texte();
  EXPECT_TRUE(scan->empty());
}

TEST_F(LecturePdftotext, TextPastItsBoundFailsWithAClearTextAndEndsTheProgram) {
  const std::string octets = pdf({"Page un " + kPhrasePdftotext, "Page deux " + kPhrasePdftotext});
  OptionsExtraction o = options();
  o.texte_max_pdf = 100;
  auto r = moteur::extraire_passages("perso-long", "pdf", octets, o);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), moteur::texte_pdf_trop_long("import-personnel/perso-long.pdf", 100));

  // A program that would write for ever is ended at the bound, quickly.
  test::ecrire(dossier_ / "sans-fin.sh", "#!/bin/sh\ncat >/dev/null\nexec yes 'une ligne de texte'\n");
  fs::permissions(dossier_ / "sans-fin.sh", fs::perms::owner_all);
  const LecteurPdftotext sans_fin((dossier_ / "sans-fin.sh").string());
  o.pdf = &sans_fin;
  o.texte_max_pdf = 8 * 1024 * 1024;
  const auto debut = std::chrono::steady_clock::now();
  auto bornee = moteur::extraire_passages("perso-long", "pdf", octets, o);
  ASSERT_FALSE(bornee);
  EXPECT_EQ(bornee.error().texte(), "Le texte de import-personnel/perso-long.pdf dépasse 8 Mio : ce document est "
                                    "trop long pour être ajouté.");
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
}

TEST_F(LecturePdftotext, AMissingFailingOrHangingProgramOrAnUnreadableSourceFails) {
  const std::string octets = pdf({"Un peu de texte"});
  const LecteurPdftotext absent((dossier_ / "absent" / "pdftotext").string());
  OptionsExtraction o = options();
  o.pdf = &absent;
  auto r = moteur::extraire_passages("perso-guide", "pdf", octets, o);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().texte().starts_with("pdftotext est introuvable : installer poppler: ")) << r.error().texte();

  const LecteurPdftotext faux("false");
  o.pdf = &faux;
  r = moteur::extraire_passages("perso-guide", "pdf", octets, o);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "pdftotext a échoué sur import-personnel/perso-guide.pdf");

  // TEMBRA_PDFTOTEXT names the program; "sleep" neither reads nor ends within the limit.
  test::ecrire(dossier_ / "lent.sh", "#!/bin/sh\nexec sleep 30\n");
  fs::permissions(dossier_ / "lent.sh", fs::perms::owner_all);
  ::setenv("TEMBRA_PDFTOTEXT", (dossier_ / "lent.sh").c_str(), 1);
  const LecteurPdftotext lent;
  o.pdf = &lent;
  o.duree_max = std::chrono::milliseconds(300);
  const auto debut = std::chrono::steady_clock::now();
  r = moteur::extraire_passages("perso-lent", "pdf", std::string(1 << 20, 'x'), o);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "pdftotext a échoué sur import-personnel/perso-lent.pdf");
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));

  SourceOctets coupee = SourceOctets::en_memoire(octets);
  coupee.lire = [lire = coupee.lire](std::uint64_t position, std::span<std::uint8_t> sortie) {
    return position == 0 && lire(position, sortie);
  };
  coupee.taille = octets.size() + (1 << 20);
  o = options();
  r = moteur::extraire_passages("perso-coupe", "pdf", coupee, o);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "envoi du document incomplet");
}

}  // namespace
}  // namespace kavelo::app
