// Raw bytes on a connection to the bridge's HTTP server: request lines,
// headers, lengths and bodies cut anywhere, pipelined requests. The server
// runs on loopback as in the bridge; any crash or sanitizer report is a
// finding, and so is a connection it neither answers nor closes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "serveur_http.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::plateforme;

[[noreturn]] void constat(const char* texte, int erreur = 0) {
  std::fprintf(stderr, "requete_http_fuzz: %s%s%s\n", texte, erreur ? ": " : "",
               erreur ? std::strerror(erreur) : "");
  std::abort();
}

// Answers as the bridge does: reads headers by name, echoes the body's size,
// streams a short event flow on /evenements.
ReponseHttp repondre(RequeteHttp& r) {
  ReponseHttp reponse;
  if (r.chemin == "/evenements") {
    reponse.entetes = {{"Content-Type", "text/event-stream"}};
    reponse.corps = Flux([](const EcrivainFlux& ecrire, const std::atomic<bool>&) {
      (void)ecrire(": ouvert\n\n");
      (void)ecrire("event: e\ndata: 1\n\n");
    });
    return reponse;
  }
  std::string texte = r.methode + " " + r.chemin + " " + std::to_string(r.corps.size());
  for (const char* nom : {"x-jeton", "cookie", "origin", "range", "content-type", "membre-id"}) {
    if (const std::string* v = r.entete(nom)) texte += " " + std::to_string(v->size());
  }
  reponse.statut = r.chemin.starts_with("/ipc/") ? 200 : 404;
  reponse.corps = Octets(texte.begin(), texte.end());
  return reponse;
}

struct Serveur {
  ServeurHttp serveur{repondre};
  int port = 0;
  std::thread fil;
  Serveur() {
    auto p = serveur.ecouter();
    if (!p) constat("écoute impossible");
    port = *p;
    fil = std::thread([this] { serveur.servir(); });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  static Serveur* serveur = new Serveur();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) constat("socket");
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  adresse.sin_port = htons(static_cast<std::uint16_t>(serveur->port));
  // libFuzzer's timer interrupts a connect that waits (a new SYN meeting the
  // last connection's TIME_WAIT): the attempt goes on, and is waited for.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    if (errno != EINTR) constat("connexion", errno);
    pollfd p{fd, POLLOUT, 0};
    while (::poll(&p, 1, 10'000) < 0 && errno == EINTR) {
    }
    int erreur = ETIMEDOUT;
    socklen_t longueur = sizeof erreur;
    if (p.revents != 0) ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erreur, &longueur);
    if (erreur != 0) constat("connexion", erreur);
  }
  // The bytes as sent, then the end of the client's side: a body or a head
  // cut there must end the connection, never hang it.
  std::size_t envoye = 0;
  while (envoye < taille) {
    const ssize_t n = ::send(fd, donnees + envoye, taille - envoye, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server closed on a bad head
    envoye += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  char tampon[65536];
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) {
      if (std::chrono::steady_clock::now() > limite) constat("connexion ni répondue ni fermée");
      continue;
    }
    if (::recv(fd, tampon, sizeof tampon, 0) <= 0) break;
  }
  ::close(fd);
  return 0;
}
