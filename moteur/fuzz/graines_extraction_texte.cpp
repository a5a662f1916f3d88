// Writes the starting corpus of the document text fuzzing, a first byte
// picking the reading (0 Markdown, 1 text, 2 pdftotext's output): numbered
// sections, bullets, pictures and bold marks, hyphenated line ends, UTF-16
// and windows-1252 texts, pages at form feeds with bytes that are not UTF-8.

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  using kavelo::graines::octets;
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string phrase = "contient assez de mots pour faire un passage de plus de quatre-vingts octets. ";
  const std::string md = std::string(1, '\0');
  const std::string txt = std::string(1, '\1');
  const std::string pdf = std::string(1, '\2');
  kavelo::graines::ecrire_cas(
      dossier,
      {
          md + "# Plan\n## 1. Eau\n" + phrase + "\n- bouteilles\n- **filtre** ![gourde](g.png)\n## 2. Vivres\n" + phrase,
          md + "## +3. Section\n" + phrase + phrase + phrase + "\n## x. pas un numéro\n" + phrase,
          txt + "Une ligne coupée en fin de mot avec un trait d'union : prépa-\nration " + phrase,
          txt + octets("\xFF\xFE" "E\0a\0u\0 \0p\0o\0t\0a\0b\0l\0e\0\n\0"),
          txt + "Caf\xE9 cr\xE8me " + phrase,
          txt + octets("\x01\x02\x03\x00binaire\x7F\x1B"),
          pdf + "Page un " + phrase + "\f\fz liste \xEF\xBF\xBD\xEF\xBF\xBD trouée\n" + phrase + "\xFF\xFE\f",
          pdf + "a\nb\nmot-\nsuite " + phrase + "\f",
      });
  return 0;
}
