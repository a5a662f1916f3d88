#include "ports_series.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kavelo::plateforme
