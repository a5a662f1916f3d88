#include "serveur_http.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <optional>
#include <charconv>
#include <cstring>

#include "langue.hpp"

namespace kavelo::plateforme {

namespace {

constexpr std::size_t kEntetesMax = 64 * 1024;

bool envoyer_tout(int fd, std::string_view donnees) {
  while (!donnees.empty()) {
    const ssize_t n = ::send(fd, donnees.data(), donnees.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    donnees.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string minuscules(std::string_view t) {
  std::string r(t);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::string_view rogner(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// Reads from the connection into `tampon` until it holds `fin`, or fails.
class Lecteur {
 public:
  explicit Lecteur(int fd) : fd_(fd) {}
  // The head of the next request (up to the blank line), none on close or error.
  std::optional<std::string> tete() {
    for (;;) {
      const auto pos = tampon_.find("\r\n\r\n");
      if (pos != std::string::npos) {
        std::string t = tampon_.substr(0, pos + 2);
        tampon_.erase(0, pos + 4);
        return t;
      }
      if (tampon_.size() > kEntetesMax || !remplir()) return std::nullopt;
    }
  }
  bool corps(std::uint64_t longueur, Octets& sortie) {
    while (tampon_.size() < longueur) {
      if (!remplir()) return false;
    }
    sortie.assign(tampon_.begin(), tampon_.begin() + static_cast<std::ptrdiff_t>(longueur));
    tampon_.erase(0, longueur);
    return true;
  }
  // The body spooled piece by piece, never held whole.
  bool corps_vers(std::uint64_t longueur, CorpsDepose& depose) {
    while (longueur > 0) {
      if (tampon_.empty() && !remplir()) return false;
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(longueur, tampon_.size()));
      if (!depose.ecrire(std::span(reinterpret_cast<const std::uint8_t*>(tampon_.data()), n))) return false;
      effacer_memoire(tampon_.data(), n);
      tampon_.erase(0, n);
      longueur -= n;
    }
    return depose.terminer();
  }
  // Frees what was read and not used.
  void liberer() { std::string().swap(tampon_); }

 private:
  bool remplir() {
    char morceau[16384];
    for (;;) {
      const ssize_t n = ::recv(fd_, morceau, sizeof morceau, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      tampon_.append(morceau, static_cast<std::size_t>(n));
      return true;
    }
  }
  int fd_;
  std::string tampon_;
};

std::string tete_reponse(int statut, const Entetes& entetes) {
  std::string t = "HTTP/1.1 " + std::to_string(statut) + " " + std::string(raison_statut(statut)) + "\r\n";
  for (const auto& [nom, valeur] : entetes) t += nom + ": " + valeur + "\r\n";
  return t;
}

}  // namespace

void ServeurHttp::deposer_gros_corps(DossierDepot dossier, std::uint64_t seuil) {
  dossier_depot_ = std::move(dossier);
  seuil_depot_ = seuil;
}

std::string_view raison_statut(int statut) {
  switch (statut) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 507: return "Insufficient Storage";
    default: return "Status";
  }
}

ServeurHttp::ServeurHttp(Gestionnaire gestionnaire) : gestionnaire_(std::move(gestionnaire)) {}

ServeurHttp::~ServeurHttp() {
  arreter();
  std::lock_guard verrou(mutex_);
  for (auto& c : connexions_) {
    if (c.fil.joinable()) c.fil.join();
  }
  if (socket_ >= 0) ::close(socket_);
  for (int fd : reveil_) {
    if (fd >= 0) ::close(fd);
  }
}

Resultat<int> ServeurHttp::ecouter() { return ecouter(INADDR_LOOPBACK, 0); }

void ServeurHttp::limiter_corps(std::uint64_t limite, std::string refus) {
  limite_corps_ = limite;
  refus_corps_ = std::move(refus);
}

Resultat<int> ServeurHttp::ecouter(std::uint32_t adresse_hote, std::uint16_t port) {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return echec(Erreur::systeme({errno, std::generic_category()}));
  const int oui = 1;
  ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(adresse_hote);
  adresse.sin_port = htons(port);
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
      ::listen(socket_, 64) != 0) {
    char hote[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &adresse.sin_addr, hote, sizeof hote);
    return echec(Erreur::systeme({errno, std::generic_category()}).contexte(std::string("écoute sur ") + hote));
  }
  socklen_t taille = sizeof adresse;
  ::getsockname(socket_, reinterpret_cast<sockaddr*>(&adresse), &taille);
  if (::pipe2(reveil_, O_CLOEXEC) != 0) return echec(Erreur::systeme({errno, std::generic_category()}));
  return static_cast<int>(ntohs(adresse.sin_port));
}

void ServeurHttp::servir() {
  while (!arret_.load()) {
    pollfd attente[2] = {{socket_, POLLIN, 0}, {reveil_[0], POLLIN, 0}};
    const int n = ::poll(attente, 2, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (attente[1].revents != 0 || arret_.load()) break;
    const int fd = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    const int oui = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &oui, sizeof oui);
    std::lock_guard verrou(mutex_);
    // Threads of closed connections are joined as new ones come.
    for (auto it = connexions_.begin(); it != connexions_.end();) {
      if (it->finie->load()) {
        it->fil.join();
        ::close(it->fd);
        it = connexions_.erase(it);
      } else {
        ++it;
      }
    }
    auto finie = std::make_shared<std::atomic<bool>>(false);
    connexions_.push_back(Connexion{fd, std::thread([this, fd, finie] {
                                      servir_connexion(fd);
                                      finie->store(true);
                                    }),
                                    finie});
  }
  // Unblocks every connection and waits for its thread.
  std::list<Connexion> restantes;
  {
    std::lock_guard verrou(mutex_);
    for (auto& c : connexions_) {
      if (!c.finie->load()) ::shutdown(c.fd, SHUT_RDWR);
    }
    restantes.splice(restantes.end(), connexions_);
  }
  for (auto& c : restantes) {
    c.fil.join();
    ::close(c.fd);
  }
}

void ServeurHttp::arreter() {
  if (arret_.exchange(true)) return;
  if (reveil_[1] >= 0) {
    const char un = 1;
    [[maybe_unused]] const auto ecrit = ::write(reveil_[1], &un, 1);
  }
}

void ServeurHttp::servir_connexion(int fd) {
  Lecteur lecteur(fd);
  for (;;) {
    auto tete = lecteur.tete();
    if (!tete) break;
    RequeteHttp requete;
    std::string_view lignes = *tete;
    const auto fin_ligne = lignes.find("\r\n");
    const std::string_view premiere = lignes.substr(0, fin_ligne);
    lignes.remove_prefix(fin_ligne + 2);
    const auto e1 = premiere.find(' ');
    const auto e2 = premiere.rfind(' ');
    if (e1 == std::string_view::npos || e2 == e1) {
      envoyer_tout(fd, tete_reponse(400, {{"Content-Length", "0"}, {"Connection", "close"}}) + "\r\n");
      break;
    }
    requete.methode = std::string(premiere.substr(0, e1));
    requete.cible = std::string(premiere.substr(e1 + 1, e2 - e1 - 1));
    const std::string_view version = premiere.substr(e2 + 1);
    const auto point_interrogation = requete.cible.find('?');
    requete.chemin = requete.cible.substr(0, point_interrogation);
    if (point_interrogation != std::string::npos) requete.requete = requete.cible.substr(point_interrogation + 1);
    while (!lignes.empty()) {
      const auto fin = lignes.find("\r\n");
      const std::string_view ligne = lignes.substr(0, fin);
      lignes.remove_prefix(fin == std::string_view::npos ? lignes.size() : fin + 2);
      const auto deux_points = ligne.find(':');
      if (deux_points == std::string_view::npos) continue;
      requete.entetes.emplace_back(minuscules(ligne.substr(0, deux_points)),
                                   std::string(rogner(ligne.substr(deux_points + 1))));
    }
    const std::string* connexion = requete.entete("connection");
    bool garder = version == "HTTP/1.1" ? !(connexion && minuscules(*connexion) == "close")
                                        : (connexion && minuscules(*connexion) == "keep-alive");
    if (requete.entete("transfer-encoding") != nullptr) {
      envoyer_tout(fd, tete_reponse(501, {{"Content-Length", "0"}, {"Connection", "close"}}) + "\r\n");
      break;
    }
    // Two lengths that differ leave the body's end in doubt: a request
    // smuggled behind it must not be read.
    const bool contraires = longueurs_contraires(requete.entetes);
    std::optional<std::string> longueur_unique;
    if (const std::string* l = requete.entete("content-length")) {
      const auto virgule = l->find(',');
      longueur_unique = std::string(rogner(std::string_view(*l).substr(0, virgule)));
    }
    if (contraires) {
      envoyer_tout(fd, tete_reponse(400, {{"Content-Length", "0"}, {"Connection", "close"}}) + "\r\n");
      break;
    }
    if (const std::string* longueur = longueur_unique ? &*longueur_unique : nullptr) {
      std::uint64_t n = 0;
      const auto [p, ec] = std::from_chars(longueur->data(), longueur->data() + longueur->size(), n);
      if (ec != std::errc() || p != longueur->data() + longueur->size() || n > kCorpsDeposeMax) {
        envoyer_tout(fd, tete_reponse(413, {{"Content-Length", "0"}, {"Connection", "close"}}) + "\r\n");
        break;
      }
      if (limite_corps_ && n > *limite_corps_) {
        envoyer_tout(fd, tete_reponse(400, {{"Content-Type", "application/json"},
                                            {"Content-Length", std::to_string(refus_corps_.size())},
                                            {"Connection", "close"}}) +
                             "\r\n" + refus_corps_);
        break;
      }
      const std::string* type = requete.entete("content-type");
      const bool brut = type != nullptr && type->starts_with("application/octet-stream");
      std::optional<std::filesystem::path> depot;
      if (brut && n > seuil_depot_ && dossier_depot_) depot = dossier_depot_(requete.chemin);
      if (!depot && n > kCorpsEnMemoireMax) {
        const std::string texte = texte_corps_trop_grand();
        envoyer_tout(fd, tete_reponse(413, {{"Content-Type", "application/json"},
                                            {"Content-Length", std::to_string(texte.size())},
                                            {"Connection", "close"}}) +
                             "\r\n" + texte);
        break;
      }
      if (depot) {
        auto cree = CorpsDepose::creer(*depot);
        if (!cree) {
          envoyer_tout(fd, tete_reponse(507, {{"Content-Length", "0"}, {"Connection", "close"}}) + "\r\n");
          break;
        }
        requete.corps_depose = std::move(*cree);
        if (!lecteur.corps_vers(n, *requete.corps_depose)) break;
      } else if (!lecteur.corps(n, requete.corps)) {
        break;
      }
    }

    ReponseHttp reponse = gestionnaire_(requete);
    const bool tete_seule = requete.methode == "HEAD";
    if (auto* flux = std::get_if<Flux>(&reponse.corps)) {
      reponse.entetes.emplace_back("Connection", "close");
      if (!envoyer_tout(fd, tete_reponse(reponse.statut, reponse.entetes) + "\r\n")) break;
      (*flux)([fd](std::string_view morceau) { return envoyer_tout(fd, morceau); }, arret_);
      break;
    }
    std::uint64_t taille = 0;
    if (const auto* o = std::get_if<Octets>(&reponse.corps)) taille = o->size();
    if (const auto* f = std::get_if<CorpsFichier>(&reponse.corps)) taille = f->longueur;
    reponse.entetes.emplace_back("Content-Length", std::to_string(taille));
    if (!garder || arret_.load()) reponse.entetes.emplace_back("Connection", "close");
    std::string tete_texte = tete_reponse(reponse.statut, reponse.entetes) + "\r\n";
    bool ok = true;
    if (const auto* o = std::get_if<Octets>(&reponse.corps); o && !tete_seule) {
      tete_texte.append(reinterpret_cast<const char*>(o->data()), o->size());
      ok = envoyer_tout(fd, tete_texte);
    } else {
      ok = envoyer_tout(fd, tete_texte);
      if (const auto* f = std::get_if<CorpsFichier>(&reponse.corps); f && ok && !tete_seule) {
        std::vector<std::uint8_t> morceau(256 * 1024);
        for (std::uint64_t position = 0; position < f->longueur && ok;) {
          const long n = lire_morceau(*f, position, morceau.data(), morceau.size());
          // A failed read after the head has gone out can only cut the connection.
          if (n <= 0) {
            ok = false;
            break;
          }
          ok = envoyer_tout(fd, std::string_view(reinterpret_cast<const char*>(morceau.data()),
                                                 static_cast<std::size_t>(n)));
          position += static_cast<std::uint64_t>(n);
        }
      }
    }
    if (!ok || !garder || arret_.load()) break;
  }
  // Before the peer sees the end: nothing of its connection is left in memory
  // once it has.
  lecteur.liberer();
  ::shutdown(fd, SHUT_RDWR);
}

}  // namespace kavelo::plateforme
