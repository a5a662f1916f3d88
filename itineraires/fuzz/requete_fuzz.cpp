// Random request bodies sent to the routing service's handler over a small
// grid graph built in memory. Any crash, sanitizer report or hang is a
// finding, and so is a reply that is not a JSON object.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "graphe/graphe.hpp"
#include "json_non_ordonne.hpp"
#include "service/service.hpp"

namespace {

using namespace kavelo::itineraires;

// A 6 x 6 grid of streets 100 m apart, one of them a one-way, one a ferry.
Service& service_essai() {
  static std::unique_ptr<Service> s = [] {
    DonneesGraphe d;
    d.noms = std::string("\0Rue", 4);
    const int n = 6;
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) d.noeuds.push_back({450'000'000 + j * 8'993, 50'000'000 + i * 12'700});
    }
    auto relier = [&](int a, int b, std::uint16_t drapeaux) {
      Troncon t{};
      t.a = static_cast<std::uint32_t>(a);
      t.b = static_cast<std::uint32_t>(b);
      t.forme_debut = static_cast<std::uint32_t>(d.points.size());
      t.forme_nombre = 2;
      d.points.push_back(d.noeuds[static_cast<std::size_t>(a)]);
      d.points.push_back(d.noeuds[static_cast<std::size_t>(b)]);
      t.longueur_m = 100;
      t.nom_debut = 1;
      t.nom_longueur = 3;
      t.drapeaux = drapeaux;
      t.classe = static_cast<std::uint8_t>((drapeaux & kFerry) ? Classe::ferry : Classe::residentielle);
      t.vitesse_kmh = 40;
      d.troncons.push_back(t);
    };
    const std::uint16_t tous = kVoitureAvant | kVoitureArriere | kPied | kVeloAvant | kVeloArriere;
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i + 1 < n; ++i) {
        relier(j * n + i, j * n + i + 1, j == 2 ? (kVoitureAvant | kPied | kVeloAvant) : tous);
        relier(i * n + j, (i + 1) * n + j, i == 4 && j == 3 ? (tous | kFerry) : tous);
      }
    }
    char modele[] = "/tmp/requete_fuzz_XXXXXX";
    const int fd = ::mkstemp(modele);
    if (fd >= 0) ::close(fd);
    if (!ecrire_graphe(modele, d)) std::abort();
    auto g = Graphe::ouvrir(modele);
    ::unlink(modele);
    if (!g) std::abort();
    return std::make_unique<Service>(std::move(*g), 1);
  }();
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const std::string corps(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  const char* chemin = donnees[0] % 2 == 0 ? "/route" : "/isochrone";
  const auto r = service_essai().traiter("POST", chemin, corps);
  const auto j = kavelo::lire_json_non_ordonne_ou_rejet(r.corps);
  if (j.is_discarded() || !j.is_object()) {
    std::fprintf(stderr, "requete_fuzz: a reply that is not an object: %s\n", r.corps.c_str());
    std::abort();
  }
  if (r.statut != 200 && !j.contains("error")) std::abort();
  return 0;
}
