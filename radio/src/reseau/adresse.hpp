#pragma once
// Addresses of the local network: a socket address (IPv4, or IPv6 with its
// flow information and scope), its text form in messages, and the rule that
// decides which peers are on the local network at all.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavelo::radio {

struct AdresseIp {
  enum class Famille : std::uint8_t { V4, V6 };
  Famille famille = Famille::V4;
  // IPv4 in the first 4 bytes; IPv6 in all 16. Network order.
  std::array<std::uint8_t, 16> octets{};
  std::uint32_t flux = 0;   // IPv6 flow information
  std::uint32_t portee = 0; // IPv6 scope identifier

  static AdresseIp v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
  bool est_v4() const { return famille == Famille::V4; }
  bool operator==(const AdresseIp&) const = default;
};

struct AdresseSocket {
  AdresseIp ip;
  std::uint16_t port = 0;
  bool operator==(const AdresseSocket&) const = default;
};

// 192.168.1.20 / fe80::1%3 (the shortest IPv6 form, the scope when not 0).
std::string texte_adresse_ip(const AdresseIp& ip);
// 192.168.1.20:48869 / [fe80::1%3]:48869.
std::string texte_adresse_socket(const AdresseSocket& adresse);

// The text forms above back into addresses (an IPv6 scope as a number); none
// for anything else.
std::optional<AdresseIp> lire_adresse_ip(std::string_view texte);
std::optional<AdresseSocket> lire_adresse_socket(std::string_view texte);

inline const AdresseIp kDiffusionV4 = AdresseIp::v4(255, 255, 255, 255);
inline const AdresseIp kToutesV4 = AdresseIp::v4(0, 0, 0, 0);

// Private, link-local and loopback ranges; 255.255.255.255 only when
// `avec_diffusion`. IPv4-mapped IPv6 addresses are never local.
bool est_adresse_locale(const AdresseIp& ip, bool avec_diffusion);

}  // namespace kavelo::radio
