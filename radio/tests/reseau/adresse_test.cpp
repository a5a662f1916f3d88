#include "reseau/adresse.hpp"

#include <gtest/gtest.h>

namespace kavelo::radio {
namespace {

AdresseIp ip(const char* texte) {
  auto lue = lire_adresse_ip(texte);
  EXPECT_TRUE(lue) << texte;
  return lue.value_or(AdresseIp{});
}

TEST(AdresseLocale, PrivateLinkLocalAndLoopbackRangesOnly) {
  struct Cas {
    const char* adresse;
    bool locale;
    bool avec_diffusion;
  };
  const Cas cas[] = {
      {"192.168.1.20", true, true},     {"10.0.0.1", true, true},
      {"172.31.255.255", true, true},   {"172.16.0.0", true, true},
      {"169.254.3.4", true, true},      {"127.0.0.1", true, true},
      {"172.32.0.1", false, false},     {"172.15.255.255", false, false},
      {"192.169.0.1", false, false},    {"169.253.0.1", false, false},
      {"8.8.8.8", false, false},        {"0.0.0.0", false, false},
      {"224.0.0.1", false, false},      {"10.255.255.255", true, true},
      {"255.255.255.255", false, true}, {"192.168.1.255", true, true},
      {"fe80::1", true, true},          {"febf::1", true, true},
      {"fec0::1", false, false},        {"fd12::5", true, true},
      {"fc00::1", true, true},          {"::1", true, true},
      {"::", false, false},             {"ff02::1", false, false},
      {"2001:db8::1", false, false},    {"::ffff:192.168.1.2", false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(est_adresse_locale(ip(c.adresse), false), c.locale) << c.adresse;
    EXPECT_EQ(est_adresse_locale(ip(c.adresse), true), c.avec_diffusion) << c.adresse;
  }
}

TEST(AdresseSocket, TextFormsRoundTrip) {
  struct Cas {
    const char* texte;
    bool v4;
  };
  for (const Cas& c : {Cas{"192.168.1.20:48869", true}, Cas{"[fe80::1%3]:48869", false},
                       Cas{"[::1]:0", false}, Cas{"0.0.0.0:65535", true},
                       Cas{"[2001:db8::1:0:0:1]:80", false}}) {
    auto a = lire_adresse_socket(c.texte);
    ASSERT_TRUE(a) << c.texte;
    EXPECT_EQ(a->ip.est_v4(), c.v4);
    EXPECT_EQ(texte_adresse_socket(*a), c.texte);
  }
  auto portee = lire_adresse_socket("[fe80::1%3]:48869");
  EXPECT_EQ(portee->ip.portee, 3u);
  EXPECT_EQ(portee->port, 48869);
  // The shortest IPv6 form whatever the input's.
  EXPECT_EQ(texte_adresse_socket(*lire_adresse_socket("[fe80:0:0:0:0:0:0:1]:1")), "[fe80::1]:1");
  for (const char* mauvais : {"192.168.1.20", "192.168.1.20:65536", "fe80::1:80", "[fe80::1]",
                              "[1.2.3.4]:5", "1.2.3:4", "[fe80::1%x]:1", "a:1", ":1", "1.2.3.4:"}) {
    EXPECT_FALSE(lire_adresse_socket(mauvais)) << mauvais;
  }
}

}  // namespace
}  // namespace kavelo::radio
