// Writes the starting corpus of the station pass fuzzing: a module's dump,
// a distress payload, a callsign, an acknowledgement, a passkey, a
// telemetry report and a reboot, each behind its 2-byte length, as the
// module's firmware writes them (read from the published definitions).

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graines_commun.hpp"

namespace {

std::string octets(const std::string& hex) {
  std::string o;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) o.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return o;
}

std::string suite(const std::vector<std::string>& messages) {
  std::string s;
  for (const auto& hex : messages) {
    const std::string m = octets(hex);
    s.push_back(static_cast<char>(m.size() >> 8));
    s.push_back(static_cast<char>(m.size() & 0xFF));
    s += m;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string mon_noeud = "1a0608c4e6888901";
  const std::string info_propre = "222908c4e6888901120c12064d6f64756c651a024d4f1a0a0df0ec1e1d15d0ea66013207084c15cdcc7c40";
  const std::string voisin = "2224088d98ac50120c1206566f6973696e1a02564f1a0f0dc0711f1d15400e65012500f15365";
  const std::string canal = "520712031201011801";
  const std::string lora = "2a06320408015011";
  const std::string fini = "38e807";
  const std::string redemarre = "4001";
  const std::string sos = "122b0d8877665515ffffffff2215088002121001000307dacdffd001c4adcd164601283507000000450000d040";
  const std::string indicatif = "121e0d887766551544332211220d088002120801000852756368653508000000";
  const std::string accuse = "121c0d887766551544332211220b08051202180935e90300003509000000";
  const std::string cle = "121c0d443322111544332211220b08061207920604a1b2c3d4350a000000";
  const std::string mesures = "121e15ffffffff22120843120e0d00f1e6681207084c1533337d40350b000000";
  const std::vector<std::string> cas = {
      suite({mon_noeud, info_propre, voisin, canal, lora, fini}),
      suite({mon_noeud, sos, indicatif, accuse}),
      suite({mon_noeud, canal, lora, info_propre, cle, mesures, redemarre}),
      suite({mesures, mon_noeud, mesures, std::string(8, 'f')}),
  };
  int n = 0;
  for (const auto& c : cas) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(c.data(), static_cast<std::streamsize>(c.size()));
  }
  return 0;
}
