#pragma once
// How a module station loop reaches its module, whatever carries the bytes
// (a serial line, a Bluetooth LE link, a test's stand-in). Dropping the
// transport closes the link.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "erreur.hpp"
#include "message/primitives.hpp"

namespace kavelo::moteur::poste_radio {

class TransportModule {
 public:
  virtual ~TransportModule() = default;
  // One encoded ToRadio message, with the transport's own size limit and text.
  virtual Resultat<void> ecrire_vers_module(kavelo::radio::VueOctets message) = 0;
  // One FromRadio message, or none when the module has nothing more now.
  virtual Resultat<std::optional<kavelo::radio::Octets>> lire_depuis_module() = 0;
  // Whether the module announced data since the last call; called once per
  // pass before any read.
  virtual Resultat<bool> sonder_module() = 0;
  // How many messages one pass reads at most: a flood waits for the next
  // pass instead of holding this one.
  virtual std::size_t messages_par_passe() const { return 64; }
  // The frames of the link given up as unreadable since it opened.
  virtual std::uint64_t trames_ignorees() const { return 0; }
};

}  // namespace kavelo::moteur::poste_radio
