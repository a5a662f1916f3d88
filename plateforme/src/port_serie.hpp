#pragma once
// A serial port read as a GPS receiver is: raw 8N1 without flow control at a
// given rate, reads with a wait. Our own layer over termios: the serial-port
// library finds ports through sysfs and cannot open a pseudo-terminal, which
// the tests use as the receiver.

#include <cstddef>
#include <cstdint>
#include <string>

#include "erreur.hpp"

namespace kavelo::plateforme {

class PortSerie {
 public:
  // Opens the device at `chemin` (a character device only) at 9600 or 4800
  // bauds. The error's text says why it could not.
  static Resultat<PortSerie> ouvrir(const std::string& chemin, int debit);

  PortSerie(PortSerie&& autre) noexcept;
  PortSerie& operator=(PortSerie&& autre) noexcept;
  PortSerie(const PortSerie&) = delete;
  PortSerie& operator=(const PortSerie&) = delete;
  ~PortSerie();

  enum class Genre { Octets, Delai, Interrompue, Fin, Echec };
  struct Lecture {
    Genre genre = Genre::Delai;
    std::size_t octets = 0;
    std::string erreur;  // Echec only
  };

  // Up to `taille` bytes, waiting at most `attente_ms` for the first.
  Lecture lire(std::uint8_t* tampon, std::size_t taille, int attente_ms);

 private:
  explicit PortSerie(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace kavelo::plateforme
