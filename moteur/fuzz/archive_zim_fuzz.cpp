// Encyclopedia archives come from outside: any bytes as an archive file give
// an opened archive or an error, and every entry, redirect, title, metadata
// value and blob reads or fails, without a crash and within the reader's
// memory caps (libFuzzer's RSS limit watches them).

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "wikipedia/entrees.hpp"
#include "zim/archive_zim.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur;
  static const std::string chemin = "/tmp/kavelo-fuzz-zim-" + std::to_string(::getpid()) + ".zim";
  FILE* f = std::fopen(chemin.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(donnees, 1, taille, f);
  std::fclose(f);
  auto ouverte = ouvrir_archive_zim(chemin);
  if (!ouverte) return 0;
  const ArchiveZim& a = **ouverte;
  (void)lire_metadonnee(a, "Title");
  const std::uint32_t n = std::min<std::uint32_t>(a.nombre_entrees, 64);
  for (std::uint32_t i = 0; i < n; ++i) {
    auto e = lire_entree(a, i);
    if (!e) continue;
    (void)type_mime(a, *e);
    auto finale = suivre_redirections(a, *e);
    if (finale && finale->genre == GenreEntree::Contenu) (void)lire_blob(a, finale->cluster, finale->blob);
  }
  CacheTitres cache;
  const std::uint32_t titres = std::min<std::uint32_t>(a.ordre_titres.taille(), 64);
  for (std::uint32_t p = 0; p < titres; ++p) (void)titre_a_la_position(a, p, cache);
  const std::uint32_t clusters = std::min<std::uint32_t>(a.nombre_clusters, 16);
  for (std::uint32_t c = 0; c < clusters; ++c) (void)lire_blob(a, c, 0);
  return 0;
}
