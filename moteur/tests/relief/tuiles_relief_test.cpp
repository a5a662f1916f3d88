// Elevation map tiles: the path, the Terrarium bytes, and the PNG decoded back.
#include "relief/tuiles_relief.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

#include "dossier_temporaire.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo::moteur {
namespace {

std::uint32_t lire_u32(const std::vector<std::uint8_t>& o, std::size_t p) {
  return (std::uint32_t{o[p]} << 24) | (std::uint32_t{o[p + 1]} << 16) | (std::uint32_t{o[p + 2]} << 8) |
         o[p + 3];
}

struct ImageDecodee {
  std::uint32_t largeur = 0, hauteur = 0;
  std::uint8_t profondeur = 0, couleur = 0, entrelace = 0;
  std::vector<std::uint8_t> pixels;  // RGB
};

// A small PNG reader of our own for the test: chunks with their CRC, IDAT
// inflated, filter "none" only (what the encoder writes).
ImageDecodee decoder_png(const std::vector<std::uint8_t>& png) {
  ImageDecodee image;
  const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(png.size() > 8 && std::equal(signature, signature + 8, png.begin()));
  std::vector<std::uint8_t> idat;
  bool fin = false;
  for (std::size_t p = 8; p + 12 <= png.size();) {
    const std::uint32_t taille = lire_u32(png, p);
    const std::string type(png.begin() + p + 4, png.begin() + p + 8);
    const uLong crc = crc32(0L, png.data() + p + 4, taille + 4);
    EXPECT_EQ(crc, lire_u32(png, p + 8 + taille)) << type;
    const auto* d = png.data() + p + 8;
    if (type == "IHDR") {
      image.largeur = lire_u32(png, p + 8);
      image.hauteur = lire_u32(png, p + 12);
      image.profondeur = d[8];
      image.couleur = d[9];
      image.entrelace = d[12];
    } else if (type == "IDAT") {
      idat.insert(idat.end(), d, d + taille);
    } else if (type == "IEND") {
      fin = true;
    }
    p += 12 + taille;
  }
  EXPECT_TRUE(fin);
  std::vector<std::uint8_t> brut((image.largeur * 3 + 1) * image.hauteur);
  uLongf taille = brut.size();
  EXPECT_EQ(uncompress(brut.data(), &taille, idat.data(), idat.size()), Z_OK);
  EXPECT_EQ(taille, brut.size());
  for (std::uint32_t r = 0; r < image.hauteur; ++r) {
    const auto* ligne = brut.data() + r * (image.largeur * 3 + 1);
    EXPECT_EQ(ligne[0], 0);
    image.pixels.insert(image.pixels.end(), ligne + 1, ligne + 1 + image.largeur * 3);
  }
  return image;
}

TEST(ReliefTuiles, PathsOutsideZoomsTenToTwelveOrMalformedAreRefused) {
  const struct {
    const char* chemin;
    bool accepte;
    std::uint32_t x;
  } cas[] = {
      {"/11/1061/738.png", true, 1061}, {"/11/1061/738", true, 1061}, {"11/1061/738.png/", true, 1061},
      {"/10/1023/1023.png", true, 1023}, {"/10/+5/5.png", true, 5},   {"/12/7/7.png.png", true, 7},
      {"/9/265/184.png", false, 0},     {"/13/4246/2953.png", false, 0}, {"/10/1024/5.png", false, 0},
      {"/10//5/5.png", false, 0},       {"/10/-1/5.png", false, 0},   {"/10/5/5/5.png", false, 0},
      {"/10/5", false, 0},              {"/10/5%205/5.png", false, 0}, {"/10/5 /5.png", false, 0},
      {"/10/5/.png", false, 0},         {"/10/99999999999/5", false, 0}, {"/", false, 0},
  };
  for (const auto& c : cas) {
    const auto t = lire_chemin_tuile_relief(c.chemin);
    EXPECT_EQ(t.has_value(), c.accepte) << c.chemin;
    if (t && c.accepte) {
      EXPECT_EQ(t->x, c.x) << c.chemin;
    }
  }
}

TEST(ReliefTuiles, TerrariumBytesOfAnElevation) {
  const struct {
    double metres;
    std::array<std::uint8_t, 3> rgb;
  } cas[] = {{1234.5, {132, 210, 128}}, {-10, {127, 246, 0}}, {0, {128, 0, 0}},
             {-40000, {0, 0, 0}},       {40000, {255, 255, 253}}};
  for (const auto& c : cas) EXPECT_EQ(encoder_terrarium(c.metres), c.rgb) << c.metres;
}

TEST(ReliefTuiles, ATileIsTheStoresElevationAtEachPixelCentre) {
  test::DossierTemporaire d;
  // /11/1061/738 lies in N44E006: a slope of 1 m per 1/1200 degree eastwards.
  test::ecrire_tuile_hgt(d.chemin(), 44, 6, 1201, [](double lat, double lon) {
    return 1000.0 + (lon - 6) * 1200 - (lat - 44) * 1200;
  });
  Relief relief(d.chemin());
  const auto png = rendre_tuile_relief(relief, *lire_chemin_tuile_relief("/11/1061/738.png"));
  ASSERT_TRUE(png);
  const ImageDecodee image = decoder_png(*png);
  EXPECT_EQ(image.largeur, 256u);
  EXPECT_EQ(image.hauteur, 256u);
  EXPECT_EQ(image.profondeur, 8);
  EXPECT_EQ(image.couleur, 2);
  EXPECT_EQ(image.entrelace, 0);
  ASSERT_EQ(image.pixels.size(), 256u * 256 * 3);
  LecteurRelief lecteur(relief);
  for (int t : {0, 100, 255}) {
    for (int i : {0, 37, 255}) {
      const double lat =
          std::atan(std::sinh(3.141592653589793 * (1 - 2 * (738 + (t + 0.5) / 256) / 2048))) *
          57.29577951308232;
      const double lon = (1061 + (i + 0.5) / 256) / 2048 * 360 - 180;
      const auto attendu = encoder_terrarium(*altitude_relief(lecteur, lat, lon));
      const auto* p = &image.pixels[(t * 256 + i) * 3];
      EXPECT_EQ((std::array<std::uint8_t, 3>{p[0], p[1], p[2]}), attendu) << t << "," << i;
      // Decoded as the page does, to within the slope across half a pixel.
      const double h = p[0] * 256 + p[1] + p[2] / 256.0 - 32768;
      EXPECT_NEAR(h, 1000.0 + (lon - 6) * 1200 - (lat - 44) * 1200, 0.01);
    }
  }
}

TEST(ReliefTuiles, SeaSquaresAreZeroAndEmptySquaresHaveNoTile) {
  test::DossierTemporaire d;
  test::ecrire_marque_mer(d.chemin(), 44, 6);
  Relief relief(d.chemin());
  const TuileDemandee tuile{11, 1061, 738};
  const auto png = rendre_tuile_relief(relief, tuile);
  ASSERT_TRUE(png);
  const ImageDecodee image = decoder_png(*png);
  for (std::size_t k = 0; k < image.pixels.size(); k += 3) {
    ASSERT_EQ(image.pixels[k], 128);
    ASSERT_EQ(image.pixels[k + 1], 0);
    ASSERT_EQ(image.pixels[k + 2], 0);
  }
  EXPECT_FALSE(rendre_tuile_relief(relief, TuileDemandee{11, 1070, 738}));
}

}  // namespace
}  // namespace kavelo::moteur
