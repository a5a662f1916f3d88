#include "port_serie.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

namespace kavelo::plateforme {

namespace {

std::string texte_errno(int code) { return std::strerror(code); }

Refus refus_port_absent() { return {"rien n'est branché sur ce port", "nothing is plugged into this port"}; }
Refus refus_port_occupe() { return {"un autre programme l'utilise", "another program is using it"}; }
Refus refus_pas_un_port() { return {"ce n'est pas un port série", "it is not a serial port"}; }

// The system's reason in the household's words where there is a common one.
Erreur erreur_ouverture(int code) {
  switch (code) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return Erreur(refus_port_absent());
    case EBUSY: return Erreur(refus_port_occupe());
    case EACCES:
    case EPERM:
      return Erreur(Refus{"Kavelo n'a pas le droit de l'utiliser : sous Linux, ajoutez votre compte au groupe "
                          "dialout, puis rouvrez votre session",
                          "Kavelo is not allowed to use it: on Linux, add your account to the dialout group, then "
                          "log in again"});
    case ENOTTY: return Erreur(refus_pas_un_port());
    default: return Erreur(texte_errno(code));
  }
}

// A device pulled out mid-write gives one of these.
Erreur erreur_ecriture(int code) {
  if (code == EIO || code == ENXIO || code == ENODEV) {
    return Erreur(Refus{"le périphérique a été débranché", "the device was unplugged"});
  }
  return Erreur(texte_errno(code));
}

}  // namespace

bool PortSerie::absent_ou_occupe(const Erreur& erreur) {
  const auto* r = std::get_if<Refus>(&erreur.source());
  return r != nullptr && (*r == refus_port_absent() || *r == refus_port_occupe());
}

Resultat<PortSerie> PortSerie::ouvrir(const std::string& chemin, int debit) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return echec(erreur_ouverture(errno));
  // A file would be read as a receiver and a FIFO would block the opening.
  if (!S_ISCHR(etat.st_mode)) return echec(Erreur(refus_pas_un_port()));
  const int fd = ::open(chemin.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return echec(erreur_ouverture(errno));
  PortSerie port(fd);
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return echec(erreur_ouverture(errno));
  ::cfmakeraw(&t);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  const speed_t vitesse = debit == 115200 ? B115200 : debit == 4800 ? B4800 : B9600;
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

Resultat<void> PortSerie::ecrire(const std::uint8_t* octets, std::size_t taille, int delai_ms) {
  using horloge = std::chrono::steady_clock;
  const auto fin = horloge::now() + std::chrono::milliseconds(delai_ms);
  const auto reste_ms = [&] {
    const auto r = std::chrono::duration_cast<std::chrono::milliseconds>(fin - horloge::now());
    return static_cast<int>(std::max<std::int64_t>(r.count(), 0));
  };
  const Erreur trop_long(Refus{"écriture impossible en " + std::to_string(delai_ms) +
                                  " ms : le périphérique ne lit plus la ligne",
                              "nothing could be written in " + std::to_string(delai_ms) +
                                  " ms: the device no longer reads the line"});
  std::size_t fait = 0;
  while (fait < taille) {
    const ssize_t n = ::write(fd_, octets + fait, taille - fait);
    if (n > 0) {
      fait += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return echec(erreur_ecriture(errno));
    const int attente = reste_ms();
    if (attente == 0) return echec(trop_long);
    pollfd p{fd_, POLLOUT, 0};
    const int pret = ::poll(&p, 1, attente);
    if (pret < 0 && errno != EINTR) return echec(erreur_ecriture(errno));
    if (pret > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 && (p.revents & POLLOUT) == 0)
      return echec(erreur_ecriture(EIO));
  }
  // The drain: what the driver still holds. tcdrain would wait without end.
  for (;;) {
    int en_file = 0;
    if (::ioctl(fd_, TIOCOUTQ, &en_file) != 0 || en_file <= 0) return {};
    if (reste_ms() == 0) return echec(trop_long);
    ::poll(nullptr, 0, 1);
  }
}

}  // namespace kavelo::plateforme
