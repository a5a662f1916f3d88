#include "images/qr_svg.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "dossier_temporaire.hpp"
#include "processus.hpp"

namespace kavelo::moteur {
namespace {

std::size_t attribut(const std::string& svg, const std::string& nom) {
  std::smatch m;
  if (!std::regex_search(svg, m, std::regex(" " + nom + "=\"(\\d+)\""))) return 0;
  return std::stoul(m[1]);
}

// The picture drawn by librsvg and read back by zbar, as a reader's camera would.
std::string lire_qr(const std::string& svg) {
  test::DossierTemporaire dossier;
  test::ecrire(dossier / "qr.svg", svg);
  const auto rendu = test::executer_programme(
      {"rsvg-convert", "-o", (dossier / "qr.png").string(), (dossier / "qr.svg").string()});
  if (rendu.statut != 0) return "rsvg-convert a échoué";
  const auto lu = test::executer_programme({"zbarimg", "-q", "--raw", (dossier / "qr.png").string()});
  if (lu.statut != 0) return "zbarimg n'a rien lu";
  std::string texte = lu.sortie;
  while (!texte.empty() && texte.back() == '\n') texte.pop_back();
  return texte;
}

TEST(QrSvg, SeRelitEtGardeLaPlusPetiteTailleDeModule) {
  const std::string lien = "kavelo://lier#1." + std::string(180, 'A') + "-_0";
  for (const std::string& texte : {std::string("kavelo"), lien, std::string(600, 'z')}) {
    auto svg = ecrire_qr_svg(texte);
    ASSERT_TRUE(svg) << svg.error().texte();
    EXPECT_EQ(lire_qr(*svg), texte);
    const std::size_t largeur = attribut(*svg, "width");
    EXPECT_EQ(attribut(*svg, "height"), largeur);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(*svg, m, std::regex("viewBox=\"0 0 (\\d+) (\\d+)\"")));
    const std::size_t modules = std::stoul(m[1]);
    // A QR code of version v has 17 + 4v modules a side, then 4 of quiet zone each way.
    EXPECT_EQ((modules - 8 - 17) % 4, 0u) << modules;
    EXPECT_EQ(largeur % modules, 0u);
    const std::size_t pixel = largeur / modules;
    EXPECT_GE(largeur, 240u);
    EXPECT_LT((pixel - 1) * modules, 240u) << "a smaller whole module would already reach 240 px";
    EXPECT_NE(svg->find("fill=\"#000000\""), std::string::npos);
    EXPECT_NE(svg->find("fill=\"#ffffff\""), std::string::npos);
    // Nothing is drawn in the quiet zone: every dark run starts at column 4 or beyond.
    std::regex debut("M(\\d+) (\\d+)h");
    for (auto it = std::sregex_iterator(svg->begin(), svg->end(), debut); it != std::sregex_iterator(); ++it) {
      EXPECT_GE(std::stoul((*it)[1]), 4u);
      EXPECT_GE(std::stoul((*it)[2]), 4u);
      EXPECT_LT(std::stoul((*it)[2]), modules - 4);
    }
  }
}

TEST(QrSvg, TailleEtCouleursEnParametres) {
  OptionsQr options;
  options.largeur_min_px = 100;
  options.sombre = "#102030";
  options.clair = "#fefefe";
  auto svg = ecrire_qr_svg("canal", options);
  ASSERT_TRUE(svg);
  EXPECT_GE(attribut(*svg, "width"), 100u);
  EXPECT_LT(attribut(*svg, "width"), 140u);
  EXPECT_NE(svg->find("#102030"), std::string::npos);
  EXPECT_NE(svg->find("#fefefe"), std::string::npos);
}

TEST(QrSvg, UnTexteTropLongEstRefuse) {
  auto svg = ecrire_qr_svg(std::string(4000, 'x'));
  ASSERT_FALSE(svg);
  EXPECT_TRUE(svg.error().texte().starts_with("code QR impossible")) << svg.error().texte();
}

}  // namespace
}  // namespace kavelo::moteur
