#include "documents_personnels/extraction.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;

std::string mots(std::size_t n, std::size_t taille = 9) {
  std::string t;
  for (std::size_t i = 0; i < n; ++i) {
    if (i) t.push_back(' ');
    std::string m = std::to_string(i);
    m.insert(0, taille - std::min(taille, m.size()), 'a');
    t += m;
  }
  return t;
}

std::vector<std::optional<std::uint32_t>> pages(const std::vector<PassageExtrait>& p) {
  std::vector<std::optional<std::uint32_t>> t;
  for (const auto& x : p) t.push_back(x.page);
  return t;
}

TEST(DecouperPassages, BudgetRecouvrementEtMinimum) {
  EXPECT_TRUE(decouper_passages("").empty());
  EXPECT_TRUE(decouper_passages(" \n\t ").empty());
  EXPECT_TRUE(decouper_passages(std::string(79, 'x')).empty());
  EXPECT_EQ(decouper_passages(std::string(80, 'x')).size(), 1u);
  // 39 + space + 40 = 80 bytes joined: kept.
  EXPECT_EQ(decouper_passages(std::string(39, 'a') + "\n\n  " + std::string(40, 'b')).size(), 1u);

  const std::string texte = mots(7000);
  const auto p = decouper_passages(texte);
  ASSERT_EQ(p.size(), 70u);
  EXPECT_EQ(p[0].size(), 1199u);
  EXPECT_TRUE(p[0].ends_with("aaaaaa119"));
  EXPECT_TRUE(p[1].starts_with("aaaaaa100 "));
  EXPECT_TRUE(p[69].ends_with(" aaaaa6999"));
  for (const auto& x : p) EXPECT_EQ(x.find("  "), std::string::npos);

  const std::string long_mot(1500, 'L');
  const auto q = decouper_passages(long_mot + " " + mots(100));
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0], long_mot);
  EXPECT_TRUE(q[1].starts_with("aaaaaaaa0 "));
}

TEST(DecouperPassages, UnDernierMorceauTropCourtEstLaisse) {
  const std::string long_mot(1500, 'L');
  EXPECT_EQ(decouper_passages(long_mot + " zz"), std::vector<std::string>{long_mot});
}

TEST(NettoyerTexteExtrait, Nettoyage) {
  struct Cas {
    std::string entree, attendu;
  };
  const std::vector<Cas> cas = {
      {"z texte de puce", "\xE2\x80\xA2 texte de puce"},
      {"avant\nz puce\napres", "avant\n\xE2\x80\xA2 puce apres"},
      {"mot coup-\nle suite", "mot couple suite"},
      {"ligne\nx\nautre", "ligne autre"},
      {"a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b", "a b"},
      {"  un  \r\n\n\n\ndeux ", "un\ndeux"},
      {"- tiret garde", "- tiret garde"},
      {"\xC3\xA9", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(nettoyer_texte_extrait(c.entree), c.attendu) << c.entree;
}

TEST(ExtrairePassages, DecodageDesFichiersTexte) {
  const std::string corps = " Le texte du document contient assez de mots pour faire un passage entier ici.";
  // A valid UTF-8 file with its mark keeps U+FEFF, so its first line is no heading.
  auto bom = extraire_passages("perso-x", "txt", "\xEF\xBB\xBF## 1. Titre\n" + corps);
  ASSERT_TRUE(bom);
  ASSERT_EQ(bom->size(), 1u);
  EXPECT_TRUE(bom->front().texte.starts_with("\xEF\xBB\xBF##"));
  EXPECT_FALSE(bom->front().page);

  const auto utf16 = [&](bool petit) {
    std::string s = petit ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : "\xC9t\xE9 " + corps) {  // Latin-1 values fit one UTF-16 unit
      if (c == '\0') break;
      const char u = c;
      if (petit) s += u, s += '\0';
      else s += '\0', s += u;
    }
    return s;
  };
  for (bool petit : {true, false}) {
    auto r = extraire_passages("perso-x", "txt", utf16(petit));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 1u);
    EXPECT_TRUE(r->front().texte.starts_with("\xC3\x89t\xC3\xA9 Le texte")) << petit;
  }

  auto w1252 = extraire_passages("perso-x", "md", "Caf\xE9" + corps);
  ASSERT_TRUE(w1252);
  ASSERT_EQ(w1252->size(), 1u);
  EXPECT_TRUE(w1252->front().texte.starts_with("Caf\xC3\xA9 Le"));
}

// Bytes of a fixed pseudo-random sequence, as a file of binary data.
std::string octets_au_hasard(std::size_t n, std::uint32_t graine) {
  std::string o(n, '\0');
  for (char& c : o) {
    graine = graine * 1664525u + 1013904223u;
    c = static_cast<char>(graine >> 24);
  }
  return o;
}

TEST(TexteLisible, BinaryDataIsNoTextInAnyEncodingTheReaderAccepts) {
  const std::string phrase = "Réserve d'eau : 6 bidons de 10 L, à tourner tous les six mois.\n";
  std::string long_texte;
  for (int i = 0; i < 200; ++i) long_texte += phrase;
  struct Cas {
    const char* nom;
    std::string octets;
    bool lisible;
  };
  const std::vector<Cas> cas = {
      {"UTF-8", long_texte, true},
      {"windows-1252", "Caf\xE9 cr\xE8me, \x93guillemets\x94 et \x80 20.\r\n\tTabulation, saut de page \f.", true},
      {"UTF-16LE", std::string("\xFF\xFE" "A\0b\0c\0\n\0", 10), true},
      {"a stray escape in a long text", long_texte + "\x1B[0m" + long_texte, true},
      {"random bytes", octets_au_hasard(2 * 1024 * 1024, 7), false},
      {"random bytes after a UTF-16 mark", "\xFF\xFE" + octets_au_hasard(4096, 11), false},
      {"NUL-padded", std::string(400, '\0') + phrase, false},
      {"text with one control in five", "abcd\x01" "abcd\x02" "abcd\x03" "abcd\x04" "abcd\x05", false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(est_texte_lisible(c.octets), c.lisible) << c.nom;
    const auto r = extraire_passages("perso-x", "txt", c.octets);
    EXPECT_EQ(r.has_value(), c.lisible) << c.nom;
    if (!c.lisible && !r) {
      EXPECT_NE(r.error().texte().find("pas de texte lisible"), std::string::npos) << c.nom;
    }
  }
}

TEST(ExtrairePassages, SectionsNumerotees) {
  const std::string phrase = " suffisamment de mots pour atteindre quatre-vingts octets dans ce passage.";
  const std::string texte =
      "Avant la premiere section, rien de ceci ne compte pour l'index du tout.\r\n"
      "## 12. **Premiers** gestes\n"
      "### Sous-titre\n"
      "![Schema du robinet](robinet.png)\n"
      "- couper l'eau" + phrase + "\n"
      "## 3. Retour\n"
      "Texte de la section trois" + phrase + "\n"
      "##4. pas un titre\n"
      "## douze. pas un titre\n";
  auto r = extraire_passages("perso-x", "md", texte);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 2u);
  EXPECT_EQ(pages(*r), (std::vector<std::optional<std::uint32_t>>{12u, 3u}));
  EXPECT_EQ((*r)[0].texte, "12. Premiers gestes Sous-titre Schema du robinet \xE2\x80\xA2 couper l'eau" + phrase);
  EXPECT_TRUE((*r)[1].texte.ends_with("4. pas un titre douze. pas un titre")) << (*r)[1].texte;
  EXPECT_FALSE((*r)[0].repere);

  // Without a numbered heading the marks stay.
  auto brut = extraire_passages("perso-x", "md", "# Titre\n**gras** ![alt](x.png)\n- item" + phrase);
  ASSERT_TRUE(brut);
  ASSERT_EQ(brut->size(), 1u);
  EXPECT_EQ(brut->front().texte, "# Titre **gras** ![alt](x.png) - item" + phrase);
  EXPECT_FALSE(brut->front().page);
}

class ExtractionPdf : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv("TEMBRA_PDFTOTEXT"); }

  // The fixture maker sits at the top of the build folder, two levels above this program.
  static fs::path fabrique() {
    if (const char* build = std::getenv("KAVELO_BUILD")) return fs::path(build) / "fabriquer_pdf_essai";
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "fabriquer_pdf_essai";
  }

  std::string pdf(const std::vector<std::string>& pages_texte) {
    const fs::path sortie = dossier_ / "essai.pdf";
    std::string commande = "\"" + fabrique().string() + "\" \"" + sortie.string() + "\"";
    for (const auto& p : pages_texte) commande += " '" + p + "'";
    const int r = std::system(commande.c_str());
    EXPECT_TRUE(WIFEXITED(r) && WEXITSTATUS(r) == 0) << commande;
    return test::lire(sortie);
  }

  test::DossierTemporaire dossier_;
};

TEST_F(ExtractionPdf, PagesVidesEtAccents) {
  const std::string phrase = "contient assez de mots pour faire un passage de plus de quatre-vingts octets.";
  const std::string octets = pdf({"Page un " + phrase, "Page deux " + phrase, "",
                                  "Liste de contr\xC3\xB4le \xE2\x80\x93 \xC3\xA9t\xC3\xA9 2026 " + phrase,
                                  "Page cinq " + phrase});
  auto r = extraire_passages("perso-guide", "pdf", octets);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(pages(*r), (std::vector<std::optional<std::uint32_t>>{1u, 2u, 4u, 5u}));
  EXPECT_EQ((*r)[2].texte, "Liste de contr\xC3\xB4le \xE2\x80\x93 \xC3\xA9t\xC3\xA9 2026 " + phrase);
  // Nothing of the document was written beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_.chemin()), fs::directory_iterator()), 1);
}

TEST_F(ExtractionPdf, UnePageQuiNestQuuneImageNeDonneAucunPassage) {
  auto r = extraire_passages("perso-scan", "pdf", pdf({"@image", "@image"}));
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_TRUE(r->empty());
}

TEST_F(ExtractionPdf, ProgrammeAbsentOuEnEchec) {
  const std::string octets = pdf({"Un peu de texte"});
  ::setenv("TEMBRA_PDFTOTEXT", (dossier_ / "absent" / "pdftotext").c_str(), 1);
  auto absent = extraire_passages("perso-guide", "pdf", octets);
  ASSERT_FALSE(absent);
  EXPECT_TRUE(absent.error().texte().starts_with("pdftotext est introuvable : installer poppler: ")) << absent.error().texte();

  ::setenv("TEMBRA_PDFTOTEXT", "false", 1);
  auto echoue = extraire_passages("perso-guide", "pdf", octets);
  ASSERT_FALSE(echoue);
  EXPECT_EQ(echoue.error().texte(), "pdftotext a échoué sur import-personnel/perso-guide.pdf");
}

TEST_F(ExtractionPdf, UnProgrammeQuiNeLitPasEstArreteALaLimite) {
  // "sleep" never reads its input nor ends on its own within the limit.
  test::ecrire(dossier_ / "lent.sh", "#!/bin/sh\nexec sleep 30\n");
  fs::permissions(dossier_ / "lent.sh", fs::perms::owner_all);
  ::setenv("TEMBRA_PDFTOTEXT", (dossier_ / "lent.sh").c_str(), 1);
  OptionsExtraction options;
  options.duree_max = std::chrono::milliseconds(300);
  const auto debut = std::chrono::steady_clock::now();
  auto r = extraire_passages("perso-lent", "pdf", std::string(1 << 20, 'x'), options);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "pdftotext a échoué sur import-personnel/perso-lent.pdf");
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
}

TEST(TexteEcriture, RognerMarquesEmphase) {
  EXPECT_EQ(rogner_marques_emphase("_*_gras et_souligne*__"), "gras et_souligne");
  EXPECT_EQ(rogner_marques_emphase("*_*"), "");
  EXPECT_EQ(rogner_marques_emphase("rien"), "rien");
}

TEST(TexteEcriture, RenumeroterLigneSuivante) {
  std::int64_t compteur = 0;
  RenumerotationLignes etat{{"3. Couper le gaz", "Note libre", "[retirer]", "7)   Ouvrir", "12.Sortir"},
                            0,
                            std::regex(R"(^\d+[.)]\s*)"),
                            [](std::int64_t, std::string_view l) { return l.starts_with('['); },
                            &compteur};
  std::vector<std::string> sortie;
  while (auto l = renumeroter_ligne_suivante(etat)) sortie.push_back(*l);
  EXPECT_EQ(sortie, (std::vector<std::string>{"1. Couper le gaz", "Note libre", "2. Ouvrir", "3. Sortir"}));
  EXPECT_EQ(compteur, 3);
}

}  // namespace
}  // namespace kavelo::moteur
