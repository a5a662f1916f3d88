// Random bytes read as a graph file. Any crash or sanitizer report is a
// finding: a file that passes the checks must be walked whole without a read
// outside it.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "graphe/graphe.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::itineraires;
  static const int fd = ::memfd_create("graphe_fuzz", 0);
  if (fd < 0) return 0;
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, donnees, taille, 0) != static_cast<ssize_t>(taille)) return 0;
  auto g = Graphe::ouvrir("/proc/self/fd/" + std::to_string(fd));
  if (!g) return 0;
  // Everything the checks vouch for is read.
  std::uint64_t somme = 0;
  for (std::uint32_t v = 0; v < g->nb_noeuds(); ++v) {
    for (std::uint32_t arc : g->arcs_de(v)) somme += g->cible_arc(arc);
  }
  for (std::uint32_t i = 0; i < g->nb_troncons(); ++i) {
    const Troncon& t = g->troncon(i);
    for (const auto& p : g->forme(t)) somme += static_cast<std::uint32_t>(p.lat_e7);
    somme += g->nom(t).size();
  }
  for (std::uint32_t l = 0; l < g->entete().grille_lignes; ++l) {
    for (std::uint32_t c = 0; c < g->entete().grille_colonnes; ++c) somme += g->troncons_cellule(l, c).size();
  }
  return somme == 1 ? 1 : 0;
}
