#include "reseau/adresse.hpp"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>

namespace kavelo::radio {

AdresseIp AdresseIp::v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  AdresseIp ip;
  ip.octets[0] = a;
  ip.octets[1] = b;
  ip.octets[2] = c;
  ip.octets[3] = d;
  return ip;
}

std::string texte_adresse_ip(const AdresseIp& ip) {
  char tampon[INET6_ADDRSTRLEN] = {};
  if (ip.est_v4()) {
    ::inet_ntop(AF_INET, ip.octets.data(), tampon, sizeof tampon);
    return tampon;
  }
  ::inet_ntop(AF_INET6, ip.octets.data(), tampon, sizeof tampon);
  std::string texte = tampon;
  if (ip.portee != 0) texte += "%" + std::to_string(ip.portee);
  return texte;
}

std::string texte_adresse_socket(const AdresseSocket& adresse) {
  const std::string ip = texte_adresse_ip(adresse.ip);
  const std::string port = std::to_string(adresse.port);
  if (adresse.ip.est_v4()) return ip + ":" + port;
  return "[" + ip + "]:" + port;
}

std::optional<AdresseIp> lire_adresse_ip(std::string_view texte) {
  AdresseIp ip;
  if (texte.find(':') == std::string_view::npos) {
    const std::string t(texte);
    if (::inet_pton(AF_INET, t.c_str(), ip.octets.data()) != 1) return std::nullopt;
    return ip;
  }
  ip.famille = AdresseIp::Famille::V6;
  std::string_view corps = texte;
  const std::size_t pourcent = texte.find('%');
  if (pourcent != std::string_view::npos) {
    corps = texte.substr(0, pourcent);
    const std::string_view portee = texte.substr(pourcent + 1);
    const auto [fin, ec] = std::from_chars(portee.data(), portee.data() + portee.size(), ip.portee);
    if (ec != std::errc() || fin != portee.data() + portee.size() || portee.empty())
      return std::nullopt;
  }
  const std::string t(corps);
  if (::inet_pton(AF_INET6, t.c_str(), ip.octets.data()) != 1) return std::nullopt;
  return ip;
}

std::optional<AdresseSocket> lire_adresse_socket(std::string_view texte) {
  std::string_view ip;
  std::string_view port;
  if (texte.starts_with('[')) {
    const std::size_t fin = texte.find("]:");
    if (fin == std::string_view::npos) return std::nullopt;
    ip = texte.substr(1, fin - 1);
    port = texte.substr(fin + 2);
    if (ip.find(':') == std::string_view::npos) return std::nullopt;
  } else {
    const std::size_t deux_points = texte.rfind(':');
    if (deux_points == std::string_view::npos) return std::nullopt;
    ip = texte.substr(0, deux_points);
    port = texte.substr(deux_points + 1);
    if (ip.find(':') != std::string_view::npos) return std::nullopt;
  }
  std::uint16_t numero = 0;
  const auto [fin, ec] = std::from_chars(port.data(), port.data() + port.size(), numero);
  if (port.empty() || ec != std::errc() || fin != port.data() + port.size()) return std::nullopt;
  auto adresse_ip = lire_adresse_ip(ip);
  if (!adresse_ip) return std::nullopt;
  return AdresseSocket{*adresse_ip, numero};
}

bool est_adresse_locale(const AdresseIp& ip, bool avec_diffusion) {
  const auto& o = ip.octets;
  if (ip.est_v4()) {
    if (avec_diffusion && o[0] == 255 && o[1] == 255 && o[2] == 255 && o[3] == 255) return true;
    return o[0] == 10 || o[0] == 127 || (o[0] == 169 && o[1] == 254) ||
           (o[0] == 172 && o[1] >= 16 && o[1] <= 31) || (o[0] == 192 && o[1] == 168);
  }
  if (o[0] == 0xfe && (o[1] & 0xc0) == 0x80) return true;  // fe80::/10
  if ((o[0] & 0xfe) == 0xfc) return true;                  // fc00::/7
  static constexpr std::array<std::uint8_t, 16> kBoucle = {0, 0, 0, 0, 0, 0, 0, 0,
                                                          0, 0, 0, 0, 0, 0, 0, 1};
  return o == kBoucle;
}

}  // namespace kavelo::radio
