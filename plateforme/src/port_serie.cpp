#include "port_serie.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace kavelo::plateforme {

namespace {

std::string texte_errno(int code) { return std::strerror(code); }

}  // namespace

Resultat<PortSerie> PortSerie::ouvrir(const std::string& chemin, int debit) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return echec(Erreur(texte_errno(errno)));
  // A file would be read as a receiver and a FIFO would block the opening.
  if (!S_ISCHR(etat.st_mode)) return echec(Erreur("pas un port série"));
  const int fd = ::open(chemin.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return echec(Erreur(texte_errno(errno)));
  PortSerie port(fd);
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return echec(Erreur(texte_errno(errno)));
  ::cfmakeraw(&t);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  const speed_t vitesse = debit == 4800 ? B4800 : B9600;
  if (::cfsetispeed(&t, vitesse) != 0 || ::cfsetospeed(&t, vitesse) != 0 ||
      ::tcsetattr(fd, TCSANOW, &t) != 0)
    return echec(Erreur(texte_errno(errno)));
  return port;
}

PortSerie::PortSerie(PortSerie&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}

PortSerie& PortSerie::operator=(PortSerie&& autre) noexcept {
  if (this != &autre) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(autre.fd_, -1);
  }
  return *this;
}

PortSerie::~PortSerie() {
  if (fd_ >= 0) ::close(fd_);
}

PortSerie::Lecture PortSerie::lire(std::uint8_t* tampon, std::size_t taille, int attente_ms) {
  pollfd p{fd_, POLLIN, 0};
  const int pret = ::poll(&p, 1, attente_ms);
  if (pret < 0) {
    if (errno == EINTR) return {Genre::Interrompue, 0, {}};
    return {Genre::Echec, 0, texte_errno(errno)};
  }
  if (pret == 0) return {Genre::Delai, 0, {}};
  const ssize_t n = ::read(fd_, tampon, taille);
  if (n > 0) return {Genre::Octets, static_cast<std::size_t>(n), {}};
  if (n == 0) return {Genre::Fin, 0, {}};
  if (errno == EINTR) return {Genre::Interrompue, 0, {}};
  if (errno == EAGAIN || errno == EWOULDBLOCK) return {Genre::Delai, 0, {}};
  return {Genre::Echec, 0, texte_errno(errno)};
}

}  // namespace kavelo::plateforme
