// The routing program: `construire <extrait> <dossier tuiles>` compiles a road
// graph from an OpenStreetMap extract; `<configuration> <fils>` serves routes
// and reachable zones over that graph on the loopback address the
// configuration names, until SIGTERM or SIGINT.

#include <arpa/inet.h>
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "graphe/construction.hpp"
#include "serveur_http.hpp"
#include "service/service.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::itineraires;
namespace fs = std::filesystem;

int construire(const char* extrait, const char* dossier) {
  auto bilan = construire_graphe(extrait, dossier);
  if (!bilan) {
    std::fprintf(stderr, "tembra_itineraires construire : %s\n", bilan.error().texte().c_str());
    return 1;
  }
  std::printf("%s\n", texte_bilan(*bilan).c_str());
  return 0;
}

int servir(const fs::path& fichier_configuration, std::string_view texte_fils) {
  journal_itineraires("démarrage");
  unsigned fils = 0;
  const auto [fin, ec] = std::from_chars(texte_fils.data(), texte_fils.data() + texte_fils.size(), fils);
  if (ec != std::errc() || fin != texte_fils.data() + texte_fils.size() || fils == 0 || fils > 64) {
    journal_itineraires("nombre de fils refusé : de 1 à 64");
    return 2;
  }
  auto configuration = lire_configuration(fichier_configuration);
  if (!configuration) {
    journal_itineraires(configuration.error().texte());
    return 1;
  }
  const auto debut = std::chrono::steady_clock::now();
  auto graphe = Graphe::ouvrir(configuration->dossier_tuiles / std::string(kNomFichierGraphe));
  if (!graphe) {
    journal_itineraires(graphe.error().texte());
    return 1;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  char ligne[160];
  std::snprintf(ligne, sizeof ligne, "graphe : %u nœuds, %u tronçons, chargé en %.1f ms", graphe->nb_noeuds(),
                graphe->nb_troncons(), ms);
  journal_itineraires(ligne);
  Service service(std::move(*graphe), fils);

  // The stop signals go to one thread of their own.
  sigset_t signaux;
  sigemptyset(&signaux);
  sigaddset(&signaux, SIGTERM);
  sigaddset(&signaux, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signaux, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  plateforme::ServeurHttp serveur([&service](plateforme::RequeteHttp& r) {
    const std::string_view corps(reinterpret_cast<const char*>(r.corps.data()), r.corps.size());
    ReponseService rs = service.traiter(r.methode, r.chemin, corps);
    plateforme::ReponseHttp h;
    h.statut = rs.statut;
    h.entetes = {{"Content-Type", "application/json"},
                 {"X-Duree-Recherche-Ms", std::to_string(rs.duree_recherche_ms)}};
    h.corps = plateforme::Octets(rs.corps.begin(), rs.corps.end());
    return h;
  });
  serveur.limiter_corps(kCorpsMax, refus_itineraires(400, "requête trop grande : au plus 16 Mio").corps);
  char hote[INET_ADDRSTRLEN] = {};
  const in_addr a{htonl(configuration->adresse)};
  ::inet_ntop(AF_INET, &a, hote, sizeof hote);
  const std::string adresse = std::string(hote) + ":" + std::to_string(configuration->port);
  const auto ecoute = serveur.ecouter(configuration->adresse, configuration->port);
  if (!ecoute) {
    journal_itineraires("écoute impossible sur " + adresse + " : " + ecoute.error().texte());
    return 1;
  }
  journal_itineraires("listening on http://" + adresse);
  std::thread attente([&] {
    int signal = 0;
    sigwait(&signaux, &signal);
    serveur.arreter();
  });
  serveur.servir();
  attente.join();
  journal_itineraires("arrêt");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "construire") return construire(argv[2], argv[3]);
  if (argc == 3) return servir(argv[1], argv[2]);
  std::fprintf(stderr,
               "usage : tembra_itineraires construire <extrait .osm ou .osm.pbf> <dossier tuiles>\n"
               "        tembra_itineraires <configuration> <fils>\n");
  return 2;
}
