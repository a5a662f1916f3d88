#include "message/primitives.hpp"

#include <gtest/gtest.h>

#include "outils/codec_independant.hpp"

#include <string>
#include <vector>

namespace kavelo::radio {
namespace {

// Expected values from CPython's own SipHash-1-3 (`hash` of bytes, with
// PYTHONHASHSEED=0, whose key is zero), an implementation we did not write.
TEST(Primitives, SipHash13UnderTheZeroKeyMatchesAnIndependentImplementation) {
  const struct {
    const char* hex;
    std::uint64_t attendu;
  } cas[] = {
      {"61", 4644417185603328019ULL},
      {"61626364656667", 7904145750247929094ULL},
      {"6162636465666768", 4574395652268504554ULL},
      {"000102030405060708090a0b0c0d0e", 17514137373579004394ULL},
      {"000102030405060708090a0b0c0d0e0f", 9904005486622393783ULL},
      {"6162636465666768696a6b6c6d6e6f700102", 7763398035636546182ULL},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e"
       "2f303132333435363738393a3b3c3d3e3f",
       8493894268803903686ULL},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(siphash13(test::depuis_hex(c.hex)), c.attendu) << c.hex;
  }
}

}  // namespace
}  // namespace kavelo::radio
