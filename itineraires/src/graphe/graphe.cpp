#include "graphe/graphe.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>

#include "fichier_atomique.hpp"

namespace kavelo::itineraires {

namespace fs = std::filesystem;

double distance_m(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRad = 0.017453292519943295;
  const double p1 = lat1 * kRad, p2 = lat2 * kRad;
  const double dp = p2 - p1, dl = (lon2 - lon1) * kRad;
  const double a = std::sin(dp / 2) * std::sin(dp / 2) +
                   std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  return 12742017.6 * std::asin(std::sqrt(std::min(1.0, a)));
}

namespace {

constexpr std::uint64_t aligner(std::uint64_t n) { return (n + 7) & ~std::uint64_t{7}; }

class Somme {
 public:
  Somme() : ctx_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (ctx_) EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr);
  }
  void ajouter(const void* d, std::size_t n) { EVP_DigestUpdate(ctx_.get(), d, n); }
  std::array<std::uint8_t, 32> finir() {
    std::array<std::uint8_t, 32> s{};
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx_.get(), s.data(), &n);
    return s;
  }
  bool prete() const { return ctx_ != nullptr; }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
};

// The checksum of a whole file image with its checksum field zeroed.
std::array<std::uint8_t, 32> somme_image(const std::uint8_t* d, std::size_t n) {
  Somme s;
  const std::size_t champ = offsetof(EnteteGraphe, somme);
  const std::array<std::uint8_t, 32> zeros{};
  s.ajouter(d, champ);
  s.ajouter(zeros.data(), zeros.size());
  s.ajouter(d + champ + 32, n - champ - 32);
  return s.finir();
}

struct Grille {
  std::int32_t lat0, lon0, pas;
  std::uint32_t lignes, colonnes;
  std::vector<std::uint32_t> debuts;
  std::vector<std::uint32_t> troncons;
};

Grille construire_grille(const DonneesGraphe& d) {
  Grille g{};
  std::int64_t lat_min = std::numeric_limits<std::int32_t>::max(), lat_max = std::numeric_limits<std::int32_t>::min();
  std::int64_t lon_min = lat_min, lon_max = lat_max;
  for (const auto& p : d.points) {
    lat_min = std::min<std::int64_t>(lat_min, p.lat_e7);
    lat_max = std::max<std::int64_t>(lat_max, p.lat_e7);
    lon_min = std::min<std::int64_t>(lon_min, p.lon_e7);
    lon_max = std::max<std::int64_t>(lon_max, p.lon_e7);
  }
  if (d.points.empty()) lat_min = lat_max = lon_min = lon_max = 0;
  // Cells of about 1 km, wider when the graph would need more than 4 million.
  std::int64_t pas = 100'000;
  auto cellules = [&](std::int64_t p) {
    return ((lat_max - lat_min) / p + 1) * ((lon_max - lon_min) / p + 1);
  };
  while (cellules(pas) > 4'000'000) pas *= 2;
  g.lat0 = static_cast<std::int32_t>(lat_min);
  g.lon0 = static_cast<std::int32_t>(lon_min);
  g.pas = static_cast<std::int32_t>(pas);
  g.lignes = static_cast<std::uint32_t>((lat_max - lat_min) / pas + 1);
  g.colonnes = static_cast<std::uint32_t>((lon_max - lon_min) / pas + 1);
  const std::size_t n = static_cast<std::size_t>(g.lignes) * g.colonnes;
  std::vector<std::uint32_t> comptes(n + 1, 0);
  auto parcourir = [&](auto&& faire) {
    for (std::uint32_t i = 0; i < d.troncons.size(); ++i) {
      const Troncon& t = d.troncons[i];
      std::int64_t la = std::numeric_limits<std::int64_t>::max(), lb = std::numeric_limits<std::int64_t>::min();
      std::int64_t oa = la, ob = lb;
      for (std::uint32_t k = 0; k < t.forme_nombre; ++k) {
        const auto& p = d.points[t.forme_debut + k];
        la = std::min<std::int64_t>(la, p.lat_e7);
        lb = std::max<std::int64_t>(lb, p.lat_e7);
        oa = std::min<std::int64_t>(oa, p.lon_e7);
        ob = std::max<std::int64_t>(ob, p.lon_e7);
      }
      for (std::int64_t r = (la - lat_min) / pas; r <= (lb - lat_min) / pas; ++r) {
        for (std::int64_t c = (oa - lon_min) / pas; c <= (ob - lon_min) / pas; ++c) {
          faire(static_cast<std::size_t>(r) * g.colonnes + static_cast<std::size_t>(c), i);
        }
      }
    }
  };
  parcourir([&](std::size_t cellule, std::uint32_t) { ++comptes[cellule + 1]; });
  for (std::size_t i = 1; i <= n; ++i) comptes[i] += comptes[i - 1];
  g.troncons.resize(comptes[n]);
  std::vector<std::uint32_t> places(comptes.begin(), comptes.end() - 1);
  parcourir([&](std::size_t cellule, std::uint32_t i) { g.troncons[places[cellule]++] = i; });
  g.debuts = std::move(comptes);
  return g;
}

}  // namespace

Resultat<void> ecrire_graphe(const fs::path& fichier, const DonneesGraphe& d) {
  if (d.noeuds.size() >= std::numeric_limits<std::uint32_t>::max() ||
      d.troncons.size() >= std::numeric_limits<std::uint32_t>::max() / 2 ||
      d.points.size() >= std::numeric_limits<std::uint32_t>::max() ||
      d.noms.size() >= std::numeric_limits<std::uint32_t>::max()) {
    return echec(Erreur("graphe trop grand pour son format"));
  }
  const auto nn = static_cast<std::uint32_t>(d.noeuds.size());
  const auto nt = static_cast<std::uint32_t>(d.troncons.size());
  // The arcs leaving each junction, in compressed rows.
  std::vector<std::uint32_t> debuts(nn + 1, 0);
  for (const auto& t : d.troncons) {
    ++debuts[t.a + 1];
    ++debuts[t.b + 1];
  }
  for (std::uint32_t i = 1; i <= nn; ++i) debuts[i] += debuts[i - 1];
  std::vector<std::uint32_t> arcs(2 * static_cast<std::size_t>(nt));
  {
    std::vector<std::uint32_t> places(debuts.begin(), debuts.end() - 1);
    for (std::uint32_t i = 0; i < nt; ++i) {
      arcs[places[d.troncons[i].a]++] = 2 * i;
      arcs[places[d.troncons[i].b]++] = 2 * i + 1;
    }
  }
  const Grille grille = construire_grille(d);

  EnteteGraphe e{};
  e.magie = kMagieGraphe;
  e.version = kVersionGraphe;
  e.taille_entete = sizeof(EnteteGraphe);
  e.nb_noeuds = nn;
  e.nb_troncons = nt;
  e.nb_points = static_cast<std::uint32_t>(d.points.size());
  e.nb_arcs = static_cast<std::uint32_t>(arcs.size());
  e.nb_troncons_cellules = static_cast<std::uint32_t>(grille.troncons.size());
  e.taille_noms = static_cast<std::uint32_t>(d.noms.size());
  e.grille_lat0_e7 = grille.lat0;
  e.grille_lon0_e7 = grille.lon0;
  e.grille_pas_e7 = grille.pas;
  e.grille_lignes = grille.lignes;
  e.grille_colonnes = grille.colonnes;
  for (const auto& t : d.troncons) e.vitesse_max_kmh = std::max<std::uint32_t>(e.vitesse_max_kmh, t.vitesse_kmh);
  const std::pair<const void*, std::uint64_t> contenus[] = {
      {d.noeuds.data(), d.noeuds.size() * sizeof(PointGraphe)},
      {d.troncons.data(), d.troncons.size() * sizeof(Troncon)},
      {d.points.data(), d.points.size() * sizeof(PointGraphe)},
      {debuts.data(), debuts.size() * sizeof(std::uint32_t)},
      {arcs.data(), arcs.size() * sizeof(std::uint32_t)},
      {grille.debuts.data(), grille.debuts.size() * sizeof(std::uint32_t)},
      {grille.troncons.data(), grille.troncons.size() * sizeof(std::uint32_t)},
      {d.noms.data(), d.noms.size()},
  };
  std::uint64_t position = sizeof(EnteteGraphe);
  for (std::size_t s = 0; s < std::size(contenus); ++s) {
    e.sections[s] = {position, contenus[s].second};
    position = aligner(position + contenus[s].second);
  }
  e.taille_fichier = position;

  // The image whole, then its checksum: a graph is written once per build.
  std::vector<std::uint8_t> image(position, 0);
  std::memcpy(image.data(), &e, sizeof e);
  for (std::size_t s = 0; s < std::size(contenus); ++s) {
    if (contenus[s].second > 0) {
      std::memcpy(image.data() + e.sections[s].decalage, contenus[s].first, contenus[s].second);
    }
  }
  const auto somme = somme_image(image.data(), image.size());
  std::memcpy(image.data() + offsetof(EnteteGraphe, somme), somme.data(), somme.size());
  return ecrire_fichier_atomique(fichier, std::span<const std::uint8_t>(image));
}

Resultat<void> sceller_graphe(const fs::path& fichier) {
  auto lu = lire_fichier(fichier);
  if (!lu) return echec(std::move(lu.error()));
  if (!*lu || (*lu)->size() < sizeof(EnteteGraphe)) return echec(Erreur("graphe trop court"));
  auto& o = **lu;
  const auto somme = somme_image(o.data(), o.size());
  std::memcpy(o.data() + offsetof(EnteteGraphe, somme), somme.data(), somme.size());
  return ecrire_fichier_atomique(fichier, std::span<const std::uint8_t>(o));
}

Graphe::Graphe(Graphe&& autre) noexcept { *this = std::move(autre); }

Graphe& Graphe::operator=(Graphe&& autre) noexcept {
  if (this != &autre) {
    liberer();
    carte_ = std::exchange(autre.carte_, nullptr);
    taille_ = std::exchange(autre.taille_, 0);
    entete_ = std::exchange(autre.entete_, nullptr);
    noeuds_ = autre.noeuds_;
    troncons_ = autre.troncons_;
    points_ = autre.points_;
    debuts_arcs_ = autre.debuts_arcs_;
    arcs_ = autre.arcs_;
    debuts_cellules_ = autre.debuts_cellules_;
    troncons_cellules_ = autre.troncons_cellules_;
    noms_ = autre.noms_;
    ferries_ = autre.ferries_;
  }
  return *this;
}

Graphe::~Graphe() { liberer(); }

void Graphe::liberer() {
  if (carte_ != nullptr) ::munmap(carte_, taille_);
  carte_ = nullptr;
}

std::span<const std::uint32_t> Graphe::troncons_cellule(std::uint32_t ligne, std::uint32_t colonne) const {
  const std::size_t c = static_cast<std::size_t>(ligne) * entete_->grille_colonnes + colonne;
  return troncons_cellules_.subspan(debuts_cellules_[c], debuts_cellules_[c + 1] - debuts_cellules_[c]);
}

namespace {

// Appended, not added: GCC 12 warns falsely on a moved string's operator+.
Erreur refus(std::string_view controle) {
  std::string texte = "graphe refusé : ";
  texte += controle;
  return Erreur(std::move(texte));
}

bool coordonnee_valide(const PointGraphe& p) {
  return p.lat_e7 >= -900'000'000 && p.lat_e7 <= 900'000'000 && p.lon_e7 >= -1'800'000'000 &&
         p.lon_e7 <= 1'800'000'000;
}

// A section of `nombre` records of `taille` bytes, inside the file.
template <class T>
Resultat<std::span<const T>> section(const std::uint8_t* base, std::size_t taille_fichier,
                                     const EnteteGraphe& e, Section s, std::uint64_t nombre) {
  const auto& place = e.sections[static_cast<std::size_t>(s)];
  const char* nom = kNomsSections[static_cast<std::size_t>(s)];
  if (place.decalage % alignof(T) != 0 || place.decalage < sizeof(EnteteGraphe) ||
      place.decalage > taille_fichier || place.taille > taille_fichier - place.decalage ||
      nombre > std::numeric_limits<std::uint64_t>::max() / sizeof(T) || place.taille != nombre * sizeof(T)) {
    return echec(refus(std::string("section ").append(nom)));
  }
  return std::span<const T>(reinterpret_cast<const T*>(base + place.decalage), nombre);
}

}  // namespace

Resultat<Graphe> Graphe::ouvrir(const fs::path& fichier) {
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return echec(Erreur::systeme({errno, std::generic_category()}).contexte("lecture de " + fichier.string()));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return echec(Erreur("lecture de " + fichier.string() + " : pas un fichier"));
  }
  const auto taille = static_cast<std::size_t>(st.st_size);
  if (taille < sizeof(EnteteGraphe)) {
    ::close(fd);
    return echec(refus("fichier tronqué"));
  }
  void* carte = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (carte == MAP_FAILED) return echec(Erreur::systeme({errno, std::generic_category()}).contexte("lecture de " + fichier.string()));
  Graphe g;
  g.carte_ = carte;
  g.taille_ = taille;
  const auto* base = static_cast<const std::uint8_t*>(carte);
  const auto* e = reinterpret_cast<const EnteteGraphe*>(base);
  g.entete_ = e;
  if (e->magie != kMagieGraphe) return echec(refus("signature"));
  if (e->version != kVersionGraphe) return echec(refus("version du format " + std::to_string(e->version)));
  if (e->taille_entete != sizeof(EnteteGraphe)) return echec(refus("taille de l'entête"));
  if (e->taille_fichier != taille) return echec(refus("fichier tronqué"));
  if (e->nb_arcs != 2ull * e->nb_troncons) return echec(refus("nombre d'arcs"));
  const std::uint64_t cellules = static_cast<std::uint64_t>(e->grille_lignes) * e->grille_colonnes;
  if (e->grille_lignes == 0 || e->grille_colonnes == 0 || cellules > 64'000'000 || e->grille_pas_e7 <= 0) {
    return echec(refus("grille"));
  }
  KAVELO_LIRE(g.noeuds_, section<PointGraphe>(base, taille, *e, Section::noeuds, e->nb_noeuds));
  KAVELO_LIRE(g.troncons_, section<Troncon>(base, taille, *e, Section::troncons, e->nb_troncons));
  KAVELO_LIRE(g.points_, section<PointGraphe>(base, taille, *e, Section::points, e->nb_points));
  KAVELO_LIRE(g.debuts_arcs_, section<std::uint32_t>(base, taille, *e, Section::debuts_arcs, e->nb_noeuds + 1ull));
  KAVELO_LIRE(g.arcs_, section<std::uint32_t>(base, taille, *e, Section::arcs, e->nb_arcs));
  KAVELO_LIRE(g.debuts_cellules_, section<std::uint32_t>(base, taille, *e, Section::debuts_cellules, cellules + 1));
  KAVELO_LIRE(g.troncons_cellules_,
              section<std::uint32_t>(base, taille, *e, Section::troncons_cellules, e->nb_troncons_cellules));
  {
    auto noms = section<char>(base, taille, *e, Section::noms, e->taille_noms);
    if (!noms) return echec(std::move(noms.error()));
    g.noms_ = std::string_view(noms->data(), noms->size());
  }
  if (somme_image(base, taille) != e->somme) return echec(refus("somme de contrôle"));

  // Every index inside its range, so that no later read leaves the file.
  for (const auto& p : g.noeuds_) {
    if (!coordonnee_valide(p)) return echec(refus("coordonnée hors limites"));
  }
  for (const auto& p : g.points_) {
    if (!coordonnee_valide(p)) return echec(refus("coordonnée hors limites"));
  }
  for (const auto& t : g.troncons_) {
    if (t.a >= e->nb_noeuds || t.b >= e->nb_noeuds) return echec(refus("index de jonction hors limites"));
    if (t.forme_nombre < 2 || t.forme_debut > e->nb_points || t.forme_nombre > e->nb_points - t.forme_debut) {
      return echec(refus("index de forme hors limites"));
    }
    if (t.nom_debut > e->taille_noms || t.nom_longueur > e->taille_noms - t.nom_debut) {
      return echec(refus("index de nom hors limites"));
    }
    if (t.classe >= static_cast<std::uint8_t>(Classe::nombre)) return echec(refus("classe hors limites"));
    if (!std::isfinite(t.longueur_m) || t.longueur_m < 0) return echec(refus("longueur hors limites"));
    if ((t.drapeaux & kFerry) != 0) g.ferries_ = true;
  }
  if (g.debuts_arcs_[0] != 0 || g.debuts_arcs_[e->nb_noeuds] != e->nb_arcs) {
    return echec(refus("index d'arc hors limites"));
  }
  for (std::uint32_t v = 0; v < e->nb_noeuds; ++v) {
    if (g.debuts_arcs_[v + 1] < g.debuts_arcs_[v]) return echec(refus("index d'arc hors limites"));
    for (std::uint32_t k = g.debuts_arcs_[v]; k < g.debuts_arcs_[v + 1]; ++k) {
      const std::uint32_t a = g.arcs_[k];
      if (troncon_arc(a) >= e->nb_troncons || g.origine_arc(a) != v) {
        return echec(refus("index d'arc hors limites"));
      }
    }
  }
  if (g.debuts_cellules_[0] != 0 || g.debuts_cellules_[cellules] != e->nb_troncons_cellules) {
    return echec(refus("index de cellule hors limites"));
  }
  for (std::uint64_t c = 0; c < cellules; ++c) {
    if (g.debuts_cellules_[c + 1] < g.debuts_cellules_[c]) return echec(refus("index de cellule hors limites"));
  }
  for (const std::uint32_t t : g.troncons_cellules_) {
    if (t >= e->nb_troncons) return echec(refus("index de cellule hors limites"));
  }
  return g;
}

}  // namespace kavelo::itineraires
