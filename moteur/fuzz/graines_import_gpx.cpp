// Writes the starting corpus of the GPX reader's fuzzing: the shapes of the
// tests' files (waypoints, routes, tracks, encodings, references, document
// type declarations, cut files) and a few NMEA sentences.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "graines_commun.hpp"

// A literal holding NUL bytes, taken whole without its final terminator.
template <std::size_t N>
std::string utf16le(const char (&octets)[N]) {
  return std::string(octets, N - 1);
}

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string cas[] = {
      R"(<?xml version="1.0" encoding="UTF-8"?><gpx version="1.1" creator="x"><wpt lat="48.85" lon="2.35"><ele>152.5</ele><name>A</name><desc>d</desc><cmt>c</cmt></wpt></gpx>)",
      R"(<gpx><rte><name>R</name><rtept lat="1" lon="1"/><rtept lat="2" lon="2"/></rte><trk><trkseg><trkpt lat="1" lon="1"/><trkpt lat="2" lon="2"/></trkseg><trkseg/></trk></gpx>)",
      "<?xml version='1.0' encoding='ISO-8859-1'?><gpx><wpt lat='1' lon='1'><name>\xC9tang</name></wpt></gpx>",
      utf16le("\xFF\xFE<\0g\0p\0x\0>\0<\0/\0g\0p\0x\0>\0"),
      R"(<!DOCTYPE gpx [<!ENTITY a "&b;&b;"><!ENTITY b "x">]><gpx><wpt lat="1" lon="1"><name>&a;&#233;&#xE9;&amp;<![CDATA[<&>]]></name></wpt></gpx>)",
      R"(<g:gpx xmlns:g="x"><g:wpt lat=" 1 " lon="+2e0"/></g:gpx>)",
      R"(<gpx><trk><trkseg><trkpt lat="1" lo)",
      R"(<gpx><wpt lat="91" lon="1"/></gpx>)",
      "$GPRMC,123519,A,4807.038,N,01131.000,W,022.4,084.4,230394,003.1,W*6A\r\n",
      "$GPGGA,1,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
  };
  int n = 0;
  for (const auto& c : cas) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(c.data(), static_cast<std::streamsize>(c.size()));
  }
  return 0;
}
