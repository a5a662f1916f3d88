#include "service_editeur.hpp"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>


namespace kavelo::plateforme {

namespace {

bool caractere_de_nom(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

bool nom_d_hote_valide(std::string_view nom) {
  if (nom.empty() || nom.size() > 253 || nom.front() == '.' || nom.front() == '-') return false;
  return std::all_of(nom.begin(), nom.end(), caractere_de_nom);
}

bool adresse_v6_valide(std::string_view interieur) {
  if (interieur.empty() || interieur.size() > 45) return false;
  return std::all_of(interieur.begin(), interieur.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
           c == '.';
  });
}

bool port_valide(std::string_view port) {
  if (port.empty() || port.size() > 5 || port.front() == '0') return false;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return std::stoul(std::string(port)) <= 65535;
}

// What the resolver gives, kept alive until both the probe and the
// resolving thread are done with it: a resolution that outlives its time
// is abandoned, never waited for.
struct Resolution {
  std::mutex mutex;
  std::condition_variable fin;
  bool finie = false;
  addrinfo* adresses = nullptr;
  ~Resolution() {
    if (adresses != nullptr) ::freeaddrinfo(adresses);
  }
};

std::shared_ptr<Resolution> resoudre(const std::string& hote, const std::string& port,
                                     std::chrono::milliseconds delai) {
  auto r = std::make_shared<Resolution>();
  try {
    std::thread([r, hote, port] {
      addrinfo indices{};
      indices.ai_family = AF_UNSPEC;
      indices.ai_socktype = SOCK_STREAM;
      indices.ai_flags = AI_NUMERICSERV;
      addrinfo* adresses = nullptr;
      if (::getaddrinfo(hote.c_str(), port.c_str(), &indices, &adresses) != 0) adresses = nullptr;
      std::lock_guard verrou(r->mutex);
      r->adresses = adresses;
      r->finie = true;
      r->fin.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return nullptr;
  }
  std::unique_lock verrou(r->mutex);
  if (!r->fin.wait_for(verrou, delai, [&] { return r->finie; })) return nullptr;
  return r;
}

bool connecter_dans(const addrinfo& a, std::chrono::milliseconds delai) {
  const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
  if (fd < 0) return false;
  bool reussi = ::connect(fd, a.ai_addr, a.ai_addrlen) == 0;
  if (!reussi && errno == EINPROGRESS) {
    pollfd attente{fd, POLLOUT, 0};
    int n;
    do {
      n = ::poll(&attente, 1, static_cast<int>(delai.count()));
    } while (n < 0 && errno == EINTR);
    int erreur = 0;
    socklen_t taille = sizeof erreur;
    reussi = n == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erreur, &taille) == 0 && erreur == 0;
  }
  ::close(fd);
  return reussi;
}

std::string adresse_post(const ServiceEditeur& service, std::string_view chemin) {
  return "https://" + service.hote + ":" + service.port + std::string(chemin);
}

}  // namespace

ServiceEditeur lire_hote_service(std::string_view texte, std::string agent) {
  ServiceEditeur service;
  service.agent = std::move(agent);
  std::string_view hote = texte;
  std::string_view port = "443";
  if (!texte.empty() && texte.front() == '[') {
    const auto fin = texte.find(']');
    if (fin == std::string_view::npos || !adresse_v6_valide(texte.substr(1, fin - 1))) return service;
    hote = texte.substr(0, fin + 1);
    const std::string_view reste = texte.substr(fin + 1);
    if (!reste.empty()) {
      if (reste.front() != ':') return service;
      port = reste.substr(1);
    }
  } else {
    const auto deux_points = texte.find(':');
    if (deux_points != std::string_view::npos) {
      hote = texte.substr(0, deux_points);
      port = texte.substr(deux_points + 1);
    }
    if (!nom_d_hote_valide(hote)) return service;
  }
  if (!port_valide(port)) return service;
  service.hote = std::string(hote);
  service.port = std::string(port);
  return service;
}

bool serveur_joignable(const ServiceEditeur& service, std::chrono::milliseconds resolution,
                       std::chrono::milliseconds par_adresse) {
  if (service.hote.empty()) return false;
  std::string nom = service.hote;
  if (nom.front() == '[') nom = nom.substr(1, nom.size() - 2);
  const auto r = resoudre(nom, service.port, resolution);
  if (!r) return false;
  for (const addrinfo* a = r->adresses; a != nullptr; a = a->ai_next) {
    if (connecter_dans(*a, par_adresse)) return true;
  }
  return false;
}

Resultat<ReponseClientHttp> poster_service(const ServiceEditeur& service, std::string_view chemin,
                                           std::string_view corps,
                                           const OptionsPostService& options) {
  if (service.hote.empty()) return echec(Erreur("aucun service de l'éditeur n'est configuré"));
  DelaisClientHttp delais;
  delais.connexion = options.connexion;
  delais.lecture = options.total;
  delais.total = options.total;
  delais.corps_max = kCorpsReponseServiceMax;
  delais.redirections = options.redirections;
  const ClientHttp client(delais, options.arret);
  return client.poster_brut(adresse_post(service, chemin), corps, "application/json",
                            {{"User-Agent", service.agent}});
}

}  // namespace kavelo::plateforme
