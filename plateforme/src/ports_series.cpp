#include "ports_series.hpp"

#include <libserialport.h>

#include <algorithm>

namespace kavelo::plateforme {

std::vector<PortDecrit> enumerer_ports_series() {
  std::vector<PortDecrit> ports;
  struct sp_port** liste = nullptr;
  if (sp_list_ports(&liste) != SP_OK || liste == nullptr) return ports;
  for (std::size_t i = 0; liste[i] != nullptr; ++i) {
    const char* nom = sp_get_port_name(liste[i]);
    if (nom == nullptr) continue;
    ports.push_back({nom, sp_get_port_transport(liste[i]) == SP_TRANSPORT_USB});
  }
  sp_free_port_list(liste);
  return ports;
}

std::vector<std::string> noms_ports_usb(std::vector<PortDecrit> ports) {
  std::vector<std::string> noms;
  for (auto& p : ports) {
    if (p.usb) noms.push_back(std::move(p.nom));
  }
  std::sort(noms.begin(), noms.end());
  noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
  return noms;
}

}  // namespace kavelo::plateforme
