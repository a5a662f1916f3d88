#include "ports_series.hpp"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "port_serie.hpp"

namespace kavelo::plateforme {
namespace {

TEST(PortsSeries, OnlyUsbPortsAreOfferedSortedByTheirBytesAndEachOnce) {
  EXPECT_TRUE(noms_ports_usb({}).empty());
  EXPECT_EQ(noms_ports_usb({{"/dev/ttyACM3", true},
                            {"/dev/ttyS1", false},  // built in
                            {"/dev/ttyACM10", true},
                            {"/dev/ttyAMA0", false},  // another kind, or unknown
                            {"/dev/ttyUSB1", true},
                            {"/dev/ttyACM3", true}}),
            (std::vector<std::string>{"/dev/ttyACM10", "/dev/ttyACM3", "/dev/ttyUSB1"}));
  EXPECT_EQ(noms_ports_usb({{"COM3", true}, {"COM1", false}, {"COM10", true}, {"COM4", true}}),
            (std::vector<std::string>{"COM10", "COM3", "COM4"}));
}

TEST(PortsSeries, TheMachinesEnumerationAnswersWithoutFailing) {
  // Whatever this machine has, the listing is an answer, not a failure.
  for (const auto& nom : noms_ports_usb(enumerer_ports_series())) EXPECT_FALSE(nom.empty());
}

// A port that does not open says why in the household's words, in both
// languages, and never in the system's own English.
TEST(PortSerie, APortThatDoesNotOpenSaysWhyInBothLanguages) {
  const std::string fichier = testing::TempDir() + "pas-un-port";
  std::ofstream(fichier) << "x";
  struct Cas {
    std::string chemin;
    std::string francais;
    std::string anglais;
    bool absent_ou_occupe;
  };
  const std::vector<Cas> cas = {
      {"/dev/ttyKAVELO-ABSENT", "rien n'est branché sur ce port", "nothing is plugged into this port", true},
      {fichier, "ce n'est pas un port série", "it is not a serial port", false},
      {"/dev/null", "ce n'est pas un port série", "it is not a serial port", false},
  };
  for (const auto& c : cas) {
    auto r = PortSerie::ouvrir(c.chemin, 115200);
    ASSERT_FALSE(r) << c.chemin;
    EXPECT_EQ(message_erreur_commande(r.error(), false), c.francais) << c.chemin;
    EXPECT_EQ(message_erreur_commande(r.error(), true), c.anglais) << c.chemin;
    EXPECT_EQ(PortSerie::absent_ou_occupe(r.error()), c.absent_ou_occupe) << c.chemin;
  }
  std::remove(fichier.c_str());

  // A terminal opens, as the module stand-in of the tests does.
  int maitre = -1;
  int esclave = -1;
  char nom[128] = {};
  ASSERT_EQ(::openpty(&maitre, &esclave, nom, nullptr, nullptr), 0);
  EXPECT_TRUE(PortSerie::ouvrir(nom, 115200));
  ::close(esclave);
  ::close(maitre);
}

}  // namespace
}  // namespace kavelo::plateforme
