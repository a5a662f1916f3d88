// Writes the map style's glyphs and sprite into the page's build, so that the
// map draws its labels and pictures with nothing installed:
//   <sortie>/fonts/<fontstack>/<debut>-<fin>.pbf   every range of 256 code points
//   <sortie>/sprites/light{,@2x}.{json,png}       the pictures the base layers name
// Glyphs are signed distance fields (24 px, 3 px of border, radius 8, edge at
// 3/4), in the protocol-buffer layout map renderers read.
//
// usage: ecrire_style_carte <sortie> "<fontstack>=<font>[,<font>…]" …

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTaille = 24;
constexpr int kBord = 3;
constexpr double kRayon = 8;
constexpr double kSeuil = 0.25;
constexpr double kInfini = 1e20;

// ---------------------------------------------------------------- protocol buffers

void varint(std::string& o, std::uint64_t v) {
  while (v >= 0x80) {
    o.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  o.push_back(static_cast<char>(v));
}
void champ_varint(std::string& o, int numero, std::uint64_t v) {
  varint(o, static_cast<std::uint64_t>(numero) << 3);
  varint(o, v);
}
void champ_zigzag(std::string& o, int numero, std::int64_t v) {
  champ_varint(o, numero, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}
void champ_octets(std::string& o, int numero, std::string_view v) {
  varint(o, (static_cast<std::uint64_t>(numero) << 3) | 2);
  varint(o, v.size());
  o.append(v);
}

// ---------------------------------------------------------------- distance field

// One pass of the exact squared distance transform along a line (Felzenszwalb
// and Huttenlocher), in place over `f` of `n` values.
void transformer_ligne(std::vector<double>& f, std::size_t debut, std::size_t pas, int n,
                       std::vector<double>& d, std::vector<int>& v, std::vector<double>& z) {
  v[0] = 0;
  z[0] = -kInfini;
  z[1] = kInfini;
  for (int q = 0; q < n; ++q) d[q] = f[debut + q * pas];
  for (int q = 1, k = 0; q < n; ++q) {
    double s = 0;
    do {
      const int r = v[k];
      s = (d[q] - d[r] + static_cast<double>(q) * q - static_cast<double>(r) * r) / (2.0 * (q - r));
    } while (s <= z[k] && --k > -1);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInfini;
  }
  for (int q = 0, k = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const int r = v[k];
    f[debut + q * pas] = (q - r) * static_cast<double>(q - r) + d[r];
  }
}

void transformer(std::vector<double>& grille, int largeur, int hauteur) {
  const int n = std::max(largeur, hauteur);
  std::vector<double> d(n);
  std::vector<int> v(n);
  std::vector<double> z(n + 1);
  for (int x = 0; x < largeur; ++x) transformer_ligne(grille, x, largeur, hauteur, d, v, z);
  for (int y = 0; y < hauteur; ++y) transformer_ligne(grille, static_cast<std::size_t>(y) * largeur, 1, largeur, d, v, z);
}

// The field of a coverage bitmap (0..255, `rangees` × `colonnes`, `pas`
// bytes a row), with the border around it.
std::string champ_distances(const unsigned char* pixels, int colonnes, int rangees, int pas) {
  const int l = colonnes + 2 * kBord, h = rangees + 2 * kBord;
  std::vector<double> dehors(static_cast<std::size_t>(l) * h, kInfini), dedans(dehors.size(), 0);
  for (int y = 0; y < rangees; ++y) {
    for (int x = 0; x < colonnes; ++x) {
      const double a = pixels[y * pas + x] / 255.0;
      const std::size_t i = static_cast<std::size_t>(y + kBord) * l + x + kBord;
      if (a >= 1) {
        dehors[i] = 0;
        dedans[i] = kInfini;
      } else if (a > 0) {
        const double e = 0.5 - a;
        dehors[i] = e > 0 ? e * e : 0;
        dedans[i] = e < 0 ? e * e : 0;
      }
    }
  }
  transformer(dehors, l, h);
  transformer(dedans, l, h);
  std::string sortie(dehors.size(), '\0');
  for (std::size_t i = 0; i < dehors.size(); ++i) {
    const double d = std::sqrt(dehors[i]) - std::sqrt(dedans[i]);
    const double valeur = std::round(255 - 255 * (d / kRayon + kSeuil));
    sortie[i] = static_cast<char>(static_cast<unsigned char>(std::clamp(valeur, 0.0, 255.0)));
  }
  return sortie;
}

// ---------------------------------------------------------------- glyphs

bool ecrire_fichier(const fs::path& chemin, std::string_view contenu) {
  std::ofstream f(chemin, std::ios::binary);
  f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
  return static_cast<bool>(f);
}

// One glyph message, none when no face holds the code point.
bool glyphe(const std::vector<FT_Face>& faces, std::uint32_t point, std::string& message) {
  for (FT_Face face : faces) {
    if (FT_Get_Char_Index(face, point) == 0) continue;
    if (FT_Load_Char(face, point, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& b = g->bitmap;
    message.clear();
    champ_varint(message, 1, point);
    const int colonnes = static_cast<int>(b.width), rangees = static_cast<int>(b.rows);
    if (colonnes > 0 && rangees > 0) champ_octets(message, 2, champ_distances(b.buffer, colonnes, rangees, b.pitch));
    champ_varint(message, 3, static_cast<std::uint64_t>(colonnes));
    champ_varint(message, 4, static_cast<std::uint64_t>(rangees));
    champ_zigzag(message, 5, g->bitmap_left);
    // Renderers place a glyph's top from the line's ascent at this size.
    champ_zigzag(message, 6, g->bitmap_top - 27);
    champ_varint(message, 7, static_cast<std::uint64_t>(std::lround(g->advance.x / 64.0)));
    return true;
  }
  return false;
}

bool ecrire_police(FT_Library bibliotheque, const fs::path& sortie, std::string_view definition) {
  const auto egal = definition.find('=');
  if (egal == std::string_view::npos) return false;
  const std::string nom(definition.substr(0, egal));
  std::vector<FT_Face> faces;
  std::string_view liste = definition.substr(egal + 1);
  while (!liste.empty()) {
    const auto virgule = liste.find(',');
    const std::string fichier(liste.substr(0, virgule));
    FT_Face face = nullptr;
    if (FT_New_Face(bibliotheque, fichier.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, kTaille) != 0) {
      std::fprintf(stderr, "ecrire_style_carte : police illisible %s\n", fichier.c_str());
      return false;
    }
    faces.push_back(face);
    liste = virgule == std::string_view::npos ? std::string_view{} : liste.substr(virgule + 1);
  }
  const fs::path dossier = sortie / "fonts" / nom;
  fs::create_directories(dossier);
  std::string message;
  for (std::uint32_t debut = 0; debut < 65536; debut += 256) {
    const std::string plage = std::to_string(debut) + "-" + std::to_string(debut + 255);
    std::string pile;
    champ_octets(pile, 1, nom);
    champ_octets(pile, 2, plage);
    for (std::uint32_t p = debut; p < debut + 256; ++p) {
      if (glyphe(faces, p, message)) champ_octets(pile, 3, message);
    }
    std::string fichier;
    champ_octets(fichier, 1, pile);
    if (!ecrire_fichier(dossier / (plage + ".pbf"), fichier)) return false;
  }
  for (FT_Face f : faces) FT_Done_Face(f);
  return true;
}

// ---------------------------------------------------------------- sprite

struct Couleur {
  std::uint8_t r, g, b, a;
};
constexpr Couleur kTransparent{0, 0, 0, 0};

// A picture drawn as shapes in its own units, each pixel sampled 4 × 4 times.
struct Image {
  int largeur, hauteur;
  std::vector<Couleur> pixels;
  Image(int l, int h) : largeur(l), hauteur(h), pixels(static_cast<std::size_t>(l) * h, kTransparent) {}
};

// Paints over `image`, at `echelle` pixels per unit, what `dedans(x, y)` covers.
template <typename Forme>
void peindre(Image& image, double echelle, Couleur c, Forme dedans) {
  for (int py = 0; py < image.hauteur; ++py) {
    for (int px = 0; px < image.largeur; ++px) {
      int n = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (dedans((px + (sx + 0.5) / 4) / echelle, (py + (sy + 0.5) / 4) / echelle)) ++n;
      if (n == 0) continue;
      const double a = n / 16.0 * c.a / 255.0;
      Couleur& d = image.pixels[static_cast<std::size_t>(py) * image.largeur + px];
      const double da = d.a / 255.0, oa = a + da * (1 - a);
      auto melange = [&](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>(std::lround((s * a + t * da * (1 - a)) / oa));
      };
      d = {melange(c.r, d.r), melange(c.g, d.g), melange(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255))};
    }
  }
}

auto disque(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
auto rectangle_arrondi(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
    const double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
    return dx * dx + dy * dy <= r * r;
  };
}
auto triangle(double ax, double ay, double bx, double by, double cx, double cy) {
  return [=](double x, double y) {
    auto cote = [&](double x1, double y1, double x2, double y2) { return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1); };
    const double a = cote(ax, ay, bx, by), b = cote(bx, by, cx, cy), c = cote(cx, cy, ax, ay);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
  };
}

constexpr Couleur couleur(std::uint32_t rgb, std::uint8_t a = 255) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), a};
}

struct Picto {
  std::string nom;
  int largeur, hauteur;  // in units (1x pixels)
  void (*dessiner)(Image&, double, int, int);
};

void point_ville(Image& i, double e, int, int) {
  peindre(i, e, couleur(0xf8f4e3), disque(5, 5, 4.5));
  peindre(i, e, couleur(0x3b3a2c), disque(5, 5, 3.2));
}
void capitale(Image& i, double e, int, int) {
  peindre(i, e, couleur(0xf8f4e3), disque(7, 7, 6.5));
  peindre(i, e, couleur(0x3b3a2c), disque(7, 7, 5.2));
  peindre(i, e, couleur(0xf8f4e3), disque(7, 7, 3));
  peindre(i, e, couleur(0x3b3a2c), disque(7, 7, 1.8));
}
void fleche(Image& i, double e, int, int) {
  peindre(i, e, couleur(0x8c8468), triangle(6, 1, 11, 10, 1, 10));
}
// A road number's plate, stretched by the number of characters.
void plaque(Image& i, double e, int l, int h, Couleur fond, Couleur bord) {
  peindre(i, e, bord, rectangle_arrondi(0.5, 0.5, l - 0.5, h - 0.5, 3));
  peindre(i, e, fond, rectangle_arrondi(1.8, 1.8, l - 1.8, h - 1.8, 2));
}
void plaque_generique(Image& i, double e, int l, int h) { plaque(i, e, l, h, couleur(0xf8f4e3), couleur(0x8c8468)); }
void plaque_interstate(Image& i, double e, int l, int h) { plaque(i, e, l, h, couleur(0xf8f4e3), couleur(0x1f4fa0)); }
void plaque_nl(Image& i, double e, int l, int h) { plaque(i, e, l, h, couleur(0xf2d94e), couleur(0x6b5e1c)); }

// A point of interest: a disc of its family's colour with a light centre.
template <std::uint32_t Rgb>
void poi(Image& i, double e, int, int) {
  peindre(i, e, couleur(0xf8f4e3), disque(8, 8, 7.5));
  peindre(i, e, couleur(Rgb), disque(8, 8, 6));
  peindre(i, e, couleur(0xf8f4e3), disque(8, 8, 2.2));
}

std::vector<Picto> pictos() {
  std::vector<Picto> p = {{"townspot", 10, 10, point_ville}, {"capital", 14, 14, capitale}, {"arrow", 12, 12, fleche}};
  for (int n = 1; n <= 6; ++n) {
    const int l = 8 + 7 * n;
    p.push_back({"generic_shield-" + std::to_string(n) + "char", l, 18, plaque_generique});
    p.push_back({"US:I-" + std::to_string(n) + "char", l, 18, plaque_interstate});
    p.push_back({"NL:S-road-" + std::to_string(n) + "char", l, 18, plaque_nl});
  }
  using D = void (*)(Image&, double, int, int);
  const std::pair<std::vector<std::string_view>, D> familles[] = {
      {{"beach", "marina", "drinking_water", "ferry_terminal"}, poi<0x1971c2>},
      {{"forest", "park", "garden", "peak", "zoo", "animal"}, poi<0x4f7a28>},
      {{"aerodrome", "station", "train_station", "bus_stop"}, poi<0x5f666d>},
      {{"stadium", "university", "library", "school", "townhall", "post_office", "building", "toilets", "bench"}, poi<0x7a6e4f>},
      {{"restaurant", "fast_food", "cafe", "bar"}, poi<0xc2410c>},
      {{"supermarket", "convenience", "books", "beauty", "electronics", "clothes"}, poi<0x0c8599>},
      {{"attraction", "museum", "theatre", "artwork"}, poi<0xa61e4d>},
  };
  for (const auto& [noms, dessin] : familles)
    for (std::string_view n : noms) p.push_back({std::string(n), 16, 16, dessin});
  return p;
}

bool ecrire_png(const fs::path& chemin, const Image& image) {
  FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.largeur), static_cast<png_uint_32>(image.hauteur), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.hauteur; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[static_cast<std::size_t>(y) * image.largeur]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

// The pictures in rows of a fixed width, and their index.
bool ecrire_sprite(const fs::path& sortie, int ratio) {
  const auto liste = pictos();
  constexpr int kLargeurFeuille = 160;
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = 0, y = 0, rangee = 0;
  for (const auto& p : liste) {
    if (x + p.largeur > kLargeurFeuille) {
      x = 0;
      y += rangee + 1;
      rangee = 0;
    }
    places.push_back({x, y});
    x += p.largeur + 1;
    rangee = std::max(rangee, p.hauteur);
  }
  Image feuille(kLargeurFeuille * ratio, (y + rangee) * ratio);
  std::string index = "{";
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const auto& p = liste[i];
    Image seule(p.largeur * ratio, p.hauteur * ratio);
    p.dessiner(seule, ratio, p.largeur, p.hauteur);
    for (int py = 0; py < seule.hauteur; ++py)
      for (int px = 0; px < seule.largeur; ++px)
        feuille.pixels[static_cast<std::size_t>(places[i].y * ratio + py) * feuille.largeur + places[i].x * ratio + px] =
            seule.pixels[static_cast<std::size_t>(py) * seule.largeur + px];
    if (i) index += ",";
    index += "\n  \"" + p.nom + "\": {\"x\": " + std::to_string(places[i].x * ratio) + ", \"y\": " +
             std::to_string(places[i].y * ratio) + ", \"width\": " + std::to_string(p.largeur * ratio) +
             ", \"height\": " + std::to_string(p.hauteur * ratio) + ", \"pixelRatio\": " + std::to_string(ratio) + "}";
  }
  index += "\n}\n";
  const std::string nom = ratio == 1 ? "light" : "light@" + std::to_string(ratio) + "x";
  const fs::path dossier = sortie / "sprites";
  fs::create_directories(dossier);
  return ecrire_fichier(dossier / (nom + ".json"), index) && ecrire_png(dossier / (nom + ".png"), feuille);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage : ecrire_style_carte <sortie> \"<police>=<fichier>[,<fichier>…]\" …\n");
    return 2;
  }
  const fs::path sortie = argv[1];
  FT_Library bibliotheque = nullptr;
  if (FT_Init_FreeType(&bibliotheque) != 0) return 1;
  for (int i = 2; i < argc; ++i) {
    if (!ecrire_police(bibliotheque, sortie, argv[i])) {
      std::fprintf(stderr, "ecrire_style_carte : police non écrite : %s\n", argv[i]);
      return 1;
    }
  }
  FT_Done_FreeType(bibliotheque);
  if (!ecrire_sprite(sortie, 1) || !ecrire_sprite(sortie, 2)) {
    std::fprintf(stderr, "ecrire_style_carte : feuille d'images non écrite dans %s\n", sortie.c_str());
    return 1;
  }
  return 0;
}
