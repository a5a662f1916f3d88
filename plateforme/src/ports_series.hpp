#pragma once
// The machine's serial ports as the serial-port library finds them: each
// name under which the system opens it, and whether it is a USB device.

#include <string>
#include <vector>

namespace kavelo::plateforme {

struct PortDecrit {
  std::string nom;
  bool usb = false;
};

// The ports found, in the library's order; none when the enumeration fails.
std::vector<PortDecrit> enumerer_ports_series();

// The names of the USB ports, sorted by their bytes, each once.
std::vector<std::string> noms_ports_usb(std::vector<PortDecrit> ports);

}  // namespace kavelo::plateforme
