#pragma once
// A serial port as a GPS receiver or a mesh radio module uses it: raw 8N1
// without flow control at a given rate, the modem lines left as they are,
// reads with a wait and whole writes within a time limit. Our own layer over
// termios: the serial-port library finds ports through sysfs and cannot open
// a pseudo-terminal, which the tests use as the device.

#include <cstddef>
#include <cstdint>
#include <string>

#include "erreur.hpp"

namespace kavelo::plateforme {

class PortSerie {
 public:
  // Opens the device at `chemin` (a character device only) at 115200, 9600
  // or 4800 bauds. The error says why it could not, in the household's
  // words where the reason is a common one.
  static Resultat<PortSerie> ouvrir(const std::string& chemin, int debit);

  // Whether an opening failed because nothing is plugged in there or
  // another program holds the port: the cases a caller's own text covers.
  static bool absent_ou_occupe(const Erreur& erreur);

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

  // Writes the whole buffer, then waits until the line has sent it, both
  // within `delai_ms`: a device that stops reading cannot hold the writer.
  Resultat<void> ecrire(const std::uint8_t* octets, std::size_t taille, int delai_ms);

 private:
  explicit PortSerie(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace kavelo::plateforme
