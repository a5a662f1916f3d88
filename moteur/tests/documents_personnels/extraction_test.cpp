#include "documents_personnels/extraction.hpp"

#include <gtest/gtest.h>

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

TEST(PassagesTextePdf, PagesByFormFeedAndInvalidBytesReplaced) {
  const std::string phrase = "contient assez de mots pour faire un passage de plus de quatre-vingts octets.";
  const auto p = passages_texte_pdf("Un " + phrase + "\f\f\xFF\xFE Trois " + phrase + "\f");
  EXPECT_EQ(pages(p), (std::vector<std::optional<std::uint32_t>>{1u, 3u}));
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].texte, "Trois " + phrase);
}

TEST(ExtrairePassages, APdfWithoutReaderIsRefusedAndATextIsReadFromItsSource) {
  auto sans = extraire_passages("perso-guide", "pdf", "%PDF-1.4");
  ASSERT_FALSE(sans);
  EXPECT_EQ(sans.error().texte(), "pdftotext est introuvable : installer poppler");
  const std::string texte = mots(300);
  SourceOctets source = SourceOctets::en_memoire(texte);
  std::size_t lectures = 0;
  source.lire = [&, lire = source.lire](std::uint64_t position, std::span<std::uint8_t> sortie) {
    ++lectures;
    return lire(position, sortie);
  };
  auto r = extraire_passages("perso-x", "txt", source);
  ASSERT_TRUE(r);
  EXPECT_EQ(lectures, 1u);
  EXPECT_EQ(r->size(), decouper_passages(texte).size());
  source.lire = [](std::uint64_t, std::span<std::uint8_t>) { return false; };
  auto coupee = extraire_passages("perso-x", "txt", source);
  ASSERT_FALSE(coupee);
  EXPECT_EQ(coupee.error().texte(), "envoi du document incomplet");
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
