// Random bytes as a Wi-Fi group frame. Any crash or sanitizer report is a
// finding; so is a frame that decodes but does not decode again the same once
// written back.

#include <cstdio>
#include <cstdlib>

#include "message/trame_wifi.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::radio;
  const auto lu = decoder_trame_wifi(VueOctets(donnees, taille));
  if (!lu) return 0;
  const auto relu = decoder_trame_wifi(encoder_trame_wifi(*lu));
  if (!relu || *relu != *lu) {
    std::fprintf(stderr, "trame_wifi_fuzz: a decoded frame does not read back the same\n");
    std::abort();
  }
  return 0;
}
