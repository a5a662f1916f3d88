// Writes the starting corpus of the serial line fuzzing: frames with noise,
// a lone magic byte, lengths over the limit, an empty frame, a header cut
// short with a frame inside its declared length.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(argv[1]) / "corpus";
  fs::create_directories(dossier);
  const std::string cas[] = {
      std::string("\x05\x00\x94\xC3\x00\x03\x01\x02\x03", 9),
      std::string("\x01\x94\xC3\x02\x01\x94\xC3\x00\x00\x94", 10),
      std::string("\x40", 1) + std::string(32, '\xC3') + std::string("\x94\xC3\x00\x02\x94\xC3", 6),
      std::string("\x03\x94\x94\xC3\x00\x01\x00\xC3\x94", 9),
      // A header promising 500 bytes, cut after two, then a whole frame
      // (a FromRadio whose only field is config_complete_id 5) it swallows.
      std::string("\x10\x94\xC3\x01\xF4\x12\x00\x94\xC3\x00\x02\x38\x05", 13) + std::string(500, '\x00'),
  };
  int n = 0;
  for (const auto& c : cas) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(c.data(), static_cast<std::streamsize>(c.size()));
  }
  return 0;
}
