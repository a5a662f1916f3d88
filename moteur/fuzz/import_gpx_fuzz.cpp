// GPX files from outside, read within small limits so that each input runs
// fast: any bytes decode, parse and answer elements or one refusal, with no
// fault and no entity ever expanded. The first byte picks the encoding
// label, so the legacy decoders are reached too.

#include <cstdint>
#include <string_view>

#include "gpx/encodages.hpp"
#include "gpx/import_gpx.hpp"
#include "localisation/nmea.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  constexpr kavelo::moteur::gpx::LimitesImportGpx limites{1 << 20, 2000, 200};
  (void)kavelo::moteur::gpx::lire_fichier_gpx(octets, "fuzz.gpx", limites);
  if (!octets.empty()) {
    static constexpr std::string_view kEncodages[] = {"UTF-8",     "UTF-16LE", "UTF-16BE",
                                                      "Shift_JIS", "EUC-KR",   "gb18030",
                                                      "ISO-2022-JP", "x-user-defined"};
    const auto& e = kEncodages[static_cast<unsigned char>(octets[0]) % std::size(kEncodages)];
    (void)kavelo::moteur::gpx::decoder_encodage(octets.substr(1), e);
  }
  (void)kavelo::moteur::localisation::decoder_ligne_nmea(octets);
  return 0;
}
