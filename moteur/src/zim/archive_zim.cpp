#include "zim/archive_zim.hpp"

#include <fcntl.h>
#include <lzma.h>
#include <sys/stat.h>
#include <unistd.h>
#define ZSTD_STATIC_LINKING_ONLY  // ZSTD_decompressBound
#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include "zim/texte_message.hpp"

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kMagique = 72173914;
constexpr std::uint64_t kAucunePosition = 0xFFFFFFFFFFFFFFFFull;
constexpr std::uint64_t kMorceauLecture = 1u << 20;

std::uint16_t u16(std::string_view o, std::size_t i) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(o[i]) |
                                    (static_cast<unsigned char>(o[i + 1]) << 8));
}
std::uint32_t u32(std::string_view o, std::size_t i) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(o[i + k]);
  return v;
}
std::uint64_t u64(std::string_view o, std::size_t i) {
  std::uint64_t v = 0;
  for (int k = 7; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(o[i + k]);
  return v;
}

Erreur fin_inattendue(std::uint64_t position) {
  return Erreur(composer_message("fin de fichier inattendue à l'octet {}", position));
}

// The entry decoded from a window, none when the window is too short for it.
std::optional<EntreeZim> decoder_entree(std::string_view f, std::uint32_t numero) {
  if (f.size() < 8) return std::nullopt;
  EntreeZim e;
  e.index = numero;
  e.mime = u16(f, 0);
  const auto parametres = static_cast<unsigned char>(f[2]);
  e.espace = f[3];
  std::size_t debut_chemin;
  if (e.mime == 0xFFFF) {
    if (f.size() < 12) return std::nullopt;
    e.genre = GenreEntree::Redirection;
    e.cible = u32(f, 8);
    debut_chemin = 12;
  } else if (e.mime == 0xFFFE || e.mime == 0xFFFD) {
    e.genre = GenreEntree::Autre;
    debut_chemin = 8;
  } else {
    if (f.size() < 16) return std::nullopt;
    e.genre = GenreEntree::Contenu;
    e.cluster = u32(f, 8);
    e.blob = u32(f, 12);
    debut_chemin = 16;
  }
  const auto nul_chemin = f.find('\0', debut_chemin);
  if (nul_chemin == std::string_view::npos) return std::nullopt;
  const auto nul_titre = f.find('\0', nul_chemin + 1);
  if (nul_titre == std::string_view::npos) return std::nullopt;
  if (f.size() - (nul_titre + 1) < parametres) return std::nullopt;
  e.chemin = utf8_avec_remplacement(f.substr(debut_chemin, nul_chemin - debut_chemin));
  const auto titre = f.substr(nul_chemin + 1, nul_titre - nul_chemin - 1);
  e.titre = titre.empty() ? e.chemin : utf8_avec_remplacement(titre);
  return e;
}

int comparer_octets(std::string_view a, std::string_view b) {
  const int c = a.compare(b);  // char_traits<char> compares as unsigned char
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Resultat<std::vector<std::string>> lire_types_mime(const ArchiveZim& a) {
  std::vector<std::string> types;
  std::uint64_t position = a.pos_mimes;
  std::uint64_t taille = 4096;
  for (;;) {
    std::string fenetre;
    KAVELO_LIRE(fenetre, lire_fenetre(a, position, taille));
    std::size_t i = 0;
    bool recommencer = false;
    while (true) {
      const auto nul = fenetre.find('\0', i);
      if (nul == std::string::npos) {
        // The string in progress does not end in this window: read it again
        // from its start with a window twice as long, up to 1 MiB.
        if (fenetre.size() < taille || fenetre.size() > 1'048'575)
          return echec(Erreur("liste des types MIME illisible"));
        position += i;
        taille = fenetre.size() * 2;
        recommencer = true;
        break;
      }
      if (nul == i) return types;
      types.push_back(utf8_avec_remplacement(std::string_view(fenetre).substr(i, nul - i)));
      i = nul + 1;
    }
    if (!recommencer) return types;
  }
}

// The first title position in [0, entryCount) whose entry's namespace byte is
// not below `espace`.
Resultat<std::uint32_t> premiere_position_espace(const ArchiveZim& a, unsigned espace) {
  std::uint32_t bas = 0, haut = a.nombre_entrees;
  while (bas < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    std::string o;
    KAVELO_LIRE(o, lire_exactement(a, *a.pos_titres + 4ull * milieu, 4));
    EntreeZim e;
    KAVELO_LIRE(e, lire_entree(a, u32(o, 0)));
    if (static_cast<unsigned char>(e.espace) < espace) {
      bas = milieu + 1;
    } else {
      haut = milieu;
    }
  }
  return bas;
}

Resultat<std::optional<OrdreTitres>> liste_titres(const ArchiveZim& a, std::string_view nom) {
  std::optional<std::uint32_t> numero;
  KAVELO_LIRE(numero, chercher_entree(a, 'X', nom));
  if (!numero) return std::optional<OrdreTitres>{};
  EntreeZim e;
  KAVELO_LIRE(e, lire_entree(a, *numero));
  KAVELO_LIRE(e, suivre_redirections(a, std::move(e)));
  if (e.genre != GenreEntree::Contenu) return std::optional<OrdreTitres>{};
  const auto bornes = bornes_blob_non_compresse(a, e.cluster, e.blob);
  if (!bornes) return std::optional<OrdreTitres>{};
  OrdreTitres o;
  o.genre = OrdreTitres::Genre::Liste;
  o.nombre = static_cast<std::uint32_t>(
      std::min<std::uint64_t>((bornes->fin - bornes->debut) / 4, 0xFFFFFFFFull));
  o.position = bornes->debut;
  return std::optional<OrdreTitres>(o);
}

Resultat<OrdreTitres> choisir_ordre_titres(const ArchiveZim& a) {
  for (std::string_view nom : {"listing/titleOrdered/v1", "listing/titleOrdered/v0"}) {
    std::optional<OrdreTitres> liste;
    KAVELO_LIRE(liste, liste_titres(a, nom));
    if (liste) return *liste;
  }
  if (!a.pos_titres) return OrdreTitres{};
  OrdreTitres o;
  o.genre = OrdreTitres::Genre::Pointeurs;
  o.position = *a.pos_titres;
  const auto espace = static_cast<unsigned char>(a.espace_contenu);
  KAVELO_LIRE(o.premier, premiere_position_espace(a, espace));
  KAVELO_LIRE(o.fin, premiere_position_espace(a, espace + 1u));
  if (o.fin < o.premier) o.fin = o.premier;
  return o;
}

std::string texte_lzma(lzma_ret code) {
  switch (code) {
    case LZMA_MEM_ERROR: return "xz : mémoire insuffisante";
    case LZMA_MEMLIMIT_ERROR: return "xz : mémoire demandée au-delà de la limite";
    case LZMA_FORMAT_ERROR: return "xz : format non reconnu";
    case LZMA_OPTIONS_ERROR: return "xz : options non prises en charge";
    case LZMA_DATA_ERROR: return "xz : données corrompues";
    case LZMA_BUF_ERROR: return "xz : données tronquées";
    default: return composer_message("xz : erreur {}", static_cast<int>(code));
  }
}

}  // namespace

using ContexteZstd = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

// zstd contexts and output buffers of evicted clusters, handed to the next
// clusters decoded: a buffer's pages are already in memory and a context's
// tables already allocated, which a fresh pair costs on each miss. Several
// are kept, since the excerpts of one search decode clusters on several
// threads at once.
struct ReserveDecodage {
  static constexpr std::size_t kContextesGardes = 4;
  static constexpr std::size_t kTamponsGardes = 4;
  // A buffer that has held more goes back to the system, so that one large
  // cluster does not stay resident.
  static constexpr std::size_t kTamponGarde = 8u << 20;
  struct Tampon {
    std::string octets;
    std::size_t ecrit = 0;  // bytes ever written to it, resident since
  };
  std::mutex verrou;
  std::vector<ContexteZstd> contextes;
  std::vector<Tampon> tampons;

  ContexteZstd prendre_contexte() {
    {
      std::lock_guard v(verrou);
      if (!contextes.empty()) {
        ContexteZstd c = std::move(contextes.back());
        contextes.pop_back();
        ZSTD_DCtx_reset(c.get(), ZSTD_reset_session_and_parameters);
        return c;
      }
    }
    return ContexteZstd(ZSTD_createDCtx(), ZSTD_freeDCtx);
  }
  void rendre_contexte(ContexteZstd c) {
    if (!c) return;
    std::lock_guard v(verrou);
    if (contextes.size() < kContextesGardes) contextes.push_back(std::move(c));
  }
  // A buffer of at least `taille` bytes of room, if one is kept.
  std::optional<Tampon> prendre_tampon(std::size_t taille) {
    std::lock_guard v(verrou);
    for (auto it = tampons.begin(); it != tampons.end(); ++it) {
      if (it->octets.capacity() < taille) continue;
      std::optional<Tampon> t = std::move(*it);
      tampons.erase(it);
      return t;
    }
    return std::nullopt;
  }
  void rendre_tampon(std::string octets, std::size_t ecrit) {
    if (ecrit > kTamponGarde) return;
    std::lock_guard v(verrou);
    if (tampons.size() < kTamponsGardes) tampons.push_back({std::move(octets), ecrit});
  }
};

ArchiveZim::~ArchiveZim() {
  if (fd_ >= 0) ::close(fd_);
}

Resultat<void> lire_dans(const ArchiveZim& a, std::uint64_t position, char* destination,
                         std::uint64_t nombre) {
  std::uint64_t fait = 0;
  while (fait < nombre) {
    const std::uint64_t ici = position + fait;
    if (ici > static_cast<std::uint64_t>(INT64_MAX)) return echec(fin_inattendue(ici));
    const ssize_t n = ::pread(a.fd_, destination + fait, nombre - fait, static_cast<off_t>(ici));
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(Erreur::systeme(std::error_code(errno, std::generic_category())));
    }
    if (n == 0) return echec(fin_inattendue(ici));
    fait += static_cast<std::uint64_t>(n);
  }
  return {};
}

Resultat<std::string> lire_exactement(const ArchiveZim& a, std::uint64_t position,
                                      std::uint64_t nombre) {
  std::string sortie;
  // Grown by what the file really gives, so that a size claimed by the
  // archive costs memory only once its bytes are there.
  sortie.reserve(static_cast<std::size_t>(std::min(nombre, kMorceauLecture)));
  std::uint64_t lu = 0;
  while (lu < nombre) {
    const std::uint64_t morceau = std::min(nombre - lu, kMorceauLecture);
    const std::size_t avant = sortie.size();
    // Not zero-filled first: the read overwrites every byte, or fails whole.
    const std::size_t taille = avant + static_cast<std::size_t>(morceau);
    sortie.resize_and_overwrite(taille, [taille](char*, std::size_t) { return taille; });
    KAVELO_ESSAYER(lire_dans(a, position + lu, sortie.data() + avant, morceau));
    lu += morceau;
  }
  return sortie;
}

Resultat<std::string> lire_fenetre(const ArchiveZim& a, std::uint64_t position,
                                   std::uint64_t nombre) {
  if (position >= a.taille_fichier) return std::string();
  return lire_exactement(a, position, std::min(nombre, a.taille_fichier - position));
}

Resultat<std::shared_ptr<ArchiveZim>> ouvrir_archive_zim(const fs::path& chemin) {
  std::shared_ptr<ArchiveZim> a(new ArchiveZim());
  a->chemin = chemin;
  a->reserve_ = std::make_shared<ReserveDecodage>();
  a->fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (a->fd_ < 0) {
    return echec(Erreur::systeme(std::error_code(errno, std::generic_category()))
                     .contexte(composer_message("ouverture de {}", chemin.string())));
  }
  struct stat etat {};
  if (::fstat(a->fd_, &etat) != 0) {
    return echec(Erreur::systeme(std::error_code(errno, std::generic_category()))
                     .contexte(composer_message("ouverture de {}", chemin.string())));
  }
  a->taille_fichier = static_cast<std::uint64_t>(etat.st_size);

  auto entete = lire_exactement(*a, 0, 80);
  if (!entete) return echec(std::move(entete.error()).contexte("en-tête ZIM"));
  const std::string_view h = *entete;
  if (u32(h, 0) != kMagique)
    return echec(Erreur(composer_message("{} n'est pas un fichier ZIM", chemin.string())));
  a->version_majeure = u16(h, 4);
  a->version_mineure = u16(h, 6);
  if (a->version_majeure != 5 && a->version_majeure != 6)
    return echec(Erreur(composer_message("version ZIM {} non prise en charge", a->version_majeure)));
  std::copy(h.begin() + 8, h.begin() + 24, a->uuid.begin());
  a->nombre_entrees = u32(h, 24);
  a->nombre_clusters = u32(h, 28);
  a->pos_chemins = u64(h, 32);
  const std::uint64_t titres = u64(h, 40);
  if (titres != 0 && titres != kAucunePosition) a->pos_titres = titres;
  a->pos_clusters = u64(h, 48);
  a->pos_mimes = u64(h, 56);
  const std::uint32_t principale = u32(h, 64);
  if (principale != 0xFFFFFFFFu) a->page_principale = principale;
  a->pos_somme = u64(h, 72);

  if (a->pos_chemins >= a->taille_fichier || a->pos_clusters >= a->taille_fichier ||
      a->pos_mimes >= a->taille_fichier)
    return echec(Erreur("en-tête ZIM incohérent (fichier tronqué ?)"));

  KAVELO_LIRE(a->types_mime, lire_types_mime(*a));

  if (a->pos_clusters + 8ull * a->nombre_clusters > a->taille_fichier) {
    return echec(Erreur(composer_message("en-tête ZIM incohérent : {} clusters annoncés (fichier tronqué ?)",
                                    a->nombre_clusters)));
  }
  auto pointeurs = lire_exactement(*a, a->pos_clusters, 8ull * a->nombre_clusters);
  if (!pointeurs) return echec(std::move(pointeurs.error()).contexte("pointeurs des clusters"));
  a->debuts_clusters.reserve(a->nombre_clusters);
  for (std::uint32_t i = 0; i < a->nombre_clusters; ++i)
    a->debuts_clusters.push_back(u64(*pointeurs, 8ull * i));
  a->bornes = a->debuts_clusters;
  a->bornes.insert(a->bornes.end(),
                   {a->pos_chemins, a->pos_clusters, a->pos_somme, a->taille_fichier});
  if (a->pos_titres) a->bornes.push_back(*a->pos_titres);
  std::sort(a->bornes.begin(), a->bornes.end());
  a->bornes.erase(std::unique(a->bornes.begin(), a->bornes.end()), a->bornes.end());

  a->espace_contenu =
      (a->version_majeure > 6 || (a->version_majeure == 6 && a->version_mineure != 0)) ? 'C'
                                                                                       : 'A';
  KAVELO_LIRE(a->ordre_titres, choisir_ordre_titres(*a));
  return a;
}

Resultat<EntreeZim> lire_entree(const ArchiveZim& a, std::uint32_t numero) {
  if (numero >= a.nombre_entrees)
    return echec(Erreur(composer_message("entrée {} hors de l'archive", numero)));
  std::string pointeur;
  KAVELO_LIRE(pointeur, lire_exactement(a, a.pos_chemins + 8ull * numero, 8));
  const std::uint64_t position = u64(pointeur, 0);
  for (std::uint64_t taille = 512;; taille *= 8) {
    std::string fenetre;
    KAVELO_LIRE(fenetre, lire_fenetre(a, position, taille));
    if (auto e = decoder_entree(fenetre, numero)) return std::move(*e);
    if (fenetre.size() < taille || taille >= 1'048'576)
      return echec(Erreur(composer_message("entrée {} illisible", numero)));
  }
}

Resultat<std::optional<std::uint32_t>> chercher_entree(const ArchiveZim& a, char espace,
                                                       std::string_view chemin) {
  std::uint32_t bas = 0, haut = a.nombre_entrees;
  while (bas < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    EntreeZim e;
    KAVELO_LIRE(e, lire_entree(a, milieu));
    const auto ee = static_cast<unsigned char>(e.espace);
    const auto ev = static_cast<unsigned char>(espace);
    // The stored path may have been repaired as UTF-8; the archive's order is
    // that of its bytes, which valid paths keep.
    const int c = ee != ev ? (ee < ev ? -1 : 1) : comparer_octets(e.chemin, chemin);
    if (c == 0) return std::optional<std::uint32_t>(milieu);
    if (c < 0) {
      bas = milieu + 1;
    } else {
      haut = milieu;
    }
  }
  return std::optional<std::uint32_t>{};
}

Resultat<EntreeZim> suivre_redirections(const ArchiveZim& a, EntreeZim entree) {
  int sauts = 0;
  while (entree.genre == GenreEntree::Redirection) {
    KAVELO_LIRE(entree, lire_entree(a, entree.cible));
    if (++sauts > kRedirectionsMax)
      return echec(Erreur(composer_message("trop de redirections depuis « {} »", entree.chemin)));
  }
  return entree;
}

Resultat<std::optional<std::string>> lire_metadonnee(const ArchiveZim& a, std::string_view nom) {
  std::optional<std::uint32_t> numero;
  KAVELO_LIRE(numero, chercher_entree(a, 'M', nom));
  if (!numero) return std::optional<std::string>{};
  EntreeZim e;
  KAVELO_LIRE(e, lire_entree(a, *numero));
  KAVELO_LIRE(e, suivre_redirections(a, std::move(e)));
  if (e.genre != GenreEntree::Contenu)
    return echec(Erreur(composer_message("« {} » n'a pas de contenu propre", e.chemin)));
  std::string octets;
  KAVELO_LIRE(octets, lire_blob(a, e.cluster, e.blob));
  return std::optional<std::string>(std::string(rogner_blancs(utf8_avec_remplacement(octets))));
}

std::string type_mime(const ArchiveZim& a, const EntreeZim& entree) {
  if (entree.mime < a.types_mime.size()) return a.types_mime[entree.mime];
  return "application/octet-stream";
}

// A compressed cluster in the cache, decoded only as far as its readers have
// needed. zstd resumes where it stopped, straight into a buffer that never
// moves, so that a blob near the head costs only the bytes before it and two
// blobs of one cluster one decoding. An archive's clusters are read from the
// file only as far as they are decoded.
struct DecodageCluster {
  ~DecodageCluster() {
    if (!reserve) return;
    reserve->rendre_contexte(std::move(contexte));
    reserve->rendre_tampon(std::move(sortie), ecrit);
  }
  // Done with zstd: the context goes back for the next cluster.
  void liberer_zstd() {
    compresse = std::string();
    position = 0;
    if (reserve) reserve->rendre_contexte(std::move(contexte));
    contexte.reset();
  }
  std::mutex verrou;
  bool etendu = false;
  std::uint64_t plafond = kTailleMaxClusterDecode;
  std::string sortie;  // its size is the room; [0, produit) is decoded
  std::size_t produit = 0;
  std::size_t ecrit = 0;  // bytes ever written to `sortie`, earlier clusters' included
  bool fini = false;
  std::optional<Erreur> erreur;  // the decoding failed there: later bytes stay out of reach
  // zstd in progress, released at the end. `compresse` holds the compressed
  // bytes not yet decoded from `position` on: all of them, or, for a cluster
  // of an archive, the next ones read from its file.
  std::string compresse;
  std::size_t position = 0;
  const ArchiveZim* archive = nullptr;
  std::uint64_t a_lire = 0;      // next byte of the file to read
  std::uint64_t fin_source = 0;  // end of the cluster's bytes in the file
  bool lecture_en_echec = false;  // the last failure was the file's, not the data's
  bool en_trame = false;
  bool trame_a_verifier = false;  // its bytes are handed out only once its checksum is checked
  std::size_t debut_trame = 0;    // where its output starts
  ContexteZstd contexte{nullptr, ZSTD_freeDCtx};
  std::shared_ptr<ReserveDecodage> reserve;  // none outside an archive
};

namespace {

constexpr std::uint32_t kMagiqueZstd = 0xFD2FB528u;
// Compressed bytes given to zstd at a time: decoding stops at most about one
// block past the bytes asked for.
constexpr std::size_t kMorceauZstd = 16 << 10;
// Compressed bytes read from the file at a time.
constexpr std::size_t kMorceauFichier = 64 << 10;

// Room for the frames' output: their declared sizes, or their blocks'
// largest, and `capacite` when that is more.
Resultat<std::size_t> borne_trames_zstd(std::string_view donnees, std::size_t capacite) {
  std::size_t borne = 0;
  std::size_t position = 0;
  while (donnees.size() - position >= 4 && u32(donnees, position) == kMagiqueZstd) {
    const std::size_t trame =
        ZSTD_findFrameCompressedSize(donnees.data() + position, donnees.size() - position);
    if (ZSTD_isError(trame)) return echec(Erreur(composer_message("zstd : {}", ZSTD_getErrorName(trame))));
    const unsigned long long b = ZSTD_decompressBound(donnees.data() + position, trame);
    if (b == ZSTD_CONTENTSIZE_ERROR || b >= capacite - borne) return capacite;
    borne += static_cast<std::size_t>(b);
    position += trame;
  }
  return borne;
}

Resultat<void> preparer_zstd(DecodageCluster& d) {
  d.contexte = d.reserve ? d.reserve->prendre_contexte() : ContexteZstd(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!d.contexte) return echec(Erreur("zstd : mémoire insuffisante"));
  // Decoding into the output needs no window of its own.
  const std::size_t reglage = ZSTD_DCtx_setParameter(d.contexte.get(), ZSTD_d_stableOutBuffer, 1);
  if (ZSTD_isError(reglage)) return echec(Erreur(composer_message("zstd : {}", ZSTD_getErrorName(reglage))));
  return {};
}

// Compressed bytes held whole.
Resultat<std::shared_ptr<DecodageCluster>> commencer_decodage_zstd(std::string compresse, std::uint64_t plafond) {
  auto d = std::make_shared<DecodageCluster>();
  d->plafond = plafond;
  // At most one byte past the cap, so that an output that would pass it is
  // seen. The room is not filled beforehand: only the pages written to
  // become resident.
  const std::size_t capacite = static_cast<std::size_t>(plafond) + 1;
  std::size_t borne;
  KAVELO_LIRE(borne, borne_trames_zstd(compresse, capacite));
  if (borne == 0) return echec(Erreur("cluster zstd vide ou illisible"));
  // The size asked for is returned, not the one given to the callback: this
  // standard library hands it the grown capacity instead.
  d->sortie.resize_and_overwrite(borne, [borne](char*, std::size_t) { return borne; });
  KAVELO_ESSAYER(preparer_zstd(*d));
  d->compresse = std::move(compresse);
  return d;
}

// Compressed bytes read from the archive's file as the decoding needs them.
// Their frames' sizes are not known before they are read, so the room is the
// cap's: address space only, whose pages become resident as they are written,
// and which is handed on from one cluster to the next.
Resultat<std::shared_ptr<DecodageCluster>> commencer_lecture_zstd(const ArchiveZim& a, std::uint64_t debut,
                                                                  std::uint64_t taille,
                                                                  std::shared_ptr<ReserveDecodage> reserve) {
  auto d = std::make_shared<DecodageCluster>();
  d->reserve = std::move(reserve);
  d->archive = &a;
  d->a_lire = debut;
  d->fin_source = debut + taille;
  const std::size_t capacite = static_cast<std::size_t>(d->plafond) + 1;
  if (d->reserve) {
    if (auto t = d->reserve->prendre_tampon(capacite)) {
      d->sortie = std::move(t->octets);
      d->ecrit = t->ecrit;
    }
  }
  d->sortie.resize_and_overwrite(capacite, [capacite](char*, std::size_t) { return capacite; });
  KAVELO_ESSAYER(preparer_zstd(*d));
  return d;
}

// At least `minimum` compressed bytes ahead of `position`, or all that are left.
Resultat<void> remplir(DecodageCluster& d, std::size_t minimum) {
  if (d.compresse.size() - d.position >= minimum || !d.archive || d.a_lire >= d.fin_source) return {};
  d.compresse.erase(0, d.position);
  d.position = 0;
  const std::size_t avant = d.compresse.size();
  const auto n = static_cast<std::size_t>(
      std::min<std::uint64_t>(std::max(kMorceauFichier, minimum - avant), d.fin_source - d.a_lire));
  const std::size_t taille = avant + n;
  d.compresse.resize_and_overwrite(taille, [taille](char*, std::size_t) { return taille; });
  auto lu = lire_dans(*d.archive, d.a_lire, d.compresse.data() + avant, n);
  if (!lu) {
    d.compresse.resize(avant);
    d.lecture_en_echec = true;
    return lu;
  }
  d.a_lire += n;
  return {};
}

Resultat<void> etendre_zstd(DecodageCluster& d, std::size_t voulu) {
  const bool au_plafond = d.sortie.size() == static_cast<std::size_t>(d.plafond) + 1;
  while ((d.produit < voulu || d.trame_a_verifier) && !d.fini) {
    if (!d.en_trame) {
      KAVELO_ESSAYER(remplir(d, ZSTD_FRAMEHEADERSIZE_MAX));
      const std::string_view c = std::string_view(d.compresse).substr(d.position);
      // Bytes after the last frame are ignored.
      if (c.size() < 4 || u32(c, 0) != kMagiqueZstd) {
        d.fini = true;
        break;
      }
      ZSTD_frameHeader entete{};
      d.trame_a_verifier = ZSTD_getFrameHeader(&entete, c.data(), c.size()) == 0 && entete.checksumFlag != 0;
      d.en_trame = true;
      d.debut_trame = d.produit;
      ZSTD_DCtx_reset(d.contexte.get(), ZSTD_reset_session_only);
    }
    KAVELO_ESSAYER(remplir(d, kMorceauZstd));
    // zstd stops at the end of a frame: what follows is looked at above.
    ZSTD_inBuffer entree{d.compresse.data() + d.position, std::min(d.compresse.size() - d.position, kMorceauZstd), 0};
    ZSTD_outBuffer sortie{d.sortie.data(), d.sortie.size(), d.produit};
    const std::size_t reste = ZSTD_decompressStream(d.contexte.get(), &sortie, &entree);
    d.ecrit = std::max(d.ecrit, sortie.pos);
    if (ZSTD_isError(reste)) {
      if (ZSTD_getErrorCode(reste) == ZSTD_error_dstSize_tooSmall && au_plafond)
        return echec(Erreur("cluster décompressé trop grand"));
      return echec(Erreur(composer_message("zstd : {}", ZSTD_getErrorName(reste))));
    }
    const bool avance = entree.pos > 0 || sortie.pos > d.produit;
    d.position += entree.pos;
    d.produit = sortie.pos;
    if (d.produit > d.plafond) return echec(Erreur("cluster décompressé trop grand"));
    if (reste == 0) {
      d.en_trame = false;
      d.trame_a_verifier = false;
    } else if (!avance) {
      return echec(Erreur(composer_message("zstd : {}", ZSTD_getErrorString(ZSTD_error_srcSize_wrong))));
    }
  }
  if (d.fini) {
    d.liberer_zstd();
    if (d.produit == 0) return echec(Erreur("cluster zstd vide ou illisible"));
  }
  return {};
}

// Decodes until `voulu` bytes are there or the cluster ends. A failure of the
// data stays: every later call that needs more bytes gives it again, in the
// context of cluster `numero` when one is given. A failed read of the file
// is given as it is and tried again by the next call.
Resultat<void> etendre_decodage(DecodageCluster& d, std::size_t voulu,
                                std::optional<std::uint32_t> numero = std::nullopt) {
  auto du_cluster = [&](Erreur e) {
    return numero ? std::move(e).contexte(composer_message("cluster {}", *numero)) : std::move(e);
  };
  if (d.produit >= voulu || (d.fini && !d.erreur)) return {};
  if (d.erreur) return echec(du_cluster(*d.erreur));
  auto r = etendre_zstd(d, voulu);
  if (!r) {
    if (d.lecture_en_echec) {
      d.lecture_en_echec = false;
      return r;
    }
    // Bytes past the cap, or of a frame whose checksum was not checked, are not handed out.
    d.produit = std::min<std::size_t>(d.trame_a_verifier ? d.debut_trame : d.produit, d.plafond);
    d.erreur = r.error();
    d.liberer_zstd();
    return echec(du_cluster(std::move(r.error())));
  }
  return r;
}

}  // namespace

Resultat<std::string> decoder_cluster(int compression, std::string_view donnees,
                                      std::uint64_t plafond) {
  if (compression == 2 || compression == 3)
    return echec(Erreur("compression zlib ou bzip2 abandonnée par le format ZIM"));
  if (compression != 4 && compression != 5)
    return echec(Erreur(composer_message("compression {} inconnue", compression)));
  // Output is written straight into the string it is returned in, grown to
  // at most one byte past the cap so that an output that would pass it is
  // seen. Its pages are not filled beforehand: only those written to become
  // resident, and a buffer the size of the cap per cluster would cost a page
  // fault for every page of every cluster read.
  const std::size_t capacite = static_cast<std::size_t>(plafond) + 1;
  std::string sortie;
  // The size asked for is returned, not the one given to the callback: this
  // standard library hands it the grown capacity instead.
  auto agrandir = [&](std::size_t n) { sortie.resize_and_overwrite(n, [n](char*, std::size_t) { return n; }); };
  const Erreur trop_grand("cluster décompressé trop grand");

  if (compression == 4) {
    lzma_stream flux = LZMA_STREAM_INIT;
    const lzma_ret init = lzma_stream_decoder(&flux, 256ull << 20, 0);
    if (init != LZMA_OK) return echec(Erreur(texte_lzma(init)));
    flux.next_in = reinterpret_cast<const std::uint8_t*>(donnees.data());
    flux.avail_in = donnees.size();
    // Text clusters shrink about eightfold; the buffer doubles when that is short.
    agrandir(std::min(capacite, std::max<std::size_t>(donnees.size() * 8, 1u << 16)));
    lzma_ret code;
    for (;;) {
      flux.next_out = reinterpret_cast<std::uint8_t*>(sortie.data()) + flux.total_out;
      flux.avail_out = sortie.size() - static_cast<std::size_t>(flux.total_out);
      code = lzma_code(&flux, LZMA_FINISH);
      const bool plein = flux.avail_out == 0;
      if (code == LZMA_OK && !plein) continue;
      if (!plein || (code != LZMA_OK && code != LZMA_BUF_ERROR) || sortie.size() == capacite) break;
      agrandir(std::min(capacite, sortie.size() * 2));
    }
    const auto produit = static_cast<std::size_t>(flux.total_out);
    lzma_end(&flux);
    if (produit > plafond) return echec(trop_grand);
    if (code != LZMA_STREAM_END) return echec(Erreur(texte_lzma(code)));
    sortie.resize(produit);
    return sortie;
  }

  std::shared_ptr<DecodageCluster> d;
  KAVELO_LIRE(d, commencer_decodage_zstd(std::string(donnees), plafond));
  KAVELO_ESSAYER(etendre_decodage(*d, SIZE_MAX));
  d->sortie.resize(d->produit);
  return std::move(d->sortie);
}

namespace {

// Where a cluster's data lies and how it is stored.
struct PlaceCluster {
  int compression = 0;
  bool etendu = false;
  std::uint64_t debut = 0;   // first byte after the cluster's information byte
  std::uint64_t taille = 0;  // compressed clusters: bytes up to the next known section
};

Resultat<PlaceCluster> situer_cluster(const ArchiveZim& a, std::uint32_t numero) {
  if (numero >= a.debuts_clusters.size())
    return echec(Erreur(composer_message("cluster {} absent", numero)));
  const std::uint64_t position = a.debuts_clusters[numero];
  std::string info;
  KAVELO_LIRE(info, lire_exactement(a, position, 1));
  PlaceCluster p;
  p.compression = static_cast<unsigned char>(info[0]) & 0x0F;
  p.etendu = (static_cast<unsigned char>(info[0]) & 0x10) != 0;
  p.debut = position + 1;
  if (p.compression <= 1) return p;
  const auto suivante = std::upper_bound(a.bornes.begin(), a.bornes.end(), position);
  const std::uint64_t fin = suivante == a.bornes.end() ? a.taille_fichier : *suivante;
  p.taille = fin > p.debut ? fin - p.debut : 0;
  if (p.taille > kTailleMaxClusterCompresse)
    return echec(Erreur(composer_message("cluster {} trop grand ({} octets)", numero, p.taille)));
  return p;
}

}  // namespace

Resultat<ClusterZim> lire_cluster(const ArchiveZim& a, std::uint32_t numero) {
  PlaceCluster p;
  KAVELO_LIRE(p, situer_cluster(a, numero));
  ClusterZim c;
  c.etendu = p.etendu;
  if (p.compression <= 1) {
    c.debut = p.debut;
    return c;
  }
  std::string brut;
  KAVELO_LIRE(brut, lire_exactement(a, p.debut, p.taille));
  auto decode = decoder_cluster(p.compression, brut);
  if (!decode) return echec(std::move(decode.error()).contexte(composer_message("cluster {}", numero)));
  a.decodages_.fetch_add(1);
  c.compresse = true;
  c.donnees = std::make_shared<const std::string>(std::move(*decode));
  return c;
}

Resultat<std::string_view> decouper_blob(std::string_view donnees, bool etendu,
                                         std::uint32_t blob) {
  const std::size_t w = etendu ? 8 : 4;
  if (donnees.size() < w) return echec(Erreur("cluster vide"));
  const std::uint64_t premier = etendu ? u64(donnees, 0) : u32(donnees, 0);
  const std::uint64_t n = premier / w;
  const std::uint64_t blobs = n == 0 ? 0 : n - 1;
  if (blob >= blobs)
    return echec(Erreur(composer_message("blob {} absent du cluster ({} blobs)", blob, blobs)));
  const Erreur hors(composer_message("blob {} hors du cluster", blob));
  if ((static_cast<std::uint64_t>(blob) + 2) * w > donnees.size()) return echec(hors);
  const std::size_t i = static_cast<std::size_t>(blob) * w;
  const std::uint64_t debut = etendu ? u64(donnees, i) : u32(donnees, i);
  const std::uint64_t fin = etendu ? u64(donnees, i + w) : u32(donnees, i + w);
  if (fin < debut || fin > donnees.size()) return echec(hors);
  return donnees.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
}

Resultat<BornesBlob> bornes_blob_non_compresse(const ArchiveZim& a, std::uint32_t cluster,
                                               std::uint32_t blob) {
  ClusterZim c;
  KAVELO_LIRE(c, lire_cluster(a, cluster));
  if (c.compresse) return echec(Erreur(composer_message("cluster {} compressé", cluster)));
  const std::uint64_t w = c.etendu ? 8 : 4;
  std::string o;
  KAVELO_LIRE(o, lire_exactement(a, c.debut, w));
  const std::uint64_t premier = c.etendu ? u64(o, 0) : u32(o, 0);
  const std::uint64_t n = premier / w;
  const std::uint64_t blobs = n == 0 ? 0 : n - 1;
  const Erreur absent(composer_message("blob {} absent du cluster {}", blob, cluster));
  if (blob >= blobs) return echec(absent);
  KAVELO_LIRE(o, lire_exactement(a, c.debut + blob * w, 2 * w));
  const std::uint64_t debut = c.etendu ? u64(o, 0) : u32(o, 0);
  const std::uint64_t fin = c.etendu ? u64(o, 8) : u32(o, 4);
  if (fin < debut) return echec(absent);
  if (debut > UINT64_MAX - c.debut || fin > UINT64_MAX - c.debut) return echec(absent);
  return BornesBlob{c.debut + debut, c.debut + fin};
}

namespace {

// The blob out of a cluster decoded as far as it needs, with the texts of
// `decouper_blob`; a failure to decode is the cluster's.
Resultat<std::string> blob_decode(DecodageCluster& d, std::uint32_t numero, std::uint32_t blob) {
  auto etendre = [&](std::uint64_t voulu) {
    return etendre_decodage(d, static_cast<std::size_t>(std::min<std::uint64_t>(voulu, SIZE_MAX)), numero);
  };
  const std::size_t w = d.etendu ? 8 : 4;
  const std::string_view o = d.sortie;
  KAVELO_ESSAYER(etendre(w));
  if (d.produit < w) return echec(Erreur("cluster vide"));
  const std::uint64_t premier = d.etendu ? u64(o, 0) : u32(o, 0);
  const std::uint64_t n = premier / w;
  const std::uint64_t blobs = n == 0 ? 0 : n - 1;
  if (blob >= blobs)
    return echec(Erreur(composer_message("blob {} absent du cluster ({} blobs)", blob, blobs)));
  const Erreur hors(composer_message("blob {} hors du cluster", blob));
  const std::uint64_t table = (static_cast<std::uint64_t>(blob) + 2) * w;
  KAVELO_ESSAYER(etendre(table));
  if (table > d.produit) return echec(hors);
  const std::size_t i = static_cast<std::size_t>(blob) * w;
  const std::uint64_t debut = d.etendu ? u64(o, i) : u32(o, i);
  const std::uint64_t fin = d.etendu ? u64(o, i + w) : u32(o, i + w);
  if (fin < debut) return echec(hors);
  KAVELO_ESSAYER(etendre(fin));
  if (fin > d.produit) return echec(hors);
  return std::string(o.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut)));
}

}  // namespace

Resultat<std::string> lire_blob(const ArchiveZim& a, std::uint32_t cluster, std::uint32_t blob) {
  std::shared_ptr<DecodageCluster> d;
  {
    std::lock_guard verrou(a.verrou_cache_);
    for (auto it = a.cache_clusters_.begin(); it != a.cache_clusters_.end(); ++it) {
      if (it->numero != cluster) continue;
      a.cache_clusters_.splice(a.cache_clusters_.begin(), a.cache_clusters_, it);
      d = it->decodage;
      break;
    }
  }
  if (!d) {
    PlaceCluster p;
    KAVELO_LIRE(p, situer_cluster(a, cluster));
    if (p.compression <= 1) {
      BornesBlob b;
      KAVELO_LIRE(b, bornes_blob_non_compresse(a, cluster, blob));
      const std::uint64_t taille = b.fin - b.debut;
      if (taille > kTailleMaxClusterCompresse)
        return echec(Erreur(composer_message("blob trop grand ({} octets)", taille)));
      return lire_exactement(a, b.debut, taille);
    }
    const auto du_cluster = [&](Erreur e) { return std::move(e).contexte(composer_message("cluster {}", cluster)); };
    if (p.compression == 5) {
      auto commence = commencer_lecture_zstd(a, p.debut, p.taille, a.reserve_);
      if (!commence) return echec(du_cluster(std::move(commence.error())));
      d = std::move(*commence);
    } else {
      // xz is read and decoded whole.
      std::string brut;
      KAVELO_LIRE(brut, lire_exactement(a, p.debut, p.taille));
      auto decode = decoder_cluster(p.compression, brut);
      if (!decode) return echec(du_cluster(std::move(decode.error())));
      d = std::make_shared<DecodageCluster>();
      d->sortie = std::move(*decode);
      d->produit = d->sortie.size();
      d->fini = true;
    }
    d->etendu = p.etendu;
    std::lock_guard verrou(a.verrou_cache_);
    // Another reader may have put the cluster in meanwhile: its decoding serves both.
    const auto deja = std::find_if(a.cache_clusters_.begin(), a.cache_clusters_.end(),
                                   [&](const ArchiveZim::EnCache& e) { return e.numero == cluster; });
    if (deja != a.cache_clusters_.end()) {
      d = deja->decodage;
    } else {
      a.decodages_.fetch_add(1);
      a.cache_clusters_.push_front({cluster, d});
      while (a.cache_clusters_.size() > kClustersEnCache) a.cache_clusters_.pop_back();
    }
  }
  std::lock_guard verrou(d->verrou);
  return blob_decode(*d, cluster, blob);
}

Resultat<std::uint32_t> entree_a_la_position_titre(const ArchiveZim& a, std::uint32_t position) {
  const OrdreTitres& o = a.ordre_titres;
  if (o.genre == OrdreTitres::Genre::Aucun || position >= o.taille())
    return echec(Erreur(composer_message("titre {} hors de la liste", position)));
  const std::uint64_t ou = o.genre == OrdreTitres::Genre::Liste
                               ? o.position + 4ull * position
                               : o.position + 4ull * (static_cast<std::uint64_t>(o.premier) + position);
  std::string octets;
  KAVELO_LIRE(octets, lire_exactement(a, ou, 4));
  return u32(octets, 0);
}

}  // namespace kavelo::moteur
