// Writes the starting corpus of the medicine database fuzzing: the four
// files in the reader's order (composition, conditions, generic groups,
// medicines), cut at pairs of unit separators, with lines as the public
// files hold them (windows-1252, tabs, CR LF, homeopathic substances, a
// code met twice), UTF-16 files, and files left out.

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  using kavelo::graines::octets;
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string sep = "\x1F\x1F";
  const std::string compo =
      "61266250\tcomprim\xE9\t02092\tPARAC\xC9TAMOL\t500 mg\tun comprim\xE9\tSA\t1\t\r\n"
      "61266250\tcomprim\xE9\t02092\tPARAC\xC9TAMOL\t500 mg\tun comprim\xE9\tSA\t1\t\r\n"
      "60002746\tgranules\t05319\tACTAEA RACEMOSA POUR PR\xC9PARATIONS HOM\xC9OPATHIQUES\t2CH\tun granule\tSA\t7\t\r\n"
      "61266250\tcomprim\xE9\t02093\tAMIDON\t\t\tFT\t2\t\r\n";
  const std::string cpd = "61266250\tliste II\r\n65329132\tr\xE9serv\xE9 \xE0 l'usage HOSPITALIER\r\n\t\r\n";
  const std::string gener = "148\tPARAC\xC9TAMOL 500 mg - DOLIPRANE 500 mg\t61266250\t0\t1\t\r\n149\tx\t61266250\t4\r\n";
  const std::string cis =
      "61266250\tDOLIPRANE 500 mg, comprim\xE9\tcomprim\xE9\torale\tAutorisation active\tProc\xE9" "dure nationale\t"
      "Commercialis\xE9" "e\t09/07/1997\t\t\t SANOFI\tNon\r\n"
      "61266250\tDOUBLON\tx\ty\tz\tw\tv\tu\tt\ts\tr\tOui\r\n"
      "60002746\tACTAEA\tgranules\torale\tEnregistrement\tx\tCommercialis\xE9" "e\t\t\t\tBOIRON\r\n";
  kavelo::graines::ecrire_cas(dossier, {
                                           compo + sep + cpd + sep + gener + sep + cis,
                                           compo + sep + sep + sep + cis,
                                           compo,
                                           octets("\xFF\xFE" "1\0\t\0x\0\t\0y\0\t\0Z\0\t\0\t\0\t\0S\0A\0\n\0") + sep +
                                               sep + sep + octets("\xFF\xFE" "1\0\t\0a\0\t\0b\0\t\0c\0\t\0d\0\t\0e\0\t\0f\0\t\0g\0\t\0h\0\t\0i\0\t\0j\0\n\0"),
                                       });
  return 0;
}
